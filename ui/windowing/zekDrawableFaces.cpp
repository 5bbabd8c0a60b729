/*
 * Paints buttons, drop-down and spin fields, header cells, caption bars, check marks and
 * scroll-bar buttons, with colours taken mostly from the theme. drawButton is the centre:
 * plainButton calls it for a bare face, and the arrow and scroll buttons put their glyph on top,
 * so the fill has to come before the glyph and the frame. buttonContent lays out caption and
 * picture for the normal and the calendar button alike. Check and radio options leave their symbol
 * to the native graphic and paint only the text themselves.
 */
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

#include <algorithm>

// The control faces: widgets, grids, calendars and bars paint themselves from these instead of
// native controls, so that they follow the colour theme.

namespace {

const zekColor kBlack(0, 0, 0);
const zekColor kWhite(255, 255, 255);
const zekColor kGray(128, 128, 128);
const zekColor kDisabledArrow(158, 158, 158);
const zekColor kCalendarBorder(158, 158, 158);
const zekColor kDisabledBox(212, 212, 212);

bool sameColor(const zekColor& a, const zekColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The bottom of a button's gradient: the face less up to 50 in every channel, never below 0.
zekColor darkerFace(const zekColor& face) {
    // One step for all three channels keeps the differences between them, and the smallest channel
    // limits it: (30, 200, 90) gives k = 30 and the result (0, 170, 60).
    const int k = std::min({50, face.red, face.green, face.blue});
    return zekColor(face.red - k, face.green - k, face.blue - k);
}

// The content of a button face (caption, image above it or left of it) laid out in area.
// translate: the caption beside an image or alone goes through the label translation.
// gapAfterImage and sideAlign: where and how the caption beside an image is placed.
void buttonContent(zekDrawable& d, const zekRect& area, const zekString& text, const zekString& image,
                   int imageAbove, bool translate, int gapAfterImage, int sideAlign) {
    // Used where the caption stands alone or beside an image; the branch with the image above
    // draws text as passed, whatever translate says.
    auto caption = [&]() { return translate ? translateLabel(text) : text; };
    if (image.length() == 0) {
        d.drawText(caption(), area, 4, 1, 1);
        return;
    }
    if (imageAbove) {
        const int lineHeight = d.getLineHeight();
        const zekRect imageBox(area.x, area.y, area.width, area.height - lineHeight - 10);
        zekRect placed = imageBox;
        // An undecodable picture leaves its box empty; the text goes below the box all the same.
        d.drawImageFile(image, imageBox, 0, placed, 4);
        if (text.length() == 0) return;
        // Measured from placed, which starts out equal to the box. In an area 100 high at y = 0
        // with a line height of 16, the box ends at 73, the text starts at 78 and gets the
        // remaining 22 rows.
        const int top = placed.bottom() + 5;
        const zekRect textBox(area.x, top, area.width, area.bottom() - top + 1);
        if (text.indexOf(u"\n") >= 0 || d.getTextWidth(text) >= textBox.width)
            d.drawMultilineText(text, textBox, 1);
        else
            d.drawText(text, textBox, 1, 1, 1);
        return;
    }
    // At most a third of the width, and 6 pixels less than the height. An area of 90 by 30 gives
    // 24; with a gap of 10 the caption starts at column 36. If side is not positive the picture is
    // skipped, but the box still fixes where the caption starts.
    const int side = std::min(area.width / 3, area.height - 6);
    const zekRect imageBox(area.x + 3, area.y + (area.height - side) / 2, side, side);
    if (side > 0) {
        zekRect placed = imageBox;
        d.drawImageFile(image, imageBox, 0, placed, 4);
    }
    const int textX = imageBox.right() + gapAfterImage;
    const zekRect textBox(textX, area.y, area.right() - textX + 1, area.height);
    if (textBox.width > 0 && textBox.height > 0) d.drawText(caption(), textBox, sideAlign, 1, 1);
}

// The face under the arrow of a drop-down, spin or scroll button: enabled, bordered, in the
// theme's panel colours, without caption.
void plainButton(zekDrawable& d, const zekRect& rect) {
    // Black twice is not a request for black: equal colours make drawButton take the theme's panel
    // colours. The call fills the whole rectangle, so callers must add their arrow or glyph
    // afterwards.
    d.drawButton(rect, zekString(), 1, 0, 0, 1, zekString(), 0, kBlack, kBlack, 0);
}

// The square of a platform check box or radio button: the line height at most, a pixel above
// the vertical centre but not above the rectangle.
void optionBox(zekDrawable& d, const zekRect& rect, int& top, int& side) {
    // With a line height of 16, a rectangle 20 high at y = 0 gets a square of 16 starting at 1; if
    // it is only 16 high, the max holds the start at 0.
    side = std::min(d.getLineHeight(), rect.height);
    top = std::max(rect.y + (rect.height - side) / 2 - 1, rect.y);
    if (top + side - 1 > rect.bottom()) side = rect.height;
}

} // namespace

// Works in layers: background, then caption and image, then one outline. With noBackground the
// text colour is left alone too, so the caption takes the colour the drawable already has and
// enabled makes no difference.
void zekDrawable::drawButton(const zekRect& rect, const zekString& text, int enabled, int selected,
                             int focused, int bordered, const zekString& image, int imageAbove,
                             const zekColor& faceColor, const zekColor& textColor, int noBackground) {
    if (rect.width <= 0 || rect.height <= 0) return;
    ColorSaver colors(*this);
    if (!noBackground) {
        // Components given no colours of their own start with equal ones: the theme decides.
        zekColor face = faceColor;
        zekColor ink = textColor;
        if (sameColor(faceColor, textColor)) {
            face = themePanelColor();
            ink = themePanelTextColor();
        }
        if (selected) {
            fillRect(rect, themeHighlightColor());
            setTextColor(enabled ? themeHighlightTextColor() : themeGrayColor());
        } else {
            if (isFlatTheme())
                fillRect(rect, face);
            else
                fillGradient(rect, face, darkerFace(face));
            setTextColor(enabled ? ink : themeGrayColor());
        }
    }

    buttonContent(*this, rect, text, image, imageAbove, true, 10, 0);

    // At most one outline is drawn. Focus wins over bordered, but not on a selected button:
    // selected, focused and bordered together end in the grey border.
    if (focused && !selected)
        drawRectColored(rect, kBlack);
    else if (bordered)
        drawGrayBorder(rect);
}

void zekDrawable::drawCalendarButton(const zekRect& rect, const zekString& text, int enabled, int selected,
                                     int focused, int bordered, const zekString& image, int imageAbove,
                                     const zekColor& faceColor, const zekColor& textColor, int noBackground) {
    if (rect.width <= 0 || rect.height <= 0) return;
    ColorSaver colors(*this);
    // One column less at each side and 5 rows less at the bottom: a button of 40 by 30 has an
    // inner face of 38 by 25.
    const zekRect inner(rect.x + 1, rect.y, rect.width - 2, rect.height - 5);
    if (!noBackground) {
        if (selected) {
            fillRect(rect, themeFaceColor());
            if (enabled) setTextColor(themeTextColor());
        } else {
            // A dark edge left and right and a dark band at the bottom.
            const zekColor face = themePanelColor();
            fillRect(rect, darkerFace(face));
            fillRect(inner, face);
            if (enabled) setTextColor(themePanelTextColor());
        }
        if (!enabled) setTextColor(kGray);
    }

    // A selected button has no dark band, so its content may use the whole rectangle. The caption
    // is not translated here.
    buttonContent(*this, selected ? rect : inner, text, image, imageAbove, false, 2, 4);

    drawRectColored(rect, kCalendarBorder);
}

void zekDrawable::drawDropDownField(const zekRect& rect, const zekString& text, zekRect& buttonRect,
                                    int enabled, int highlighted) {
    ColorSaver colors(*this);
    if (highlighted)
        fillHighlight(rect);
    else
        fillRect(rect, themeFieldBackgroundColor(enabled != 0));

    // For a field 120 wide at x = 0 the text covers columns 0 to 101 and the button the 18 columns
    // from 102 to 119.
    zekRect textBox(rect.x, rect.y, rect.width - 18, rect.height - 1);
    // This fill replaces a highlight painted before it, so the text part of a disabled field does
    // not look highlighted.
    if (!enabled) {
        textBox.height = rect.height;
        fillRect(textBox, themeLightFaceColor());
    }
    if (enabled && highlighted)
        setTextColor(themeHighlightTextColor());
    else
        setTextColor(enabled ? themeEnabledTextColor(true) : themeGrayColor());
    if (text.length() > 0) drawText(u"  " + text, textBox, 0, 1, 1);

    const int buttonX = textBox.right() + 1;
    buttonRect = zekRect(buttonX, rect.y, rect.right() - buttonX + 1, rect.height);
    plainButton(*this, buttonRect);
    zekColor arrow = kDisabledArrow;
    if (enabled) arrow = highlighted ? themeHighlightColor() : themePanelTextColor();
    drawArrowDown(buttonRect, arrow);
    drawGrayBorder(buttonRect);
}

void zekDrawable::drawArrowSpinField(const zekRect& rect, const zekString& text, zekRect& leftButton,
                                     zekRect& rightButton, int enabled, int highlighted) {
    ColorSaver colors(*this);
    // right() counts as the last column inside. In a field 120 wide at x = 0 the buttons take 0 to
    // 17 and 102 to 119, and middle runs from 19 to 100, one column away from either button.
    leftButton = zekRect(rect.x, rect.y, 18, rect.height);
    rightButton = zekRect(rect.right() - 17, rect.y, 18, rect.height);
    const int middleX = leftButton.right() + 2;
    const zekRect middle(middleX, rect.y, rightButton.x - leftButton.right() - 3, rect.height);

    // The highlight is tested first, so a highlighted field looks the same whether enabled or not.
    if (highlighted) {
        fillRect(rect, themeHighlightColor());
        fillRect(middle, themeHighlightColor());
        setTextColor(themeHighlightTextColor());
    } else {
        fillRect(rect, themeFieldBackgroundColor(enabled != 0));
        setTextColor(themeEnabledTextColor(enabled != 0));
    }
    if (text.length() > 0) drawText(u" " + text, middle, 4, 1, 1);

    // The arrows stay usable looking whatever the field's state.
    drawLeftArrowButton(leftButton, 1);
    drawRightArrowButton(rightButton, 1);
    drawGrayBorder(rect);
}

void zekDrawable::drawHeaderCell(const zekRect& rect) {
    const zekColor face = themeHeaderFaceColor();
    if (isFlatTheme()) {
        fillRect(rect, face);
        return;
    }
    // Equal colours make the gradient run to a darker bottom of its own.
    fillGradient(rect, face, face);
    drawGrayBorder(rect);
}

void zekDrawable::drawCaptionBar(const zekRect& rect, const zekString& text, int align) {
    ColorSaver colors(*this);
    fillRect(rect, themeCaptionColor());
    setTextColor(themeCaptionTextColor());
    drawText(text, rect, align, 1, 1);
    // Drawn after the text because it lies on the bottom row of the same rectangle.
    if (!isFlatTheme()) drawLineColored(rect.x, rect.bottom(), rect.right(), rect.bottom(), kGray);
}

// Two pictures share this method: with boxStyle a framed box, crossed when checked, otherwise a
// bare tick in the current text colour. The tick takes no notice of enabled, checked or align.
void zekDrawable::drawCheckBox(const zekRect& rect, int enabled, int checked, int align, int boxStyle) {
    ColorSaver colors(*this);
    if (boxStyle) {
        const int side = std::min({15, rect.width, rect.height});
        int x = rect.x;
        // align 2 means right, 0 left, and other values centre: in 40 columns from x = 0 a box of
        // 15 starts at 25, 0 or 12.
        if (side < rect.width) {
            if (align == 2)
                x = rect.right() - side + 1;
            else if (align != 0)
                x = rect.x + (rect.width - side) / 2;
        }
        const int y = side < rect.height ? rect.y + (rect.height - side) / 2 : rect.y;
        const zekRect box(x, y, side, side);
        fillRect(box, enabled ? kWhite : kDisabledBox);
        drawButtonFrame(box, 0, zekString(), 4);
        if (checked) {
            drawLineColored(box.x + 1, box.y + 1, box.right() - 1, box.bottom() - 1, kBlack);
            drawLineColored(box.right() - 1, box.y + 1, box.x + 1, box.bottom() - 1, kBlack);
        }
        return;
    }

    // The tick: callers draw it only for a checked value.
    const int side = std::min({rect.width, rect.height, 14});
    const int x = side < rect.width ? rect.x + (rect.width - side) / 2 : rect.x;
    const int y = side < rect.height ? rect.y + (rect.height - side) / 2 : rect.y;
    const int r = x + side - 1;
    const int b = y + side - 1;
    // With side 14 at the origin, r and b are 13 and m is 6. The first two lines go from (4, 6) to
    // (0, 13) and on to (13, 3); the other two repeat them a pixel away to thicken the stroke.
    const int m = y + side / 2 - 1;
    drawLine(x + 4, m, x, b);
    drawLine(x, b, r, y + 3);
    drawLine(x + 5, m, x + 1, b - 1);
    drawLine(x + 1, b - 1, r, y + 2);
}

void zekDrawable::drawCheckOption(const zekRect& rect, const zekString& text, int checked, int enabled,
                                  int focused, int align, int noBackground) {
    ColorSaver colors(*this);
    if (!noBackground) fillFace(rect);

    int boxY = 0;
    int side = 0;
    optionBox(*this, rect, boxY, side);
    int boxX = rect.x;
    zekRect textBox;
    int code = 0;
    if (align == 2) {
        // For 100 columns from x = 0 and a side of 16 the box starts at 83, leaving the last
        // column free, and the text gets columns 0 to 81.
        boxX = rect.right() - side;
        textBox = zekRect(rect.x, rect.y, boxX - rect.x - 1, rect.height);
        code = 2;
    } else if (align == 4 && text.length() == 0) {
        boxX = rect.x + (rect.width - side) / 2;
    } else {
        const int textX = boxX + side - 1 + 5;
        textBox = zekRect(textX, rect.y, rect.right() - textX - 1, rect.height);
    }
    const zekRect box(boxX, boxY, side, side);
    getNativeGraphic().drawCheckControl(box, checked, enabled);

    if (text.length() > 0) {
        if (!enabled)
            setTextColor(kGray);
        else
            setTextColor(noBackground ? kBlack : themeTextColor());
        drawText(text, textBox, code, 1, 1);
    }
    if (focused) getNativeGraphic().drawFocusRect(box);
}

// With a text, the reading direction alone decides the side of the circle. align counts only
// without one: 0 is left, 4 centre, other values right.
void zekDrawable::drawRadioOption(const zekRect& rect, const zekString& text, int checked, int enabled,
                                  int align) {
    ColorSaver colors(*this);
    int circleY = 0;
    int side = 0;
    optionBox(*this, rect, circleY, side);
    const bool hasText = text.length() > 0;
    const bool rightToLeft = hasText && isRightToLeftLanguage();
    int circleX = rect.x;
    if (!hasText) {
        if (align == 4)
            circleX = rect.x + (rect.width - side) / 2;
        else if (align != 0)
            circleX = rect.right() - side;
    } else if (rightToLeft) {
        circleX = rect.right() - side;
    }
    getNativeGraphic().drawRadioControl(zekRect(circleX, circleY, side, side), checked, enabled);

    if (!hasText) return;
    setTextColor(themeTextColor());
    zekRect textBox;
    if (rightToLeft) {
        // In 100 columns from x = 0 a circle of 16 starts at 83 and the text ends at 78, so four
        // columns stay free between them.
        textBox = zekRect(rect.x, rect.y, circleX - rect.x - 4, rect.height);
    } else {
        const int textX = circleX + side - 1 + 5;
        textBox = zekRect(textX, rect.y, rect.right() - textX + 1, rect.height);
    }
    drawText(text, textBox, 0, 1, 1);
}

// enabled changes only the arrow's colour; plainButton asks for an enabled face in both states.
void zekDrawable::drawLeftArrowButton(const zekRect& rect, int enabled) {
    plainButton(*this, rect);
    drawArrowLeft(rect, enabled ? themePanelTextColor() : kGray, 1);
    drawGrayBorder(rect);
}

void zekDrawable::drawRightArrowButton(const zekRect& rect, int enabled) {
    plainButton(*this, rect);
    drawArrowRight(rect, enabled ? themePanelTextColor() : kGray, 1);
    drawGrayBorder(rect);
}

namespace {

// A scroll-bar button: the plain button face, its glyph, then a sunken frame while pressed or
// the grey outline otherwise.
template <typename Glyph>
void scrollButton(zekDrawable& d, const zekRect& rect, int enabled, int pressed, Glyph glyph) {
    // glyph must be a member taking just a rectangle and a colour, so the side arrows with their
    // shaft argument do not fit here.
    plainButton(d, rect);
    (d.*glyph)(rect, enabled ? themePanelTextColor() : kGray);
    if (pressed)
        d.drawButtonFrame(rect, 0, zekString(), 4);
    else
        d.drawRectColored(rect, kGray);
}

} // namespace

void zekDrawable::drawUpArrowButton(const zekRect& rect, int enabled, int pressed) {
    scrollButton(*this, rect, enabled, pressed, &zekDrawable::drawArrowUp);
}

void zekDrawable::drawDownArrowButton(const zekRect& rect, int enabled, int pressed) {
    scrollButton(*this, rect, enabled, pressed, &zekDrawable::drawArrowDown);
}

void zekDrawable::drawPageUpButton(const zekRect& rect, int enabled, int pressed) {
    scrollButton(*this, rect, enabled, pressed, &zekDrawable::drawPageUpArrow);
}

void zekDrawable::drawPageDownButton(const zekRect& rect, int enabled, int pressed) {
    scrollButton(*this, rect, enabled, pressed, &zekDrawable::drawPageDownArrow);
}

void zekDrawable::drawTopButton(const zekRect& rect, int enabled, int pressed) {
    scrollButton(*this, rect, enabled, pressed, &zekDrawable::drawTopArrow);
}

void zekDrawable::drawEndButton(const zekRect& rect, int enabled, int pressed) {
    scrollButton(*this, rect, enabled, pressed, &zekDrawable::drawEndArrow);
}
