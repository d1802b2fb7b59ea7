#include "platform/dialog/ItemNames.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

using namespace ItemStyle;

// Fields named by where labels stand, in dialog units: the nearest label on the row to the
// left, else the nearest just above (at most 10 units up); links, labels far above and labels
// on another row name nothing; the template's own names come first.
// clang-format off
constexpr DialogItem kItems[] = {
    {100, ItemKind::Label, "&Near:", 10, 10, 40, 8, 0},
    {101, ItemKind::Edit, "", 55, 8, 50, 14, 0},               // "Near", its label the buddy
    {102, ItemKind::Label, "Far:", 10, 30, 15, 8, 0},
    {103, ItemKind::Label, "Closer:", 28, 30, 25, 8, 0},
    {104, ItemKind::Edit, "", 55, 28, 50, 14, 0},              // "Closer", the nearer of two
    {105, ItemKind::UpDown, "", 105, 28, 10, 14, 0},           // steps 104: "Closer" too
    {106, ItemKind::Label, "Distances", 120, 40, 60, 8, 0},
    {107, ItemKind::ListBox, "", 120, 50, 60, 40, 0},          // "Distances", from above
    {108, ItemKind::Label, "Too far up", 200, 60, 60, 8, 0},
    {109, ItemKind::Edit, "", 200, 80, 60, 14, 0},             // nothing: 12 units up
    {110, ItemKind::Label, "(Info):", 10, 100, 30, 8, Notify},
    {111, ItemKind::Edit, "", 45, 98, 50, 14, 0},              // nothing: a link names none
    {112, ItemKind::PushButton, "OK", 120, 98, 50, 14, 0},     // its own text
    {113, ItemKind::Label, "Unit", 10, 120, 30, 8, 0},
    {114, ItemKind::ComboBox, "", 45, 118, 50, 30, 0},         // named by the template
};
// clang-format on
constexpr ItemName kNames[] = {{114, "Unit of Distance"}};
constexpr DialogTemplate kTemplate = {
    1, "Names", 300, 150, "MS Sans Serif", 8, 0, kItems, {}, kNames,
};

TEST(ItemNames, FieldsAreNamedByTheLabelsBesideOrAboveThem)
{
    std::vector<std::unique_ptr<QWidget>> owned;
    std::vector<QWidget*> widgets;
    for (const DialogItem& item : kItems) {
        owned.push_back(item.kind == ItemKind::Label
                            ? std::unique_ptr<QWidget>(new QLabel(QString::number(item.id)))
                            : std::unique_ptr<QWidget>(new QLineEdit));
        widgets.push_back(owned.back().get());
    }
    NameItems(kTemplate, widgets);

    const auto nameOf = [&widgets](int id) {
        return widgets[static_cast<std::size_t>(id - 100)]->accessibleName().toStdString();
    };
    const auto buddyOf = [&widgets](int labelId) {
        return qobject_cast<QLabel*>(widgets[static_cast<std::size_t>(labelId - 100)])->buddy();
    };
    EXPECT_EQ(nameOf(101), "Near");
    EXPECT_EQ(buddyOf(100), widgets[1]);
    EXPECT_EQ(nameOf(104), "Closer");
    EXPECT_EQ(buddyOf(103), widgets[4]);
    EXPECT_EQ(buddyOf(102), nullptr);
    EXPECT_EQ(nameOf(105), "Closer");
    EXPECT_EQ(nameOf(107), "Distances");
    EXPECT_EQ(nameOf(109), "");
    EXPECT_EQ(nameOf(111), "");
    EXPECT_EQ(nameOf(112), "");
    EXPECT_EQ(nameOf(114), "Unit of Distance");
    EXPECT_EQ(buddyOf(113), nullptr) << "no label reads the template's name";
}

} // namespace
