#include "platform/draw/FontFaces.h"

#include "platform/QtText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

namespace
{

// Qt names a family that several foundries supply "Family [Foundry]"; to the user it is one face.
QString FaceNameOf(const QString& family)
{
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    return foundry < 0 ? family : family.left(foundry);
}

// fontconfig's generic families, which Qt lists beside the installed ones: names for other faces.
bool IsGenericFamily(const QString& family)
{
    return family == QStringLiteral("Serif") || family == QStringLiteral("Sans Serif") ||
           family == QStringLiteral("Monospace");
}

} // namespace

std::vector<FontFace> EnumFontFaces()
{
    std::vector<FontFace> faces;
    QSet<QString> listed;
    for (const QString& family : QFontDatabase::families()) {
        const QString name = FaceNameOf(family);
        if (QFontDatabase::isPrivateFamily(family) || IsGenericFamily(family) ||
            listed.contains(name))
            continue;
        listed.insert(name);
        FontFace face{};
        face.logFont.lfFaceName = name.toStdString();
        face.scalable = QFontDatabase::isSmoothlyScalable(family);
        face.symbol = QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
        faces.push_back(std::move(face));
    }
    return faces;
}

std::string SubstituteFontFace(std::string_view face)
{
    const QFont font(QStringOf(face));
    return FaceNameOf(QFontInfo(font).family()).toStdString();
}
