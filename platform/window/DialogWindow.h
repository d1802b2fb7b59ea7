#pragma once

// Inside the platform: the Qt window a CDialog builds from its template. It holds the optional
// menu bar and the client area with one widget per template item, and turns keys, the close box
// and the items' signals into the dialog's notifications.

#include "platform/window/Dialog.h"

#include <QDialog>

class QMenuBar;
class QPushButton;
class QVBoxLayout;

// The template's default push button carries this property.
inline constexpr const char* kDefaultButtonProperty = "mirsekdofDefaultButton";

// Dialog units to pixels for one template font.
struct DialogUnits {
    int baseX = 0; // average character width
    int baseY = 0; // character height
    int X(int units) const { return (units * baseX + 2) / 4; }
    int Y(int units) const { return (units * baseY + 4) / 8; }
};

class DialogWindow : public QDialog
{
    Q_OBJECT

public:
    DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);

    CDialog& Owner() const { return m_owner; }
    QWidget* Client() const { return m_client; }
    const DialogUnits& Units() const { return m_units; }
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

    CDialog& m_owner;
    QWidget* m_client;
    QVBoxLayout* m_layout;
    DialogUnits m_units;
};
