#pragma once

// Inside the platform: the Qt window a CDialog builds from its template. It holds the optional
// menu bar and the client area with one widget per template item, and turns keys, the close box
// and the items' signals into the dialog's notifications. A resizable dialog's client area takes
// the window's size, and its anchored items follow it (AnchoredItems).

#include "platform/dialog/Dialog.h"
#include "platform/dialog/DialogItems.h"

#include <QDialog>

class QMenuBar;
class QPushButton;
class QVBoxLayout;

class DialogWindow : public QDialog
{
    Q_OBJECT

public:
    DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);
    ~DialogWindow() override;

    CDialog& Owner() const { return m_owner; }
    QWidget* Client() const { return m_items.client; }
    // The client area's size as the template gives it.
    QSize TemplateSize() const { return m_templateSize; }
    void SetMenuBar(QMenuBar* menuBar);

    // An item (or, with no item, a menu) tells the dialog something: the item's own control
    // object sees it first (reflection), then the dialog's message map.
    void Notify(QWidget* item, int id, ::Notify code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QPushButton* DefaultButton() const;
    bool IsChild() const { return m_style & DialogStyle::Child; }

    CDialog& m_owner;
    unsigned m_style;
    QVBoxLayout* m_layout;
    DialogItemHost m_items;
    QSize m_templateSize;
};
