// The main frame switches the on-screen keyboard off, so a running program offers no keyboard
// buttons.

#include "app/shell/MorvaneMainFrame.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

TEST(MainFrame, ConstructionSwitchesTheOnScreenKeyboardOff) {
    FakePlatformScope scope;
    getApplication().setOnScreenKeyboardEnabled(1);
    {
        MorvaneMainFrame frame;
        EXPECT_EQ(0, getApplication().isOnScreenKeyboardEnabled());
    }
    getApplication().setOnScreenKeyboardEnabled(1);
}
