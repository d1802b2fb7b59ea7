/*
 * Runs a modal print preview and checks what it draws, shows and answers, and that it agrees with
 * the print job. A helper starts the preview and, from a timer that fires inside its event loop,
 * hands the window to the test's own steps, which click buttons and press keys found by object
 * name. A page drawer that records the page numbers it was asked for shows when pages are drawn.
 * The last tests send the same drawing through the printer's device context into a PDF, and
 * compare text measures and rendered pixels with the preview's.
 */
#include "platform/print/PrintPreview.h"

#include "PageImages.h"
#include "platform/draw/DC.h"
#include "platform/print/PreviewSheet.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/PrinterDevice.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace
{

using testing::ElementsAre;

// Borders are in millimetres, the same on all sides.
PrinterChoice PortraitA4()
{
    PrinterChoice choice;
    choice.paper = "A4";
    choice.resolution = 600;
    choice.border = {5, 5, 5, 5};
    return choice;
}

// The borders are not equal all round, which puts the drawable area off the sheet's centre, so a
// mix-up of sides would show in the picture. The resolution is left at its default.
PrinterChoice LandscapeLetter()
{
    PrinterChoice choice;
    choice.paper = "Letter";
    choice.landscape = true;
    choice.border = {6.35, 4.2, 6.35, 8.5};
    return choice;
}

// Draws a page that shows its number: a frame round the drawable area, a line in the device's
// own font, "Page k" in a printer font at the top, and a rule at a height of k's own. Counts the
// pages it was asked for.
class NumberedPages
{
public:
    CPrintPreview::PageDrawer Drawer()
    {
        // The drawer keeps a pointer to this object, which must therefore outlive the preview. A
        // temporary in the call to RunPreview does, since it lives until the whole call has
        // returned.
        return [this](CDC& dc, int page) {
            drawn.push_back(page);
            Draw(dc, page);
        };
    }

    // Static and without a record, so that the print job can draw the same page as the preview.
    static void Draw(CDC& dc, int page)
    {
        CRect area{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
        dc.Rectangle(area);
        dc.DrawText("in the device's own font", &area, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
        CFont font;
        // The size is in tenths of a point, so this is 14 point, scaled for the given device
        // context. The font is declared before the object that selects it and so is destroyed
        // after it.
        font.CreatePointFont(140, "Liberation Sans", &dc);
        const ScopedFont title(dc, &font);
        dc.DrawText("Page " + std::to_string(page), &area, DT_CENTER | DT_SINGLELINE);
        // A fiftieth of an inch at any resolution: 12 dots at 600 per inch.
        const ScopedPen rule(dc, PS_SOLID, dc.GetDeviceCaps(LOGPIXELSY) / 50, RGB(0, 0, 160));
        // Page 1 has its rule at 2/12 of the height, page 2 at 3/12 and page 10 at 1/12. The
        // heights repeat after ten pages.
        const int y = area.Height() * (page % 10 + 1) / 12;
        dc.MoveTo(area.left, y);
        dc.LineTo(area.right, y);
    }

    // In the order of the requests, with repeats, so a page drawn twice is listed twice.
    std::vector<int> drawn;
};

template <typename Widget> Widget& Find(PreviewWindow& window, const char* name)
{
    // ASSERT works only in functions that return nothing, so a missing widget is reported with
    // EXPECT; callers must name one that the window has.
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
}

void Click(PreviewWindow& window, const char* button)
{
    QTest::mouseClick(&Find<QPushButton>(window, button), Qt::LeftButton);
}

void PressOnPage(PreviewWindow& window, Qt::Key key)
{
    // The key goes straight to the scroll area, whichever widget has the focus.
    QTest::keyClick(&Find<QScrollArea>(window, "pageView"), key);
}

// Types `page` into the page number and confirms it with Enter.
void TypePage(PreviewWindow& window, int page)
{
    auto& number = Find<QSpinBox>(window, "pageNumber");
    number.setFocus();
    // With the old number selected, the digits replace it instead of adding to it.
    number.selectAll();
    QTest::keyClicks(&number, QString::number(page));
    QTest::keyClick(&number, Qt::Key_Return);
}

// Runs the preview of `pageCount` pages and hands its window, shown, to `act`; closes the window
// when `act` leaves it open. The preview's answer.
bool RunPreview(const PrinterChoice& choice, int pageCount, CPrintPreview::PageDrawer drawer,
                const std::function<void(PreviewWindow&)>& act)
{
    CPrintPreview preview(choice);
    // Run does not return until the window is closed, so the test's steps are queued beforehand
    // and carried out by the preview's own event loop. The captures by reference hold because this
    // function is still waiting in Run at that time.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<PreviewWindow*>(modal);
        // Some other modal window, if there is one, is closed here, as it would otherwise keep the
        // test waiting.
        if (!window) {
            ADD_FAILURE() << "no preview window runs";
            if (modal)
                modal->close();
            return;
        }
        act(*window);
        if (window->isVisible())
            window->reject();
    });
    return preview.Run(nullptr, pageCount, std::move(drawer));
}

// The sheet as the page view shows it, in the view's coordinates, once the view has laid out its
// scroll bars.
QRect ShownSheet(PreviewWindow& window)
{
    QApplication::processEvents();
    auto& sheet = Find<PreviewSheet>(window, "pageSheet");
    const QWidget* viewport = Find<QScrollArea>(window, "pageView").viewport();
    // The sheet's rectangle is in the coordinates of its widget, which may be scrolled within the
    // viewport; mapping the widget's origin brings it into the view's.
    return sheet.SheetRect().translated(sheet.mapTo(viewport, QPoint(0, 0)));
}

TEST(PrintPreview, DrawsAPageOnlyWhenItIsShown)
{
    NumberedPages pages;
    RunPreview(PortraitA4(), 500, pages.Drawer(), [&](PreviewWindow& window) {
        EXPECT_THAT(pages.drawn, ElementsAre(1)) << "opening";
        Click(window, "nextPage");
        EXPECT_THAT(pages.drawn, ElementsAre(1, 2));
        TypePage(window, 40);
        // Following each digit would have drawn page 4 on the way to 40.
        EXPECT_THAT(pages.drawn, ElementsAre(1, 2, 40)) << "only the page typed, not each digit";
        EXPECT_EQ(window.Page(), 40);

        const QRect fitPage = ShownSheet(window);
        Click(window, "fitWidth");
        const QRect fitWidth = ShownSheet(window);
        EXPECT_GT(fitWidth.width(), fitPage.width()) << "zoomed in";
        // No fit button is pressed after this, so the sheet can grow only if the chosen fit is
        // applied again on resizing.
        window.resize(window.size() + QSize(100, 100));
        QApplication::processEvents();
        EXPECT_GT(ShownSheet(window).width(), fitWidth.width()) << "the fit follows the window";
        Click(window, "fitPage");
        window.PageImage(100);
        EXPECT_THAT(pages.drawn, ElementsAre(1, 2, 40)) << "new sizes render the page drawn before";

        PressOnPage(window, Qt::Key_End);
        PressOnPage(window, Qt::Key_PageUp);
        PressOnPage(window, Qt::Key_Home);
        // Page 1 is drawn a second time on the return to it: its drawing from the opening is not
        // expected to be kept.
        EXPECT_THAT(pages.drawn, ElementsAre(1, 2, 40, 500, 499, 1));
    });
}

TEST(PrintPreview, FitsTheSheetToTheViewsWidthOrWhole)
{
    const struct {
        const char* paper;
        PrinterChoice choice;
        QSize window;
    } cases[] = {{"portrait A4", PortraitA4(), {760, 420}},
                 {"landscape Letter", LandscapeLetter(), {660, 580}}};
    // The margin counts on both sides of the sheet.
    const int margins = 2 * PreviewSheet::kMargin;
    for (const auto& test : cases) {
        RunPreview(test.choice, 3, NumberedPages().Drawer(), [&](PreviewWindow& window) {
            window.resize(test.window);
            QApplication::processEvents();
            const QWidget& view = *Find<QScrollArea>(window, "pageView").viewport();

            Click(window, "fitPage");
            QRect sheet = ShownSheet(window);
            EXPECT_TRUE(view.rect().contains(sheet)) << test.paper << ": the whole sheet shows";
            // Only the tighter direction has to be filled, hence the smaller of the two gaps. An
            // upright sheet in a low, wide window is held by its height and leaves much room
            // beside it. The 2 allows for rounding.
            EXPECT_LE(std::min(view.width() - sheet.width(), view.height() - sheet.height()),
                      margins + 2)
                << test.paper << ": as large as the view takes it";
            EXPECT_NEAR(sheet.center().x(), view.rect().center().x(), 1) << test.paper;
            EXPECT_NEAR(sheet.center().y(), view.rect().center().y(), 1) << test.paper;

            Click(window, "fitWidth");
            sheet = ShownSheet(window);
            // The view is the live viewport, so its width is the one that remains after any scroll
            // bar has come or gone with the larger sheet.
            EXPECT_NEAR(sheet.width(), view.width() - margins, 2) << test.paper;
            EXPECT_NEAR(sheet.center().x(), view.rect().center().x(), 1) << test.paper;
        });
    }
}

TEST(PrintPreview, PreviousAndNextStopAtTheDocumentsEnds)
{
    NumberedPages pages;
    RunPreview(PortraitA4(), 2, pages.Drawer(), [&](PreviewWindow& window) {
        auto& previous = Find<QPushButton>(window, "previousPage");
        auto& next = Find<QPushButton>(window, "nextPage");
        EXPECT_FALSE(previous.isEnabled());
        EXPECT_TRUE(next.isEnabled());
        // Neither the disabled button nor the key may lead before page 1; the same is tried past
        // the last page below.
        Click(window, "previousPage");
        PressOnPage(window, Qt::Key_Left);
        EXPECT_EQ(window.Page(), 1);

        Click(window, "nextPage");
        EXPECT_TRUE(previous.isEnabled());
        EXPECT_FALSE(next.isEnabled());
        Click(window, "nextPage");
        PressOnPage(window, Qt::Key_Down);
        EXPECT_EQ(window.Page(), 2);
        // The text of a spin box includes its prefix and suffix, so this also checks the page
        // count shown.
        EXPECT_EQ(Find<QSpinBox>(window, "pageNumber").text(), "2 of 2");
    });
    // The presses at either end drew nothing again.
    EXPECT_THAT(pages.drawn, ElementsAre(1, 2));
}

TEST(PrintPreview, PrintAnswersTrueAndEveryWayOfClosingFalse)
{
    const struct {
        const char* how;
        std::function<void(PreviewWindow&)> act;
        bool printed;
    } cases[] = {
        {"Print ..", [](PreviewWindow& window) { Click(window, "print"); }, true},
        {"Close", [](PreviewWindow& window) { Click(window, "close"); }, false},
        {"Escape", [](PreviewWindow& window) { PressOnPage(window, Qt::Key_Escape); }, false},
        {"close box", [](PreviewWindow& window) { window.close(); }, false},
    };
    for (const auto& test : cases) {
        bool closed = false;
        const bool printed =
            RunPreview(PortraitA4(), 3, NumberedPages().Drawer(), [&](PreviewWindow& window) {
                test.act(window);
                // Noted before RunPreview goes on, because it closes a window left open itself,
                // and a step that closes nothing would then pass unnoticed.
                closed = !window.isVisible();
            });
        EXPECT_TRUE(closed) << test.how;
        EXPECT_EQ(printed, test.printed) << test.how;
    }
}

TEST(PrintPreview, ADocumentWithoutPagesShowsAnEmptyView)
{
    NumberedPages pages;
    RunPreview(PortraitA4(), 0, pages.Drawer(), [&](PreviewWindow& window) {
        for (const char* control : {"previousPage", "nextPage", "fitWidth", "fitPage"})
            EXPECT_FALSE(Find<QPushButton>(window, control).isEnabled()) << control;
        EXPECT_FALSE(Find<QSpinBox>(window, "pageNumber").isEnabled());
        PressOnPage(window, Qt::Key_End);
        PressOnPage(window, Qt::Key_PageDown);
        // Page numbers start at 1, so 0 stands for no page.
        EXPECT_EQ(window.Page(), 0);
        EXPECT_TRUE(window.PageImage(100).isNull());
    });
    EXPECT_TRUE(pages.drawn.empty());
}

// The page as the print job sees it, with `measure` called on its device context while the
// document is open.
template <typename Measure>
void MeasureOnPrintedPage(const PrinterChoice& choice, const Measure& measure)
{
    // Declared first and so destroyed last: the folder is removed only after the device context
    // and the device that write into it are gone.
    QTemporaryDir folder;
    PrinterDevice device(choice);
    CPrinterDC dc(&device);
    DOCINFO document;
    document.lpszOutput = folder.filePath("measured.pdf").toStdString();
    // As in GDI, a result above 0 means success. On failure only this function is left, and
    // `measure` is not called.
    ASSERT_GT(dc.StartDoc(&document), 0);
    dc.StartPage();
    measure(dc);
    // Only the measures are wanted, so the document is dropped instead of finished.
    dc.AbortDoc();
}

TEST(PrintPreview, MeasuresAsThePrintJobDoes)
{
    const PrinterChoice choice = PortraitA4();
    CPrintPreview preview(choice);
    CDC& measuring = preview.MeasuringDC();
    const CRect drawable = preview.DrawableRect();
    EXPECT_EQ(measuring.GetDeviceCaps(LOGPIXELSY), 600);
    // A4 less a border of 5 mm all round, at 600 dots per inch, to the point.
    EXPECT_NEAR(drawable.right, 200 / 25.4 * 600, 600 / 72);
    // A4 is 297 mm high; less two borders of 5 that is 287 mm, or about 6779.5 dots. The division
    // is one of integers, so the tolerance is 8 dots.
    EXPECT_NEAR(drawable.bottom, 287 / 25.4 * 600, 600 / 72);

    CFont font;
    font.CreatePointFont(100, "Liberation Serif", &measuring);
    const ScopedFont selected(measuring, &font);
    const std::string text = "Hyperfocal distance 30.8544";
    MeasureOnPrintedPage(choice, [&](CDC& printed) {
        EXPECT_EQ(drawable,
                  (CRect{0, 0, printed.GetDeviceCaps(HORZRES), printed.GetDeviceCaps(VERTRES)}));
        // The same font object is selected into both device contexts, so a difference in extent
        // can only come from the contexts.
        const ScopedFont same(printed, &font);
        // Compared exactly, with no tolerance: text laid out by the preview's measures has to take
        // the same room in print.
        EXPECT_EQ(measuring.GetTextExtent(text), printed.GetTextExtent(text));
    });
}

// The pages `drawer` draws, printed by the print job's device into `pdf`.
void Print(const PrinterChoice& choice, int pageCount, const QString& pdf)
{
    PrinterDevice device(choice);
    CPrinterDC dc(&device);
    DOCINFO document;
    document.lpszDocName = "Preview";
    document.lpszOutput = pdf.toStdString();
    ASSERT_GT(dc.StartDoc(&document), 0);
    for (int page = 1; page <= pageCount; ++page) {
        dc.StartPage();
        // The same drawing code as the preview's, so the two pictures differ only by the way they
        // are made.
        NumberedPages::Draw(dc, page);
        dc.EndPage();
    }
    // The PDF is read only after this, when the document is finished.
    ASSERT_GT(dc.EndDoc(), 0) << dc.LastError();
}

TEST(PrintPreview, ShowsAPageAsPdftoppmRendersItPrinted)
{
    const struct {
        const char* paper;
        PrinterChoice choice;
    } cases[] = {{"portrait A4", PortraitA4()}, {"landscape Letter", LandscapeLetter()}};
    for (const auto& test : cases) {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("printed.pdf");
        Print(test.choice, 2, pdf);
        RunPreview(test.choice, 2, NumberedPages().Drawer(), [&](PreviewWindow& window) {
            for (int page : {1, 2}) {
                // The preview opens on page 1, so only the second page needs a click.
                if (page == 2)
                    Click(window, "nextPage");
                const QImage shown = window.PageImage(100);
                const QImage printed = RenderedByPdftoppm(pdf, page, folder.filePath("printed"));
                ASSERT_FALSE(printed.isNull()) << test.paper;
                // Two blank pictures would match as well, so the printed one must have something
                // on it.
                EXPECT_TRUE(HasInk(printed)) << test.paper << ", page " << page;
                // A failed ASSERT in here ends only these steps; RunPreview still closes the
                // window, and the next paper is tried.
                ASSERT_EQ(shown.size(), printed.size()) << test.paper << ", page " << page;
                EXPECT_EQ(DifferentPixels(shown, printed), 0) << test.paper << ", page " << page;
            }
        });
    }
}

} // namespace
