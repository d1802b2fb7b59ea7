#include "platform/list/FrozenColumn.h"

#include "platform/list/ListHeaderView.h"
#include "platform/list/ListModel.h"
#include "platform/list/ListView.h"

#include <QEvent>
#include <QScrollBar>
#include <initializer_list>

namespace
{

// The first column stays at the left edge while the view is at least this many times as wide.
constexpr int kViewWidthsPerHeldColumn = 2;

} // namespace

FrozenColumn::FrozenColumn(ListView& list)
    : m_list(list), m_cells(new QTableView(list.viewport())),
      m_heading(new ListHeaderView(list.horizontalHeader()))
{
    m_cells->setObjectName(QStringLiteral("frozenColumn"));
    // The list takes every click and key: it has the focus the cells show.
    m_cells->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cells->setFocusPolicy(Qt::NoFocus);
    m_cells->setFocusProxy(&list);
    m_cells->setModel(&list.Model());
    m_cells->setSelectionModel(list.selectionModel());
    m_cells->setItemDelegate(list.itemDelegate());
    m_cells->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cells->setWordWrap(false);
    m_cells->setFrameShape(QFrame::NoFrame);
    m_cells->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cells->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cells->setVerticalScrollMode(list.verticalScrollMode());
    // Only the list scrolls, and the cells follow it up and down.
    m_cells->setAutoScroll(false);
    m_cells->horizontalHeader()->hide();
    m_cells->verticalHeader()->hide();
    m_cells->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_cells->verticalHeader()->setMinimumSectionSize(1);
    QScrollBar* listRows = list.verticalScrollBar();
    QScrollBar* cellRows = m_cells->verticalScrollBar();
    connect(listRows, &QScrollBar::valueChanged, cellRows, &QScrollBar::setValue);
    connect(cellRows, &QScrollBar::rangeChanged, this,
            [listRows, cellRows] { cellRows->setValue(listRows->value()); });

    m_heading->setObjectName(QStringLiteral("frozenHeading"));
    m_heading->setModel(&list.Model());
    QHeaderView* header = list.horizontalHeader();
    connect(m_heading, &QHeaderView::sectionClicked, header, &QHeaderView::sectionClicked);
    connect(m_heading, &QHeaderView::sectionResized, header, [header](int column, int, int size) {
        if (column == 0)
            header->resizeSection(0, size);
    });
    m_heading->viewport()->installEventFilter(this);

    for (QHeaderView* columns :
         std::initializer_list<QHeaderView*>{header, m_cells->horizontalHeader(), m_heading}) {
        connect(columns, &QHeaderView::sectionCountChanged, this, &FrozenColumn::Update);
        connect(columns, &QHeaderView::sectionResized, this, &FrozenColumn::Update);
    }
    header->installEventFilter(this);
    list.viewport()->installEventFilter(this);
    Update();
}

void FrozenColumn::Update()
{
    const QHeaderView* header = m_list.horizontalHeader();
    const int columnWidth = header->sectionSize(0);
    const bool held =
        header->count() > 1 && columnWidth * kViewWidthsPerHeldColumn <= m_list.viewport()->width();
    m_width = held ? columnWidth : 0;
    m_cells->horizontalHeader()->resizeSection(0, columnWidth);
    m_heading->resizeSection(0, columnWidth);
    // The list's viewport scrolls its children with it: the cells go back to the edge.
    m_cells->setGeometry(0, 0, m_width, m_list.viewport()->height());
    m_heading->setGeometry(0, 0, m_width, header->height());
    m_cells->setVisible(m_width > 0);
    m_heading->setVisible(m_width > 0);
}

void FrozenColumn::CopyLook()
{
    m_cells->setShowGrid(m_list.showGrid());
    m_cells->setIconSize(m_list.iconSize());
    m_cells->verticalHeader()->setDefaultSectionSize(m_list.verticalHeader()->defaultSectionSize());
}

bool FrozenColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_heading->viewport()) {
        // The program turns the sorting by heading clicks on and off on the list's heading.
        m_heading->setSectionsClickable(m_list.horizontalHeader()->sectionsClickable());
    } else if (event->type() == QEvent::Resize) {
        Update();
    }
    return false;
}
