// The cameras beyond the table in the calculator: chosen from the lens database in "More
// Cameras", typed in as a custom sensor, kept and restored by name across starts, and shown in
// Camera Information and the tools.

#include "CalculatorDriver.h"
#include "app/KeptCameras.h"
#include "platform/system/RememberedChoices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <map>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{

using Rows = std::vector<std::vector<std::string>>;

// "More Cameras" as the test drives it.
class Chooser
{
public:
    // Holds the dialog by reference, so the dialog has to outlive the Chooser. It has no state of
    // its own: a handler may build one wherever it needs it, and two over the same dialog drive
    // the same items.
    explicit Chooser(CDialog& dialog) : m_dialog(dialog) {}

    QLineEdit* Search() const { return Field(IDC_CAMERAS_SEARCH); }
    QAbstractItemView* List() const
    {
        return qobject_cast<QAbstractItemView*>(
            m_dialog.GetDlgItem(IDC_CAMERAS_LIST)->GetSafeHwnd());
    }
    // Works on whatever dialog the Chooser was given, which is why the custom sensor's handlers
    // use it too. The cast yields null for an item that is not a line edit, so `id` must name an
    // edit field of that dialog.
    QLineEdit* Field(int id) const
    {
        return qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(id)->GetSafeHwnd());
    }

    // Sends one key press per character to the search field, after any text already there, so the
    // list follows the words as it would for a user.
    void Type(const char* words) const { QTest::keyClicks(Search(), words); }
    // Reads the rows from the view's model rather than from the screen, so matches scrolled out of
    // sight are included. Each row holds its columns' display texts from left to right, such as
    // "Sony", "ILCE-7M3 (Alpha 7 III)", "Sony E", "1.00"; no match gives an empty result.
    Rows Shown() const
    {
        Rows rows;
        const QAbstractItemModel* model = List()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < model->columnCount(); ++column)
                rows.back().push_back(model->index(row, column).data().toString().toStdString());
        }
        return rows;
    }
    void DoubleClick(int row) const
    {
        // visualRect answers in the viewport's coordinates, so both presses go to the viewport and
        // not to the view around it. The row must exist and be scrolled into view for its centre
        // to be a point that can be clicked.
        const QRect cell = List()->visualRect(List()->model()->index(row, 0));
        // As the desktop sends it: a click, then the second press as a double click.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void Click(int id) const
    {
        QTest::mouseClick(qobject_cast<QPushButton*>(m_dialog.GetDlgItem(id)->GetSafeHwnd()),
                          Qt::LeftButton);
    }
    // The text that tells why there are no cameras to choose from, when the database could not be
    // read.
    std::string Problem() const { return m_dialog.GetDlgItemText(IDC_CAMERAS_PROBLEM); }

private:
    CDialog& m_dialog;
};

// The texts of the dialog's items `ids`.
std::vector<std::string> Texts(const CDialog& dialog, const std::vector<int>& ids)
{
    // Keeps the order of `ids`, so the expectations can list the texts by position.
    std::vector<std::string> texts;
    for (const int id : ids)
        texts.push_back(dialog.GetDlgItemText(id));
    return texts;
}

// Points the program at another lens database for the scope.
class LensDatabaseScope
{
public:
    // Copies the current value before replacing it, since setenv may invalidate the pointer getenv
    // returned. The variable must already be set when a scope begins, because a std::string cannot
    // be made from a null pointer.
    explicit LensDatabaseScope(const std::string& folder)
        : m_previous(std::getenv("MIRSEKDOF_LENS_DATABASE"))
    {
        // The last argument makes setenv replace the value that is already there; with 0 the
        // previous folder would stay in force.
        setenv("MIRSEKDOF_LENS_DATABASE", folder.c_str(), 1);
    }
    // Puts the previous folder back even when a failed ASSERT leaves the test early.
    ~LensDatabaseScope() { setenv("MIRSEKDOF_LENS_DATABASE", m_previous.c_str(), 1); }
    // A copy would restore the variable a second time, at the end of its own life, so copying is
    // ruled out.
    LensDatabaseScope(const LensDatabaseScope&) = delete;
    LensDatabaseScope& operator=(const LensDatabaseScope&) = delete;

private:
    std::string m_previous;
};

