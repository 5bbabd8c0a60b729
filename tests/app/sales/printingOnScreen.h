#pragma once

// The program on a display printing to a private cups-pdf queue (pdfQueueOnScreen.h), with the
// typing and window helpers the sales walks share.

#include "app/shell/support/pdfQueueOnScreen.h"

#include <string>

class PrintingProgramOnScreen : public PdfQueueOnScreen {
protected:
    // Clicks into a field of the window and types over what it holds.
    void typeInto(const std::string& window, int x, int y, const std::string& text) {
        focus(window);
        click(window, x, y);
        key("ctrl+a");
        type(text);
    }
    // The window of that title once it is up and painted; empty when it did not come.
    std::string opened(const std::string& title) {
        const std::string window = visibleWindow(title);
        if (!window.empty()) onscreen::pause(700);
        return window;
    }
};
