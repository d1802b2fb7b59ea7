#include "print/ListPrintPage1.h"

#include "platform/draw/FontFaces.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"

namespace
{

constexpr int kFontSizes[] = {6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22};

void FillSizes(CComboBox& sizes)
{
    for (const int points : kFontSizes)
        sizes.AddString(std::to_string(points));
}

// Selects the first face that begins with `face`, in list order. The program's default faces,
// "Arial" and "Times New Roman", are seldom installed on Linux: a face the list lacks is looked
// for as the face the desktop prints it with (there, "Liberation Sans" and "Liberation Serif").
// Only when that is missing too does the first face stand in.
void SelectFace(CFontCombo& faces, const std::string& face)
{
    if (face.empty() || faces.SelectString(-1, face) != CB_ERR ||
        faces.SelectString(-1, SubstituteFontFace(face)) != CB_ERR)
        return;
    faces.SetCurSel(0);
}

} // namespace

CListPrintPage1::CListPrintPage1() : CDialog(res::kListPrintPage1Dialog) {}

void CListPrintPage1::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PRINT_HEADER_SIZE, m_cbHeaderSize);
    DDX_Control(dx, IDC_PRINT_FOOTER_SIZE, m_cbFooterSize);
    DDX_Control(dx, IDC_PRINT_CONTENT_SIZE, m_cbContentSize);
    DDX_Control(dx, IDC_PRINT_HEADER_FONT, m_cbHeaderFont);
    DDX_Control(dx, IDC_PRINT_FOOTER_FONT, m_cbFooterFont);
    DDX_Control(dx, IDC_PRINT_CONTENT_FONT, m_cbContentFont);
    DDX_Text(dx, IDC_PRINT_FOOTER_TEXT, m_strFooter);
    DDX_Text(dx, IDC_PRINT_HEADER_TEXT, m_strHeader);
    DDX_Text(dx, IDC_PRINT_PAGE_FORMAT, m_strPageFormat);
}

bool CListPrintPage1::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (CComboBox* sizes : {&m_cbHeaderSize, &m_cbFooterSize, &m_cbContentSize})
        FillSizes(*sizes);
    for (CFontCombo* faces : {&m_cbHeaderFont, &m_cbFooterFont, &m_cbContentFont})
        faces->FillFontList();
    SelectFace(m_cbHeaderFont, m_strHeaderFont);
    SelectFace(m_cbFooterFont, m_strFooterFont);
    SelectFace(m_cbContentFont, m_strContentFont);
    m_cbHeaderSize.SetWindowText(std::to_string(m_nHeaderFontSize));
    m_cbFooterSize.SetWindowText(std::to_string(m_nFooterFontSize));
    m_cbContentSize.SetWindowText(std::to_string(m_nContentFontSize));
    return true;
}

void CListPrintPage1::ReadControls()
{
    UpdateData(true);
    m_strHeaderFont = m_cbHeaderFont.GetWindowText();
    m_strFooterFont = m_cbFooterFont.GetWindowText();
    m_strContentFont = m_cbContentFont.GetWindowText();
    m_nHeaderFontSize = text::ReadInt(m_cbHeaderSize.GetWindowText());
    m_nContentFontSize = text::ReadInt(m_cbContentSize.GetWindowText());
    m_nFooterFontSize = text::ReadInt(m_cbFooterSize.GetWindowText());
}
