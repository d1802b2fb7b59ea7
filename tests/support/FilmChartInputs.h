#pragma once

// What a chart receives from the calculator set for 35 mm film with a reference of 0.03 mm, in
// metres; the lens is the chart's to choose.

#include "charts/ChartBuilders.h"

inline charts::ChartInputs FilmInMetres()
{
    charts::ChartInputs chart;
    chart.unit = optics::DistanceUnit::Meters;
    chart.unitsText = "meters";
    chart.cameraName = "35 mm film 24x36";
    chart.circleOfConfusionMm = 0.03;
    chart.circleOfConfusionText = "0.0300";
    return chart;
}
