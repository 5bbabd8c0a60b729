#pragma once

#include "ui/windowing/zekDrawable.h"

// The drawable of windows and dialogs: their peers keep two, the surface (attached to the
// window's paint context) and the back buffer (an off-screen image compatible with it).
class zekGraphics : public zekDrawable {
public:
    zekGraphics();
    ~zekGraphics() override;
};
