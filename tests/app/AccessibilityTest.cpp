// What a screen reader finds in every dialog: each item a user can reach by keyboard has a name
// and the role of its kind, the links are links, and a generated chart reads as a table.

#include "UiTestSupport.h"
#include "app/AboutDlg.h"
#include "app/CameraFormatInfoDlg.h"
#include "app/CameraInfoDlg.h"
#include "app/CocForPrintDlg.h"
#include "app/CustomSensorDlg.h"
#include "app/DOFChart.h"
#include "app/DUVUzizDlg.h"
#include "app/HyperfocusChartDlg.h"
#include "app/MoreCamerasDlg.h"
#include "app/PlanSharpZoneDlg.h"
#include "charts/StackPlan.h"
#include "optics/CameraFormat.h"
#include "optics/CameraTable.h"
#include "platform/dialog/DialogItems.h"
#include "print/ListPrintSetup.h"
#include "print/PrintStatus.h"
#include "res/Resource.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace
{

using ::testing::IsEmpty;

// The role a screen reader announces for each kind of item, most derived kinds first.
QAccessible::Role ExpectedRole(const QWidget& item)
{
    if (item.property(kDrawnItemProperty).toBool())
        return QAccessible::Graphic;
    const std::pair<const QMetaObject*, QAccessible::Role> kinds[] = {
        {&QLineEdit::staticMetaObject, QAccessible::EditableText},
        {&QPlainTextEdit::staticMetaObject, QAccessible::EditableText},
        {&QComboBox::staticMetaObject, QAccessible::ComboBox},
        {&QTableView::staticMetaObject, QAccessible::Table},
        {&QListView::staticMetaObject, QAccessible::List},
        {&QPushButton::staticMetaObject, QAccessible::Button},
        {&QCheckBox::staticMetaObject, QAccessible::CheckBox},
        {&QTabBar::staticMetaObject, QAccessible::PageTabList},
        {&QProgressBar::staticMetaObject, QAccessible::ProgressBar},
    };
    for (const auto& [kind, role] : kinds) {
        if (item.inherits(kind->className()))
            return role;
    }
    return QAccessible::NoRole;
}

QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

std::string NameOf(QWidget* widget)
{
    return Accessible(widget)->text(QAccessible::Name).toStdString();
}

// The faults in one dialog and its pages, each as "dialog102: item1004 has no name".
using Faults = std::set<std::string>;

void CollectFaults(const QWidget& window, Faults& faults)
{
    const auto fault = [&](const QWidget& item, const std::string& what) {
        faults.insert(window.objectName().toStdString() + ": " +
                      (item.objectName().isEmpty() ? item.metaObject()->className()
                                                   : item.objectName().toStdString()) +
                      " " + what);
    };
    for (QWidget* item : window.findChildren<QWidget*>()) {
        // The template's items, and the tab row of a tab control (the item is its frame).
        const bool isItem =
            item->property("mirsekdofItemId").isValid() || qobject_cast<QTabBar*>(item);
        if (!isItem || item->focusPolicy() == Qt::NoFocus || item->window() != window.window())
            continue;
        QAccessibleInterface* accessible = Accessible(item);
        ASSERT_NE(accessible, nullptr);
        if (accessible->text(QAccessible::Name).trimmed().isEmpty())
            fault(*item, "has no name");
        if (accessible->role() != ExpectedRole(*item))
            fault(*item, "has role " + std::to_string(accessible->role()));
    }
    // Labels clicked as links are links, pressed as a click.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->property("mirsekdofItemId").toInt() == IDC_INFO ||
            label->property("mirsekdofItemId").toInt() == IDC_ABOUT_LINK) {
            QAccessibleInterface* accessible = Accessible(label);
            if (accessible->role() != QAccessible::Link || !accessible->actionInterface() ||
                accessible->actionInterface()->actionNames() !=
                    QStringList{QAccessibleActionInterface::pressAction()})
                fault(*label, "is no link");
        }
    }
}

