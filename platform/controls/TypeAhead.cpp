/*
 * Collects letters typed in quick succession and finds the row starting with them. Find tries the
 * whole search from the top, and only when that fails for one repeated letter does it step on from
 * the current row. It must ask IsUnderWay before it starts the timer again, or no pause would ever
 * be seen.
 */
#include "platform/controls/TypeAhead.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QStyleHints>

namespace
{

// The first row from `first` on, going round past the end, whose text starts with `prefix`
// (letters compared without regard to case); -1 when none does.
int FirstStartingWith(const QAbstractItemModel& model, int column, int first, const QString& prefix)
{
    const int rows = model.rowCount();
    for (int k = 0; k < rows; ++k) {
        // With 5 rows and `first` 4 the order is 4, 0, 1, 2, 3. Without rows the loop is skipped,
        // so nothing is divided by zero.
        const int row = (first + k) % rows;
        if (model.index(row, column).data().toString().startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

bool IsOneLetterRepeated(const QString& search)
{
    return search.size() > 1 && search.count(search.front()) == search.size();
}

} // namespace

int TypeAhead::Find(const QAbstractItemModel& model, int column, int currentRow,
                    const QString& typed)
{
    m_search = IsUnderWay() ? m_search + typed : typed;
    m_sinceLastKey.start();
    const int row = FirstStartingWith(model, column, 0, m_search);
    if (row >= 0 || !IsOneLetterRepeated(m_search))
        return row;
    // The current row is tried last, so a lone match is found again; from -1 the search begins at
    // row 0.
    return FirstStartingWith(model, column, currentRow + 1, m_search.left(1));
}

void TypeAhead::Restart()
{
    m_search.clear();
    m_sinceLastKey.invalidate();
}

bool TypeAhead::IsUnderWay() const
{
    return !m_search.isEmpty() && m_sinceLastKey.isValid() &&
           !m_sinceLastKey.hasExpired(QGuiApplication::styleHints()->keyboardInputInterval());
}