// The order here is the order of the expected texts in the Camera Information tests: name, maker,
// model, mount, crop factor, sensor size, circle of confusion and source.
const std::vector<int> kFormatInfoItems = {
    IDC_FORMAT_NAME,        IDC_FORMAT_MAKER,       IDC_FORMAT_MODEL, IDC_FORMAT_MOUNT,
    IDC_FORMAT_CROP_FACTOR, IDC_FORMAT_SENSOR_SIZE, IDC_FORMAT_COC,   IDC_FORMAT_SOURCE};

// Lets a test say in advance what happens in each dialog the calculator opens: it fills m_handlers
// by template id, then runs its steps, and the dialogs find their handlers as they appear.
class CameraChoiceTest : public CalculatorTest
{
protected:
    CameraChoiceTest() { StartOnceWithDefaults(); }

    // Runs the calculator; the dialogs it opens go to the handlers of their templates, and are
    // cancelled where there is none.
    void RunWith(const std::function<void(Calculator&)>& steps)
    {
        // The handler is looked up when the dialog opens, not when the run starts, so a step may
        // replace a handler between two openings of the same dialog.
        Run(steps, [this](CDialog& dialog) {
            // find, and not operator[], because operator[] would add an empty function for an
            // unknown dialog, and calling that throws.
            const auto handler = m_handlers.find(dialog.Template().id);
            if (handler != m_handlers.end())
                handler->second(dialog);
        });
    }

    // Chooses `words`' first match in the chooser, with Enter.
    void ChooseFromDatabase(Calculator& calculator, const char* words)
    {
        // Captures the pointer and not the text, and the handler stays in the map after this
        // returns, so `words` must live as long as the handler can be called; the callers pass
        // string literals. It replaces an earlier handler for this dialog.
        m_handlers[IDD_MORE_CAMERAS] = [words](CDialog& dialog) {
            Chooser(dialog).Type(words);
            QTest::keyClick(Chooser(dialog).Search(), Qt::Key_Return);
        };
        calculator.Choose(IDC_CAMERA, "More cameras ..");
    }

    // Keyed by the id of the dialog's template. An entry stays until it is overwritten, also
    // across several runs in one test.
    std::map<int, std::function<void(CDialog&)>> m_handlers;
};

TEST_F(CameraChoiceTest, TheWordsTypedFindTheCameraEnterChoosesAndTheCalculatorRecalculates)
{
    // Filled inside the handler and the steps but checked after the run, so a failed check does
    // not cut the dialog's course short.
    Rows shown;
    std::vector<std::string> selected, results;
    m_handlers[IDD_MORE_CAMERAS] = [&](CDialog& dialog) {
        const Chooser chooser(dialog);
        chooser.Type("a7 iii");
        shown = chooser.Shown();
        QTest::keyClick(chooser.Search(), Qt::Key_Return);
    };
    RunWith([&](Calculator& calculator) {
        // The reference is set and a result calculated before the camera changes. No second
        // Calculate follows, so the results read below must come from the choice of the camera
        // itself.
        calculator.Choose(IDC_COC_REFERENCE, "0.0300");
        calculator.Type(IDC_DISTANCE, "10");
        calculator.Calculate();
        calculator.Choose(IDC_CAMERA, "More cameras ..");
        selected = calculator.Selections();
        results = calculator.Results();
    });
    // Stops here when nothing matched, because shown[0] does not exist then.
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(shown[0], ElementsAre("Sony", "ILCE-7M3 (Alpha 7 III)", "Sony E", "1.00"));
    EXPECT_EQ(selected[0], "Sony ILCE-7M3");
    EXPECT_EQ(results[4], "0.030000"); // the reference over a crop factor of 1
}

TEST_F(CameraChoiceTest, ADoubleClickChoosesAndCancelBringsThePreviousCameraBack)
{
    std::string chosen, afterCancel;
    RunWith([&](Calculator& calculator) {
        // The handler is set inside the run and replaced below, so the first opening chooses a
        // camera and the second one cancels.
        m_handlers[IDD_MORE_CAMERAS] = [](CDialog& dialog) {
            const Chooser chooser(dialog);
            chooser.Type("x-t4");
            chooser.DoubleClick(0);
        };
        calculator.Choose(IDC_CAMERA, "More cameras ..");
        chosen = calculator.Text(IDC_CAMERA);
        // By now the list has moved to "More cameras .."; Escape has to bring back the camera
        // chosen a moment ago, not the one the program started with.
        m_handlers[IDD_MORE_CAMERAS] = [](CDialog& dialog) {
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Escape);
        };
        calculator.Choose(IDC_CAMERA, "More cameras ..");
        afterCancel = calculator.Text(IDC_CAMERA);
    });
    EXPECT_EQ(chosen, "Fujifilm X-T4");
    EXPECT_EQ(afterCancel, "Fujifilm X-T4");
}

