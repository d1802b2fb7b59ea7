/*
 * Drives a hyperlink label in a real dialog with simulated mouse input and checks its colours,
 * underline, size, tooltip and reaction to a click. A fixture test builds a template, sets up the
 * recorders and environment variables it needs, calls Open and then acts through the fixture's
 * helpers. The recorders and environment scopes change state of the whole process and undo it in
 * their destructors, so they have to be in place before the click and alive until its effects are
 * checked. The last test needs no window: it checks how the Exec line of a desktop entry splits
 * into arguments.
 */
#include "controls/XHyperLink.h"

#include "platform/dialog/Dialog.h"
#include "platform/system/DefaultBrowser.h"
#include "platform/system/MessageBeep.h"
#include "platform/system/ShellOpen.h"
#include "platform/window/MessageBox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kLinkId = 1012;
constexpr std::string_view kAddress = "https://www.fotrima.example/mirsekdof";

// Blue is the link at rest, red under the mouse and purple once clicked. LinkColour looks for
// these exact values, so they must stay distinct.
constexpr COLORREF kBlue = RGB(0, 0, 238);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kPurple = RGB(85, 26, 139);

// A dialog with one label, wider and taller than its text, bound to a link.
struct LinkTemplate {
    // Members are initialised in the order they are declared, so `item` must stay ahead of
    // `dialog`, which takes its address with a count of one. The caption doubles as the link's
    // address, as no test sets another.
    explicit LinkTemplate(std::string_view caption = kAddress, unsigned style = 0)
        : item{kLinkId, ItemKind::Label, caption, 20, 20, 240, 20, style},
          dialog{900,
                 "Link",
                 300,
                 80,
                 "MS Sans Serif",
                 8,
                 DialogStyle::Caption | DialogStyle::SysMenu,
                 {&item, 1}}
    {
    }
    DialogItem item;
    DialogTemplate dialog;
};

// Binds `link` to the template's label and keeps the parameters of each click message the link
// sends its parent.
class LinkDialog : public CDialog
{
public:
    explicit LinkDialog(const DialogTemplate& dialogTemplate) : CDialog(dialogTemplate) {}

    CXHyperLink link;
    std::vector<std::pair<WPARAM, LPARAM>> clickMessages;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kLinkId, link); }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message number comes from RegisterWindowMessage at run time, so it can be compared
        // but not used as a case label.
        if (message == WM_XHYPERLINK_CLICKED)
            clickMessages.emplace_back(wParam, lParam);
        return 0;
    }
};

// Records the addresses handed to the desktop's URL opener, which answers `opens`.
class UrlOpenerRecorder
{
public:
    explicit UrlOpenerRecorder(bool opens)
    {
        // The lambda holds `this`, so the recorder must not move while it is installed; that is
        // why copying is deleted. `opens` is captured by value because the parameter is gone once
        // the constructor returns.
        SetUrlOpenerForTesting([this, opens](std::string_view address) {
            addresses.emplace_back(address);
            return opens;
        });
    }
    // Takes the lambda out again, as a later click would otherwise write into a destroyed
    // recorder.
    ~UrlOpenerRecorder() { SetUrlOpenerForTesting({}); }
    UrlOpenerRecorder(const UrlOpenerRecorder&) = delete;
    UrlOpenerRecorder& operator=(const UrlOpenerRecorder&) = delete;

    std::vector<std::string> addresses;
};

// Collects the type of each message beep in order, under the same lifetime rules as
// UrlOpenerRecorder.
class BeepRecorder
{
public:
    BeepRecorder()
    {
        SetMessageBeepHandler([this](unsigned type) { beeps.push_back(type); });
    }
    ~BeepRecorder() { SetMessageBeepHandler({}); }
    BeepRecorder(const BeepRecorder&) = delete;
    BeepRecorder& operator=(const BeepRecorder&) = delete;

    std::vector<unsigned> beeps;
};

