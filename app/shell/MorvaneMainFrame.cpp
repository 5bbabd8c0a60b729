#include "app/shell/MorvaneMainFrame.h"

#include "app/shell/startupSteps.h"
#include "ui/windowing/zekApplication.h"

MorvaneMainFrame::MorvaneMainFrame() = default;

MorvaneMainFrame::~MorvaneMainFrame() = default;

void MorvaneMainFrame::onOpened(WindowEvent& event) {
    zekFrame::onOpened(event);
    // An outdated database is rebuilt here; a failed rebuild has been reported and the program
    // carries on.
    checkDatabaseVersionAndRebuild(getApplication());
}