// The settings file keeps the name; the kept list, or else the database, gives the camera back.
TEST_F(CameraChoiceTest, AChosenCameraComesBackAfterARestart)
{
    // Holds the kept list for all the restarts below, apart from the settings file, so that either
    // source can be taken away without the other.
    const QTemporaryDir folder;
    const std::string keptFile = folder.filePath("remembered.ini").toStdString();
    const auto restart = [&] {
        KeepRememberedChoicesIn(keptFile);
        std::string camera;
        int items = 0;
        RunWith([&](Calculator& calculator) {
            camera = calculator.Text(IDC_CAMERA);
            // Counts the entries too: 57 from the table, the restored camera and "More cameras
            // ..", 59 in all. Without a restored camera there are 58.
            items = calculator.List(IDC_CAMERA)->count();
        });
        return std::pair(camera, items);
    };
    KeepRememberedChoicesIn(keptFile);
    RunWith([&](Calculator& calculator) { ChooseFromDatabase(calculator, "z7"); });
    EXPECT_EQ(ReadFile(m_program.SettingsFile()),
              SettingsFile({"Nikon Z 7", "18.0", "f/16", "feet", "0.0310"}));

    {
        // With an empty folder for a database, the kept list alone can supply the camera to this
        // restart. The scope ends with the block, so the next restart has the database back.
        const QTemporaryDir noDatabase;
        const LensDatabaseScope scope(noDatabase.path().toStdString());
        EXPECT_EQ(restart(), std::pair(std::string("Nikon Z 7"), 57 + 1 + 1)) << "from the kept";
    }
    // Now the other way round: the database is there and the kept list is gone.
    std::filesystem::remove(keptFile);
    EXPECT_EQ(restart(), std::pair(std::string("Nikon Z 7"), 57 + 1 + 1)) << "from the database";
    // Removed again so that nothing the restart before may have written can answer for the
    // database. Removing a file that does not exist is no error here.
    std::filesystem::remove(keptFile);
    const QTemporaryDir noDatabase;
    // Declared after the folder, so it is destroyed first: the variable points elsewhere again
    // before the folder is deleted.
    const LensDatabaseScope scope(noDatabase.path().toStdString());
    EXPECT_EQ(restart(), std::pair(std::string(), 57 + 1)) << "from neither";
}

TEST_F(CameraChoiceTest, TheLatestTenChosenAreKeptLatestFirst)
{
    // There is no separate step for saving: the list recalled further down must already hold what
    // Keep was given.
    KeptCameras kept = KeptCameras::Recall();
    for (int k = 1; k <= 12; ++k)
        kept.Keep(optics::TypedSensor("Sensor " + std::to_string(k), 36.0, 24.0, 0));
    // Given another size than the first "Sensor 5", so it is the name that makes it the same
    // camera. After the loop the list holds 12 down to 3; 5 moves to the front and leaves its old
    // place, so there are still ten and 3 is not pushed out.
    kept.Keep(optics::TypedSensor("Sensor 5", 23.5, 15.6, 0)); // chosen again: first, once
    std::vector<std::string> names;
    // A named object, so that what Cameras() returns stays valid through the loop even if it is a
    // reference into the list.
    const KeptCameras recalled = KeptCameras::Recall();
    for (const optics::CameraFormat& camera : recalled.Cameras())
        names.push_back(camera.name);
    EXPECT_THAT(names, ElementsAre("Sensor 5", "Sensor 12", "Sensor 11", "Sensor 10", "Sensor 9",
                                   "Sensor 8", "Sensor 7", "Sensor 6", "Sensor 4", "Sensor 3"));

    std::vector<std::string> listed;
    RunWith([&](Calculator& calculator) {
        // Starts two entries before the end of the 57 from the table, so listed[2] is item 57, the
        // first kept camera. That gives 2 + 10 + 1 = 13 entries.
        for (int item = 55; item < calculator.List(IDC_CAMERA)->count(); ++item)
            listed.push_back(calculator.List(IDC_CAMERA)->itemText(item).toStdString());
    });
    ASSERT_EQ(listed.size(), 2u + 10u + 1u);
    EXPECT_EQ(listed[2], "Sensor 5");
    EXPECT_EQ(listed.back(), "More cameras ..");
}

