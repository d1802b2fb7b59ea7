#include "ScopedLocale.h"
#include "UiTestSupport.h"
#include "app/DUVUzizDlg.h"
#include "app/ResultDiagram.h"
#include "controls/DofDiagram.h"
#include "optics/CameraTable.h"
#include "optics/DepthOfField.h"
#include "res/Resource.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace
{

// What a user picks and types into the calculator ("" leaves a field empty).
struct Entry {
    const char* focal;
    const char* fStop;
    const char* unit;
    const char* distance;
    const char* diopter;
};

// What the calculator then shows: its near and far fields and its diagram's picture.
struct Shown {
    std::string nearLimit;
    std::string farLimit;
    std::optional<DofDiagramPicture> picture;
};

// Starts the calculator (a first start, in a folder of its own), enters `entry`, presses
// Calculate and reads what it shows.
Shown Calculate(const Entry& entry)
{
    const TemporaryProgramFolder program;
    const MessageBoxRecorder boxes; // the first start's word on the missing settings file
    Shown shown;
    const ModalRunScope scope([&](CDialog& dialog) {
        const auto item = [&dialog](int id) { return dialog.GetDlgItem(id)->GetSafeHwnd(); };
        const auto choose = [&item](int id, const char* text) {
            EXPECT_TRUE(ChooseItem(qobject_cast<QComboBox*>(item(id)), text)) << text;
        };
        const auto type = [&item](int id, const char* text) {
            auto* field = qobject_cast<QLineEdit*>(item(id));
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, text);
        };
        choose(IDC_FOCAL, entry.focal);
        choose(IDC_FSTOP, entry.fStop);
        choose(IDC_UNITS, entry.unit);
        type(IDC_DIOPTER, entry.diopter);
        type(IDC_DISTANCE, entry.distance);
        QTest::mouseClick(qobject_cast<QPushButton*>(item(IDC_CALCULATE)), Qt::LeftButton);
        shown.nearLimit = dialog.GetDlgItemText(IDC_NEAR);
        shown.farLimit = dialog.GetDlgItemText(IDC_FAR);
        if (const auto* diagram =
                dynamic_cast<const CDofDiagram*>(CWnd::FromHandle(item(IDC_DOF_DIAGRAM))))
            shown.picture = diagram->Picture();
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Escape);
    });
    CDUVUzizDlg calculator;
    calculator.DoModal();
    return shown;
}

// Where the numbers describe no sharp picture, the diagram's note says so after the diffraction
// note, in the warning colour; the fields keep the numbers as they are. The close-up lens's limit
// reads in the user's number format and the chosen unit, its power as typed.
TEST(CalculatorNotes, TheDiagramSaysWhereTheNumbersMakeNoSharpPicture)
{
    struct Case {
        const char* name;
        const char* locale; // of LC_ALL; none: the "C" rules
        Entry entry;
        const char* nearLimit;
        const char* farLimit;
        const char* warning;
    };
    const Case cases[] = {
        {"closer than the focal length",
         nullptr,
         {"200.0", "f/4", "feet", "0.5", ""},
         "0.500048",
         "0.500048",
         "The subject is closer than the focal length: no sharp image forms."},
        {"beyond the close-up lens's reach",
         nullptr,
         {"50.0", "f/4", "meters", "3", "2"},
         "2.688040",
         "3.393875",
         "With a +2 diopter close-up lens nothing beyond 0.50 m is sharp."},
        {"beyond it in German",
         kCommaLocale,
         {"50.0", "f/4", "meters", "3", "2.5"},
         "2,675153",
         "3,414645",
         "With a +2,5 diopter close-up lens nothing beyond 0,40 m is sharp."},
        {"within the close-up lens's reach",
         nullptr,
         {"50.0", "f/4", "meters", "0.45", "2"},
         "0.442961",
         "0.457266",
         ""},
        {"an everyday picture",
         nullptr,
         {"50.0", "f/8", "feet", "10", ""},
         "8.370671",
         "12.416920",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ScopedEnvironment> locale;
        if (c.locale)
            locale.emplace("LC_ALL", c.locale);
        const Shown shown = Calculate(c.entry);
        EXPECT_EQ(shown.nearLimit, c.nearLimit);
        EXPECT_EQ(shown.farLimit, c.farLimit);
        ASSERT_TRUE(shown.picture);
        EXPECT_EQ(shown.picture->warning, c.warning);
        EXPECT_EQ(shown.picture->note, "Diffraction softens detail beyond f/15 on this format.");
        EXPECT_FALSE(shown.picture->noteIsWarning);
    }
}

// The near and far labels take the decimals that tell them apart, two at the least and six at the
// most, and so does the depth, which a label never shows as none; an infinite far limit has no
// depth to show.
TEST(ResultDiagram, LabelsTellTheLimitsApart)
{
    struct Case {
        double focalLengthMm;
        double fNumber;
        double feet;
        const char* nearLabel;
        const char* farLabel;
        const char* depthLabel;
    };
    const Case cases[] = {
        {50.0, 8.0, 10.0, "Near 8.37 feet", "Far 12.42 feet", "DOF 4.05 feet"},
        {200.0, 4.0, 2.0, "Near 1.998 feet", "Far 2.002 feet", "DOF 0.003 feet"},
        {600.0, 4.0, 3.0, "Near 2.9998 feet", "Far 3.0002 feet", "DOF 0.0004 feet"},
        {1200.0, 2.0, 4.0, "Near 3.999998 feet", "Far 4.000002 feet", "DOF 0.000004 feet"},
        {200.0, 4.0, 0.5, "Near 0.500048 feet", "Far 0.500048 feet", ""},
        {18.0, 16.0, 10.0, "Near 2.48 feet", "Far Infinity", ""},
    };
    text::NumberFormatSettings settings;
    for (const Case& c : cases) {
        optics::DofInput input;
        input.focalLengthMm = c.focalLengthMm;
        input.fNumber = c.fNumber;
        input.referenceCocMm = 0.031;
        input.cropFactor = optics::CameraTable[27].cropFactor; // Nikon D70
        input.distance = c.feet;
        input.unit = optics::DistanceUnit::Feet;
        const DofDiagramPicture picture =
            ResultDiagram(input, optics::CalculateDepthOfField(input), {}, settings);
        EXPECT_EQ(picture.nearLabel, c.nearLabel);
        EXPECT_EQ(picture.farLabel, c.farLabel);
        EXPECT_EQ(picture.depthLabel, c.depthLabel);
    }
}

} // namespace
