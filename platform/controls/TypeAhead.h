#pragma once

// Inside the platform: finding a list's entry by typing its first letters. The letters typed in
// quick succession make one search, always from the top of the list, so "18" finds 18.0 before
// 180.0 wherever the caret stands. After a pause the next letter starts a new search. Space
// within a search under way is one of its letters in a single-choice list, so that "Nikon D70"
// finds the camera of that name; otherwise Space selects or drops the list down, and the next
// letter starts a new search. One letter typed again and again, where no entry starts with the
// repeated letters, steps through the entries starting with it.

#include <QElapsedTimer>
#include <QString>

class QAbstractItemModel;

class TypeAhead
{
public:
    // Adds `typed` to the search; the row of `column` in `model` it leads to, or -1 when no entry
    // matches. `currentRow` is where the caret stands (-1: nowhere).
    int Find(const QAbstractItemModel& model, int column, int currentRow, const QString& typed);
    // The next letter starts a new search.
    void Restart();
    // Whether a search is under way: letters were typed, the last of them within the pause.
    bool IsUnderWay() const;

private:
    QString m_search;
    QElapsedTimer m_sinceLastKey;
};
