#pragma once

// How the windows name a camera's model: as the camera writes it, with the name it is sold
// under where that says more. "ILCE-7M3 (Alpha 7 III)", "Canon EOS R5" (display name "EOS R5"),
// "Lumix DMC-FZ1000" (model "DMC-FZ1000").

#include "optics/CameraFormat.h"

#include <string>

std::string CameraModelText(const optics::CameraFormat& camera);
