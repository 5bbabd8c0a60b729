#pragma once

// Pins fontconfig, for the life of the test process, to the Liberation fonts alone ("Arial" and
// sans-serif resolve to Liberation Sans), so that text metrics are the same on every machine.
// Must run before the first text is laid out; later calls do nothing.
void pinTestFonts();
