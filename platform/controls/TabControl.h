#pragma once

// Inside the platform: the widget of a tab control dialog item, a row of tabs over a framed pane.
// The program places its pages on the widget itself, below the tabs. Tabs inserted or selected
// through the widget's own functions tell nobody; the user's choices come as the bar's
// currentChanged.

#include <QWidget>

class QTabBar;

class TabControl : public QWidget
{
public:
    explicit TabControl(QWidget* parent);

    QTabBar* Bar() const { return m_bar; }
    int InsertTab(int index, const QString& text);
    void SetCurrentTab(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceBar();

    QTabBar* m_bar;
};
