#pragma once

// "Film, Camera Information": the stored details of the chosen camera or film format and the
// circle of confusion the calculator uses for it. It only displays.

#include "platform/dialog/Dialog.h"

#include <string>

namespace optics
{
struct CameraInfo;
}

class CCameraInfoDlg : public CDialog
{
public:
    explicit CCameraInfoDlg(CWnd* parent = nullptr);

    // Fills the nine texts for `camera` and the reference circle of confusion, in the user's
    // number format.
    void SetCamera(const optics::CameraInfo& camera, double referenceCocMm);

    std::string m_strName;
    std::string m_strExifName;
    std::string m_strSensorSize;
    std::string m_strImageSize;
    std::string m_strResolution;
    std::string m_strImageRatio;
    std::string m_strImageCircle;
    std::string m_strCropFactor;
    std::string m_strCircleOfConfusion;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
