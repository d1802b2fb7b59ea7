#pragma once

// Inside the platform: type-ahead for a drop-down list (TypeAhead). In the closed list the
// letters choose the entry found, as a click in the list does, and the dialog hears of it; in the
// dropped list they move the highlight, and Enter or a click chooses.

#include "platform/controls/TypeAhead.h"

#include <QObject>

class QAbstractItemView;
class QComboBox;
class QKeyEvent;

class ComboTypeAhead : public QObject
{
public:
    // Watches `combo`'s keys and those of its dropped list for as long as `parent` lives.
    ComboTypeAhead(QComboBox& combo, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Searches on with the letter `key` types; false for a key that types none, which goes on
    // to the list.
    bool Search(const QKeyEvent& key, bool dropped);

    QComboBox& m_combo;
    QAbstractItemView& m_list; // the dropped list
    TypeAhead m_typeAhead;
};
