#pragma once

// Inside the platform: the widget of an up-down dialog item. Its position is an integer in 0..100,
// the up arrow adding one and the down arrow taking one away; it shows the position as a number
// in its buddy, the edit before it, and takes the position from there when the user has typed
// one. The Up and Down keys in the buddy step it as the arrows do.

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDownControl : public QWidget
{
public:
    // The range no program sets, as the up-down controls here keep it.
    static constexpr int kLower = 0;
    static constexpr int kUpper = 100;

    UpDownControl(QWidget* parent, QLineEdit* buddy);

    QLineEdit* Buddy() const { return m_buddy; }
    // The number in the buddy, brought into the range; the last position set when the buddy
    // holds no number.
    int Position() const;
    // Brings `position` into the range, keeps it and shows it in the buddy.
    void SetPosition(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int delta);

    QPointer<QLineEdit> m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_position = kLower;
};
