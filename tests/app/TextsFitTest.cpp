// Every text a dialog shows fits its item: labels, fields, drop-down lists and buttons, with each
// unit, camera and chart input, in the '.' and the ',' locale. The same tests run once more at a
// device pixel ratio of 2 (tests/app/CMakeLists.txt).

#include "ScopedLocale.h"
#include "UiTestSupport.h"
#include "app/AboutDlg.h"
#include "app/CameraFormatInfoDlg.h"
#include "app/CocForPrintDlg.h"
#include "app/CustomSensorDlg.h"
#include "app/DOFChart.h"
#include "app/DUVUzizDlg.h"
#include "app/HyperfocusChartDlg.h"
#include "app/LensesDlg.h"
#include "app/MoreCamerasDlg.h"
#include "app/PlanSharpZoneDlg.h"
#include "charts/StackPlan.h"
#include "gear/LensDatabase.h"
#include "optics/CameraFormat.h"
#include "optics/CameraTable.h"
#include "print/ListPrintSetup.h"
#include "print/PrintStatus.h"
#include "res/Resource.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace
{

// Texts that do not fit their items, each as "dialog149: item1071 'centimeters'".
using Cut = std::set<std::string>;

// A label wraps its words; it is cut when they need more lines than it has, or a word is wider
// than the label.
bool Fits(const QLabel& label)
{
    const QRect room = label.contentsRect();
    const QRect needed = label.fontMetrics().boundingRect(
        room, Qt::TextWordWrap | Qt::TextShowMnemonic | label.alignment(), label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// A field shows its text between margins of two pixels, with room for the caret at its end.
int TextRoom(const QLineEdit& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    constexpr int kMargins = 2 * 2;
    constexpr int kCaret = 1;
    return contents.width() - kMargins - kCaret;
}

int TextRoom(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    return list.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
        .width();
}

// Adds the texts of `window`'s items that do not fit them.
void CollectCutTexts(const QWidget& window, Cut& cut)
{
    const auto add = [&window, &cut](const QWidget& item, const QString& text) {
        cut.insert(window.objectName().toStdString() + ": " + item.objectName().toStdString() +
                   " '" + text.toStdString() + "'");
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && !Fits(*label))
            add(*label, label->text());
    }
    for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->isVisibleTo(&window) && !qobject_cast<QComboBox*>(field->parentWidget()) &&
            field->fontMetrics().horizontalAdvance(field->displayText()) > TextRoom(*field))
            add(*field, field->displayText());
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(&window))
            continue;
        for (int entry = 0; entry < list->count(); ++entry) {
            if (list->fontMetrics().horizontalAdvance(list->itemText(entry)) > TextRoom(*list))
                add(*list, list->itemText(entry));
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        if (button->isVisibleTo(&window) &&
            button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin > button->width())
            add(*button, button->text());
    }
    // Pages of tabs are looked at whether shown or not.
    for (const QDialog* page : window.findChildren<QDialog*>())
        CollectCutTexts(*page, cut);
}

// What is cut in a dialog and the dialogs it opened, and how many dialogs were looked at.
struct CutInDialogs {
    Cut cut;
    int dialogs = 0;
};

