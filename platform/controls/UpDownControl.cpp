/*
 * Steps a whole number within kLower..kUpper and shows it in a line edit. Arrow clicks and the Up
 * and Down keys meet in Step, which reads the number from the edit, changes it and writes it back
 * through SetPosition. The edit's text counts first; m_position serves when the edit is gone or
 * holds no number.
 */
#include "platform/controls/UpDownControl.h"

#include "text/ClassicNumberText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace
{

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding an arrow down sends clicked again and again, each time one step.
    button->setAutoRepeat(true);
    // Clicking an arrow leaves the focus with the buddy, where the number is typed.
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(name);
    button->setAccessibleName(arrow == Qt::UpArrow ? QStringLiteral("Up") : QStringLiteral("Down"));
    return button;
}

} // namespace

UpDownControl::UpDownControl(QWidget* parent, QLineEdit* buddy)
    : QWidget(parent), m_buddy(buddy), m_up(MakeArrow(this, Qt::UpArrow, QStringLiteral("up"))),
      m_down(MakeArrow(this, Qt::DownArrow, QStringLiteral("down")))
{
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

int UpDownControl::Position() const
{
    if (!m_buddy)
        return m_position;
    const std::optional<int> typed = text::ReadWholeInt(m_buddy->text().toStdString());
    // A typed 250 reads as 100. Reading changes neither the text nor m_position.
    return typed ? std::clamp(*typed, kLower, kUpper) : m_position;
}

void UpDownControl::SetPosition(int position)
{
    m_position = std::clamp(position, kLower, kUpper);
    if (m_buddy)
        m_buddy->setText(QString::number(m_position));
}

void UpDownControl::Step(int delta)
{
    // Both ends are clamped: a typed 250 stepped down reads as 100 and becomes 99, while 100
    // stepped up stays 100.
    SetPosition(Position() + delta);
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a buddy being destroyed still sends events (losing the focus), and is no
    // longer a line edit to compare with.
    if (event->type() != QEvent::KeyPress || watched != m_buddy)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Combinations such as Shift+Up stay with the edit. The keypad flag is let through because
    // arrows on the numeric pad carry it.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    if (key.key() == Qt::Key_Up)
        Step(1);
    else if (key.key() == Qt::Key_Down)
        Step(-1);
    else
        return false;
    return true;
}

void UpDownControl::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    // The lower arrow gets the odd pixel: a height of 21 is split into 10 and 11, leaving no gap.
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}
