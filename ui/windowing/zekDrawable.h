#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekPoint.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/Win32Graphic.h"
#include "ui/windowing/zekFont.h"

#include <cstddef>
#include <vector>

// The one drawing surface of the system: every paint operation draws through a drawable. A thin
// object over its platform peer, adding the remembered font and the colour bookkeeping. Every
// operation other than the colour setters and getters, setTransparent, setFont and the plain
// text operations leaves the background and text colours as it found them. Fills of a rectangle
// leave out its right column and bottom row, for a frame drawn afterwards with drawRect.
// Without a device context nothing is drawn (measures answer 0, and 22 for the line height).
class zekDrawable {
public:
    zekDrawable();
    virtual ~zekDrawable();
    zekDrawable(const zekDrawable&) = delete;
    zekDrawable& operator=(const zekDrawable&) = delete;

    // Surfaces
    Win32Graphic& getNativeGraphic() { return m_peer; }
    const Win32Graphic& getNativeGraphic() const { return m_peer; }
    // An off-screen image of width x height compatible with compatibleWith's device context.
    int createOffscreen(zekDrawable* compatibleWith, int width, int height);
    void releaseOffscreen();
    int copyRect(zekDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY);
    // Stretched or shrunk to the destination, nearest pixel.
    int copyFrom(zekDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY,
                 int sourceWidth, int sourceHeight);

    // Colours and modes
    void setBackgroundColor(const zekColor& color);
    void setTextColor(const zekColor& color);
    zekColor getBackgroundColor();
    zekColor getTextColor();
    void setTransparent(int flag);

    // Fonts: size in points, scaled by the device's pixels per inch.
    void setFont(const zekString& name, int size, int bold, int italic, int underline);
    const zekFont& getFont() const { return m_font; }

    // Text measuring
    int getTextWidth(const zekString& text);
    // The font's line height; the sample text does not matter.
    int getLineHeight(const zekString& sample = u"M");

    // Text drawing. align: 0 left, 1 centred at the top, 2 right, 3 centred at the bottom,
    // 4 centred; any other code is left.
    int drawText(const zekString& text, const zekRect& rect, int align, int singleLine, int verticalCentre);
    // placement 1 from the top, 3 ending at the bottom edge, others centred.
    void drawMultilineText(const zekString& text, const zekRect& rect, int placement);
    int drawVerticalText(const zekString& text, const zekRect& rect, int placement);
    // Lines no wider than maxWidth, filled from the end: the first line holds what is left over.
    void wrapTextFromEnd(const zekString& text, std::vector<zekString>& lines, int maxWidth);

    // Fills
    void fillBackground(const zekRect& rect);
    void fillRect(const zekRect& rect, const zekColor& color);
    void fillGradient(const zekRect& rect, const zekColor& from, const zekColor& to);
    void fillFace(const zekRect& rect);
    void fillHighlight(const zekRect& rect);
    void fillLightFace(const zekRect& rect);
    void fillCaption(const zekRect& rect);
    void fillFieldBackground(const zekRect& rect, int enabled);
    void fillRequiredFieldHighlight(const zekRect& rect);
    void fillThumbGradient(const zekRect& rect);
    void fillRedGradient(const zekRect& rect);
    void fillBlueGradient(const zekRect& rect);

    // Shapes
    void setPixel(int x, int y, const zekColor& color);
    // From (x1, y1) up to, not including, (x2, y2).
    void drawLine(int x1, int y1, int x2, int y2);
    void drawLineColored(int x1, int y1, int x2, int y2, const zekColor& color);
    void drawRect(const zekRect& rect);
    void drawRectColored(const zekRect& rect, const zekColor& color);
    void drawGrayBorder(const zekRect& rect);
    void fillPolygon(const zekPoint* points, int count);

    // Images: outRect receives the rectangle covered (rect when nothing is drawn).
    int drawImageFile(const zekString& path, const zekRect& rect, int keepAspect, zekRect& outRect,
                      int align);
    int drawImageData(const unsigned char* data, std::size_t size, const zekRect& rect, int keepAspect,
                      zekRect& outRect, int align);

    int isFlatTheme() const;

    // Reads the background and text colours on construction and sets both back on destruction:
    // the composite operations leave the colours as they found them.
    class ColorSaver {
    public:
        explicit ColorSaver(zekDrawable& drawable);
        ~ColorSaver();
        ColorSaver(const ColorSaver&) = delete;
        ColorSaver& operator=(const ColorSaver&) = delete;

    private:
        zekDrawable& m_drawable;
        zekColor m_background;
        zekColor m_text;
    };

    // ---- BEGIN control faces and glyphs (zekDrawableFaces.cpp, zekDrawableGlyphs.cpp) ----
    // Control faces: each paints a whole control from the colour theme in the current font and
    // leaves the colours as it found them. Flags are non-zero for true; out rectangles receive
    // the parts drawn, for hit-testing.

