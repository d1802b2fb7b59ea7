#pragma once

// The desktop's dialog for choosing a file to save to (or to open). The filter names the kinds
// of file offered, "CSV files (*.csv)|*.csv|All files (*)|*||"; a name typed without an
// extension gets that of the kind chosen, or else the default one, and with
// OFN_OVERWRITEPROMPT the dialog asks before a file of the whole name is replaced.
//
//   CFileDialog dialog(false, "csv", "chart.csv", OFN_OVERWRITEPROMPT, "CSV files
//   (*.csv)|*.csv||"); if (dialog.DoModal() == IDOK) Save(dialog.GetPathName());

#include "platform/Types.h"

#include <functional>
#include <string>
#include <string_view>

class CWnd;

// Flags of the dialog, combined with |.
inline constexpr UINT OFN_OVERWRITEPROMPT = 0x00000002; // asks before a file is replaced

class CFileDialog
{
public:
    CFileDialog(bool openFileDialog, std::string_view defaultExtension, std::string_view fileName,
                UINT flags, std::string_view filter, CWnd* parent = nullptr);

    // IDOK with a file chosen, IDCANCEL.
    int DoModal();
    std::string GetPathName() const { return m_path; }

    // Test seam, for a hook (SetFileDialogHook) standing in for the user.
    void ChoosePath(std::string path) { m_path = std::move(path); }
    std::string_view OfferedName() const { return m_fileName; }

private:
    int RunDialog();

    bool m_open;
    std::string m_defaultExtension;
    std::string m_fileName;
    UINT m_flags;
    std::string m_filter;
    CWnd* m_parent;
    std::string m_path;
};

// Test seam: while a hook is set, a file dialog is not shown; the hook gets it, may choose a
// path, and answers IDOK or IDCANCEL. An empty hook shows the real dialog again.
using FileDialogHook = std::function<int(CFileDialog&)>;
void SetFileDialogHook(FileDialogHook hook);
