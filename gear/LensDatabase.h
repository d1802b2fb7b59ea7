#pragma once

// The cameras and lenses of the lens database the desktop's photo tools share (lensfun), asked
// plain questions. Nothing outside this room sees lensfun's types: the database is read once into
// plain values, cameras as formats the calculator takes (crop factor, mount), lenses with their
// focal range and widest stop.
//
//   const gear::LensDatabase& db = gear::InstalledLensDatabase(); // read on first call
//   if (const optics::CameraFormat* r5 = db.FindCamera("canon eos r5")) ...

#include "gear/SearchText.h"
#include "optics/CameraFormat.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gear
{

struct Lens {
    std::string name;                // maker and model, as a camera's name is made
    std::vector<std::string> mounts; // the mounts it is made for
    double shortestFocalMm = 0.0;
    double longestFocalMm = 0.0; // equal to the shortest for a prime
    double widestFNumber = 0.0;  // its smallest f-number; 0 where the database gives none

    bool IsPrime() const { return shortestFocalMm == longestFocalMm; }
};

// "70-200" for a zoom, "50" for a prime, in whole millimetres where they are whole ("4.5-5.6"
// otherwise).
std::string FocalRangeText(const Lens& lens);

class LensDatabase
{
public:
    // Reads every database file (*.xml) of `folder`. A folder without one gives an empty database
    // whose Problem() says the database is not installed; a file that cannot be read gives an
    // empty one whose Problem() names that file.
    static LensDatabase Load(const std::string& folder);

    // False when nothing could be read: Problem() says why.
    bool IsAvailable() const { return m_problem.empty(); }
    // "The lens database is not installed: install the Debian package liblensfun-data-v1." or
    // "The lens database file '/usr/share/lensfun/version_1/x.xml' could not be read."
    const std::string& Problem() const { return m_problem; }

    // Every camera, by name, each name once in any case.
    const std::vector<optics::CameraFormat>& Cameras() const { return m_cameras; }
    // The cameras whose maker, model, display name or name hold every word of `words` (any case;
    // "a7 iii", "x-t4" and "r5" find what a photographer means), best matches first. Empty words
    // give every camera.
    std::vector<const optics::CameraFormat*> SearchCameras(std::string_view words) const;
    // The camera of this name, or of this maker and display name ("Sony Alpha 7 III"), any case;
    // null when there is none.
    const optics::CameraFormat* FindCamera(std::string_view name) const;

    // Every lens, by name, each name once in any case.
    const std::vector<Lens>& Lenses() const { return m_lenses; }
    // The lenses `camera` takes (its mount, and the mounts the database says it takes), or every
    // lens for a format without a mount, that match `words` as SearchCameras does.
    std::vector<const Lens*> LensesFor(const optics::CameraFormat& camera,
                                       std::string_view words) const;

private:
    bool Takes(const optics::CameraFormat& camera, const Lens& lens) const;

    std::string m_problem;
    std::vector<optics::CameraFormat> m_cameras;
    std::vector<Lens> m_lenses;
    // mount -> the mounts whose lenses it also takes
    std::vector<std::pair<std::string, std::vector<std::string>>> m_compatibleMounts;
    // The texts a search looks at, one for each camera and each lens, in the same order.
    std::vector<SearchText> m_cameraTexts;
    std::vector<SearchText> m_lensTexts;
};

// The database installed on this machine, read on the first call from the folder
// $MIRSEKDOF_LENS_DATABASE names, else lensfun's data folder; read anew when the variable names
// another folder. An earlier answer stays valid.
const LensDatabase& InstalledLensDatabase();

// lensfun's data folder on this system ("/usr/share/lensfun/version_1").
std::string SystemLensDatabaseFolder();

} // namespace gear