    // A themed button. When faceColor equals textColor the theme's panel colours are used.
    // image is a picture file drawn above the text (imageAbove) or left of it; empty for none.
    // Only this face translates its caption (not the text under an image).
    void drawButton(const zekRect& rect, const zekString& text, int enabled, int selected, int focused,
                    int bordered, const zekString& image, int imageAbove, const zekColor& faceColor,
                    const zekColor& textColor, int noBackground);
    // A day or button cell of the vertical calendar; faceColor, textColor, focused and bordered
    // are not used.
    void drawCalendarButton(const zekRect& rect, const zekString& text, int enabled, int selected,
                            int focused, int bordered, const zekString& image, int imageAbove,
                            const zekColor& faceColor, const zekColor& textColor, int noBackground);
    // A combo box field: the text and an 18-pixel button with a down arrow at the right.
    void drawDropDownField(const zekRect& rect, const zekString& text, zekRect& buttonRect, int enabled,
                           int highlighted);
    // A value between a left and a right arrow button, each 18 pixels wide.
    void drawArrowSpinField(const zekRect& rect, const zekString& text, zekRect& leftButton,
                            zekRect& rightButton, int enabled, int highlighted);
    void drawHeaderCell(const zekRect& rect);
    void drawCaptionBar(const zekRect& rect, const zekString& text, int align);
    // boxStyle non-zero: a sunken box of at most 15 pixels, crossed when checked; 0: a tick
    // in the current text colour, whatever checked is.
    void drawCheckBox(const zekRect& rect, int enabled, int checked, int align, int boxStyle);
    // The platform check box with its text; align 2 puts the box at the right.
    void drawCheckOption(const zekRect& rect, const zekString& text, int checked, int enabled, int focused,
                         int align, int noBackground);
    // The platform radio button with its text; the circle goes to the right end when the
    // chosen language reads right to left. align places a circle without text.
    void drawRadioOption(const zekRect& rect, const zekString& text, int checked, int enabled, int align);
    void drawLeftArrowButton(const zekRect& rect, int enabled);
    void drawRightArrowButton(const zekRect& rect, int enabled);
    // The six buttons of the component scroll bar; pressed ones get a sunken frame.
    void drawUpArrowButton(const zekRect& rect, int enabled, int pressed);
    void drawDownArrowButton(const zekRect& rect, int enabled, int pressed);
    void drawPageUpButton(const zekRect& rect, int enabled, int pressed);
    void drawPageDownButton(const zekRect& rect, int enabled, int pressed);
    void drawTopButton(const zekRect& rect, int enabled, int pressed);
    void drawEndButton(const zekRect& rect, int enabled, int pressed);

    // Glyphs and frames, in 1-pixel lines; they too leave the colours as they found them.

    // Triangles of four lines (6, 4, 2 and 0 pixels); nothing in a rectangle too small. With
    // withShaft the left and right arrows get a two-line shaft and a head of d / 2 + 1 columns.
    void drawArrowRight(const zekRect& rect, const zekColor& color, int withShaft);
    void drawArrowLeft(const zekRect& rect, const zekColor& color, int withShaft);
    void drawArrowUp(const zekRect& rect, const zekColor& color);
    void drawArrowDown(const zekRect& rect, const zekColor& color);
    // The scroll-bar glyphs: a triangle with a double bar.
    void drawPageUpArrow(const zekRect& rect, const zekColor& color);
    void drawPageDownArrow(const zekRect& rect, const zekColor& color);
    void drawTopArrow(const zekRect& rect, const zekColor& color);
    void drawEndArrow(const zekRect& rect, const zekColor& color);
    // Grey over white (horizontal) or grey left of white (vertical).
    void drawEtchedHorizontalLine(int x, int y, int width);
    void drawEtchedVerticalLine(int x, int y, int height);
    // An etched 3D frame, raised or sunken, with an optional title in a gap of its top edge; a
    // title too wide for the frame is left out and the edge closed.
    void drawButtonFrame(const zekRect& rect, int raised, const zekString& title, int titleAlign);
    // A one-colour frame with its corners cut by 3 pixels, optional title as above.
    void drawChamferedFrame(const zekRect& rect, const zekColor& color, const zekString& title,
                            int titleAlign);
    // The file browser's icons, centred: a folder of at most 16 x 11, a page of at most 11 x 15.
    void drawFolderIcon(const zekRect& rect);
    void drawFileIcon(const zekRect& rect);
    // An icon grid cell: an inset frame with a bar at the middle of each side and a centred
    // caption. outRect receives the area inside the frame, for the item's picture.
    void drawIconCell(const zekRect& rect, const zekString& text, int selected, zekRect& outRect);
    // A rounded tile (corners cut by a sixth of the shorter side, at most 12 pixels) in the panel
    // colours, or the highlight colours when highlighted; the first text centred, the second below
    // it. outRect receives the area inside the rounding.
    void drawTile(const zekRect& rect, const zekString& firstText, const zekString& secondText, int highlighted,
                  zekRect& outRect);
    // Black text over grey copies: style 1 shadow below right, 2 below, 3 above (engraved),
    // any other embossed (one copy up left, one down right).
    void drawTextEffect(const zekString& text, const zekRect& rect, int align, int style);
    // ---- END control faces and glyphs ----

private:
    zekFont m_font;
    Win32Graphic m_peer;
    zekColor m_backgroundCache;
    zekColor m_textCache;
};

// Theme colours under the names the faces use.
zekColor themeFaceColor();
zekColor themeTextColor();
zekColor themeHighlightColor();
zekColor themeHighlightTextColor();
zekColor themeLightFaceColor();
zekColor themeGrayColor();
zekColor themeCaptionColor();
zekColor themeCaptionTextColor();
zekColor themeHeaderFaceColor();
zekColor themeHeaderTextColor();
zekColor themeAltFaceColor();
zekColor themeButtonTextColor();
zekColor themePanelColor();
zekColor themePanelTextColor();
zekColor themeFieldBackgroundColor(bool enabled);
zekColor themeEnabledTextColor(bool enabled);
// (255,255,192): a required field left empty after validation.
zekColor requiredFieldColor();
