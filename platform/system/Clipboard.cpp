#include "platform/system/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace
{

// Hands a paste the texts' UTF-8 bytes where they lie: no copy, and no conversion to Qt's
// strings, which would double them.
class TextMimeData : public QMimeData
{
public:
    TextMimeData(std::string plainText, std::string html)
        : m_plainText(std::move(plainText)), m_html(std::move(html))
    {
    }

    QStringList formats() const override
    {
        QStringList offered{QStringLiteral("text/plain;charset=utf-8"),
                            QStringLiteral("text/plain")};
        if (!m_html.empty())
            offered << QStringLiteral("text/html");
        return offered;
    }

    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        const std::string& text = format == QStringLiteral("text/html") ? m_html : m_plainText;
        if (!hasFormat(format))
            return {};
        return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    }

private:
    std::string m_plainText;
    std::string m_html;
};

} // namespace

void SetClipboardText(std::string plainText, std::string html)
{
    QGuiApplication::clipboard()->setMimeData(
        new TextMimeData(std::move(plainText), std::move(html)));
}
