/*
 * Passes range and position calls to the Qt progress bar behind the window handle; without one,
 * setters change nothing and getters give 0.
 */
#include "platform/controls/ProgressCtrl.h"

#include <QProgressBar>
#include <algorithm>

namespace
{

QProgressBar* BarOf(HWND window)
{
    return qobject_cast<QProgressBar*>(window);
}

// Qt ignores a value outside the range, where the bar is to stop at the nearer end.
void MoveInto(QProgressBar& bar, int position)
{
    bar.setValue(std::clamp(position, bar.minimum(), bar.maximum()));
}

} // namespace

void CProgressCtrl::SetRange(int lower, int upper)
{
    QProgressBar* bar = BarOf(GetSafeHwnd());
    if (!bar)
        return;
    // Read before setRange, because Qt resets the bar when its value falls outside the new range.
    // Position 80 taken into 0..50 ends at 50.
    const int position = bar->value();
    // Keeps the bounds ordered, as std::clamp requires: 10 and 5 become 10..10.
    bar->setRange(lower, std::max(lower, upper));
    MoveInto(*bar, position);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    const QProgressBar* bar = BarOf(GetSafeHwnd());
    lower = bar ? bar->minimum() : 0;
    upper = bar ? bar->maximum() : 0;
}

int CProgressCtrl::SetPos(int position)
{
    QProgressBar* bar = BarOf(GetSafeHwnd());
    if (!bar)
        return 0;
    const int previous = bar->value();
    MoveInto(*bar, position);
    return previous;
}

int CProgressCtrl::GetPos() const
{
    const QProgressBar* bar = BarOf(GetSafeHwnd());
    return bar ? bar->value() : 0;
}
