#pragma once

// The fixed table of digital cameras, digital backs and film formats the photographer picks
// from. Each record's crop factor sets the circle of confusion of every calculation; the rest is
// descriptive data for the camera information window.

#include <array>
#include <cstdint>
#include <string_view>

namespace optics
{

struct CameraInfo {
    std::int32_t index;               // equals the record's position in CameraTable
    std::string_view name;            // the text of the item in the camera list
    std::string_view exifName;        // model name in image metadata; "N/A", "(none)" or empty
    std::string_view sensorSizeText;  // "28.70 x 19.10" (mm, width x height)
    std::string_view imageSizeText;   // "3008 x 2000" (pixels); "0 x 0" for film
    std::string_view megapixelsText;  // "6.0"; "0.0" for film
    std::string_view aspectRatioText; // "2:3", short side first
    std::string_view imageCircleText; // format diagonal in mm, one decimal
    double cropFactor;                // diagonal ratio against 24 x 36 mm
    double cocMm;                     // the format's own circle of confusion (kept, not used)
    double sensorWidthMm;
    double sensorHeightMm;
};

inline constexpr std::size_t kCameraCount = 57;

extern const std::array<CameraInfo, kCameraCount> CameraTable;

} // namespace optics
