#pragma once

// CHeaderCtrl: the column headings of a list control. Its items are the list's columns: width,
// heading text, format (alignment and image placement) and image.

#include "platform/list/ColumnFormat.h"
#include "platform/window/Wnd.h"

#include <string>

class CImageList;

// Header styles
inline constexpr UINT HDS_BUTTONS = 0x0002; // headings are buttons the user can click

// Fields of HDITEM
inline constexpr UINT HDI_WIDTH = 0x0001;
inline constexpr UINT HDI_TEXT = 0x0002;
inline constexpr UINT HDI_FORMAT = 0x0004;
inline constexpr UINT HDI_IMAGE = 0x0020;

// A heading: the fields named by `mask` are read or written. Reading the text takes at most
// cchTextMax - 1 bytes (never a partial character), as into a buffer of that size; none when
// cchTextMax is 0.
struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    std::string pszText;
    int cchTextMax = 0;
    int fmt = HDF_LEFT;
    int iImage = 0;
};

class CHeaderCtrl : public CWnd
{
public:
    int GetItemCount() const;
    bool GetItem(int index, HDITEM* item) const;
    bool SetItem(int index, const HDITEM* item);

    UINT GetStyle() const;
    bool ModifyStyle(UINT remove, UINT add);

    // The images of the headings that have HDF_IMAGE; the header does not own them.
    CImageList* GetImageList() const;
    CImageList* SetImageList(CImageList* images); // returns the previous one
};