// Runs `dialog` modally, with `steps` driving it, and looks at it and every dialog it opens.
CutInDialogs CutWhileRunning(CDialog& dialog, const std::function<void(CDialog&)>& steps = {})
{
    CutInDialogs result;
    ModalRunScope scope([&](CDialog& shown) {
        ++result.dialogs;
        CollectCutTexts(*shown.GetSafeHwnd(), result.cut);
        if (&shown == &dialog && steps)
            steps(shown);
        shown.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    return result;
}

TEST(TextsFit, InTheAboutBoxAndThePrintDialogs)
{
    CAboutDlg about;
    EXPECT_THAT(CutWhileRunning(about).cut, testing::IsEmpty());
    CListPrintSetup setup;
    EXPECT_THAT(CutWhileRunning(setup).cut, testing::IsEmpty());
    CPrintStatus status(nullptr);
    Cut cut;
    CollectCutTexts(*status.GetSafeHwnd(), cut);
    EXPECT_THAT(cut, testing::IsEmpty());
    status.DestroyWindow();
}

// The calculator with every entry of its lists, results at both ends of the distances in every
// unit, and the information window of every camera.
TEST(TextsFit, InTheCalculatorAndTheCameraInformation)
{
    for (const char* locale : {"C", kCommaLocale}) {
        const ScopedEnvironment environment("LC_ALL", locale);
        const TemporaryProgramFolder program;
        const MessageBoxRecorder boxes;
        Cut cut;
        int results = 0;
        CDUVUzizDlg calculator;
        const CutInDialogs looked = CutWhileRunning(calculator, [&](CDialog& dialog) {
            const auto list = [&dialog](int id) {
                return qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetSafeHwnd());
            };
            const auto calculate = [&]() {
                QTest::mouseClick(dialog.GetDlgItem(IDC_CALCULATE)->GetSafeHwnd(), Qt::LeftButton);
                results += dialog.GetDlgItemText(IDC_NEAR).empty() ? 0 : 1;
                CollectCutTexts(*dialog.GetSafeHwnd(), cut);
            };
            for (int unit = 0; unit < list(IDC_UNITS)->count(); ++unit) {
                ChooseItem(list(IDC_UNITS), list(IDC_UNITS)->itemText(unit));
                for (const int lens : {0, list(IDC_FOCAL)->count() - 1}) {
                    ChooseItem(list(IDC_FOCAL), list(IDC_FOCAL)->itemText(lens));
                    for (const char* distance : {"0.0001", "999999999"}) {
                        dialog.SetDlgItemText(IDC_DISTANCE, distance);
                        calculate();
                    }
                }
            }
            // The table's formats; the list's last entry opens the chooser of more cameras.
            for (int camera = 0; camera < list(IDC_CAMERA)->count() - 1; ++camera) {
                ChooseItem(list(IDC_CAMERA), list(IDC_CAMERA)->itemText(camera));
                QTest::mouseClick(dialog.GetDlgItem(IDC_INFO)->GetSafeHwnd(), Qt::LeftButton);
            }
        });
        cut.insert(looked.cut.begin(), looked.cut.end());
        EXPECT_THAT(cut, testing::IsEmpty()) << locale;
        // Both lenses at both distances in every unit.
        EXPECT_EQ(results, 4 * static_cast<int>(optics::kDistanceUnitNames.size()));
        EXPECT_EQ(looked.dialogs, 1 + static_cast<int>(optics::kCameraCount));
    }
}

// The chooser with the cameras of the lens database, the custom sensor, and the information of
// the camera with the longest texts.
TEST(TextsFit, InTheChoiceOfMoreCameras)
{
    MoreCamerasDlg chooser;
    EXPECT_THAT(CutWhileRunning(chooser).cut, testing::IsEmpty());
    CustomSensorDlg sensor;
    EXPECT_THAT(CutWhileRunning(sensor).cut, testing::IsEmpty());
    const optics::CameraFormat* camera =
        gear::InstalledLensDatabase().FindCamera("Panasonic DMC-FZ1000");
    ASSERT_NE(camera, nullptr);
    CameraFormatInfoDlg info;
    info.SetCamera(*camera, 0.031);
    EXPECT_THAT(CutWhileRunning(info).cut, testing::IsEmpty());
}

// The lens window with its longest note: the database missing.
TEST(TextsFit, InTheLensWindow)
{
    const QTemporaryDir empty;
    const ScopedEnvironment database("MIRSEKDOF_LENS_DATABASE", empty.path().toUtf8().constData());
    LensesDlg lenses;
    const CutInDialogs looked = CutWhileRunning(lenses);
    EXPECT_THAT(looked.cut, testing::IsEmpty());
    EXPECT_EQ(looked.dialogs, 1);
}

charts::ChartInputs InputsIn(std::string_view unitsText)
{
    charts::ChartInputs inputs;
    inputs.unitsText = unitsText;
    inputs.circleOfConfusionText = "0.1165";
    inputs.focalLengthText = "1200.0";
    inputs.focalLengthMm = 1200.0;
    inputs.circleOfConfusionMm = 0.1165;
    return inputs;
}

template <class Chart> Cut CutInChart(const charts::ChartInputs& inputs)
{
    Chart chart;
    chart.SetChartInputs(inputs);
    return CutWhileRunning(chart).cut;
}

TEST(TextsFit, InTheChartsWithEveryUnit)
{
    for (const std::string_view units : optics::kDistanceUnitNames) {
        EXPECT_THAT(CutInChart<HyperfocusChartDlg>(InputsIn(units)), testing::IsEmpty()) << units;
        EXPECT_THAT(CutInChart<CDOFChart>(InputsIn(units)), testing::IsEmpty()) << units;
    }
}

// Each dialog as `steps` leave it, and every dialog it opened.
Cut CutAfter(CDialog& dialog, const std::function<void(CDialog&)>& steps)
{
    Cut cut;
    ModalRunScope scope([&](CDialog& shown) {
        if (&shown == &dialog)
            steps(shown);
        CollectCutTexts(*shown.GetSafeHwnd(), cut);
        shown.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    return cut;
}

// The longest notes: a zone beyond the list's stops and past the diffraction limit, a close-up
// lens and a shot list that stops at its reach, and the largest distances, in the longest unit;
// every camera for the print's circle of confusion, with each rule's note.
TEST(TextsFit, InThePlanningDialogs)
{
    const MessageBoxRecorder boxes;
    charts::ChartInputs chart = InputsIn("centimeters");
    chart.cameraName = "Large format 8x10 inches";
    struct Case {
        const char* diopterText;
        double diopter;
        const char* nearText;
        const char* farText;
    };
    // 1200 mm with +0.5 diopters is 750 mm, which focuses no farther than 2000 mm.
    const Case cases[] = {
        {"0.5", 0.5, "5", "6"}, {"0.5", 0.5, "5", "2000000"}, {"", 0.0, "1000000", "2000000"}};
    for (const Case& c : cases) {
        PlanSharpZoneDlg plan;
        plan.SetPlanInputs(charts::PlanInputsFor(chart, 1200.0, c.diopterText, c.diopter), "f/64");
        EXPECT_THAT(CutAfter(plan,
                             [&c](CDialog& shown) {
                                 shown.SetDlgItemText(IDC_PLAN_NEAR, c.nearText);
                                 shown.SetDlgItemText(IDC_PLAN_FAR, c.farText);
                                 QTest::mouseClick(
                                     shown.GetDlgItem(IDC_PLAN_COMPUTE)->GetSafeHwnd(),
                                     Qt::LeftButton);
                             }),
                    testing::IsEmpty())
            << c.nearText << " to " << c.farText;
    }
    EXPECT_THAT(boxes.Texts(), testing::IsEmpty());
    for (const optics::CameraInfo& camera : optics::CameraTable) {
        for (const int method : {0, 1}) {
            CocForPrintDlg coc;
            coc.SetCamera(optics::TableFormat(camera), optics::DistanceUnit::Centimeters);
            EXPECT_THAT(CutAfter(coc,
                                 [method](CDialog& shown) {
                                     auto* rule = qobject_cast<QComboBox*>(
                                         shown.GetDlgItem(IDC_COC_METHOD)->GetSafeHwnd());
                                     rule->setCurrentIndex(method);
                                     QTest::keyClick(rule,
                                                     method == 0 ? Qt::Key_Home : Qt::Key_End);
                                 }),
                        testing::IsEmpty())
                << camera.name << " " << method;
        }
    }
}

} // namespace
