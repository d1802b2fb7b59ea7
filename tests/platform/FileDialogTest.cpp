// The desktop's save dialog (Qt's own on the offscreen platform) as the user answers it: a name
// typed with or without its extension, the kind of file chosen, and Qt's question before a file
// is replaced.

#include "platform/window/FileDialog.h"

#include "FileBytes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <optional>

namespace
{

constexpr const char* kCsvFilter = "CSV files (*.csv)|*.csv|All files (*)|*||";
constexpr const char* kGraphFilter = "PNG pictures (*.png)|*.png|SVG drawings (*.svg)|*.svg||";

// Once a modal window of Qt's class `className` shows, hands it to `act`.
void WhenShown(const char* className, const std::function<void(QWidget*)>& act, int tries = 1000)
{
    QTimer::singleShot(0, [className, act, tries] {
        QWidget* shown = QApplication::activeModalWidget();
        if (shown && shown->inherits(className))
            act(shown);
        else if (tries > 0)
            WhenShown(className, act, tries - 1);
        else
            ADD_FAILURE() << "no " << className << " shown";
    });
}

struct Case {
    const char* filter;
    int kindsDown; // presses of the down key in the list of kinds of file
    const char* typed;
    std::optional<QMessageBox::StandardButton> replace; // the answer, where Qt asks
    const char* chosen;                                 // nothing when the dialog was cancelled
};

class FileDialogTest : public testing::Test
{
protected:
    std::string PathOf(const char* name) const { return m_folder.filePath(name).toStdString(); }

    // Runs the save dialog of `c`: the user types the name in the folder, chooses the kind,
    // presses Enter, answers Qt's question and, answered No, cancels. The file chosen, if any.
    std::optional<std::string> Run(const Case& c)
    {
        m_question.clear();
        WhenShown("QFileDialog", [this, &c](QWidget* dialog) {
            auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
            for (int press = 0; press < c.kindsDown; ++press)
                QTest::keyClick(kinds, Qt::Key_Down);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(QString::fromStdString(PathOf(c.typed)));
            if (c.replace)
                WhenShown("QMessageBox", [this, &c](QWidget* box) { Answer(box, *c.replace); });
            QTest::keyClick(name, Qt::Key_Return);
        });
        CFileDialog dialog(false, "csv", "chart.csv", OFN_OVERWRITEPROMPT, c.filter);
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        return dialog.GetPathName();
    }

    void Answer(QWidget* box, QMessageBox::StandardButton answer)
    {
        auto* question = qobject_cast<QMessageBox*>(box);
        m_question = question->text().toStdString();
        if (answer == QMessageBox::No)
            WhenShown("QFileDialog", [](QWidget* dialog) { dialog->close(); });
        question->button(answer)->click();
    }

    QTemporaryDir m_folder;
    std::string m_question; // the last question Qt asked
};

TEST_F(FileDialogTest, ANameTypedWithoutItsExtensionIsAskedAboutAsTheFileItNames)
{
    ASSERT_TRUE(WriteFileBytes(PathOf("chart.csv"), "old"));
    const Case cases[] = {
        {kCsvFilter, 0, "chart", QMessageBox::No, nullptr},
        {kCsvFilter, 0, "chart.csv", QMessageBox::No, nullptr},
        {kCsvFilter, 0, "chart", QMessageBox::Yes, "chart.csv"},
        {kCsvFilter, 0, "fresh", std::nullopt, "fresh.csv"},
        {kCsvFilter, 1, "fresh", std::nullopt, "fresh.csv"}, // all files: the default extension
        {kGraphFilter, 1, "graph", std::nullopt, "graph.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.filter);
        const std::optional<std::string> chosen = Run(c);
        EXPECT_EQ(chosen, c.chosen ? std::optional(PathOf(c.chosen)) : std::nullopt);
        if (c.replace)
            EXPECT_THAT(m_question, testing::StartsWith("chart.csv already exists."));
        else
            EXPECT_EQ(m_question, "");
    }
    EXPECT_EQ(FileBytes(PathOf("chart.csv")), "old");
}

} // namespace
