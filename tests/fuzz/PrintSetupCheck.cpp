#include "PrintSetupCheck.h"

#include "InputLines.h"
#include "ListPagesCheck.h"
#include "OffscreenApplication.h"
#include "UiTestSupport.h"
#include "print/ListPrintSetup.h"
#include "res/Resource.h"
#include "text/ClassicNumberText.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace
{

enum Line : std::size_t {
    kTop,
    kRight,
    kLeft,
    kBottom,
    kHeaderSize,
    kContentSize,
    kFooterSize,
    kFormat,
    kHeader,
    kFooter,
    kLineCount
};

constexpr std::array<int, kLineCount> kFieldIds = {
    IDC_MARGIN_TOP,        IDC_MARGIN_RIGHT,       IDC_MARGIN_LEFT,       IDC_MARGIN_BOTTOM,
    IDC_PRINT_HEADER_SIZE, IDC_PRINT_CONTENT_SIZE, IDC_PRINT_FOOTER_SIZE, IDC_PRINT_PAGE_FORMAT,
    IDC_PRINT_HEADER_TEXT, IDC_PRINT_FOOTER_TEXT,
};

constexpr int kChartRows = 40;

// How the dialog last ended, as its window tells: IDOK for "Print ..".
std::optional<int>& Ended()
{
    static std::optional<int> result;
    return result;
}

// The application the dialog needs, and the one setup dialog: made once, as making it fills
// three lists with every installed font face, which takes far longer than an input may. It is
// never shown, as showing and hiding a window costs more than an input. It lives as long as the
// process: destroyed at its exit, it would outlive Qt's own statics.
CListPrintSetup& Setup()
{
    static CListPrintSetup* const setup = [] {
        EnsureOffscreenApplication();
        auto* made = new CListPrintSetup;
        made->Create();
        QObject::connect(qobject_cast<QDialog*>(made->GetSafeHwnd()), &QDialog::finished,
                         [](int result) { Ended() = result; });
        return made;
    }();
    return *setup;
}

CDialog& PageOf(CListPrintSetup& setup, std::size_t line)
{
    return line <= kBottom ? static_cast<CDialog&>(setup.m_page2) : setup.m_page1;
}

QWidget* Field(CListPrintSetup& setup, std::size_t line)
{
    return PageOf(setup, line).GetDlgItem(kFieldIds[line])->GetSafeHwnd();
}

// The first margin the dialog refuses, in the order it reads them, and what it says of it.
struct Refusal {
    std::size_t line;
    std::string message;
};

std::optional<Refusal> ExpectedRefusal(const std::vector<std::string>& lines)
{
    for (const auto& [line, ranged] : {std::pair{kBottom, true}, std::pair{kRight, true},
                                       std::pair{kLeft, true}, std::pair{kTop, false}}) {
        const std::optional<int> margin = text::ReadWholeInt(LineAt(lines, line));
        if (!margin)
            return Refusal{line, "Please enter an integer."};
        if (ranged && (*margin < 0 || *margin > kMaxMargin))
            return Refusal{line, "Please enter an integer between 0 and 300."};
    }
    return std::nullopt;
}

// A field shows a text unchanged only when it is UTF-8.
bool IsUtf8(std::string_view text)
{
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// A multi-line field keeps every character of a UTF-8 text but those that start a line in it (a
// carriage return without its line feed, and the line and paragraph separators), which read
// back as CR LF, and the no-break space, which reads back as a space: that is Qt's plain text.
bool KeptByMultiLineField(std::string_view text)
{
    if (!IsUtf8(text))
        return false;
    const QString characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (qsizetype k = 0; k < characters.size(); ++k) {
        const QChar c = characters[k];
        if ((c == u'\r' && (k + 1 == characters.size() || characters[k + 1] != u'\n')) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == QChar::Nbsp)
            return false;
    }
    return true;
}

void CheckRefusal(CListPrintSetup& setup, const Refusal& refusal, const MessageBoxRecorder& boxes,
                  BrokenProperties& broken)
{
    QWidget* window = setup.GetSafeHwnd();
    broken.Expect(!Ended(), "a margin refused keeps the setup open");
    broken.Expect(boxes.boxes.size() == 1 && boxes.boxes.front().text == refusal.message &&
                      boxes.boxes.front().type == (MB_OK | MB_ICONEXCLAMATION),
                  "a refusal is one box saying what the first field wrong lacks");
    broken.Expect(window->findChild<QTabBar*>()->currentIndex() == 1 &&
                      !setup.m_page2.GetSafeHwnd()->isHidden() &&
                      setup.m_page1.GetSafeHwnd()->isHidden(),
                  "a refusal brings the Margins page forward");
    auto* field = qobject_cast<QLineEdit*>(Field(setup, refusal.line));
    broken.Expect(window->focusWidget() == field && field->selectedText() == field->text(),
                  "the field refused has the focus, its whole text selected");
}

void CheckTexts(const CListPrintPage1& page, const std::vector<std::string>& lines,
                BrokenProperties& broken)
{
    const std::string_view format = LineAt(lines, kFormat);
    if (IsUtf8(format))
        broken.Expect(page.m_strPageFormat == format, "the page-number format comes back as typed");
    for (const auto& [line, text] :
         {std::pair{kHeader, &page.m_strHeader}, std::pair{kFooter, &page.m_strFooter}}) {
        const std::string_view typed = LineAt(lines, line);
        if (KeptByMultiLineField(typed))
            broken.Expect(*text == typed, "the header and the footer come back as typed");
    }
}

void CheckAcceptance(CListPrintSetup& setup, const std::vector<std::string>& lines,
                     const MessageBoxRecorder& boxes, BrokenProperties& broken)
{
    broken.Expect(Ended() == IDOK && boxes.boxes.empty(),
                  "margins the dialog takes print without a word");
    const CListPrintPage2& margins = setup.m_page2;
    broken.Expect(margins.m_nTop == text::ReadWholeInt(LineAt(lines, kTop)) &&
                      margins.m_nRight == text::ReadWholeInt(LineAt(lines, kRight)) &&
                      margins.m_nLeft == text::ReadWholeInt(LineAt(lines, kLeft)) &&
                      margins.m_nBottom == text::ReadWholeInt(LineAt(lines, kBottom)),
                  "each margin is what the classic reader reads in its field");
    const CListPrintPage1& fonts = setup.m_page1;
    broken.Expect(fonts.m_nHeaderFontSize == text::ReadInt(LineAt(lines, kHeaderSize)) &&
                      fonts.m_nContentFontSize == text::ReadInt(LineAt(lines, kContentSize)) &&
                      fonts.m_nFooterFontSize == text::ReadInt(LineAt(lines, kFooterSize)),
                  "each font size is the leading number of its field");
    CheckTexts(fonts, lines, broken);
}

// The setup as the list printing takes it, on a chart of three columns.
void CheckPrintedChart(const CListPrintSetup& setup, BrokenProperties& broken)
{
    CycledCellsLayout chart(
        {{60, HDF_LEFT, "Distance"}, {80, HDF_LEFT, "f/8 Near"}, {80, HDF_LEFT, "f/8 Far"}},
        {{"1.00", "2.00", "5.00"}, {"0.95", "1.81", "3.93"}, {"1.06", "2.24", "6.89"}}, kChartRows);
    const CListPrintPage2& margins = setup.m_page2;
    chart.m_nMarginLeft = margins.m_nLeft;
    chart.m_nMarginTop = margins.m_nTop;
    chart.m_nMarginRight = margins.m_nRight;
    chart.m_nMarginBottom = margins.m_nBottom;
    const CListPrintPage1& fonts = setup.m_page1;
    chart.m_nHeaderFontSize = fonts.m_nHeaderFontSize;
    chart.m_nContentFontSize = fonts.m_nContentFontSize;
    chart.m_nFooterFontSize = fonts.m_nFooterFontSize;
    chart.m_strHeader = fonts.m_strHeader;
    chart.m_strFooter = fonts.m_strFooter;
    chart.m_strPageFormat = fonts.m_strPageFormat;
    CheckListPages(chart, broken);
}

} // namespace

BrokenProperties CheckPrintSetup(std::string_view input)
{
    BrokenProperties broken;
    CListPrintSetup& setup = Setup();
    static MessageBoxRecorder boxes;
    boxes.boxes.clear();
    Ended().reset();

    // Every input starts where the dialog opens: on its first page.
    setup.GetSafeHwnd()->findChild<QTabBar*>()->setCurrentIndex(0);
    const std::vector<std::string> lines = InputLines(input);
    for (std::size_t line = 0; line < kLineCount; ++line)
        PageOf(setup, line).SetDlgItemText(kFieldIds[line], LineAt(lines, line));
    qobject_cast<QPushButton*>(setup.GetDlgItem(IDOK)->GetSafeHwnd())->click();
    // Ending the dialog posts events to its widgets that only an event loop would take: taken
    // here, they do not pile up from one input to the next.
    QCoreApplication::sendPostedEvents();

    if (const std::optional<Refusal> refusal = ExpectedRefusal(lines)) {
        CheckRefusal(setup, *refusal, boxes, broken);
        return broken;
    }
    CheckAcceptance(setup, lines, boxes, broken);
    CheckPrintedChart(setup, broken);
    return broken;
}
