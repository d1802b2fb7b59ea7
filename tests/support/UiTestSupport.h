#pragma once

// Helpers for tests of real windows: recorded message boxes, a program folder of the test's own
// (so the settings file lands there), modal runs handed to the test, choices made as a user makes
// them.

#include "platform/dialog/Dialog.h"
#include "platform/system/ModulePath.h"
#include "platform/window/MessageBox.h"

#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Records every message box instead of showing it, and answers `answer`.
class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(int answer = IDOK)
    {
        SetMessageBoxHandler([this, answer](const MessageBoxRequest& request) {
            boxes.push_back(request);
            return answer;
        });
    }
    ~MessageBoxRecorder() { SetMessageBoxHandler({}); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

    std::vector<MessageBoxRequest> boxes;
};

// The program file, and so the settings file beside it, in a temporary folder.
class TemporaryProgramFolder
{
public:
    TemporaryProgramFolder() { SetModuleFileNameForTesting((Folder() / "mirsekdof").string()); }
    ~TemporaryProgramFolder() { SetModuleFileNameForTesting({}); }
    TemporaryProgramFolder(const TemporaryProgramFolder&) = delete;
    TemporaryProgramFolder& operator=(const TemporaryProgramFolder&) = delete;

    std::filesystem::path Folder() const { return m_folder.path().toStdString(); }
    std::filesystem::path SettingsFile() const { return Folder() / "mirsekdof.ini"; }

private:
    QTemporaryDir m_folder;
};

// Hands every modal run to `hook` for the scope.
class ModalRunScope
{
public:
    explicit ModalRunScope(ModalRunHook hook) { SetModalRunHook(std::move(hook)); }
    ~ModalRunScope() { SetModalRunHook({}); }
    ModalRunScope(const ModalRunScope&) = delete;
    ModalRunScope& operator=(const ModalRunScope&) = delete;
};

// Chooses the entry `text` in a drop-down list as the user does, with the notification a user's
// choice sends.
inline bool ChooseItem(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

// Whether `widget` shows a pixel of `colour` (antialiased lines come close to it somewhere).
inline bool ShowsColour(QWidget& widget, COLORREF colour)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - GetRValue(colour)) < 8 &&
                std::abs(pixel.green() - GetGValue(colour)) < 8 &&
                std::abs(pixel.blue() - GetBValue(colour)) < 8)
                return true;
        }
    }
    return false;
}
