#pragma once

// How near and how far a lens can be sharp at all. The depth-of-field arithmetic answers for any
// distance; these say where its answer describes no picture: a subject at or inside the focal
// length forms no image, and a close-up lens of D diopters brings a lens focused at infinity to
// 1000 / D mm, its own focal length, so nothing farther comes into focus.

namespace optics
{

// Whether a lens of `focalLengthMm` forms a real image of a subject `subjectMm` before it: only of
// one beyond its focal length.
bool FormsRealImage(double subjectMm, double focalLengthMm);

// The farthest distance, in millimetres, a lens carrying a close-up lens of `diopter` (> 0)
// focuses on: 500 mm for +2.
double CloseUpLensFarthestFocusMm(double diopter);

} // namespace optics
