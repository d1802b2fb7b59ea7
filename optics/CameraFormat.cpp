/*
 * Builds camera formats from a table record or from typed sensor measurements, and works out a
 * sensor's size from its crop factor. Both directions use the 24 x 36 mm diagonal, about 43.27 mm:
 * dividing it by a sensor's diagonal gives the crop factor, and dividing it by the crop factor
 * gives the diagonal back.
 */
#include "optics/CameraFormat.h"

#include "optics/CameraTable.h"
#include "text/ClassicNumberText.h"

#include <cmath>
#include <utility>

namespace optics
{
namespace
{

double FullFrameDiagonalMm()
{
    return std::hypot(kFullFrameWidthMm, kFullFrameHeightMm);
}

} // namespace

CameraFormat TableFormat(const CameraInfo& record)
{
    CameraFormat format;
    format.source = FormatSource::Table;
    format.name = record.name;
    format.tableIndex = record.index;
    format.cropFactor = record.cropFactor;
    format.sensorWidthMm = record.sensorWidthMm;
    format.sensorHeightMm = record.sensorHeightMm;
    // "3008 x 2000": the width comes first; film reads "0 x 0".
    format.imageWidthPixels = text::ReadInt(record.imageSizeText);
    return format;
}

CameraFormat TypedSensor(std::string name, double widthMm, double heightMm, int imageWidthPixels)
{
    CameraFormat format;
    format.source = FormatSource::TypedSensor;
    format.name = std::move(name);
    format.cropFactor = FullFrameDiagonalMm() / std::hypot(widthMm, heightMm);
    format.sensorWidthMm = widthMm;
    format.sensorHeightMm = heightMm;
    format.imageWidthPixels = imageWidthPixels;
    return format;
}

SensorSize SensorSizeFor(double cropFactor, double aspectRatio)
{
    const double diagonal = FullFrameDiagonalMm() / cropFactor;
    // A sensor of height h and width a * h has the diagonal h * hypot(a, 1). Crop factor 1.5 at
    // 3:2 gives 28.84 / 1.803, so 16 mm high and 24 mm wide.
    const double height = diagonal / std::hypot(aspectRatio, 1.0);
    return {height * aspectRatio, height};
}

} // namespace optics
