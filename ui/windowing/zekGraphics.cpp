/*
 * Defines a constructor and destructor that add nothing to those of zekDrawable.
 */
#include "ui/windowing/zekGraphics.h"

zekGraphics::zekGraphics() = default;

zekGraphics::~zekGraphics() = default;
