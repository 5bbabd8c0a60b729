#pragma once

// The canvas of the face and glyph tests: pixels are read back from an off-screen image.

#include "foundation/themes.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/colorChecks.h"
#include "ui/windowing/zekDrawable.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

// The paper the canvas starts as, the ink the tests draw with, and the colours faces use.
inline const zekColor kPaper(10, 200, 10);
inline const zekColor kInk(200, 0, 0);
inline const zekColor kBlack(0, 0, 0);
inline const zekColor kWhite(255, 255, 255);
inline const zekColor kGray(128, 128, 128);

// A Width x Height surface made through createOffscreen from a stand-alone image, filled with
// kPaper, in the "taupe" theme with Arial 10 points selected.
template <int Width, int Height> class DrawingCanvas : public ::testing::Test {
protected:
    static constexpr int kWidth = Width;
    static constexpr int kHeight = Height;

    void SetUp() override {
        pinTestFonts();
        setColorTheme(u"taupe");
        ASSERT_EQ(1, m_base.getNativeGraphic().createImage(1, 1));
        ASSERT_EQ(1, d.createOffscreen(&m_base, kWidth, kHeight));
        clear();
        d.setFont(u"Arial", 10, 0, 0, 0);
    }
    void TearDown() override { setColorTheme(u"taupe"); }

    void clear() { d.fillRect(zekRect(0, 0, kWidth + 1, kHeight + 1), kPaper); }

    zekColor at(int x, int y) {
        zekColor c;
        d.getNativeGraphic().getPixel(x, y, c);
        return c;
    }

    int countExactly(const zekRect& area, const zekColor& color) {
        int n = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x) n += sameColor(at(x, y), color) ? 1 : 0;
        return n;
    }

    using Drawing = std::pair<const char*, std::function<void(zekDrawable&)>>;

    // Each drawing leaves the background and text colours as it found them; without a device
    // context it draws nothing and does not fail.
    void expectColoursKept(const std::vector<Drawing>& drawings) {
        const zekColor background(1, 2, 3);
        const zekColor foreground(4, 5, 6);
        for (const auto& [name, draw] : drawings) {
            d.setBackgroundColor(background);
            d.setTextColor(foreground);
            draw(d);
            EXPECT_TRUE(sameColor(background, d.getBackgroundColor())) << name;
            EXPECT_TRUE(sameColor(foreground, d.getTextColor())) << name;
            zekDrawable detached;
            draw(detached);
        }
    }

    zekDrawable d;

private:
    zekDrawable m_base;
};