// The environment variable `name` set to `value` (nullopt: unset) for the scope.
class EnvironmentVariable
{
public:
    // The old value is saved before the new one is set. Asking whether the variable is set keeps
    // an unset variable apart from an empty one, which qgetenv alone would not. Only the pointer
    // `name` is kept, so it must outlive the scope, as a literal does.
    EnvironmentVariable(const char* name, const std::optional<QByteArray>& value)
        : m_name(name),
          m_saved(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                  : std::nullopt)
    {
        Set(value);
    }
    ~EnvironmentVariable() { Set(m_saved); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void Set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char* m_name;
    std::optional<QByteArray> m_saved;
};

// Polls `condition` for up to five seconds. It is tested before the deadline, so one that already
// holds returns true at once.
bool WaitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // qWait runs the event loop, which the link's hover timer needs in order to fire; a plain
        // sleep would hold it up.
        QTest::qWait(10);
    }
    return true;
}

// ASSERT_TRUE returns from the function it stands in, so this one must return void. The content is
// flushed when `file` closes at the end of the scope.
void WriteFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A "browser" in a temporary folder that writes the arguments it is started with, one a line.
class RecordingBrowser
{
public:
    RecordingBrowser()
    {
        // The script writes to a second name and then renames it, so that Arguments, which waits
        // for the file to exist, cannot read it half written. printf repeats its format for each
        // argument: "a b" and "c" become two lines.
        WriteFile(Program(),
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" +
                      ArgumentsFile().toUtf8() + "\"\n",
                  true);
    }

    QString Path(const char* name) const { return m_folder.filePath(name); }
    QString Program() const { return Path("browser"); }

    // The arguments it was started with, once it has been.
    std::optional<std::string> Arguments() const
    {
        // A browser that never starts gives nullopt after five seconds, which compares unequal to
        // any expected text.
        if (!WaitFor([&] { return QFile::exists(ArgumentsFile()); }))
            return std::nullopt;
        QFile file(ArgumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll().toStdString();
    }

private:
    QString ArgumentsFile() const { return Path("arguments"); }

    // Deleted with its content when the recorder goes, so the tests declare the recorder first and
    // it outlives the dialog and the environment scopes.
    QTemporaryDir m_folder;
};

// Owns the dialog under test. The helpers reach through it, so Open has to come first.
class XHyperLinkTest : public ::testing::Test
{
protected:
    // Builds and shows the dialog of `linkTemplate`, with the mouse away from the link.
    void Open(const LinkTemplate& linkTemplate)
    {
        // Replaces the dialog of an earlier call, which lets a test open one for each case of a
        // loop.
        m_dialog = std::make_unique<LinkDialog>(linkTemplate.dialog);
        ASSERT_TRUE(m_dialog->Create());
        m_dialog->ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog->GetSafeHwnd()));
        // Starts from the resting look wherever an earlier test left the pointer.
        MoveMouseAway();
    }

    LinkDialog& Dialog() { return *m_dialog; }
    QLabel* Label() { return qobject_cast<QLabel*>(m_dialog->link.GetSafeHwnd()); }
    QWidget* Client() { return Label()->parentWidget(); }

    void MoveMouseOver() { QTest::mouseMove(Label(), Label()->rect().center()); }
    // A point near the lower left corner, clear of the label, which the template places 20 units
    // in from the left and the top.
    void MoveMouseAway() { QTest::mouseMove(Client(), QPoint(1, Client()->height() - 2)); }
    void Click() { QTest::mouseClick(Label(), Qt::LeftButton, {}, Label()->rect().center()); }
    bool Underlined() { return Label()->font().underline(); }

    // Which of the link's three colours the label is painted in (CLR_NONE: none or several).
    COLORREF LinkColour() { return OnlyColourShown({kBlue, kRed, kPurple}); }

    // Paints the label into an image and looks for each candidate by exact pixel value, so blended
    // edge pixels of the text do not count. With both blue and red present the answer is CLR_NONE,
    // not the first match.
    COLORREF OnlyColourShown(const std::vector<COLORREF>& candidates)
    {
        // Pixels of this format are opaque, as are the values qRgb makes, so the two can be
        // compared whole.
        const QImage image = Label()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<COLORREF> shown;
        for (const COLORREF colour : candidates) {
            const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
            bool found = false;
            for (int y = 0; y < image.height() && !found; ++y) {
                for (int x = 0; x < image.width() && !found; ++x)
                    found = image.pixel(x, y) == wanted;
            }
            if (found)
                shown.push_back(colour);
        }
        return shown.size() == 1 ? shown.front() : CLR_NONE;
    }

