#pragma once

// What "Plan Sharp Zone" shows of a plan: the one-frame answer's texts in the user's number
// format, and the shot list's picture.

#include "controls/StackDiagram.h"
#include "optics/DistanceUnit.h"
#include "optics/FocusStack.h"
#include "optics/ZonePlan.h"
#include "text/NumberFormatSettings.h"

#include <span>
#include <string>

struct ZoneAnswerTexts {
    std::string focus;   // in the unit, four decimals
    std::string fNumber; // "f/9.72"
    std::string stop;    // the stop to set: "f/11"; empty when none reaches the zone
    std::string nearLimit;
    std::string farLimit; // "Infinity" at infinity
};

ZoneAnswerTexts AnswerTexts(const optics::ZonePlan& plan, std::span<const optics::FStopEntry> stops,
                            optics::DistanceUnit unit, const text::NumberFormatSettings& settings);

// Notes as a window shows them: one sentence after the other.
std::string JoinedSentences(std::span<const std::string> sentences);

// A distance as the calculator's distance field takes it: four decimals, the user's decimal
// separator, no grouping.
std::string TypedDistanceText(double distance, const text::NumberFormatSettings& settings);

// The frames and the zone wanted in `unit`, described for a screen reader.
StackDiagramPicture StackPicture(const optics::FocusStack& stack, const optics::SharpZone& zone,
                                 optics::DistanceUnit unit,
                                 const text::NumberFormatSettings& settings);
