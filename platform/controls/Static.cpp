/*
 * Reports a label's alignment as style bits and paints the label in colours chosen through
 * CtlColor. With no brush, or no QLabel behind the handle, painting is left to the default
 * processing.
 */
#include "platform/controls/Static.h"

#include "platform/draw/PainterDC.h"
#include "platform/draw/QtConversions.h"

#include <QLabel>

unsigned CStatic::GetStyle() const
{
    const auto* label = qobject_cast<const QLabel*>(GetSafeHwnd());
    if (!label)
        return 0;
    const Qt::Alignment alignment = label->alignment();
    // Left alignment has no bit of its own; right-aligned and vertically centred text gives 0x0002
    // | 0x0200 = 0x0202.
    unsigned style = (alignment & Qt::AlignRight)     ? SS_RIGHT
                     : (alignment & Qt::AlignHCenter) ? SS_CENTER
                                                      : 0;
    if (alignment & Qt::AlignVCenter)
        style |= SS_CENTERIMAGE;
    return style;
}

void CStatic::OnPaint()
{
    auto* label = qobject_cast<QLabel*>(GetSafeHwnd());
    if (!label) {
        Default();
        return;
    }
    PainterDC dc(*label, label->font());
    CBrush* brush = CtlColor(&dc, CTLCOLOR_STATIC);
    if (!brush) {
        // Ended before the default processing, since Qt allows only one active painter on a widget
        // at a time.
        dc.End();
        Default();
        return;
    }
    CRect client;
    GetClientRect(&client);
    dc.FillRect(client, brush);
    const Qt::Alignment alignment = label->alignment();
    UINT format = DT_NOPREFIX | (label->wordWrap() ? DT_WORDBREAK : DT_SINGLELINE);
    if (alignment & Qt::AlignRight)
        format |= DT_RIGHT;
    else if (alignment & Qt::AlignHCenter)
        format |= DT_CENTER;
    if (alignment & Qt::AlignVCenter)
        format |= DT_VCENTER;
    dc.DrawText(GetWindowText(), &client, format);
}
