#include "optics/FocusReach.h"

namespace optics
{

bool FormsRealImage(double subjectMm, double focalLengthMm)
{
    return subjectMm > focalLengthMm;
}

double CloseUpLensFarthestFocusMm(double diopter)
{
    return 1000.0 / diopter;
}

} // namespace optics
