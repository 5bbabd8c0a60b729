#pragma once

#include "foundation/zekColor.h"
#include "foundation/zekPoint.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekFont.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Opaque Cairo and Pango handles; only Win32Graphic.cpp and the window peer see their definitions.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoLayout PangoLayout;

// The platform half of a drawable. Its "device context" is a Cairo context: either borrowed from
// its owner (a window's paint, a printer or PDF page) or owned, over an off-screen RGB24 image
// surface (back buffers, barcode images). Drawing follows the GDI rules the rest of the system
// was written against: fills leave out the right column and bottom row of their box, lines leave
// out their end point, shapes are not antialiased, stretch copies take the nearest pixel.
// Coordinates are device pixels of the context's user space; a borrowed printer or PDF context
// is scaled by its owner so that one unit is one device dot, and its dots per inch are given on
// attaching. User-interface thread only.
class Win32Graphic {
public:
    Win32Graphic();
    virtual ~Win32Graphic();
    Win32Graphic(const Win32Graphic&) = delete;
    Win32Graphic& operator=(const Win32Graphic&) = delete;

    // Device context lifecycle

    // Borrows a context (its owner releases it). A null context changes nothing. An owned
    // off-screen image is released first. The context starts with the default font and colours;
    // the remembered colours stay.
    void attachDeviceContext(cairo_t* context, int dpiX = 96, int dpiY = 96);
    // The context while one is attached or owned, else null.
    cairo_t* getDeviceContext() const;
    // Owns a new width x height RGB24 image (black at first) with the dots per inch of other's
    // context. 0, nothing changed, when other is missing or has no context; 0, and left without
    // a context, when the image cannot be made.
    int createOffscreen(const Win32Graphic* other, int width, int height);
    // The same without a context to be compatible with (stand-alone images, tests, tools).
    int createImage(int width, int height, int dpiX = 96, int dpiY = 96);
    // Deletes an owned image and its context; a borrowed context is only forgotten.
    void releaseOffscreen();
    int ownsOffscreen() const { return m_ownsBitmap; }
    int getOffscreenWidth() const { return m_offscreenWidth; }
    int getOffscreenHeight() const { return m_offscreenHeight; }
    int getDpiX() const { return m_dpiX; }
    int getDpiY() const { return m_dpiY; }

    // Copies (this graphic is the destination)

    // width x height pixels from source at (sourceX, sourceY) to (x, y), unchanged.
    int copyRect(const Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY);
    // The source rectangle stretched or shrunk to the destination rectangle, nearest pixel.
    int copyFrom(const Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY,
                 int sourceWidth, int sourceHeight);

    // Colours and modes (1, or 0 without a context)

    int setBackgroundColor(const zekColor& color);
    int setTextColor(const zekColor& color);
    int getBackgroundColor(zekColor& color) const;
    int getTextColor(zekColor& color) const;
    // Non-zero: text is drawn without filling its background.
    int setTransparent(int flag);
    int isTransparent() const { return m_transparent; }

    // Measuring

    // Width of the text in the current font; 0 without a context or for an empty text.
    int getTextWidth(const zekString& text);
    // Height of "AAA" in the current font plus 1; 22 without a context or when not positive.
    // The sample is not used: only the font's line height counts.
    int getLineHeight(const zekString& sample = zekString());
    int getLastMeasure() const { return m_lastMeasure; }

    // Fills and shapes

    // The box (x, y, right, bottom) without its right column and bottom row; 0 for an empty box.
    int fillBackground(const zekRect& rect);
    int fillRect(const zekRect& rect, const zekColor& color);
    int setPixel(int x, int y, const zekColor& color);
    // Reads one pixel of an image context; 0 outside it or for other contexts.
    int getPixel(int x, int y, zekColor& color) const;
    // From (x1, y1) up to, not including, (x2, y2), 1 pixel wide in the text colour.
    int drawLine(int x1, int y1, int x2, int y2);
    // The whole border of the rectangle, corners included; 0 for an empty box.
    int drawRect(const zekRect& rect);
    // Dotted outline that inverts the pixels under it, so drawing it twice removes it. Always 0.
    int drawFocusRect(const zekRect& rect);
    // Filled with the remembered background colour, outlined in the remembered text colour,
    // non-zero winding rule.
    int fillPolygon(const zekPoint* points, int count);
    // Vertical gradient in bands, one band per step of the largest channel difference.
    int fillGradient(const zekRect& rect, const zekColor& from, const zekColor& to);

