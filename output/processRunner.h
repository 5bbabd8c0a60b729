#pragma once

// Programs start through the foundation's process starter; this header only forwards to it.
#include "foundation/Win32Process.h"
