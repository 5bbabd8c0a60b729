#include "app/shell/MorvaneMainFrame.h"

#include "app/shell/startupSteps.h"
#include "ui/windowing/zekApplication.h"

MorvaneMainFrame::MorvaneMainFrame() {
    // The running program offers no on-screen keyboard buttons.
    getApplication().setOnScreenKeyboardEnabled(0);
}

MorvaneMainFrame::~MorvaneMainFrame() = default;

void MorvaneMainFrame::onOpened(WindowEvent& event) {
    zekFrame::onOpened(event);
    // An outdated database is rebuilt here; a failed rebuild has been reported and the program
    // carries on.
    checkDatabaseVersionAndRebuild(getApplication());
}
