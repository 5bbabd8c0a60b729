#pragma once

#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

// The static text of the forms: one line in the component's font, colours and alignment
// (right-aligned by default), optionally framed or underlined; it never takes the focus. Its
// right-button menu copies the text.
class zekLabel : public zekComponent {
public:
    static constexpr int kCopyCommand = 2024;

    zekLabel();
    ~zekLabel() override;

    void setText(const zekString& value);
    void getText(zekString& out) const { out = text; }
    zekString getText() const { return text; }
    // Takes effect at the next paint.
    void setUnderline(int flag) { underline = flag; }
    // The width the text takes when painted in the label's font, the blank that right
    // alignment adds included: a cell this wide shows it whole.
    int getTextWidth() const;

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onRightPressed(MouseEvent& event) override;

private:
    zekString shownText() const;

    zekString text;
    int underline = 0;
};
