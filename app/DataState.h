#pragma once

// The calculator's five saved choices: the visible texts of the selected camera, focal length,
// f-stop, unit and reference circle of confusion. They start at the defaults and are kept in
// the settings file between runs (app/Settings.h).

#include <string>

class CArchive;

class CDataState
{
public:
    // Reads the five strings from a loading archive or writes them to a storing one, in member
    // order. A read that fails leaves the members not yet read as they were.
    void Serialize(CArchive& archive);

    std::string m_strCamera = "Nikon D70";
    std::string m_strFocal = "18.0";
    std::string m_strFStop = "f/16";
    std::string m_strUnit = "feet";
    std::string m_strCoCReference = "0.0310";
};
