#include "platform/window/WindowFont.h"

#include "platform/window/Wnd.h"

#include <QFontInfo>
#include <QWidget>

bool GetWindowLogFont(const CWnd& window, LOGFONT* font)
{
    if (const CFont* given = window.GetFont(); given && given->GetLogFont(font))
        return true;
    const QWidget* widget = window.GetSafeHwnd();
    if (!widget)
        return false;
    const QFont& qfont = widget->font();
    // A negative height is the character height in pixels, as the widget's screen shows it.
    font->lfHeight = -QFontInfo(qfont).pixelSize();
    font->lfWidth = 0;
    font->lfWeight = qfont.weight();
    font->lfItalic = qfont.italic();
    font->lfUnderline = qfont.underline();
    font->lfStrikeOut = qfont.strikeOut();
    font->lfFaceName = qfont.family().toStdString();
    return true;
}
