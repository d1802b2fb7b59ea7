#pragma once

// "More Cameras": the cameras of the lens database, found by any words of their maker, model or
// display name as the photographer types them, and "Custom sensor .." for a sensor of a size
// typed in. Enter, OK or a double click chooses the selected camera. Without a database the list
// stays empty and a line says why.

#include "optics/CameraFormat.h"
#include "platform/dialog/Dialog.h"
#include "platform/list/ListCtrl.h"

#include <vector>

namespace gear
{
class LensDatabase;
}

class MoreCamerasDlg : public CDialog
{
public:
    explicit MoreCamerasDlg(CWnd* parent = nullptr);

    // The camera chosen, after OK (DoModal returned IDOK).
    const optics::CameraFormat& Chosen() const { return m_chosen; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    void OnOK() override;

    void OnSearch();
    void OnCustomSensor();

private:
    const gear::LensDatabase& m_database;
    std::vector<const optics::CameraFormat*> m_found; // the list's rows
    optics::CameraFormat m_chosen;
    CListCtrl m_listCameras;
};