private:
    std::unique_ptr<LinkDialog> m_dialog;
};

TEST_F(XHyperLinkTest, HoverLooksRedUnderlinedWithHandCursorUntilTheMouseLeaves)
{
    const LinkTemplate linkTemplate;
    Open(linkTemplate);
    EXPECT_EQ(LinkColour(), kBlue);
    EXPECT_FALSE(Underlined());

    MoveMouseOver();
    EXPECT_EQ(LinkColour(), kRed);
    EXPECT_TRUE(Underlined());
    EXPECT_EQ(Label()->cursor().shape(), Qt::PointingHandCursor);
    // The hover timer keeps the look while the mouse stays over the link.
    QTest::qWait(250);
    EXPECT_EQ(LinkColour(), kRed);

    MoveMouseAway();
    // Leaving is noticed by the hover timer and not at once, so the way back is polled while the
    // way in is checked directly.
    EXPECT_TRUE(WaitFor([&] { return !Underlined(); }));
    EXPECT_EQ(LinkColour(), kBlue);
}

TEST_F(XHyperLinkTest, UnderlineModes)
{
    struct Case {
        int mode;
        bool underlinedAway;
        bool underlinedOver;
    };
    // Mode -1 underlines only under the mouse, 1 at all times and 0 not at all.
    for (const Case& c : {Case{-1, false, true}, Case{1, true, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.mode);
        const LinkTemplate linkTemplate;
        Open(linkTemplate);
        Dialog().link.SetUnderlineMode(c.mode);
        EXPECT_EQ(Underlined(), c.underlinedAway);
        MoveMouseOver();
        EXPECT_EQ(Underlined(), c.underlinedOver);
        MoveMouseAway();
        // Waits for the colour because in modes 1 and 0 the underline is the same over and away
        // and could not tell that the mouse has left.
        EXPECT_TRUE(WaitFor([&] { return LinkColour() == kBlue; }));
        EXPECT_EQ(Underlined(), c.underlinedAway);
    }
}

TEST_F(XHyperLinkTest, TipShowsTheAddressWhereTheMouseRests)
{
    const LinkTemplate linkTemplate;
    Open(linkTemplate);
    const QPoint centre = Label()->rect().center();
    // Sending the event directly spares the wait for the tooltip delay.
    QHelpEvent rest(QEvent::ToolTip, centre, Label()->mapToGlobal(centre));
    QApplication::sendEvent(Label(), &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), kAddress);
    // The tip belongs to the application, not the dialog, so it is hidden before the next test.
    QToolTip::hideText();
}

TEST_F(XHyperLinkTest, OpenedLinkTurnsPurpleAndStaysSo)
{
    const LinkTemplate linkTemplate;
    UrlOpenerRecorder opener(true);
    BeepRecorder beeper;
    Open(linkTemplate);

    Click();
    EXPECT_THAT(opener.addresses, ElementsAre(kAddress));
    EXPECT_THAT(beeper.beeps, IsEmpty());
    EXPECT_EQ(LinkColour(), kPurple);
    EXPECT_THAT(Dialog().clickMessages, IsEmpty()); // the parent is not told by default

    // A visited link still turns red under the mouse, but goes back to purple and not to blue.
    MoveMouseOver();
    EXPECT_EQ(LinkColour(), kRed);
    MoveMouseAway();
    EXPECT_TRUE(WaitFor([&] { return LinkColour() == kPurple; }));
}

TEST_F(XHyperLinkTest, LinkThatCannotBeOpenedBeepsAndStaysBlue)
{
    const LinkTemplate linkTemplate;
    UrlOpenerRecorder opener(false);
    // The opener's refusal leads to the $BROWSER fallback, so that has to fail too before the link
    // beeps. It also keeps the test from starting a real browser.
    const EnvironmentVariable browser("BROWSER", "/nonexistent/browser");
    BeepRecorder beeper;
    Open(linkTemplate);

    Click();
    EXPECT_THAT(opener.addresses, ElementsAre(kAddress));
    EXPECT_THAT(beeper.beeps, ElementsAre(MB_ICONEXCLAMATION));
    EXPECT_EQ(LinkColour(), kBlue);
}