// A hand-edited or damaged group loses what does not read as a camera, and nothing else.
TEST(KeptCamerasTest, WhatDoesNotReadAsACameraIsPassedOver)
{
    // Two cameras, told apart by the number before the dot: one from the database and one typed.
    // The typed one's crop factor of -1 does no harm, as a typed sensor's factor is worked out
    // from its size.
    const RememberedValues good = {
        {"1.source", "database"},  {"1.name", "Canon EOS R50"}, {"1.cropFactor", "1.6"},
        {"1.sensorWidth", "22.5"}, {"1.sensorHeight", "15"},    {"1.mount", "Canon RF"},
        {"2.source", "typed"},     {"2.name", "Phone"},         {"2.sensorWidth", "9.8"},
        {"2.sensorHeight", "7.3"}, {"2.imageWidth", "8000"},    {"2.cropFactor", "-1"},
    };
    // Each entry spoils camera 1 in one way: a number that is zero, negative, not finite,
    // unreadable or out of range, a name that is empty or already stands in the calculator's list,
    // or an unknown source.
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"1.cropFactor", "0"},         {"1.cropFactor", "-1.6"}, {"1.cropFactor", "nan"},
        {"1.cropFactor", "1e999"},     {"1.cropFactor", "x"},    {"1.cropFactor", "1e-9"},
        {"1.cropFactor", "5000"},      {"1.name", ""},           {"1.name", "Nikon D70"},
        {"1.name", "More cameras .."}, {"1.source", "table"},    {"1.imageWidth", "-3"},
        {"1.sensorWidth", "inf"},      {"1.sensorHeight", "-1"},
    };
    for (const auto& [key, value] : damages) {
        // A fresh copy for each round, so the damages do not add up. The assignment replaces a
        // value, or adds it where camera 1 has none, as with "1.imageWidth".
        RememberedValues damaged = good;
        damaged[key] = value;
        Remember("KeptCameras", damaged);
        const std::vector<optics::CameraFormat> cameras = KeptCameras::Recall().Cameras();
        // Camera 2 has to survive each time; the assertion also guards the index on the next line.
        ASSERT_EQ(cameras.size(), 1u) << key << "=" << value;
        EXPECT_EQ(cameras[0].name, "Phone");
    }
    RememberedValues typed = good;
    // The opposite case: a typed sensor without a width is dropped, and the camera before it
    // stays.
    typed["2.sensorWidth"] = "0";
    Remember("KeptCameras", typed);
    ASSERT_EQ(KeptCameras::Recall().Cameras().size(), 1u);
    EXPECT_EQ(KeptCameras::Recall().Cameras()[0].name, "Canon EOS R50");

    Remember("KeptCameras", good);
    const std::vector<optics::CameraFormat> cameras = KeptCameras::Recall().Cameras();
    ASSERT_EQ(cameras.size(), 2u);
    // 43.27 / 12.22 is about 3.54, which the stored -1 must not replace.
    EXPECT_DOUBLE_EQ(cameras[1].cropFactor, std::hypot(36.0, 24.0) / std::hypot(9.8, 7.3))
        << "a typed sensor's crop factor comes from its size";
    EXPECT_EQ(cameras[1].imageWidthPixels, 8000);
}

TEST_F(CameraChoiceTest, ACustomSensorIsChosenKeptAndShownWithItsCropFactor)
{
    std::vector<std::string> info;
    // Two dialogs take part: the button in the chooser opens the sensor dialog, whose own handler
    // below fills it in. The pixels are left empty, which is accepted.
    m_handlers[IDD_MORE_CAMERAS] = [](CDialog& dialog) {
        Chooser(dialog).Click(IDC_CAMERAS_CUSTOM);
    };
    m_handlers[IDD_CUSTOM_SENSOR] = [](CDialog& dialog) {
        const Chooser fields(dialog);
        QTest::keyClicks(fields.Field(IDC_SENSOR_NAME), "APS-C 23.5");
        QTest::keyClicks(fields.Field(IDC_SENSOR_WIDTH), "23.5");
        QTest::keyClicks(fields.Field(IDC_SENSOR_HEIGHT), "15.6");
        // Enter in the last field accepts the dialog, without a click on its button.
        QTest::keyClick(fields.Field(IDC_SENSOR_HEIGHT), Qt::Key_Return);
    };
    m_handlers[IDD_CAMERA_FORMAT_INFO] = [&info](CDialog& dialog) {
        info = Texts(dialog, kFormatInfoItems);
    };
    RunWith([&](Calculator& calculator) {
        calculator.Choose(IDC_COC_REFERENCE, "0.0300");
        calculator.Choose(IDC_CAMERA, "More cameras ..");
        calculator.ClickInfo();
    });
    // 43.27 / 28.21: the 24 x 36 mm diagonal over the sensor's; 0.0300 / 1.5339 = 0.0196.
    EXPECT_THAT(info, ElementsAre("APS-C 23.5", "", "", "", "1.5339", "23.50 x 15.60", "0.0196",
                                  "A sensor size you typed."));
    // Uses at(), which throws on an empty list where [] would be undefined.
    EXPECT_EQ(KeptCameras::Recall().Cameras().at(0).name, "APS-C 23.5");
}

