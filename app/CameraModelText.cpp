/*
 * Drops whichever of the two names the other already contains and joins them only when neither
 * does.
 */
#include "app/CameraModelText.h"

std::string CameraModelText(const optics::CameraFormat& camera)
{
    const std::string& model = camera.model;
    const std::string& display = camera.displayName;
    if (display.empty() || model.find(display) != std::string::npos)
        return model;
    // An empty model is found in any text, so the display name then stands alone, without
    // brackets.
    if (display.find(model) != std::string::npos)
        return display;
    return model + " (" + display + ")";
}