// The fallback starts the browser itself: no shell reads the address, so it arrives as one
// argument, quotes, spaces, ';' and all, and nothing in it runs.
TEST_F(XHyperLinkTest, FallbackHandsTheAddressToTheBrowserAsOneArgument)
{
    const RecordingBrowser recorder;
    const std::string intruder = recorder.Path("intruder").toStdString();
    // The address tries three ways to run touch in a shell: after ';', in $(...) and in
    // backquotes. Any of them would create the intruder file.
    const std::string address = "https://www.fotrima.example/a b\"c';touch " + intruder +
                                ";$(touch " + intruder + ")`touch " + intruder + "`";
    const LinkTemplate linkTemplate(address);
    UrlOpenerRecorder opener(false);
    // $BROWSER is a list separated by colons, and its first entry is the one expected to start.
    const EnvironmentVariable browser("BROWSER", recorder.Program().toUtf8() + ":/usr/bin/other");
    BeepRecorder beeper;
    Open(linkTemplate);

    Click();
    // Waits until the browser has written its file, so the check for the intruder comes after the
    // start it is about.
    EXPECT_EQ(recorder.Arguments(), address + "\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(intruder)));
    EXPECT_THAT(beeper.beeps, IsEmpty());
    EXPECT_EQ(LinkColour(), kPurple);
}

// Without $BROWSER: the desktop entry xdg-settings names, found under $XDG_DATA_HOME, gives the
// program and the arguments before its URL field code.
TEST_F(XHyperLinkTest, FallbackStartsTheDesktopsDefaultBrowser)
{
    const RecordingBrowser recorder;
    // Answers only the exact query `get default-web-browser`; other arguments print nothing and
    // fail.
    WriteFile(recorder.Path("xdg-settings"),
              "#!/bin/sh\n[ \"$*\" = 'get default-web-browser' ] && echo recording.desktop\n",
              true);
    ASSERT_TRUE(QDir().mkpath(recorder.Path("share/applications")));
    // The action group comes first with an Exec of its own: taking that line would start
    // /usr/bin/false, and no arguments would be recorded.
    WriteFile(recorder.Path("share/applications/recording.desktop"),
              "[Desktop Action private]\nExec=/usr/bin/false %u\n"
              "[Desktop Entry]\nName=Recording\nExec=\"" +
                  recorder.Program().toUtf8() + "\" --new-window %u\n");
    const EnvironmentVariable browser("BROWSER", std::nullopt);
    // The recorder's folder goes first so that its xdg-settings is found before an installed one.
    // The old PATH stays behind it because the browser script needs mv.
    const EnvironmentVariable path("PATH", recorder.Path("").toUtf8() + ":" + qgetenv("PATH"));
    const EnvironmentVariable dataHome("XDG_DATA_HOME", recorder.Path("share").toUtf8());
    const LinkTemplate linkTemplate;
    UrlOpenerRecorder opener(false);
    Open(linkTemplate);

    Click();
    EXPECT_EQ(recorder.Arguments(), "--new-window\n" + std::string(kAddress) + "\n");
    EXPECT_EQ(LinkColour(), kPurple);
}

TEST_F(XHyperLinkTest, ParentCanTakeTheClickInsteadOfTheBrowser)
{
    const LinkTemplate linkTemplate;
    UrlOpenerRecorder opener(true);
    Open(linkTemplate);
    // Opening and telling the parent are separate switches, so both are set here.
    Dialog().link.SetOpenOnClick(false);
    Dialog().link.SetTellParent(true);

    Click();
    EXPECT_THAT(opener.addresses, IsEmpty());
    EXPECT_EQ(WM_XHYPERLINK_CLICKED, RegisterWindowMessage("WM_XHYPERLINK_CLICKED"));
    // The parent gets the control's id, 1012, in wParam and zero in lParam.
    EXPECT_THAT(Dialog().clickMessages, ElementsAre(std::pair<WPARAM, LPARAM>(kLinkId, 0)));
    // The click alone marks the link as visited, though no address was opened.
    EXPECT_EQ(LinkColour(), kPurple);
}

TEST_F(XHyperLinkTest, OwnColoursAndBackground)
{
    const LinkTemplate linkTemplate;
    Open(linkTemplate);
    const COLORREF green = RGB(0, 128, 0);
    const COLORREF yellow = RGB(255, 255, 0);
    Dialog().link.SetColours(green, kPurple, kRed, yellow);
    // Blue is a candidate too, so text still painted in the default colour would fail.
    EXPECT_EQ(OnlyColourShown({kBlue, green}), green);
    const QImage image = Label()->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 0));
}

