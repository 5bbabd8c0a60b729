#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

// Told which window button of a caption bar was pressed.
class zekCaptionBarListener {
public:
    virtual ~zekCaptionBarListener() = default;
    virtual void onMinimize() = 0;
    // Maximise or restore.
    virtual void onMaximize() = 0;
    virtual void onClose() = 0;
};

// A drawn title strip with up to three window buttons (minimise, maximise or restore, close)
// that report to a listener. The buttons' places are known only after a paint.
class zekCaptionBar : public zekComponent {
public:
    zekCaptionBar();
    ~zekCaptionBar() override;

    // The title becomes the text's translation. No repaint.
    void setTitle(const zekString& text);
    const zekString& getTitle() const { return title; }
    // Show or hide a button; no repaint.
    void setMinimizeButton(int flag) { minimizeShown = flag; }
    void setMaximizeButton(int flag) { maximizeShown = flag; }
    void setCloseButton(int flag) { closeShown = flag; }
    void setListener(zekCaptionBarListener* value) { listener = value; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    // A double click is one more press.
    void onDoubleClick(MouseEvent& event) override;

    const zekRect& getMinimizeRect() const { return minimizeRect; }
    const zekRect& getMaximizeRect() const { return maximizeRect; }
    const zekRect& getCloseRect() const { return closeRect; }

private:
    zekCaptionBarListener* listener = nullptr;
    zekRect minimizeRect;
    zekRect maximizeRect;
    zekRect closeRect;
    zekString title;
    int minimizeShown = 0;
    int maximizeShown = 0;
    int closeShown = 0;
};