// Runs `dialog` and looks at it and every dialog it opens; `steps` drive it first.
Faults FaultsWhileRunning(CDialog& dialog, const std::function<void(CDialog&)>& steps = {})
{
    Faults faults;
    ModalRunScope scope([&](CDialog& shown) {
        if (&shown == &dialog && steps)
            steps(shown);
        CollectFaults(*shown.GetSafeHwnd(), faults);
        shown.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    return faults;
}

TEST(Accessibility, EveryReachableItemOfEveryDialogHasANameAndItsRole)
{
    const TemporaryProgramFolder program;
    const MessageBoxRecorder boxes;
    CDUVUzizDlg calculator;
    EXPECT_THAT(FaultsWhileRunning(calculator,
                                   [](CDialog& shown) {
                                       QTest::mouseClick(shown.GetDlgItem(IDC_INFO)->GetSafeHwnd(),
                                                         Qt::LeftButton);
                                   }),
                IsEmpty());
    CAboutDlg about;
    EXPECT_THAT(FaultsWhileRunning(about), IsEmpty());
    HyperfocusChartDlg hyperfocal;
    EXPECT_THAT(FaultsWhileRunning(hyperfocal), IsEmpty());
    CDOFChart dof;
    EXPECT_THAT(FaultsWhileRunning(dof), IsEmpty());
    CListPrintSetup setup;
    EXPECT_THAT(FaultsWhileRunning(setup), IsEmpty());
    PlanSharpZoneDlg plan;
    plan.SetPlanInputs(charts::PlanInputsFor({}, 50.0, "", 0.0), "f/8");
    EXPECT_THAT(FaultsWhileRunning(plan), IsEmpty());
    CocForPrintDlg coc;
    coc.SetCamera(optics::TableFormat(optics::CameraTable.front()), optics::DistanceUnit::Meters);
    EXPECT_THAT(FaultsWhileRunning(coc), IsEmpty());
    MoreCamerasDlg chooser;
    EXPECT_THAT(FaultsWhileRunning(chooser), IsEmpty());
    CustomSensorDlg sensor;
    EXPECT_THAT(FaultsWhileRunning(sensor), IsEmpty());
    CameraFormatInfoDlg typed;
    typed.SetCamera(optics::TypedSensor("APS-C", 23.5, 15.6, 0), 0.031);
    EXPECT_THAT(FaultsWhileRunning(typed), IsEmpty());
}

// Names come from the label beside or above an item, without '&' and ':', and the label is the
// item's buddy; where no label stands for an item, the template names it.
TEST(Accessibility, ItemsAreNamedByTheirLabels)
{
    const std::map<int, std::string> expected = {
        {IDC_DISTANCE, "Enter Distance to Subject"},
        {IDC_CAMERA, "Select Film, Digital Camera"},
        {IDC_NEAR, "Near Focus Limit of Depth of Field"},
        {IDC_FAR, "Far Focus Limit of Depth of Field"},
        {IDC_COC, "Circle of Confusion (mm)"},
        {IDC_UNITS, "Unit of Distance"},
        {IDC_EFFECTIVE_FOCAL, "Effective Focal Length"},
        {IDC_INFO, "Film, Camera Information"},
        {IDC_DOF_DIAGRAM, "Depth of Field Diagram"},
        {IDC_MARGIN_TOP, "Top"},
        {IDC_MARGIN_TOP_SPIN, "Top"},
        {IDC_PRINT_HEADER_FONT, "Header"},
        {IDC_PRINT_HEADER_TEXT, "Header Text"},
        {IDC_PRINT_HEADER_SIZE, "Header Size"},
    };
    const TemporaryProgramFolder program;
    const MessageBoxRecorder boxes;
    std::map<int, std::string> names;
    ModalRunScope scope([&](CDialog& shown) {
        // The items of the dialog and of its pages.
        for (const auto& [id, name] : expected) {
            auto* item = shown.GetSafeHwnd()->findChild<QWidget*>(QStringLiteral("item%1").arg(id));
            if (!item)
                continue;
            names[id] = NameOf(item);
            // Where one types into a drop-down list, its field goes by the same name.
            if (auto* list = qobject_cast<QComboBox*>(item); list && list->lineEdit()) {
                EXPECT_EQ(NameOf(list->lineEdit()), names[id]);
            }
        }
        shown.EndDialog(IDCANCEL);
    });
    CDUVUzizDlg calculator;
    calculator.DoModal();
    CListPrintSetup setup;
    setup.DoModal();
    EXPECT_EQ(names, expected);
}

TEST(Accessibility, AMarginsMnemonicFocusesItsField)
{
    ModalRunScope scope([](CDialog& shown) {
        // The margins page is the second tab.
        auto* bar = shown.GetSafeHwnd()->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        bar->setCurrentIndex(1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown.GetSafeHwnd()));
        QTest::keyClick(shown.GetSafeHwnd(), Qt::Key_L, Qt::AltModifier);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QStringLiteral("item%1").arg(IDC_MARGIN_LEFT));
        shown.EndDialog(IDCANCEL);
    });
    CListPrintSetup setup;
    setup.DoModal();
}

