#pragma once

#include "ui/windowing/FramePeer.h"
#include "ui/windowing/zekWindow.h"

#include <memory>

// The program's main window and the base of the main frame: registered as the application's
// main window, shown full screen (maximised) and running the main loop until the program quits.
class zekFrame : public zekWindow {
public:
    zekFrame();
    ~zekFrame() override;

    // Sets the window's icon from a picture file; a file that cannot be read changes nothing.
    void setIcon(const zekString& path);
    // The main loop; 1 after the quit message, 0 when the native window does not exist.
    int run();

    zekDrawable* getGraphics(zekComponent* component) override;
    zekWindow* getWindow() override;
    zekWindow* asWindow() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void flushRect(int px, int py, int w, int h) override;
    // Asks for the close and answers 1.
    int closeWindow() override;
    // canClose decides; an accepted close destroys the native window, which quits the loop.
    void onCloseRequested() override;
    // Posts the quit message.
    void onDestroyed() override;
    void actionPerformed(ActionEvent* event) override;

    FramePeer& getPeer() { return *peer; }

private:
    std::unique_ptr<FramePeer> peer;
};

// The primary screen's size in pixels.
int screenWidth();
int screenHeight();
