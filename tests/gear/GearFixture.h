#pragma once

#include "gear/LensDatabase.h"

#include <string>

// The tests' own lens database (a few cameras and lenses), and its damaged twin.
inline const std::string kFixtureDatabase = MIRSEKDOF_TEST_GEAR_FOLDER "/lens-database";
inline const std::string kDamagedDatabase = MIRSEKDOF_TEST_GEAR_FOLDER "/damaged-lens-database";

inline const gear::LensDatabase& FixtureDatabase()
{
    static const gear::LensDatabase database = gear::LensDatabase::Load(kFixtureDatabase);
    return database;
}
