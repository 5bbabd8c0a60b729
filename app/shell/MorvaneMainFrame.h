#pragma once

#include "ui/windowing/zekFrame.h"

// The program's main window. Once it is on screen it checks the database's version, so that the
// warnings of the check have a window to belong to.
class MorvaneMainFrame : public zekFrame {
public:
    MorvaneMainFrame();
    ~MorvaneMainFrame() override;

    void onOpened(WindowEvent& event) override;
};
