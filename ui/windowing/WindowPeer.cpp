/*
 * Keeps an off-screen buffer the size of a window's client area, has the content panel render into
 * it, and runs the steps of showing a window and pumping its messages. Painting and getGraphics
 * both pass through fitBackBuffer, so the recorded size decides whether the image is rebuilt.
 */
#include "ui/windowing/WindowPeer.h"

#include "ui/windowing/zekTablePanel.h"
#include "ui/windowing/zekWindow.h"

WindowPeer::WindowPeer() = default;
WindowPeer::~WindowPeer() = default;

void WindowPeer::createBackBuffer(int w, int h) {
    backBuffer.releaseOffscreen();
    backBufferWidth = w;
    backBufferHeight = h;
    backBuffer.getNativeGraphic().createImage(w, h);
}

void WindowPeer::fitBackBuffer(int w, int h) {
    // With 1200 x 1000 recorded, a request for 1200 x 1000 returns at once, while 1200 x 999
    // builds a new image.
    if (w == backBufferWidth && h == backBufferHeight) return;
    createBackBuffer(w, h);
}

zekDrawable* WindowPeer::getGraphics(zekWindow& window) {
    zekRect client;
    // Without a client rectangle the buffer keeps its last size and is still returned, so the
    // result is never null.
    if (window.getClientRect(client)) fitBackBuffer(client.width, client.height);
    return &backBuffer;
}

void WindowPeer::paint(zekWindow& window) {
    zekRect client;
    if (!window.getClientRect(client)) return;
    fitBackBuffer(client.width, client.height);
    zekTablePanel* content = window.getContentPanel();
    content->setSize(client.width, client.height);
    content->setLocation(client.x, client.y);
    content->render(&backBuffer);
}

WindowEvent WindowPeer::windowEvent(zekWindow& window) {
    WindowEvent event;
    event.id = window.getId();
    event.sourceId = window.getId();
    return event;
}

void WindowPeer::fitContentPanel(zekWindow& window) {
    zekRect client;
    if (!window.getClientRect(client)) return;
    window.getContentPanel()->setSize(client.width, client.height);
    window.getContentPanel()->setLocation(0, 0);
}

void WindowPeer::showWindow(zekWindow& window, bool maximised) {
    window.getNativeWindow().show(maximised);
    zekRect client;
    if (window.getClientRect(client)) window.setBounds(client.x, client.y, client.width, client.height);
}

int WindowPeer::runMessageLoop(zekWindow& window, WindowEvent& openedEvent, const int* closed,
                               int& exitCode) {
    INativePlatform& platform = nativePlatform();
    bool opened = false;
    // The flag is read only between messages. If it is already set on entry, the result is 0 and
    // onOpened never runs; if the first message sets it, onOpened still runs before the loop ends.
    while (closed == nullptr || !*closed) {
        if (platform.pumpMessage(exitCode) <= 0) return 1;
        if (!opened) {
            opened = true;
            window.onOpened(openedEvent);
        }
    }
    return 0;
}