TEST_F(CameraChoiceTest, ACustomSensorThatCannotBeAFormatIsRefusedAtItsField)
{
    // One set of entries, the field expected to refuse it and a part of the message expected.
    struct Case {
        const char* name;
        const char* width;
        const char* height;
        const char* pixels;
        int refusedField;
        const char* saying;
    };
    // Each case has a single bad entry, so the message and the focus can have but one cause. Two
    // spaces count as no name, "1e-300" is a positive number yet too small for a height, and a
    // pixel count must be whole and above zero.
    const Case cases[] = {
        {"", "23.5", "15.6", "", IDC_SENSOR_NAME, "a name"},
        {"  ", "23.5", "15.6", "", IDC_SENSOR_NAME, "a name"},
        {"Nikon D70", "23.5", "15.6", "", IDC_SENSOR_NAME, "already has \"Nikon D70\""},
        {"S", "", "15.6", "", IDC_SENSOR_WIDTH, "width"},
        {"S", "abc", "15.6", "", IDC_SENSOR_WIDTH, "width"},
        {"S", "0", "15.6", "", IDC_SENSOR_WIDTH, "width"},
        {"S", "23.5", "-15.6", "", IDC_SENSOR_HEIGHT, "height"},
        {"S", "23.5", "1e-300", "", IDC_SENSOR_HEIGHT, "height"},
        {"S", "23.5", "15.6", "12.5", IDC_SENSOR_PIXELS, "pixels"},
        {"S", "23.5", "15.6", "0", IDC_SENSOR_PIXELS, "pixels"},
    };
    for (const Case& refused : cases) {
        // The recorder lives as long as the test, so it is emptied for the count of one box to
        // hold in each round.
        m_boxes.boxes.clear();
        QWidget* focused = nullptr;
        bool stillOpen = false;
        m_handlers[IDD_MORE_CAMERAS] = [](CDialog& dialog) {
            Chooser(dialog).Click(IDC_CAMERAS_CUSTOM);
        };
        m_handlers[IDD_CUSTOM_SENSOR] = [&](CDialog& dialog) {
            // The application has a focus widget only while one of its windows is active, so the
            // check on the focus has to wait for that. A failure here leaves the handler, not the
            // whole test.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
            const Chooser fields(dialog);
            fields.Field(IDC_SENSOR_NAME)->setText(refused.name);
            fields.Field(IDC_SENSOR_WIDTH)->setText(refused.width);
            fields.Field(IDC_SENSOR_HEIGHT)->setText(refused.height);
            fields.Field(IDC_SENSOR_PIXELS)->setText(refused.pixels);
            fields.Click(IDOK);
            focused = QApplication::focusWidget();
            // Read while the handler still runs: once it returns, the dialog does not stay open,
            // and neither focus nor visibility could be checked.
            stillOpen = dialog.GetSafeHwnd()->isVisible();
            // Another field with the focus is turned into null, so the one comparison with null
            // after the run covers both cases, and the pointer is not followed once the dialog is
            // gone.
            if (focused != fields.Field(refused.refusedField))
                focused = nullptr;
        };
        std::string camera;
        RunWith([&](Calculator& calculator) {
            calculator.Choose(IDC_CAMERA, "More cameras ..");
            camera = calculator.Text(IDC_CAMERA);
        });
        ASSERT_EQ(m_boxes.boxes.size(), 1u) << refused.name << refused.width << refused.height;
        EXPECT_THAT(m_boxes.boxes[0].text, HasSubstr(refused.saying));
        EXPECT_NE(focused, nullptr) << m_boxes.boxes[0].text;
        EXPECT_TRUE(stillOpen);
        // A refused sensor leaves the calculator with the camera it had before.
        EXPECT_EQ(camera, "Nikon D70");
    }
}

