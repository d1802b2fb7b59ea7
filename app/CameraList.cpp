#include "app/CameraList.h"

#include "gear/LensDatabase.h"
#include "optics/CameraTable.h"
#include "platform/controls/ComboBox.h"

#include <algorithm>

namespace
{

constexpr int kTableItems = static_cast<int>(optics::kCameraCount);

} // namespace

CameraList::CameraList(CComboBox& list) : m_list(list) {}

void CameraList::Fill()
{
    m_kept = KeptCameras::Recall();
    FillItems();
}

void CameraList::FillItems()
{
    m_list.ResetContent();
    for (const optics::CameraInfo& camera : optics::CameraTable) {
        const int item = m_list.AddString(camera.name);
        m_list.SetItemDataText(item, std::to_string(camera.index));
    }
    for (const optics::CameraFormat& camera : m_kept.Cameras())
        m_list.AddString(camera.name);
    m_list.AddString(kMoreCamerasEntry);
    EnlargeDropDown(m_list, 7);
}

void CameraList::Restore(std::string_view name)
{
    SelectName(name);
    if (m_list.GetCurSel() == CB_ERR) {
        // A settings file of the table's days: the first format whose name begins with it.
        if (m_list.SelectString(-1, name) >= kTableItems)
            m_list.SetCurSel(-1);
    }
    if (m_list.GetCurSel() == CB_ERR && !name.empty()) {
        // Only a name that is neither costs a reading of the lens database.
        if (const optics::CameraFormat* camera = gear::InstalledLensDatabase().FindCamera(name))
            Add(*camera);
    }
    SettleSelection();
}

bool CameraList::IsMoreCamerasSelected() const
{
    return m_list.GetCurSel() == m_list.GetCount() - 1;
}

// No selection reads as the table's first format, as the item data of no item always did.
optics::CameraFormat CameraList::Selected() const
{
    const auto item = static_cast<std::size_t>(std::max(m_list.GetCurSel(), 0));
    if (item < optics::kCameraCount)
        return optics::TableFormat(optics::CameraTable[item]);
    return m_kept.Cameras().at(item - optics::kCameraCount);
}

void CameraList::Add(const optics::CameraFormat& camera)
{
    m_kept.Keep(camera);
    FillItems();
    SelectName(camera.name);
}

void CameraList::SettleSelection()
{
    const int item = m_list.GetCurSel();
    m_settled = item == CB_ERR ? std::string() : m_list.GetLBText(item);
}

void CameraList::RevertSelection()
{
    m_list.SetCurSel(-1);
    SelectName(m_settled);
}

// The item of exactly this name; never the entry for more cameras.
void CameraList::SelectName(std::string_view name)
{
    for (int item = 0; item < m_list.GetCount() - 1; ++item) {
        if (m_list.GetLBText(item) == name) {
            m_list.SetCurSel(item);
            return;
        }
    }
}
