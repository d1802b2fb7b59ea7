/*
 * Rebuilds the combo box from two remembered values, the aperture steps and the lens limit, so
 * that changing one keeps the other. The setters store their value and go through Refill, which
 * carries the selection over; Fill on its own leaves the list unselected.
 */
#include "app/FStopList.h"

#include "text/ClassicNumberText.h"

#include <algorithm>
#include <cmath>

namespace
{

// The index of the stop labelled `label`, else of the one whose exact f-number is nearest to
// `fNumber`.
int ClosestStop(std::span<const optics::FStopEntry> stops, std::string_view label, double fNumber)
{
    auto closest = std::find_if(stops.begin(), stops.end(),
                                [label](const auto& stop) { return stop.label == label; });
    if (closest == stops.end()) {
        const auto distance = [fNumber](const optics::FStopEntry& stop) {
            return std::abs(text::ReadDouble(stop.fNumberText) - fNumber);
        };
        // Exact f-numbers are compared, not the labels; of two equally near stops the earlier
        // entry wins.
        closest = std::min_element(stops.begin(), stops.end(), [&](const auto& a, const auto& b) {
            return distance(a) < distance(b);
        });
    }
    return static_cast<int>(closest - stops.begin());
}

} // namespace

void FStopList::Fill(optics::ApertureSteps steps)
{
    m_steps = steps;
    m_list.ResetContent();
    for (const optics::FStopEntry& stop : Stops()) {
        const int item = m_list.AddString(stop.label);
        m_list.SetItemDataText(item, stop.fNumberText);
    }
}

void FStopList::SetSteps(optics::ApertureSteps steps)
{
    m_steps = steps;
    Refill();
}

void FStopList::SetWidestFNumber(double widestFNumber)
{
    m_widestFNumber = widestFNumber;
    Refill();
}

std::span<const optics::FStopEntry> FStopList::Stops() const
{
    return optics::StopsFrom(optics::StopsFor(m_steps), m_widestFNumber);
}

void FStopList::Refill()
{
    // Index, label and f-number have to be read before Fill empties the list, since the old
    // entries are the only record of them.
    const int selected = m_list.GetCurSel();
    const std::string label = m_list.GetLBText(selected);
    const double fNumber = text::ReadDouble(m_list.GetItemDataText(selected));
    Fill(m_steps);
    // A list that had no selection stays without one.
    if (selected != CB_ERR)
        m_list.SetCurSel(ClosestStop(Stops(), label, fNumber));
}
