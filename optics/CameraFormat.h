#pragma once

// A camera or film format as the calculator uses it, whatever it came from: a record of the
// fixed table, a camera of the lens database, or a sensor the photographer typed. It owns its
// texts, so a chosen camera can be kept, restored by name and handed on.

#include <string>

namespace optics
{

struct CameraInfo;

enum class FormatSource { Table, LensDatabase, TypedSensor };

struct CameraFormat {
    FormatSource source = FormatSource::Table;
    std::string name;        // the camera list's text, and what the settings file keeps
    int tableIndex = -1;     // the table record's index; -1 for the others
    std::string maker;       // lens database: the maker's English name ("Nikon")
    std::string model;       // lens database: the model as the camera writes it ("ILCE-7M3")
    std::string displayName; // lens database: the model's English display name, or empty
    std::string mount;       // lens database: the lens mount ("Sony E"); empty for the others
    double cropFactor = 1.0;
    double sensorWidthMm = 0.0; // the long side
    double sensorHeightMm = 0.0;
    int imageWidthPixels = 0; // 0 where unknown: film, database cameras, a sensor typed without
};

// 24 x 36 mm: the diagonal crop factors are taken against.
inline constexpr double kFullFrameWidthMm = 36.0;
inline constexpr double kFullFrameHeightMm = 24.0;

// The table's record as a format; the pixel width is read from its image size ("3008 x 2000").
CameraFormat TableFormat(const CameraInfo& record);

// A sensor of `widthMm` x `heightMm`: its crop factor is the 24 x 36 mm diagonal over its own.
CameraFormat TypedSensor(std::string name, double widthMm, double heightMm, int imageWidthPixels);

// Width and height of the sensor whose diagonal `cropFactor` gives, with the long side
// `aspectRatio` times the short one (1.5 for 3:2).
struct SensorSize {
    double widthMm = 0.0;
    double heightMm = 0.0;
};
SensorSize SensorSizeFor(double cropFactor, double aspectRatio);

} // namespace optics