TEST_F(CameraChoiceTest, CameraInformationOfADatabaseCamera)
{
    std::vector<std::string> info;
    m_handlers[IDD_CAMERA_FORMAT_INFO] = [&info](CDialog& dialog) {
        info = Texts(dialog, kFormatInfoItems);
    };
    RunWith([&](Calculator& calculator) {
        // The reference is left at its default of 0.0310, from which the expected circle of
        // confusion follows.
        ChooseFromDatabase(calculator, "r50");
        calculator.ClickInfo();
    });
    // 43.27 / 1.6 = 27.04 mm across, at 3:2; 0.0310 / 1.6 = 0.0194.
    EXPECT_THAT(info,
                ElementsAre("Canon EOS R50", "Canon", "Canon EOS R50", "Canon RF", "1.6000",
                            "22.50 x 15.00", "0.0194", "Data from the lens database (lensfun)."));
}

TEST_F(CameraChoiceTest, WithoutTheDatabaseTheChooserSaysWhy)
{
    const QTemporaryDir empty;
    // An empty folder and a damaged database: the first must name the package to install, the
    // second the file at fault.
    const struct {
        std::string folder;
        std::string problem;
    } cases[] = {
        {empty.path().toStdString(),
         "The lens database is not installed: install the Debian package liblensfun-data-v1."},
        {MIRSEKDOF_TEST_DAMAGED_LENS_DATABASE, "mismatched.xml"},
    };
    for (const auto& missing : cases) {
        const LensDatabaseScope scope(missing.folder);
        std::string problem;
        // Starts at -1, which no count of rows can be, so a handler that did not run is not
        // mistaken for an empty list.
        int rows = -1;
        m_handlers[IDD_MORE_CAMERAS] = [&](CDialog& dialog) {
            const Chooser chooser(dialog);
            // Something is typed so that the list is empty in spite of a search, and not merely
            // because none was made.
            chooser.Type("a");
            rows = static_cast<int>(chooser.Shown().size());
            problem = chooser.Problem();
        };
        std::string camera;
        RunWith([&](Calculator& calculator) {
            calculator.Choose(IDC_CAMERA, "More cameras ..");
            camera = calculator.Text(IDC_CAMERA);
        });
        EXPECT_EQ(rows, 0);
        EXPECT_THAT(problem, HasSubstr(missing.problem));
        EXPECT_EQ(camera, "Nikon D70");
    }
}

// The tools take the camera's name and circle of confusion from the calculator; a database
// camera's pixels are not known.
TEST_F(CameraChoiceTest, TheToolsWorkForADatabaseCamera)
{
    std::vector<std::string> hyperfocal, plan, coc;
    // Each tool's dialog has its own handler, so the three menu commands below can follow one
    // another in a single run.
    m_handlers[IDD_HYPERFOCAL_CHART] = [&hyperfocal](CDialog& dialog) {
        hyperfocal = Texts(dialog, {IDC_HF_COC});
    };
    m_handlers[IDD_PLAN_SHARP_ZONE] = [&plan](CDialog& dialog) {
        plan = Texts(dialog, {IDC_PLAN_COC});
    };
    m_handlers[IDD_COC_FOR_PRINT] = [&coc](CDialog& dialog) {
        // The method is chosen before the texts are read, because the result and the note depend
        // on it. Without a pixel count the result stays empty and the note gives the reason.
        ChooseItem(qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_COC_METHOD)->GetSafeHwnd()),
                   "The sensor's pixels");
        coc = Texts(dialog, {IDC_COC_CAMERA, IDC_COC_FORMAT_RESULT, IDC_COC_NOTE});
    };
    RunWith([&](Calculator& calculator) {
        ChooseFromDatabase(calculator, "r50");
        calculator.ChooseMenuCommand(ID_TOOLS_HYPERFOCAL_CHART);
        calculator.ChooseMenuCommand(ID_TOOLS_PLAN_SHARP_ZONE);
        calculator.ChooseMenuCommand(ID_TOOLS_COC_FOR_PRINT);
    });
    // 0.0310 / 1.6 = 0.0194, the value Camera Information shows for the same camera.
    EXPECT_THAT(hyperfocal, ElementsAre(HasSubstr("0.0194")));
    EXPECT_THAT(plan, ElementsAre(HasSubstr("0.0194")));
    EXPECT_THAT(coc, ElementsAre("Canon EOS R50", "",
                                 "The image width in pixels of Canon EOS R50 is not known: base "
                                 "the circle of confusion on a print."));
}

} // namespace
