#include "controls/ColorStatic.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// The colours a painted label shows: the corner's (background) and whether the text appears in
// `text` (antialiased glyphs come close to it somewhere).
struct Painted {
    QColor background;
    bool hasText;
};

Painted Paint(QLabel& label, const QColor& text)
{
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    bool hasText = false;
    for (int y = 0; y < image.height() && !hasText; ++y) {
        for (int x = 0; x < image.width() && !hasText; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            hasText = std::abs(pixel.red() - text.red()) < 60 &&
                      std::abs(pixel.green() - text.green()) < 60 &&
                      std::abs(pixel.blue() - text.blue()) < 60;
        }
    }
    return {image.pixelColor(0, 0), hasText};
}

class ColorStaticTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_label = std::make_unique<QLabel>("(Info):");
        m_label->resize(80, 20);
    }
    void TearDown() override { QApplication::setPalette(m_palette); }

    std::unique_ptr<QLabel> m_label;
    const QPalette m_palette = QApplication::palette();
};

TEST_F(ColorStaticTest, BlackUntilToldOtherwiseThenTheChosenColour)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    CColorStatic colour;
    colour.SubclassWindow(m_label.get());

    const Painted black = Paint(*m_label, Qt::black);
    EXPECT_EQ(black.background, face);
    EXPECT_TRUE(black.hasText);

    colour.SetTextColor(0xFF0000); // blue: red is in the low byte
    const Painted blue = Paint(*m_label, QColor(0, 0, 255));
    EXPECT_EQ(blue.background, face);
    EXPECT_TRUE(blue.hasText);
    EXPECT_FALSE(Paint(*m_label, Qt::black).hasText);
}

// The background is the button face of the moment the control was made.
TEST_F(ColorStaticTest, KeepsItsBackgroundWhenTheSystemColoursChange)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    CColorStatic colour;
    colour.SubclassWindow(m_label.get());
    QPalette changed = QApplication::palette();
    changed.setColor(QPalette::Button, QColor(10, 200, 30));
    QApplication::setPalette(changed);
    EXPECT_EQ(Paint(*m_label, Qt::black).background, face);
}

} // namespace
