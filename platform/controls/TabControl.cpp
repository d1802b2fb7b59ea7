/*
 * Shows a row of tabs at the top left over a framed pane: a child tab bar draws the tabs, and the
 * widget paints the frame around the space below.
 */
#include "platform/controls/TabControl.h"

#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this))
{
    // The pane's frame is drawn below the tabs, as a tab widget draws it.
    m_bar->setDrawBase(false);
    m_bar->setObjectName(QStringLiteral("tabs"));
}

int TabControl::InsertTab(int index, const QString& text)
{
    // Qt makes the first tab inserted the current one and would emit currentChanged for it.
    const QSignalBlocker quiet(m_bar);
    const int inserted = m_bar->insertTab(index, text);
    PlaceBar();
    return inserted;
}

void TabControl::SetCurrentTab(int index)
{
    const QSignalBlocker quiet(m_bar);
    m_bar->setCurrentIndex(index);
    // The frame is painted from the current tab's rectangle, so a new selection needs a repaint.
    update();
}

void TabControl::resizeEvent(QResizeEvent*)
{
    PlaceBar();
}

void TabControl::PlaceBar()
{
    const QSize wanted = m_bar->sizeHint();
    // A bar that wants 300 pixels in a widget 200 wide gets 200.
    m_bar->setGeometry(0, 0, std::min(wanted.width(), width()), wanted.height());
}

void TabControl::paintEvent(QPaintEvent*)
{
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    pane.shape = QTabBar::RoundedNorth;
    pane.tabBarSize = m_bar->size();
    pane.tabBarRect = m_bar->geometry();
    // tabRect is in the bar's coordinates, the option in the widget's.
    pane.selectedTabRect = m_bar->tabRect(m_bar->currentIndex()).translated(m_bar->pos());
    // The pane reaches up under the bar by the style's overlap: height 30 and overlap 2 give 28.
    const int top =
        m_bar->height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    pane.rect = QRect(0, top, width(), height() - top);
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameTabWidget, pane);
}
