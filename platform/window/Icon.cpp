#include "platform/window/Icon.h"

#include "platform/draw/PainterDC.h"
#include "platform/draw/QtConversions.h"
#include "platform/window/IconResource.h"

#include <QDir>
#include <QPainter>
#include <map>
#include <memory>

namespace
{

constexpr int kLargeIconSize = 32;

} // namespace

HICON LoadIcon(int id)
{
    static std::map<int, std::unique_ptr<IconResource>> loaded;
    std::unique_ptr<IconResource>& resource = loaded[id];
    if (!resource) {
        resource = std::make_unique<IconResource>();
        const QDir folder(QStringLiteral(":/icons/%1").arg(id));
        for (const QString& file : folder.entryList(QDir::Files))
            resource->icon.addFile(folder.filePath(file));
    }
    return resource->icon.isNull() ? nullptr : resource.get();
}

int GetSystemMetricsIconSize()
{
    return kLargeIconSize;
}

void DrawIcon(CDC* dc, int x, int y, HICON icon)
{
    if (auto* painterDC = dynamic_cast<PainterDC*>(dc); painterDC && icon)
        QIconOf(icon).paint(&painterDC->Painter(), x, y, kLargeIconSize, kLargeIconSize);
}
