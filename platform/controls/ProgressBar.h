#pragma once

// Inside the platform: the widget of a progress bar item. It shows no text, starts at 0 of
// 0..100, and shows a range without steps as an empty bar: here that is a job with nothing to do,
// not Qt's busy indicator.

#include <QProgressBar>

class ProgressBar : public QProgressBar
{
public:
    explicit ProgressBar(QWidget* parent);

protected:
    void initStyleOption(QStyleOptionProgressBar* option) const override;
};
