#include "platform/print/PaperSizes.h"

#include "platform/QtText.h"
#include "platform/print/QtPaperSizes.h"

#include <QLocale>

namespace
{

// The standard paper size named `name`, in any case; none for a name none has.
std::optional<QPageSize> KnownPageSize(std::string_view name)
{
    const QString wanted = QStringOf(name);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
        // Custom stands for no size of its own.
        if (size.id() != QPageSize::Custom && size.key().compare(wanted, Qt::CaseInsensitive) == 0)
            return size;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> PaperSizeKey(std::string_view name)
{
    const std::optional<QPageSize> size = KnownPageSize(name);
    return size ? std::optional(size->key().toStdString()) : std::nullopt;
}

std::string LocalePaperSizeKey()
{
    const bool usUnits = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageSize(usUnits ? QPageSize::Letter : QPageSize::A4).key().toStdString();
}

QPageSize PageSizeOf(std::string_view key)
{
    return KnownPageSize(key).value_or(KnownPageSize(LocalePaperSizeKey()).value());
}
