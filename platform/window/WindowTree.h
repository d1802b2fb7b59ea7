#pragma once

// Inside the platform: how windows, their client areas and dialog items are found and handled,
// whatever kind of Qt widget stands for them.

#include "platform/Types.h"

#include <QString>

class QComboBox;

namespace WindowTree
{

// Dialog items carry their id as this property.
inline constexpr const char* kItemIdProperty = "mirsekdofItemId";
// A dialog window keeps its items in the child of this name, its client area.
inline constexpr const char* kClientAreaName = "client";

QWidget* FindItem(const QWidget* window, int id);
int ItemId(const QWidget* widget);
// The window that holds `widget` as an item (a dialog), or the owner of a top-level window.
QWidget* ParentWindow(const QWidget* widget);
// Where a window's content lives: a dialog's client area, a list's viewport, else the widget.
QWidget* ClientArea(const QWidget* widget);

// A multi-line edit's lines are separated by CR LF, in and out.
QString Text(const QWidget* widget);
void SetText(QWidget* widget, const QString& text);

CRect ScreenRect(const QWidget* widget);
CRect ClientRect(const QWidget* widget);
// `rect` in the parent's client coordinates. A combo box's height counts its drop-down list.
void Move(QWidget* widget, const CRect& rect);

// Paints `widget` now. A window just shown reaches the screen only when the desktop has mapped
// it, and what is painted before is lost: so first wait for that, briefly, taking no input.
void PaintNow(QWidget* widget);

// Height of one entry in a combo box's list, and of its selection field.
int ComboItemHeight(const QComboBox* combo);

// A window not shown yet takes its icon right after its first paint.
void SetIcon(QWidget* window, HICON icon);

} // namespace WindowTree
