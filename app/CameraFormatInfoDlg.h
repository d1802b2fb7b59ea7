#pragma once

// "Camera Information" of a camera beyond the fixed table: a camera of the lens database (its
// maker, model, mount and crop factor, and the 3:2 sensor that crop factor gives) or a sensor
// typed in (its size), with the circle of confusion the calculator uses for it and where its
// data come from. It only displays.

#include "optics/CameraFormat.h"
#include "platform/dialog/Dialog.h"

#include <string>

class CameraFormatInfoDlg : public CDialog
{
public:
    explicit CameraFormatInfoDlg(CWnd* parent = nullptr);

    // Fills the texts for `camera` and the reference circle of confusion, in the user's number
    // format.
    void SetCamera(const optics::CameraFormat& camera, double referenceCocMm);

protected:
    bool OnInitDialog() override;

private:
    std::string m_name;
    std::string m_maker;
    std::string m_model;
    std::string m_mount;
    std::string m_cropFactor;
    std::string m_sensorSize;
    std::string m_circleOfConfusion;
    std::string m_source;
};
