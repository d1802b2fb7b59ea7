#pragma once

// "Lenses": the lenses of the lens database the calculator's format takes (every lens for a
// format of the table), each with its focal range and widest stop, narrowed by the words typed
// into the search field at each keystroke. Enter, OK or a double click chooses the selected lens.
// Without a database the list is empty and a line says why.

#include "gear/LensDatabase.h"
#include "optics/CameraFormat.h"
#include "platform/dialog/Dialog.h"
#include "platform/list/ListCtrl.h"

#include <optional>
#include <vector>

class LensesDlg : public CDialog
{
public:
    explicit LensesDlg(CWnd* parent = nullptr);

    void SetCamera(const optics::CameraFormat& camera) { m_camera = camera; }

    // The lens chosen, after DoModal returned IDOK.
    const std::optional<gear::Lens>& Chosen() const { return m_chosen; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    void OnOK() override;

    void OnSearch();

private:
    optics::CameraFormat m_camera;
    std::optional<gear::Lens> m_chosen;
    std::vector<const gear::Lens*> m_shown; // row by row
    CListCtrl m_listLenses;
};
