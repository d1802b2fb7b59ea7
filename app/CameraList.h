#pragma once

// The calculator's camera list: the table's formats (their indices as item data), then the
// cameras kept from earlier choices, latest first, then the entry that opens the chooser for
// more. A saved name comes back from the table, from the kept cameras or, only when it is
// neither, from the lens database.
//
//   CameraList cameras(m_comboCamera);
//   cameras.Fill();
//   cameras.Restore(m_state.m_strCamera);

#include "app/KeptCameras.h"
#include "optics/CameraFormat.h"

#include <string>
#include <string_view>

class CComboBox;

class CameraList
{
public:
    explicit CameraList(CComboBox& list);

    // Refills the list with the kept cameras as they are remembered; nothing is selected.
    void Fill();
    // Selects the camera saved as `name`: a table format whose name is or begins with it, a kept
    // camera of that name, or the lens database's camera of that name, which is kept. Nothing is
    // selected where none is.
    void Restore(std::string_view name);

    bool IsMoreCamerasSelected() const;
    // The selected table format or kept camera.
    optics::CameraFormat Selected() const;

    // Keeps `camera` first among the kept ones and selects it.
    void Add(const optics::CameraFormat& camera);
    // Marks the selection as the one the photographer settled on, or goes back to that one.
    void SettleSelection();
    void RevertSelection();

private:
    void FillItems();
    void SelectName(std::string_view name);

    CComboBox& m_list;
    KeptCameras m_kept;
    std::string m_settled; // the name selected before "More cameras .." was chosen
};
