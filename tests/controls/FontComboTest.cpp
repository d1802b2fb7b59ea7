/*
 * Checks a combo box that lists the installed outline faces and draws each name in its own face.
 * The list is compared with what the fc-list command reports, so the expected faces don't come
 * from the code under test. Drawing is checked in two ways: by calling it directly with a DC that
 * records fills and texts, and by painting the real widget and looking at which items it asked to
 * draw. The fixture creates the dialog before it fills the list.
 */
#include "controls/FontCombo.h"

#include "platform/dialog/Dialog.h"
#include "platform/draw/SystemColour.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Combo() looks the widget up as "item40", so a change here has to be made there too.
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

    // Opens the protected drawing to the tests. The qualified call goes past the override below,
    // so m_drawn keeps only the drawing the control itself asks for.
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
        // The font, colour and mode are copied at the moment of drawing, because the DC's own font
        // is expected back by the time a test looks. With no font selected the record holds an
        // empty LOGFONT, which fails the face check.
        LOGFONT font;
        if (!GetCurrentFont() || !GetCurrentFont()->GetLogFont(&font))
            font = {};
        texts.push_back({std::string(text), *rect, format, font, GetTextColor(), GetBkMode()});
        return 0;
    }
    CSize GetTextExtent(std::string_view) override { return {}; }
    bool Rectangle(const CRect&) override { return true; }
    // Gives the -15 expected below: 9 points x 120 / 72 = 15 pixels, negative because a LOGFONT
    // states character height that way.
    int GetDeviceCaps(int index) const override { return index == LOGPIXELSY ? 120 : 0; }

protected:
    void DrawLine(CPoint, CPoint) override {}
    void DrawPolyline(std::span<const CPoint>) override {}
};

// The outline faces as fontconfig's own command (which Qt's needs) names them, apart from the
// platform's font database: a face's files each give its family names, the first the one it is
// known by; a face of which a file covers no language (or only symbols: "und-zsye", "und-zmth") is
// a symbol face.
struct InstalledFaces {
    std::set<std::string> families;    // the first name of every face that is no symbol face
    std::set<std::string> names;       // every name of those faces
    std::set<std::string> symbolNames; // every name of a symbol face
};

// One real language is enough to make this false: "und-zsye|en" covers English. An empty list
// gives true, as all_of does on an empty range.
bool CoversNoLanguage(const QString& languages)
{
    const QStringList codes = languages.split(u'|', Qt::SkipEmptyParts);
    return std::all_of(codes.begin(), codes.end(),
                       [](const QString& code) { return code.startsWith(u"und-"); });
}

std::optional<InstalledFaces> OutlineFacesFontconfigNames()
{
    QProcess fcList;
    // Prints a line for each face: its names separated by commas, a tab, then its languages
    // separated by "|".
    fcList.start(QStringLiteral("fc-list"), {QStringLiteral("--format=%{family}\t%{lang}\n"),
                                             QStringLiteral(":scalable=true")});
    // Also taken when the command could not be started, so the caller gets no value instead of an
    // empty set of faces.
    if (!fcList.waitForFinished() || fcList.exitCode() != 0)
        return std::nullopt;
    InstalledFaces faces;
    std::vector<QStringList> otherFaces;
    for (const QString& line : QString::fromUtf8(fcList.readAllStandardOutput()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        // The text after the last line break is an empty piece with one field, and is skipped
        // here.
        if (fields.size() != 2)
            continue;
        const QStringList names = fields[0].split(u',');
        if (CoversNoLanguage(fields[1]))
            for (const QString& name : names)
                faces.symbolNames.insert(name.toStdString());
        else
            otherFaces.push_back(names);
    }
    // Has to wait until all lines are read: the line that marks a face as a symbol face may come
    // after another line with the same name. Only the first name is held back from families; names
    // takes them all, and the test looks in symbolNames separately.
    for (const QStringList& names : otherFaces) {
        if (!faces.symbolNames.contains(names.front().toStdString()))
            faces.families.insert(names.front().toStdString());
        for (const QString& name : names)
            faces.names.insert(name.toStdString());
    }
    return faces;
}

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

TEST_F(FontComboTest, ListsEveryOutlineFaceThatIsNoSymbolFaceOnce)
{
    const std::optional<InstalledFaces> installed = OutlineFacesFontconfigNames();
    ASSERT_TRUE(installed) << "fc-list did not run";
    std::vector<std::string> listed;
    for (int index = 0; index < m_dialog.m_faces.GetCount(); ++index)
        listed.push_back(m_dialog.m_faces.GetLBText(index));

    // Without this an empty result would let the loop below pass with nothing checked.
    ASSERT_THAT(installed->families, Not(IsEmpty()));
    for (const std::string& family : installed->families)
        EXPECT_THAT(listed, Contains(family).Times(1));
    // The other direction is looser: a listed face may go by any of its names, not just the first.
    for (const std::string& face : listed) {
        EXPECT_TRUE(installed->names.contains(face)) << face << " is no outline face installed";
        EXPECT_FALSE(installed->symbolNames.contains(face)) << face << " is a symbol face";
    }
    EXPECT_EQ(m_dialog.m_faces.GetCurSel(), CB_ERR);

    // Filled again, it holds each face once.
    m_dialog.m_faces.FillFontList();
    // Filling must replace the items, not add to them.
    EXPECT_EQ(m_dialog.m_faces.GetCount(), static_cast<int>(listed.size()));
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
        // The fields are the item, its state, the DC and the rectangle to draw in.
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
    // Item -1 stands for no item: the background is still filled, but no text is drawn.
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
    // Drops whatever was drawn up to here, so the records come from the grab alone.
    m_dialog.m_faces.m_drawn.clear();
    Combo()->grab();
    // Must stop the test when it fails, since back() on an empty vector is undefined.
    ASSERT_FALSE(m_dialog.m_faces.m_drawn.empty());
    EXPECT_EQ(m_dialog.m_faces.m_drawn.back().itemID, 1);
    EXPECT_TRUE(m_dialog.m_faces.m_drawn.back().itemState & ODS_COMBOBOXEDIT);

    EXPECT_EQ(Combo()->view()->sizeHintForRow(0), 14);
}

} // namespace
