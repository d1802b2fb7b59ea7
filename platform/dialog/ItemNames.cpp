#include "platform/dialog/ItemNames.h"

#include "platform/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <string>

namespace
{

// In dialog units: how tall the first line of an item is (a drop-down list's template height
// takes in its list), how far a label may reach into its item, and how far above an item the
// label naming it may stand.
constexpr int kLineHeight = 14;
constexpr int kOverlap = 2;
constexpr int kReachAbove = 10;

bool ShowsNoTextOfItsOwn(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Edit:
    case ItemKind::ComboBox:
    case ItemKind::ListBox:
    case ItemKind::ListView:
    case ItemKind::ProgressBar:
    case ItemKind::UpDown:
        return true;
    default:
        return false;
    }
}

// A label that is clicked (a link) says what it does, not what is beside it.
bool CanName(const DialogItem& label)
{
    return label.kind == ItemKind::Label && !(label.style & ItemStyle::Notify) &&
           !label.text.empty();
}

int Right(const DialogItem& item)
{
    return item.x + item.cx;
}

int Bottom(const DialogItem& item)
{
    return item.y + item.cy;
}

const DialogItem* LabelOnTheLeft(std::span<const DialogItem> items, const DialogItem& item)
{
    const int lineBottom = item.y + std::min(item.cy, kLineHeight);
    const DialogItem* nearest = nullptr;
    for (const DialogItem& label : items) {
        if (CanName(label) && Right(label) <= item.x + kOverlap && label.y < lineBottom &&
            Bottom(label) > item.y && (!nearest || Right(label) > Right(*nearest)))
            nearest = &label;
    }
    return nearest;
}

const DialogItem* LabelAbove(std::span<const DialogItem> items, const DialogItem& item)
{
    const DialogItem* nearest = nullptr;
    for (const DialogItem& label : items) {
        if (CanName(label) && Bottom(label) <= item.y + kOverlap &&
            Bottom(label) >= item.y - kReachAbove && label.x < Right(item) &&
            Right(label) > item.x && (!nearest || Bottom(label) > Bottom(*nearest)))
            nearest = &label;
    }
    return nearest;
}

// "&Top:" reads "Top"; "&&" stands for a '&'.
std::string Stripped(std::string_view text)
{
    std::string name;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '&' && k + 1 < text.size())
            ++k;
        name += text[k];
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
        name.pop_back();
    return name;
}

// The name the template or position gives an item, and the label it comes from, if any.
struct ItemNaming {
    std::string name; // empty for items that go by their own text and for those nothing names
    const DialogItem* label = nullptr;
};

ItemNaming ItemNameOf(const DialogTemplate& dialogTemplate, const DialogItem& item)
{
    const std::span<const DialogItem> items = dialogTemplate.items;
    if (const auto given = std::ranges::find(dialogTemplate.names, item.id, &ItemName::id);
        given != dialogTemplate.names.end()) {
        const auto found = std::ranges::find_if(items, [&](const DialogItem& candidate) {
            return CanName(candidate) && Stripped(candidate.text) == given->name;
        });
        return {std::string(given->name), found == items.end() ? nullptr : &*found};
    }
    if (!ShowsNoTextOfItsOwn(item.kind))
        return {};
    // Up-down arrows step the field before them, and go by its name.
    if (item.kind == ItemKind::UpDown && &item != items.data())
        return {ItemNameOf(dialogTemplate, *(&item - 1)).name};
    const DialogItem* found = LabelOnTheLeft(items, item);
    if (!found)
        found = LabelAbove(items, item);
    if (!found)
        return {};
    return {Stripped(found->text), found};
}

} // namespace

void NameItems(const DialogTemplate& dialogTemplate, std::span<QWidget* const> widgets)
{
    const std::span<const DialogItem> items = dialogTemplate.items;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto [name, label] = ItemNameOf(dialogTemplate, items[k]);
        if (name.empty())
            continue;
        const QString accessibleName = QStringOf(name);
        widgets[k]->setAccessibleName(accessibleName);
        // Where one types into a drop-down list, the focus is in its field.
        if (auto* combo = qobject_cast<QComboBox*>(widgets[k]); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(accessibleName);
        if (label) {
            if (auto* labelWidget =
                    qobject_cast<QLabel*>(widgets[static_cast<std::size_t>(label - items.data())]))
                labelWidget->setBuddy(widgets[k]);
        }
    }
}
