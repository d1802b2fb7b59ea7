#pragma once

// The calculator as the window tests drive it: run inside its modal loop, with the program's
// folder and message boxes of the test's own.

#include "UiTestSupport.h"
#include "app/DUVUzizDlg.h"
#include "platform/system/RememberedChoices.h"
#include "res/Resource.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// The settings file the defaults make.
inline const Bytes kDefaultFile = {0x09, 'N', 'i', 'k',  'o',  'n', ' ', 'D', '7', '0',  0x04,
                                   '1',  '8', '.', '0',  0x04, 'f', '/', '1', '6', 0x04, 'f',
                                   'e',  'e', 't', 0x06, '0',  '.', '0', '3', '1', '0'};

inline Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A settings file holding these five texts.
inline Bytes SettingsFile(const std::vector<std::string>& texts)
{
    Bytes bytes;
    for (const std::string& text : texts) {
        bytes.push_back(static_cast<unsigned char>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

// The calculator as the test drives it, inside its modal run.
class Calculator
{
public:
    explicit Calculator(CDialog& dialog) : m_dialog(dialog) {}

    QWidget* Item(int id) const { return m_dialog.GetDlgItem(id)->GetSafeHwnd(); }
    QComboBox* List(int id) const { return qobject_cast<QComboBox*>(Item(id)); }
    // A field, or the field of a list that takes typed values.
    QLineEdit* Field(int id) const
    {
        QComboBox* list = List(id);
        return list ? list->lineEdit() : qobject_cast<QLineEdit*>(Item(id));
    }
    std::string Text(int id) const { return m_dialog.GetDlgItemText(id); }
    std::vector<std::string> Entries(int id) const
    {
        std::vector<std::string> entries;
        for (int item = 0; item < List(id)->count(); ++item)
            entries.push_back(List(id)->itemText(item).toStdString());
        return entries;
    }
    bool IsOpen() const { return m_dialog.GetSafeHwnd() && m_dialog.GetSafeHwnd()->isVisible(); }

    void Choose(int id, const char* text) const { ASSERT_TRUE(ChooseItem(List(id), text)) << text; }
    void Type(int id, const char* text) const
    {
        QLineEdit* field = Field(id);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    void Calculate() const
    {
        QTest::mouseClick(qobject_cast<QPushButton*>(Item(IDC_CALCULATE)), Qt::LeftButton);
    }
    void PressOn(int id, Qt::Key key) const { QTest::keyClick(Item(id), key); }
    void ClickInfo() const { QTest::mouseClick(Item(IDC_INFO), Qt::LeftButton); }
    void ChooseMenuCommand(int id) const
    {
        auto* command =
            m_dialog.GetSafeHwnd()->findChild<QAction*>(QStringLiteral("command%1").arg(id));
        ASSERT_NE(command, nullptr) << id;
        command->trigger();
    }

    std::vector<std::string> Results() const
    {
        return {Text(IDC_EFFECTIVE_FOCAL), Text(IDC_NEAR), Text(IDC_FAR),
                Text(IDC_HYPERFOCAL),      Text(IDC_COC),  Text(IDC_TOTAL)};
    }
    std::vector<std::string> Selections() const
    {
        return {Text(IDC_CAMERA), Text(IDC_FOCAL), Text(IDC_FSTOP), Text(IDC_UNITS),
                Text(IDC_COC_REFERENCE)};
    }

private:
    CDialog& m_dialog;
};

class CalculatorTest : public ::testing::Test
{
protected:
    // Runs the calculator; `steps` drive it, then Escape closes it unless they closed it.
    // Other dialogs it opens go to `others`, or are closed at once.
    void Run(const std::function<void(Calculator&)>& steps,
             const std::function<void(CDialog&)>& others = {})
    {
        ModalRunScope scope([&](CDialog& dialog) {
            if (dialog.Template().id != IDD_MIRSEKDOF_DIALOG) {
                if (others)
                    others(dialog);
                return;
            }
            Calculator calculator(dialog);
            steps(calculator);
            if (calculator.IsOpen())
                QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Escape);
        });
        CDUVUzizDlg calculator;
        calculator.DoModal();
    }

    // A first start writes the defaults; later runs read them without a box.
    void StartOnceWithDefaults() { WriteFile(m_program.SettingsFile(), kDefaultFile); }

    TemporaryProgramFolder m_program;
    MessageBoxRecorder m_boxes;
};

// A calculator test whose remembered choices (the aperture steps, ...) go to a file in the test's
// program folder, forgotten after the test; Restart reads them anew, as the next start does.
class RememberingCalculatorTest : public CalculatorTest
{
protected:
    RememberingCalculatorTest()
    {
        StartOnceWithDefaults();
        Restart();
    }
    ~RememberingCalculatorTest() override { KeepRememberedChoicesIn({}); }

    void Restart() { KeepRememberedChoicesIn((m_program.Folder() / "remembered.ini").string()); }
};
