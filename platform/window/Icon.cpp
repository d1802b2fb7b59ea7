/*
 * Keeps one record of image paths per icon id and builds its QIcon only when first needed. The
 * handles LoadIcon gives out point into a static map, so they stay valid until the program exits
 * and the callers must not free them.
 */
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

const QIcon& IconResource::Icon() const
{
    if (!m_icon) {
        m_icon.emplace();
        for (const QString& file : files)
            m_icon->addFile(file);
    }
    return *m_icon;
}

HICON LoadIcon(int id)
{
    static std::map<int, std::unique_ptr<IconResource>> loaded;
    std::unique_ptr<IconResource>& resource = loaded[id];
    if (!resource) {
        resource = std::make_unique<IconResource>();
        const QDir folder(QStringLiteral(":/icons/%1").arg(id));
        for (const QString& file : folder.entryList(QDir::Files))
            resource->files.push_back(folder.filePath(file));
    }
    // An id without images keeps its empty record, so later calls return null without listing the
    // folder again.
    return resource->files.isEmpty() ? nullptr : resource.get();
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
