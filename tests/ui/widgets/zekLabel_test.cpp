// The label: not focusable, right-aligned with a trailing blank, the leading blank of a framed
// left label, the underline one pixel above the bottom unless framed, and Copy of an empty text.

#include "ui/windowing/support/barFixtures.h"
#include "widgetFixtures.h"

#include "ui/widgets/zekLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The x of the rightmost and leftmost text pixel in row band y0..y1 (-1 when none).
std::pair<int, int> inkSpan(WindowHost& host, int x0, int x1, int y0, int y1, const zekColor& back) {
    int left = -1, right = -1;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (!sameColor(host.pixel(x, y), back)) {
                if (left < 0) left = x;
                right = x;
            }
    return {left, right};
}

TEST(Label, TextPlacementFollowsAlignmentAndBorder) {
    zekDrawable measure;
    measure.getNativeGraphic().createImage(10, 10);
    measure.setFont(u"Arial", 10, 0, 0, 0);
    const int blank = measure.getTextWidth(u" ");
    struct Case {
        const char* what;
        int alignment;
        int border;
        bool leadingGap; // for left alignment: text starts a blank in
    };
    const std::vector<Case> cases = {
        {"right keeps a blank from the edge", 2, 0, false},
        {"left without border starts at the edge", 0, 0, false},
        {"left with border starts a blank in", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zekLabel label;
        WindowHost host(label, 200, 24);
        EXPECT_FALSE(label.isFocusable());
        label.setBackgroundColor(zekColor(255, 255, 255));
        label.setForegroundColor(zekColor(0, 0, 0));
        label.setAlignment(c.alignment);
        label.setBorder(c.border);
        label.setText(u"HH");
        host.paint();
        const auto span = inkSpan(host, 2, label.getWidth() - 3, 4, 19, zekColor(255, 255, 255));
        ASSERT_GE(span.first, 0);
        if (c.alignment == 2) {
            EXPECT_LE(span.second, label.getX() + label.getWidth() - blank);
            EXPECT_GE(span.second, label.getX() + label.getWidth() - blank - 4);
        } else if (c.leadingGap) {
            EXPECT_GE(span.first, label.getX() + blank);
        } else {
            EXPECT_LT(span.first, label.getX() + blank);
        }
    }
}

TEST(Label, UnderlineOnlyWithoutFrameAndAtTheNextPaint) {
    zekLabel label;
    WindowHost host(label, 200, 24);
    label.setBackgroundColor(zekColor(255, 255, 255));
    label.setForegroundColor(zekColor(0, 0, 200));
    label.setText(u"x");
    host.paint();
    label.setUnderline(1);
    const int y = label.getY() + label.getHeight() - 2;
    EXPECT_EQ("255,255,255", colorText(host.pixel(50, y))); // no repaint yet
    label.setText(u"y");
    EXPECT_EQ("0,0,200", colorText(host.pixel(50, y)));
    label.setBorder(1);
    label.setText(u"z");
    EXPECT_EQ("255,255,255", colorText(host.pixel(50, y)));
}

TEST(Label, CopyIsTheOnlyMenuItem) {
    zekLabel label;
    WindowHost host(label, 200, 24);
    ScriptedMenus menus;
    menus.answers = {zekLabel::kCopyCommand};
    MouseEvent event;
    label.onRightPressed(event); // an empty text copies nothing
    EXPECT_EQ("Copy=2024", menus.lastMenu());
}

} // namespace
