#pragma once

// Reads lensfun's database files into plain values; lensfun's own types stay in the .cpp.

#include "gear/LensDatabase.h"

#include <string>
#include <utility>
#include <vector>

namespace gear
{

struct DatabaseContents {
    std::string problem;                       // empty when every file was read
    std::vector<optics::CameraFormat> cameras; // by name, each name once in any case
    std::vector<Lens> lenses;                  // by name, each name once in any case
    // mount -> the mounts whose lenses it also takes
    std::vector<std::pair<std::string, std::vector<std::string>>> compatibleMounts;
};

// Every *.xml file of `folder`, in name order. Nothing at all when a file cannot be read or when
// there is none: `problem` says which.
DatabaseContents ReadLensfunFolder(const std::string& folder);

} // namespace gear
