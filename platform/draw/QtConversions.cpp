/*
 * Converts colours both ways between COLORREF and QColor, and font descriptions to QFont.
 */
#include "platform/draw/QtConversions.h"

#include <QApplication>
#include <cstdlib>

QColor QColorOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF ColourOf(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

QFont QFontOf(const CFont& font)
{
    LOGFONT description;
    // Starts from the application's font, which stays in force for an empty face or a height of 0.
    QFont qfont = QApplication::font();
    if (!font.GetLogFont(&description))
        return qfont;
    if (!description.lfFaceName.empty())
        qfont.setFamily(QString::fromStdString(description.lfFaceName));
    if (description.lfHeight != 0)
        qfont.setPixelSize(std::abs(description.lfHeight));
    // Just two weights come out: 600 gives normal, 700 and above bold.
    qfont.setWeight(description.lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    qfont.setItalic(description.lfItalic);
    qfont.setUnderline(description.lfUnderline);
    qfont.setStrikeOut(description.lfStrikeOut);
    return qfont;
}
