// The main frame switches the on-screen keyboard off, so a running program offers no keyboard
// buttons; F1 opens the edition's help file as every document opens.

#include "app/shell/MorvaneMainFrame.h"
#include "app/shell/shellFixture.h"
#include "foundation/support/recordingOpener.h"
#include "ui/grids/dataGridFixtures.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/zekApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MainFrame, ConstructionSwitchesTheOnScreenKeyboardOff) {
    FakePlatformScope scope;
    getApplication().setOnScreenKeyboardEnabled(1);
    {
        MorvaneMainFrame frame;
        EXPECT_EQ(0, getApplication().isOnScreenKeyboardEnabled());
    }
    getApplication().setOnScreenKeyboardEnabled(1);
}

using MainFrameHelp = shelltest::ShellTest;

TEST_F(MainFrameHelp, F1OpensTheEditionsHelpFileThroughTheDocumentOpener) {
    RecordingOpener opener;
    MorvaneMainFrame frame;
    KeyEvent f1;
    EXPECT_EQ(frame.onF1(f1), 1);
    EXPECT_EQ(opener.opened, std::vector<std::string>{shelltest::utf8(folder.text() + u"/QuvoCellular.chm")});
}
