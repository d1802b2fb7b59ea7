#pragma once

// Inside the platform: a label the user clicks, as a link (the notify style). A left click inside
// it is `clicked`. Screen readers announce it as a link whose press action clicks it through the
// same mouse events a click makes, so a control bound to the label sees both alike.

#include <QLabel>

class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString& text, QWidget* parent);

    // Clicks the label in its middle.
    void Press();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
