#pragma once

// The calculator's picture of its result, under the result fields: a distance axis from the
// camera with a few round distances, the sharp zone from the near to the far limit as a band on it
// (open, with an arrow, when the far limit lies at infinity), marks for the subject and the
// hyperfocal distance with their labels, and a note below. A zone too narrow to see the depth in
// is labelled with it. It shows the last picture it was given until the next one, so a refused
// distance leaves the last good result in view.

#include "controls/PaintedWnd.h"

#include <optional>
#include <string>

// A result as the diagram draws it: distances in one unit, labels ready to show.
struct DofDiagramPicture {
    double nearLimit = 0.0; // > 0
    double subject = 0.0;
    double farLimit = 0.0; // not drawn when farIsInfinite
    bool farIsInfinite = false;
    double hyperfocal = 0.0;
    std::string nearLabel; // "Near 8.37 feet"
    std::string subjectLabel;
    std::string farLabel;
    std::string hyperfocalLabel;
    std::string depthLabel;     // "DOF 0.003 feet"; none when the far limit is infinite
    std::string note;           // a sentence under the axis, wrapped to the width
    bool noteIsWarning = false; // drawn in a warning colour
    std::string warning;        // sentences after the note, always in the warning colour
};

class CDofDiagram : public CPaintedWnd
{
public:
    // What the diagram shows until the first picture.
    static constexpr std::string_view kEmptyHint = "Calculate to see the zone of sharpness here.";

    // Shows `picture` from the next paint on.
    void SetPicture(DofDiagramPicture picture);
    const std::optional<DofDiagramPicture>& Picture() const { return m_picture; }

    void Draw(CDC& dc, const CRect& area) const override;

private:
    std::optional<DofDiagramPicture> m_picture;
};
