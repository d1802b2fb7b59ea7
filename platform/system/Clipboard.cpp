#include "platform/system/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace
{

// Hands a paste the texts' UTF-8 bytes, not converted to Qt's strings, which would double them.
// A paste keeps what it was handed for as long as it likes, beyond the life of this data (a newer
// copy replaces it on the clipboard): it gets byte arrays of its own, sharing the bytes kept here.
class TextMimeData : public QMimeData
{
public:
    TextMimeData(const std::string& plainText, const std::string& html)
        : m_plainText(QByteArray::fromStdString(plainText)), m_html(QByteArray::fromStdString(html))
    {
    }

    QStringList formats() const override
    {
        QStringList offered{QStringLiteral("text/plain;charset=utf-8"),
                            QStringLiteral("text/plain")};
        if (!m_html.isEmpty())
            offered << QStringLiteral("text/html");
        return offered;
    }

    bool hasFormat(const QString& format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        if (!hasFormat(format))
            return {};
        return format == QStringLiteral("text/html") ? m_html : m_plainText;
    }

private:
    QByteArray m_plainText;
    QByteArray m_html;
};

} // namespace

void SetClipboardText(const std::string& plainText, const std::string& html)
{
    QGuiApplication::clipboard()->setMimeData(new TextMimeData(plainText, html));
}
