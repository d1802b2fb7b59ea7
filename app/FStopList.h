#pragma once

// The calculator's aperture list: the stops of the chosen aperture steps, from the widest stop of
// the chosen lens on (from f/1 without one). Each entry's data text is its exact f-number. A new
// choice of steps or lens keeps the selected stop where the list still offers it, and otherwise
// selects the stop nearest to it by exact f-number.

#include "optics/ApertureSteps.h"
#include "platform/controls/ComboBox.h"

class FStopList
{
public:
    explicit FStopList(CComboBox& list) : m_list(list) {}

    // Fills the list with the stops of `steps`, without a selection.
    void Fill(optics::ApertureSteps steps);
    void SetSteps(optics::ApertureSteps steps);
    // The widest stop of the chosen lens, or 0 when no lens limits the list.
    void SetWidestFNumber(double widestFNumber);

    optics::ApertureSteps Steps() const { return m_steps; }

private:
    std::span<const optics::FStopEntry> Stops() const;
    void Refill();

    CComboBox& m_list;
    optics::ApertureSteps m_steps = optics::ApertureSteps::Whole;
    double m_widestFNumber = 0.0;
};
