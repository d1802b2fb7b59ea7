#include "controls/FontCombo.h"

#include "platform/dialog/Dialog.h"
#include "platform/draw/FontFaces.h"
#include "platform/draw/SystemColour.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{

constexpr int kFacesId = 40;

constexpr DialogItem kItems[] = {
    {kFacesId, ItemKind::ComboBox, "", 10, 10, 120, 80,
     ItemStyle::DropDownList | ItemStyle::OwnerDrawFixed | ItemStyle::TabStop},
};
constexpr DialogTemplate kTemplate = {
    903, "Faces", 140, 100, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

// Records what the list draws on each item.
class FaceList : public CFontCombo
{
public:
    struct Drawn {
        int itemID;
        UINT itemState;
    };
    std::vector<Drawn> m_drawn;

    void Draw(DRAWITEMSTRUCT* drawItem) { CFontCombo::DrawItem(drawItem); }

protected:
    void DrawItem(DRAWITEMSTRUCT* drawItem) override
    {
        m_drawn.push_back({drawItem->itemID, drawItem->itemState});
        CFontCombo::DrawItem(drawItem);
    }
};

class FacesDialog : public CDialog
{
public:
    FacesDialog() : CDialog(kTemplate) {}

    FaceList m_faces;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kFacesId, m_faces); }
};

// A DC that keeps what was drawn on it, on a screen of 120 pixels an inch.
class RecordingDC : public CDC
{
public:
    struct Text {
        std::string text;
        CRect rect;
        UINT format;
        LOGFONT font;
        COLORREF colour;
        int backgroundMode;
    };
    std::vector<std::pair<CRect, COLORREF>> fills;
    std::vector<Text> texts;

    void FillSolidRect(const CRect& rect, COLORREF colour) override
    {
        fills.emplace_back(rect, colour);
    }
    int DrawText(std::string_view text, CRect* rect, UINT format) override
    {
        LOGFONT font;
        if (!GetCurrentFont() || !GetCurrentFont()->GetLogFont(&font))
            font = {};
        texts.push_back({std::string(text), *rect, format, font, GetTextColor(), GetBkMode()});
        return 0;
    }
    CSize GetTextExtent(std::string_view) override { return {}; }
    bool Rectangle(const CRect&) override { return true; }
    int GetDeviceCaps(int index) const override { return index == LOGPIXELSY ? 120 : 0; }

protected:
    void DrawLine(CPoint, CPoint) override {}
    void DrawPolyline(std::span<const CPoint>) override {}
};

class FontComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.m_faces.FillFontList();
    }

    QComboBox* Combo() { return m_dialog.GetSafeHwnd()->findChild<QComboBox*>("item40"); }

    FacesDialog m_dialog;
};

TEST_F(FontComboTest, ListsTheOutlineFacesThatAreNoSymbolsInTheDesktopsOrder)
{
    std::vector<std::string> expected;
    for (const FontFace& face : EnumFontFaces()) {
        if (face.scalable && !face.symbol)
            expected.push_back(face.logFont.lfFaceName);
    }
    std::vector<std::string> listed;
    for (int index = 0; index < m_dialog.m_faces.GetCount(); ++index)
        listed.push_back(m_dialog.m_faces.GetLBText(index));
    EXPECT_EQ(listed, expected);
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(m_dialog.m_faces.GetCurSel(), CB_ERR);

    // Filled again, it holds each face once.
    m_dialog.m_faces.FillFontList();
    EXPECT_EQ(m_dialog.m_faces.GetCount(), static_cast<int>(expected.size()));
}

TEST_F(FontComboTest, DrawsEachFaceInItselfAtNinePoints)
{
    const std::string face = m_dialog.m_faces.GetLBText(0);
    const CRect item{0, 14, 120, 28};
    struct Case {
        UINT state;
        COLORREF background;
        COLORREF text;
    };
    const Case cases[] = {
        {0, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)},
        {ODS_SELECTED, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        RecordingDC dc;
        DRAWITEMSTRUCT draw{0, c.state, &dc, item};
        m_dialog.m_faces.Draw(&draw);
        ASSERT_EQ(dc.fills.size(), 1u);
        EXPECT_EQ(dc.fills[0].first, item);
        EXPECT_EQ(dc.fills[0].second, c.background);
        ASSERT_EQ(dc.texts.size(), 1u);
        const RecordingDC::Text& text = dc.texts[0];
        EXPECT_EQ(text.text, face);
        EXPECT_EQ(text.rect, item);
        EXPECT_EQ(text.format, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        EXPECT_EQ(text.font.lfFaceName, face);
        EXPECT_EQ(text.font.lfHeight, -15); // 9 points at 120 pixels an inch
        EXPECT_EQ(text.colour, c.text);
        EXPECT_EQ(text.backgroundMode, TRANSPARENT);
        EXPECT_EQ(dc.GetCurrentFont(), nullptr); // the DC's own font is back
    }

    RecordingDC dc;
    DRAWITEMSTRUCT none{-1, 0, &dc, item};
    m_dialog.m_faces.Draw(&none);
    EXPECT_EQ(dc.fills.size(), 1u);
    EXPECT_TRUE(dc.texts.empty());
}

// The closed field shows the selection through the same drawing, and the dropped list's items
// are 14 pixels high.
TEST_F(FontComboTest, TheFieldAndTheListAreDrawnByTheControl)
{
    m_dialog.m_faces.SetCurSel(1);
    m_dialog.m_faces.m_drawn.clear();
    Combo()->grab();
    ASSERT_FALSE(m_dialog.m_faces.m_drawn.empty());
    EXPECT_EQ(m_dialog.m_faces.m_drawn.back().itemID, 1);
    EXPECT_TRUE(m_dialog.m_faces.m_drawn.back().itemState & ODS_COMBOBOXEDIT);

    EXPECT_EQ(Combo()->view()->sizeHintForRow(0), 14);
}

} // namespace
