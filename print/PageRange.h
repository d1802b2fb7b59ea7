#pragma once

// The pages a print job prints, in the order it prints them: the range asked for in the printer
// dialog, kept within the pages there are and walked in the direction asked (a "from" after the
// "to" prints backwards); then, for a destination that cannot pick pages itself, only the odd or
// even pages, and last page first, as asked.
//
//   PageRange pages = PageRange::Asked(dialog.m_pd);   // from 2 to 50 of 4 pages: 2, 3, 4
//   for (int k = 0; k < pages.Count(); ++k) print(pages.Page(k));

#include "platform/print/PrintDialog.h"

class PageRange
{
public:
    // The dialog's from and to pages, each kept within its minimum and maximum page (to first,
    // then from). A maximum of 0xFFFF (the count not known) is open-ended: pages from the start
    // up to 0xFFFE, until the job says it has no more.
    static PageRange Asked(const PRINTDLG& block);

    // The pages of this range that `set` takes, in the same order.
    PageRange Only(PageSet set) const;
    // The same pages, last first.
    PageRange Reversed() const;

    int Count() const { return m_count; }
    // The page printed `index`-th, from 0.
    UINT Page(int index) const;

private:
    PageRange(UINT first, int step, int count) : m_first(first), m_step(step), m_count(count) {}

    UINT m_first;
    int m_step; // the next page's distance: ±1, or ±2 for odd or even pages
    int m_count;
};