// Only the text is clickable: the label shrinks to it, keeping the edge (or the centre) its
// alignment holds in place.
TEST_F(XHyperLinkTest, FitsTheLabelToItsText)
{
    enum class Keeps { Left, Right, Centre };
    struct Case {
        const char* name;
        unsigned style;
        Keeps keeps;
        bool keepsMiddle; // else the top
    };
    using namespace ItemStyle;
    for (const Case& c :
         {Case{"left", 0, Keeps::Left, false}, Case{"right", AlignRight, Keeps::Right, false},
          Case{"centred", AlignCenter, Keeps::Centre, false},
          Case{"centred vertically", CenterImage, Keeps::Left, true}}) {
        SCOPED_TRACE(c.name);
        const LinkTemplate linkTemplate(kAddress, c.style);
        Open(linkTemplate);
        // Without a CXHyperLink bound to it the label keeps its template place, already converted
        // to pixels, to compare with.
        CDialog unbound(linkTemplate.dialog); // where the template places the label
        ASSERT_TRUE(unbound.Create());
        const QRect placed = unbound.GetDlgItem(kLinkId)->GetSafeHwnd()->geometry();
        const QRect fitted = Label()->geometry();

        const QFontMetricsF metrics(Label()->font());
        // The text fits on its line, with at most the pixels the rounding adds.
        const double textWidth = metrics.horizontalAdvance(QString::fromUtf8(kAddress));
        // The text width is fractional and the label's is whole: for 200.4 the widths 201 to 203
        // pass.
        EXPECT_GE(fitted.width(), textWidth);
        EXPECT_LE(fitted.width(), textWidth + 3);
        EXPECT_EQ(fitted.height(), QFontMetrics(Label()->font()).height());
        EXPECT_LT(fitted.width(), placed.width());
        const auto horizontal = [&](const QRect& rect) {
            return c.keeps == Keeps::Left    ? rect.left()
                   : c.keeps == Keeps::Right ? rect.right()
                                             : rect.center().x();
        };
        const auto vertical = [&](const QRect& rect) {
            return c.keepsMiddle ? rect.center().y() : rect.top();
        };
        // A centre moves by half a pixel when the surplus is odd.
        EXPECT_NEAR(horizontal(fitted), horizontal(placed), c.keeps == Keeps::Centre ? 1 : 0);
        EXPECT_NEAR(vertical(fitted), vertical(placed), c.keepsMiddle ? 1 : 0);
    }
}

TEST(DefaultBrowser, ExecArgumentsBeforeTheAddress)
{
    struct Case {
        const char* exec; // as written in the desktop file
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"firefox %u", {"firefox"}},
        {"/usr/bin/chromium --new-window %U --extra", {"/usr/bin/chromium", "--new-window"}},
        {"\"/opt/My Browser/browser\"  --private %f", {"/opt/My Browser/browser", "--private"}},
        {"browser", {"browser"}},
        {"env GDK_BACKEND=x11 browser %i %c --flag %F",
         {"env", "GDK_BACKEND=x11", "browser", "--flag"}},
        {R"(browser --load=50%% "say \\"hi\\" to \\$HOME \\\\ %u" %u)",
         {"browser", "--load=50%", R"(say "hi" to $HOME \ %u)"}},
        {"\"unclosed %u", {}},
        {"browser %", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExecArgumentsBeforeUrl(c.exec), c.arguments) << c.exec;
}

} // namespace
