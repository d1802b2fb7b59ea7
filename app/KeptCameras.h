#pragma once

// The cameras the photographer chose beyond the fixed table (a camera of the lens database or a
// sensor typed in), the latest first and at most kMostKeptCameras of them, kept with the
// program's remembered choices so the calculator's list offers them again at the next start.
// What does not read back as such a camera (a damaged or hand-edited file) is passed over.
//
//   KeptCameras kept = KeptCameras::Recall();
//   kept.Keep(*gear::InstalledLensDatabase().FindCamera("Sony ILCE-7M3")); // first now, and kept

#include "optics/CameraFormat.h"

#include <cstddef>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMostKeptCameras = 10;
// The calculator's list entry after the kept cameras, which opens the chooser.
inline constexpr std::string_view kMoreCamerasEntry = "More cameras ..";

// Whether a camera beyond the table may be called `name`: not empty, and neither a table
// format's name nor the list's entry for more cameras.
bool IsFreeCameraName(std::string_view name);

class KeptCameras
{
public:
    static KeptCameras Recall();

    const std::vector<optics::CameraFormat>& Cameras() const { return m_cameras; }
    // The kept camera of exactly this name, or null.
    const optics::CameraFormat* Find(std::string_view name) const;

    // Puts `camera` first, in place of a kept one of its name; the oldest past kMostKeptCameras
    // is forgotten. Remembered at once.
    void Keep(const optics::CameraFormat& camera);

private:
    std::vector<optics::CameraFormat> m_cameras;
};