    // Text

    // Selects the font: em height size x vertical dots per inch / 72 pixels, rounded.
    int setFont(const zekFont& font);
    // align 0 left, 1 centred at the top, 2 right, 3 centred at the bottom, 4 centred; any
    // other code is left. singleLine 0 wraps the text as drawMultilineText does.
    int drawText(const zekString& text, const zekRect& rect, int align, int singleLine, int verticalCentre);
    // Word-wrapped lines; placement 1 from the top, 3 ending at the bottom, others centred.
    int drawMultilineText(const zekString& text, const zekRect& rect, int placement);
    // Rotated 90 degrees, reading upward, in "Arial" 10 points; 0 when nothing is drawn.
    int drawVerticalText(const zekString& text, const zekRect& rect, int placement);
    // The two halves of the word wrap: splitParagraphs empties lines and hands each non-empty
    // paragraph to wrapWords, which appends lines no wider than rect's width where words allow.
    void wrapWords(const zekString& paragraph, std::vector<zekString>& lines, const zekRect& rect);
    void splitParagraphs(const zekString& text, std::vector<zekString>& lines, const zekRect& rect);

    // Frame controls: the system's own check box and radio button, drawn in the box.
    void drawRadioControl(const zekRect& rect, int checked, int enabled);
    void drawCheckControl(const zekRect& rect, int checked, int enabled);

    // Pictures (BMP, GIF, JPEG, ICO, PNG). outRect is set to rect first and receives the
    // rectangle actually covered. 1 when drawn.
    int drawImageFile(const zekString& path, const zekRect& rect, int keepAspect, zekRect& outRect,
                      int align);
    int drawImageData(const unsigned char* data, std::size_t size, const zekRect& rect, int keepAspect,
                      zekRect& outRect, int align);

    // Writes an image context to a PNG file; 1 when written.
    int saveToPng(const zekString& path) const;

private:
    void resetDeviceState();
    int hasContext() const { return m_attached && m_context != nullptr; }
    void fillBox(int left, int top, int right, int bottom, const zekColor& color);
    void plotLine(int x1, int y1, int x2, int y2, const zekColor& color);
    int measure(const zekString& text, int& width, int& height, const PangoFontDescription* font);
    // The kept single-line layout with that text and font, for the current context; not to be freed.
    PangoLayout* lineLayout(const std::string& text, const PangoFontDescription* font, bool underline);
    void renderLine(const zekString& text, int left, int top, int right, int bottom, int flags);

    cairo_t* m_context = nullptr;
    int m_attached = 0;
    int m_ownsBitmap = 0;
    cairo_surface_t* m_offscreen = nullptr;
    int m_offscreenWidth = 0;
    int m_offscreenHeight = 0;
    zekColor m_rememberedBackground{255, 255, 255};
    zekColor m_rememberedText{0, 0, 0};
    int m_lastMeasure = 0;

    // The state a GDI device context would hold.
    zekColor m_contextBackground{255, 255, 255};
    zekColor m_contextText{0, 0, 0};
    int m_transparent = 0;
    PangoFontDescription* m_font = nullptr;
    int m_underline = 0;
    // The current font's line height once measured; 0 until then.
    int m_lineHeight = 0;
    // The one layout of single lines, made on first use; lineLayout sets its text and font.
    PangoLayout* m_layout = nullptr;
    // What the kept layout holds now.
    PangoFontDescription* m_layoutFont = nullptr;
    bool m_layoutUnderline = false;
    std::string m_layoutText;
    int m_dpiX = 96;
    int m_dpiY = 96;
};

// The family names of the installed fonts as Pango's font map over fontconfig reports them, in
// its order (a family's name stands for the full name of its faces).
void listFontFamilyNames(std::vector<zekString>& names);

// Image placement on the box (x, y, right, bottom) of bounds for a picture of pw x ph pixels;
// the placed rectangle goes to outRect.
void placeImage(int align, const zekRect& bounds, int pw, int ph, int keepAspect, zekRect& outRect);
