#include "platform/controls/ComboTypeAhead.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

// The dropped list is made before the combo box is watched: making it is an event of the combo.
ComboTypeAhead::ComboTypeAhead(QComboBox& combo, QObject* parent)
    : QObject(parent), m_combo(combo), m_list(*combo.view())
{
    combo.installEventFilter(this);
    m_list.installEventFilter(this);
}

bool ComboTypeAhead::eventFilter(QObject* watched, QEvent* event)
{
    const bool dropped = watched == &m_list;
    if (event->type() != QEvent::KeyPress || (watched != &m_combo && !dropped) ||
        m_combo.isEditable())
        return false;
    return Search(static_cast<const QKeyEvent&>(*event), dropped);
}

bool ComboTypeAhead::Search(const QKeyEvent& key, bool dropped)
{
    const QString typed = key.text();
    if (typed.isEmpty() || !typed.front().isPrint() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Space within a search is one of its letters; otherwise it goes on to the list (it drops
    // the closed one down) and ends the search.
    if (typed.front().isSpace() && !m_typeAhead.IsUnderWay()) {
        m_typeAhead.Restart();
        return false;
    }
    const int current = dropped ? m_list.currentIndex().row() : m_combo.currentIndex();
    const int row = m_typeAhead.Find(*m_combo.model(), m_combo.modelColumn(), current, typed);
    if (row < 0 || row == current)
        return true;
    if (dropped) {
        m_list.setCurrentIndex(m_combo.model()->index(row, m_combo.modelColumn()));
    } else {
        m_combo.setCurrentIndex(row);
        // Qt's own search sends both: a choice typed is the user's, as a click in the list is.
        emit m_combo.activated(row);
        emit m_combo.textActivated(m_combo.itemText(row));
    }
    return true;
}
