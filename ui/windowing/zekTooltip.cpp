#include "ui/windowing/zekTooltip.h"

#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekGraphics.h"
#include "ui/windowing/zekWindow.h"

// The box's own window: it owns a back buffer and sends what closes the box to the tooltip.
// Its content panel stays empty; the tooltip paints the whole client area.
class zekTooltipBox : public zekWindow {
public:
    explicit zekTooltipBox(zekTooltip& owner) : tooltip(owner) {
        className = u"zekTooltipBox";
        background = zekColor(255, 255, 255);
        backgroundSet = 1;
    }
    ~zekTooltipBox() override {
        nativePeer->setUserData(nullptr);
        nativePeer->setBuffers(nullptr, nullptr);
    }

    // Creates the native window hidden, with a back buffer of the box's size.
    bool open(INativeWindow* owner, int borderless, int w, int h) {
        NativeWindowParams params;
        params.kind = NativeWindowKind::Frame;
        params.caption = u"My Dialog";
        params.width = w;
        params.height = h;
        if (!nativePeer->create(params)) return false;
        prepareTooltipNativeWindow(*nativePeer, owner, borderless);
        nativePeer->setUserData(this);
        thinBorder = borderless ? 1 : 0;
        fitBackBuffer(w, h);
        nativePeer->setBuffers(&surface, &backBuffer);
        return true;
    }

    void place(int left, int top, int w, int h) {
        nativePeer->move(left, top, w, h);
        zekRect client(0, 0, w, h);
        getClientRect(client);
        setBounds(client.x, client.y, client.width, client.height);
        fitBackBuffer(client.width, client.height);
    }

    zekWindow* asWindow() override { return this; }
    zekWindow* getWindow() override { return this; }
    zekDrawable* getGraphics(zekComponent*) override {
        zekRect client;
        if (getClientRect(client)) fitBackBuffer(client.width, client.height);
        return &backBuffer;
    }
    // The client area as the platform measures it, so that the thin border is the outermost
    // pixel ring of the box.
    void paint(zekDrawable* drawable, const zekRect&) override {
        int w = 0;
        int h = 0;
        if (!nativePeer->getClientSize(w, h)) return;
        const zekRect client(0, 0, w, h);
        tooltip.paint(drawable, client);
        if (thinBorder) drawable->drawGrayBorder(client);
    }
    void flushRect(int px, int py, int w, int h) override { nativePeer->present(px, py, w, h); }
    void actionPerformed(ActionEvent*) override {}

    // Escape closes the box; every other key is ignored.
    int onEscape(KeyEvent&) override {
        tooltip.close();
        return 1;
    }
    void onFocusLost(FocusEvent&) override { tooltip.close(); }
    void onCloseRequested() override { tooltip.close(); }
    int closeWindow() override {
        tooltip.close();
        return 1;
    }
    // The box has no components: the keyboard focus of the program stays where it was.
    void onFocusGained(FocusEvent&) override {}
    void onDoubleClick(MouseEvent&) override { nativePeer->takeFocus(); }
    void onDestroyed() override {}

private:
    void fitBackBuffer(int w, int h) {
        if (w <= 0 || h <= 0 || (w == bufferWidth && h == bufferHeight)) return;
        backBuffer.releaseOffscreen();
        backBuffer.getNativeGraphic().createImage(w, h);
        bufferWidth = w;
        bufferHeight = h;
    }

    zekTooltip& tooltip;
    zekGraphics surface;
    zekGraphics backBuffer;
    int bufferWidth = 0;
    int bufferHeight = 0;
    int thinBorder = 1;
};

zekTooltip::zekTooltip() = default;

zekTooltip::~zekTooltip() = default;

void zekTooltip::timerFired(std::int64_t) {}

INativeWindow* zekTooltip::getNativeWindow() const {
    if (!box || !box->getNativeWindow().exists()) return nullptr;
    return &box->getNativeWindow();
}

void zekTooltip::show(zekComponent* window, int x, int y, int width, int height, int borderless) {
    if (!window || width <= 0 || height <= 0) return;
    zekWindow* top = window->getWindow();
    if (!top) return;

    zekPoint corner(x, y);
    top->clientToScreen(corner);
    int left = corner.x;
    int top_ = corner.y;
    int right = left + width - 1;
    int bottom = top_ + height - 1;
    INativePlatform& platform = nativePlatform();
    const int screenW = platform.screenWidth();
    const int screenH = platform.screenHeight();
    if (right > screenW - 1) {
        right = screenW - 1;
        left = screenW - width;
        if (left < 0) left = 0;
    }
    // The bottom 40 pixels are the task bar's.
    if (bottom > screenH - 40) {
        bottom = screenH - 40;
        top_ = screenH - height - 39;
        if (top_ < 0) top_ = 0;
    }
    const int boxW = right - left + 1;
    const int boxH = bottom - top_ + 1;
    if (boxW <= 0 || boxH <= 0) return;

    if (INativeWindow* native = getNativeWindow()) {
        if (native->isVisible()) return;
        box->place(left, top_, boxW, boxH);
        native->show(false);
        native->activate();
        return;
    }
    if (!box) box = std::make_unique<zekTooltipBox>(*this);
    if (!box->open(&top->getNativeWindow(), borderless, boxW, boxH)) return;
    box->place(left, top_, boxW, boxH);
    box->getNativeWindow().show(false);
    box->getNativeWindow().activate();
}

void zekTooltip::close() {
    INativeWindow* native = getNativeWindow();
    if (!native || !native->isVisible() || closing) return;
    // Destroying the window can report the focus loss, which would close it again.
    closing = 1;
    native->destroy();
    closing = 0;
}

void zekTooltip::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable) return;
    drawable->setFont(u"Arial", 9, 0, 0, 0);
    drawable->fillRect(rect, zekColor(255, 255, 255));
    if (text.length() == 0) return;
    zekDrawable::ColorSaver saved(*drawable);
    drawable->setTextColor(zekColor(0, 0, 0));
    drawable->setTransparent(1);
    drawable->drawMultilineText(text, rect, 4);
}

void zekTooltip::repaint() {
    if (getNativeWindow()) box->repaint();
}
