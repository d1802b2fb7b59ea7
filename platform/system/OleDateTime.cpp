#include "platform/system/OleDateTime.h"

#include "platform/QtText.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace
{

constexpr qint64 kJulianDayOfDayZero = 2415019; // 30 December 1899
constexpr double kMillisecondsPerDay = 86'400'000.0;

// What the user's locale writes dates and times with, and what a text needs to be one.
struct DatePatterns {
    QString date;             // the short date format
    QString wideDate;         // the same with four-digit years
    QString time;             // the short time format
    int numericFields = 0;    // day, month and year fields written in digits
    bool namedFields = false; // a month or day written as a name
};

// "yy" that is not part of "yyyy" becomes "yyyy".
QString WithWideYears(const QString& pattern)
{
    QString wide;
    for (qsizetype i = 0; i < pattern.size();) {
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == pattern[i])
            ++run;
        wide += pattern[i] == u'y' && run == 2 ? QStringLiteral("yyyy") : pattern.mid(i, run);
        i += run;
    }
    return wide;
}

DatePatterns PatternsOf(const QLocale& locale)
{
    DatePatterns patterns;
    patterns.date = locale.dateFormat(QLocale::ShortFormat);
    patterns.wideDate = WithWideYears(patterns.date);
    patterns.time = locale.timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (qsizetype i = 0; i < patterns.date.size();) {
        const QChar field = patterns.date[i];
        qsizetype run = 1;
        while (i + run < patterns.date.size() && patterns.date[i + run] == field)
            ++run;
        if (field == u'\'')
            quoted = !quoted;
        else if (!quoted && (field == u'd' || field == u'M' || field == u'y')) {
            if (field != u'y' && run >= 3)
                patterns.namedFields = true;
            else
                ++patterns.numericFields;
        }
        i += run;
    }
    return patterns;
}

const DatePatterns& UserPatterns()
{
    static const DatePatterns patterns = PatternsOf(QLocale::system());
    return patterns;
}

// A quick look before the full reading, which costs far more: numbers and plain words, the
// usual contents of a list, are no dates.
bool MayBeDate(const QString& text, const DatePatterns& patterns)
{
    int digitGroups = 0;
    bool letters = false;
    bool inDigits = false;
    for (const QChar character : text) {
        const bool digit = character.isDigit();
        if (digit && !inDigits)
            ++digitGroups;
        inDigits = digit;
        letters = letters || character.isLetter();
    }
    if (digitGroups >= 3) // ISO 8601, or a date all in digits
        return true;
    return digitGroups > 0 && digitGroups >= patterns.numericFields &&
           (!patterns.namedFields || letters);
}

double ValueOf(QDate date, QTime time)
{
    return static_cast<double>(date.toJulianDay() - kJulianDayOfDayZero) +
           time.msecsSinceStartOfDay() / kMillisecondsPerDay;
}

// Reads `text` with the date pattern `datePattern`, alone or followed by the time.
QDateTime ReadLocal(const QString& text, const QLocale& locale, const QString& datePattern,
                    const QString& timePattern)
{
    const QDate date = locale.toDate(text, datePattern);
    if (date.isValid())
        return QDateTime(date, QTime(0, 0));
    return locale.toDateTime(text, datePattern + u' ' + timePattern);
}

} // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    m_status = date.isValid() && time.isValid() ? valid : invalid;
    m_dt = m_status == valid ? ValueOf(date, time) : 0.0;
}

bool COleDateTime::ParseDateTime(std::string_view text)
{
    m_status = invalid;
    m_dt = 0.0;
    const DatePatterns& patterns = UserPatterns();
    const QString trimmed = QStringOf(text).trimmed();
    if (!MayBeDate(trimmed, patterns))
        return false;
    QDateTime read = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!read.isValid()) {
        const QLocale locale = QLocale::system();
        read = ReadLocal(trimmed, locale, patterns.date, patterns.time);
        // A two-digit year reads as 19yy; the years before 1930 are this century's.
        if (read.isValid() && patterns.wideDate != patterns.date && read.date().year() < 1930)
            read = read.addYears(100);
        if (!read.isValid() && patterns.wideDate != patterns.date)
            read = ReadLocal(trimmed, locale, patterns.wideDate, patterns.time);
    }
    if (!read.isValid())
        return false;
    m_dt = ValueOf(read.date(), read.time());
    m_status = valid;
    return true;
}

std::string COleDateTime::Format() const
{
    if (m_status != valid)
        return {};
    const double days = std::floor(m_dt);
    const QDate date = QDate::fromJulianDay(static_cast<qint64>(days) + kJulianDayOfDayZero);
    const int milliseconds =
        std::min(static_cast<int>(std::lround((m_dt - days) * kMillisecondsPerDay)),
                 static_cast<int>(kMillisecondsPerDay) - 1);
    const QLocale locale = QLocale::system();
    const DatePatterns& patterns = UserPatterns();
    QString text = locale.toString(date, patterns.wideDate);
    if (milliseconds > 0)
        text +=
            u' ' + locale.toString(QTime::fromMSecsSinceStartOfDay(milliseconds), patterns.time);
    return text.toStdString();
}