// Read-only results expose their text as their value, the diagram describes itself; the progress
// window's bar and texts read while it shows.
TEST(Accessibility, ResultsAndProgressAreReadable)
{
    const TemporaryProgramFolder program;
    const MessageBoxRecorder boxes;
    ModalRunScope scope([](CDialog& shown) {
        shown.SetDlgItemText(IDC_DISTANCE, "10");
        QTest::mouseClick(shown.GetDlgItem(IDC_CALCULATE)->GetSafeHwnd(), Qt::LeftButton);
        QAccessibleInterface* nearLimit = Accessible(shown.GetDlgItem(IDC_NEAR)->GetSafeHwnd());
        EXPECT_TRUE(nearLimit->state().readOnly);
        EXPECT_EQ(nearLimit->text(QAccessible::Value).toStdString(),
                  shown.GetDlgItemText(IDC_NEAR));
        EXPECT_FALSE(nearLimit->text(QAccessible::Value).isEmpty());
        // The diagram says what it draws.
        QAccessibleInterface* diagram =
            Accessible(shown.GetDlgItem(IDC_DOF_DIAGRAM)->GetSafeHwnd());
        EXPECT_EQ(diagram->role(), QAccessible::Graphic);
        EXPECT_EQ(diagram->text(QAccessible::Description).toStdString(),
                  "Near 2.48 feet, Subject 10.00 feet, Far Infinity, Hyperfocal 3.33 feet. "
                  "Diffraction softens detail beyond f/15 on this format. f/16 is past it.");
        shown.EndDialog(IDCANCEL);
    });
    CDUVUzizDlg calculator;
    calculator.DoModal();

    CPrintStatus status(nullptr);
    QWidget* bar = status.GetDlgItem(IDC_PRINT_PROGRESS)->GetSafeHwnd();
    EXPECT_EQ(NameOf(bar), "Print Progress");
    EXPECT_EQ(Accessible(bar)->role(), QAccessible::ProgressBar);
    ASSERT_NE(Accessible(bar)->valueInterface(), nullptr);
    EXPECT_EQ(NameOf(status.GetDlgItem(IDC_PRINT_PAGE_LINE)->GetSafeHwnd()),
              status.GetDlgItemText(IDC_PRINT_PAGE_LINE));
    status.DestroyWindow();
}

// A generated chart reads as a table: its headings, then its cells.
TEST(Accessibility, AChartReadsAsATable)
{
    ModalRunScope scope([](CDialog& shown) {
        for (const int list : {IDC_HF_LENS_LIST, IDC_HF_FSTOP_LIST}) {
            auto* view = qobject_cast<QListView*>(shown.GetDlgItem(list)->GetSafeHwnd());
            view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select);
        }
        QTest::mouseClick(
            qobject_cast<QPushButton*>(shown.GetDlgItem(IDC_HF_GENERATE)->GetSafeHwnd()),
            Qt::LeftButton);
        QCoreApplication::processEvents(); // the list shows new rows at its next turn
        QAccessibleInterface* chart = Accessible(shown.GetDlgItem(IDC_HF_CHART)->GetSafeHwnd());
        QAccessibleTableInterface* table = chart->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(NameOf(shown.GetDlgItem(IDC_HF_CHART)->GetSafeHwnd()), "Hyperfocal Chart");
        ASSERT_EQ(table->columnCount(), 3);
        EXPECT_EQ(table->rowCount(), 1);
        CReportCtrl& list = dynamic_cast<HyperfocusChartDlg&>(shown).m_listChart;
        EXPECT_EQ(table->columnDescription(0).toStdString(), "Focal Length");
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(table->columnDescription(column).toStdString(), list.GetHeadingText(column));
            EXPECT_EQ(table->cellAt(0, column)->text(QAccessible::Name).toStdString(),
                      list.GetItemText(0, column));
        }
        shown.EndDialog(IDCANCEL);
    });
    HyperfocusChartDlg chart;
    chart.DoModal();
}

} // namespace
