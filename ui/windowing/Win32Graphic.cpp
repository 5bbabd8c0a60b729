/*
 * Draws text, fills, lines, form controls and pictures through a cairo context that is either
 * attached from outside or created here over an RGB24 image. Setting up a context fixes the
 * resolution first and then resets colours, mode and font, because the font's pixel size depends
 * on the resolution. Measuring and one-line drawing share one cached Pango layout, while fills and
 * lines go through fillBox and plotLine, which leave the context check to their callers. Two pairs
 * of colours are kept: the context's own, reset with each new context, and the remembered ones,
 * which outlive it and colour polygons.
 */
#include "ui/windowing/Win32Graphic.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>
#include <pango/pangocairo.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The text layout flags of the one-line and wrapped text.
constexpr int kAlignCentre = 0x1;
// Looked at only when the centre flag is not set, so centring wins if both are given.
constexpr int kAlignRight = 0x2;
constexpr int kVerticalCentre = 0x4;
constexpr int kSingleLine = 0x20;

// Values outside 0 to 255 are clamped before scaling: 300 gives 1.0, -5 gives 0.0 and 51 gives
// 0.2.
double channel(std::int32_t value) {
    return std::clamp(value, 0, 255) / 255.0;
}

void setSource(cairo_t* cr, const zekColor& color) {
    cairo_set_source_rgb(cr, channel(color.red), channel(color.green), channel(color.blue));
}

bool sameColor(const zekColor& a, const zekColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Em height in pixels of a size in points at the device's vertical resolution.
int pixelHeight(int points, int dpi) {
    // A point is 1/72 inch, so 10 points at 96 dpi are 13.33 and round to 13 pixels. The sign of
    // the size is ignored.
    long px = std::lround(std::abs(points) * static_cast<double>(dpi) / 72.0);
    // A size of zero, or one that rounds to zero pixels, takes the default size instead; the final
    // max keeps the result at one pixel or more.
    if (px <= 0) px = std::lround(defaultFontSize * static_cast<double>(dpi) / 72.0);
    return static_cast<int>(std::max(1L, px));
}

// The caller owns the returned description and frees it with pango_font_description_free.
PangoFontDescription* makeFont(const zekString& name, int points, int dpi, bool bold, bool italic) {
    PangoFontDescription* desc = pango_font_description_new();
    // The sans-serif family stands in when the face is not installed.
    std::string family = name.length() > 0 ? name.toUtf8() + ",sans-serif" : std::string("sans-serif");
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is in device units, so Pango does not apply a resolution of its own on top
    // of the one already used in pixelHeight.
    pango_font_description_set_absolute_size(desc,
                                             static_cast<double>(pixelHeight(points, dpi)) * PANGO_SCALE);
    return desc;
}

// One line: line breaks are not honoured.
std::string oneLineUtf8(const zekString& text) {
    // Working on single bytes is sound in UTF-8, where CR and LF never occur inside a longer
    // sequence. A CR LF pair turns into two spaces.
    std::string bytes = text.toUtf8();
    std::replace(bytes.begin(), bytes.end(), '\r', ' ');
    std::replace(bytes.begin(), bytes.end(), '\n', ' ');
    return bytes;
}

// Makes a separate layout that the caller must unref. The vertical text uses it while the context
// is rotated, so the shared layout of lineLayout keeps its font, text and transformation.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const PangoFontDescription* font,
                        bool underline) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    if (underline) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attrs);
        // The layout holds its own reference to the list, and the list owns the attribute, so only
        // the local reference is dropped here.
        pango_attr_list_unref(attrs);
    }
    return layout;
}

// Pixel access to an image context, for the focus rectangle and reading pixels back.
struct PixelView {
    unsigned char* data = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    double offsetX = 0;
    double offsetY = 0;

    // Succeeds for image surfaces with 32-bit RGB24 or ARGB32 pixels; other targets answer false
    // and the caller has to do without pixel access. The flush comes before the data pointer is
    // taken, so that pending drawing is already in memory.
    bool open(cairo_t* cr) {
        cairo_surface_t* target = cairo_get_target(cr);
        if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
        cairo_format_t format = cairo_image_surface_get_format(target);
        if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
        cairo_surface_flush(target);
        data = cairo_image_surface_get_data(target);
        stride = cairo_image_surface_get_stride(target);
        width = cairo_image_surface_get_width(target);
        height = cairo_image_surface_get_height(target);
        // Sending the point (0, 0) through the context's transformation yields its translation.
        // This relies on both offsets still being zero, so a view is opened once and not reused.
        cairo_user_to_device(cr, &offsetX, &offsetY);
        return data != nullptr;
    }
    // Takes user coordinates and answers null outside the surface. With a horizontal offset of 10,
    // x = -3 is column 7 and valid, while x = -11 is refused.
    std::uint32_t* at(int x, int y) const {
        int dx = x + static_cast<int>(std::lround(offsetX));
        int dy = y + static_cast<int>(std::lround(offsetY));
        if (dx < 0 || dy < 0 || dx >= width || dy >= height) return nullptr;
        // The stride counts bytes, so the row is stepped on the byte pointer; the column is then
        // stepped in whole 32-bit pixels.
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(dy) * stride) + dx;
    }
};

} // namespace

Win32Graphic::Win32Graphic() {
    // Creates the default font right away, so m_font is set before the first measurement.
    resetDeviceState();
}

Win32Graphic::~Win32Graphic() {
    // Destroys the context only if it was created here; an attached one stays with its owner. The
    // layout and fonts are held separately and are freed in either case.
    releaseOffscreen();
    if (m_layout) g_object_unref(m_layout);
    if (m_layoutFont) pango_font_description_free(m_layoutFont);
    if (m_font) pango_font_description_free(m_font);
}

// The returned layout is borrowed: callers do not unref it, and the next call changes it in place.
// Font, underline and text are each set only when they differ from the last call, since setting
// them discards the shaping. The kept layout is refitted to the current context, which may be
// another one than it was made for.
PangoLayout* Win32Graphic::lineLayout(const std::string& text, const PangoFontDescription* font,
                                      bool underline) {
    // One layout serves every line: making one (and its context) for each cell costs as much as
    // shaping the text. A line measured and then drawn is shaped once.
    if (!m_layout)
        m_layout = pango_cairo_create_layout(m_context);
    else
        pango_cairo_update_layout(m_context, m_layout);
    // Compared by value against a private copy, because the caller's description may be gone by
    // the next call: setFont frees the old m_font and drawVerticalText frees its temporary font.
    if (!m_layoutFont || !pango_font_description_equal(m_layoutFont, font)) {
        if (m_layoutFont) pango_font_description_free(m_layoutFont);
        m_layoutFont = pango_font_description_copy(font);
        pango_layout_set_font_description(m_layout, font);
    }
    if (underline != m_layoutUnderline) {
        PangoAttrList* attrs = nullptr;
        if (underline) {
            attrs = pango_attr_list_new();
            pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        }
        // A null list removes the underline left by an earlier line.
        pango_layout_set_attributes(m_layout, attrs);
        if (attrs) pango_attr_list_unref(attrs);
        m_layoutUnderline = underline;
    }
    if (text != m_layoutText) {
        pango_layout_set_text(m_layout, text.c_str(), static_cast<int>(text.size()));
        m_layoutText = text;
    }
    return m_layout;
}

// A new context starts as a fresh GDI device context would: default font, white background,
// black text, opaque mode.
void Win32Graphic::resetDeviceState() {
    // The remembered colours are deliberately not touched here, so a polygon drawn after a change
    // of context still uses the colours last set through the setters.
    m_contextBackground = zekColor(255, 255, 255);
    m_contextText = zekColor(0, 0, 0);
    m_transparent = 0;
    m_underline = 0;
    // Zero means not measured yet; getLineHeight fills it on the next request.
    m_lineHeight = 0;
    if (m_font) pango_font_description_free(m_font);
    // Uses m_dpiY, so attachDeviceContext and createImage assign the resolution before they call
    // this method.
    m_font = makeFont(zekString(defaultFontName), defaultFontSize, m_dpiY, false, false);
}

void Win32Graphic::attachDeviceContext(cairo_t* context, int dpiX, int dpiY) {
    // A null context is ignored and the present one stays in use.
    if (!context) return;
    if (m_ownsBitmap) releaseOffscreen();
    // No reference is taken, so the caller must keep the context alive for as long as it is
    // attached here.
    m_context = context;
    m_attached = 1;
    m_ownsBitmap = 0;
    // A resolution of zero or less falls back to 96 dpi.
    m_dpiX = dpiX > 0 ? dpiX : 96;
    m_dpiY = dpiY > 0 ? dpiY : 96;
    resetDeviceState();
}

cairo_t* Win32Graphic::getDeviceContext() const {
    return m_attached ? m_context : nullptr;
}

int Win32Graphic::createOffscreen(const Win32Graphic* other, int width, int height) {
    // A refusal here leaves the present context alone, whereas createImage drops it before its own
    // checks.
    if (!other || !other->hasContext()) return 0;
    int dpiX = other->m_dpiX;
    int dpiY = other->m_dpiY;
    // With the other context's resolution, fonts and pictures come out at the same pixel size in
    // the image as they would there.
    return createImage(width, height, dpiX, dpiY);
}

int Win32Graphic::createImage(int width, int height, int dpiX, int dpiY) {
    // The old context goes first, so after a failure below the object has no context at all and
    // drawing calls do nothing.
    releaseOffscreen();
    if (width <= 0 || height <= 0) return 0;
    // The pixels of a new image are zero, which is black in this format, although the background
    // colour is reset to white. The image needs a fill before text is drawn on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // On failure cairo returns an object in an error state rather than null, and that object still
    // has to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return 0;
    }
    cairo_t* cr = cairo_create(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return 0;
    }
    m_context = cr;
    // The context holds its own reference to the surface, and this member keeps the one from
    // creation. releaseOffscreen gives back both.
    m_offscreen = surface;
    m_offscreenWidth = width;
    m_offscreenHeight = height;
    m_dpiX = dpiX > 0 ? dpiX : 96;
    m_dpiY = dpiY > 0 ? dpiY : 96;
    m_attached = 1;
    m_ownsBitmap = 1;
    resetDeviceState();
    return 1;
}

void Win32Graphic::releaseOffscreen() {
    // Makes repeated calls harmless, for instance a release followed by the destructor.
    if (!hasContext()) return;
    if (m_ownsBitmap) {
        cairo_destroy(m_context);
        cairo_surface_destroy(m_offscreen);
        m_offscreen = nullptr;
        m_offscreenWidth = 0;
        m_offscreenHeight = 0;
    }
    // An attached context is merely forgotten here, not destroyed.
    m_context = nullptr;
    m_attached = 0;
    m_ownsBitmap = 0;
}

// Copies

int Win32Graphic::copyRect(const Win32Graphic* source, int x, int y, int width, int height, int sourceX,
                           int sourceY) {
    // Equal source and target sizes make the scale 1, so pixels are copied one to one.
    return copyFrom(source, x, y, width, height, sourceX, sourceY, width, height);
}

int Win32Graphic::copyFrom(const Win32Graphic* source, int x, int y, int width, int height, int sourceX,
                           int sourceY, int sourceWidth, int sourceHeight) {
    if (!hasContext() || !source || !source->hasContext()) return 0;
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return 0;
    cairo_surface_t* sourceSurface = cairo_get_target(source->m_context);
    // Drawing still pending on the source must reach its surface before it is read as a pattern.
    cairo_surface_flush(sourceSurface);
    double originX = sourceX;
    double originY = sourceY;
    // The pattern reads the surface in device pixels, so the source corner is converted with the
    // source context's own transformation.
    cairo_user_to_device(source->m_context, &originX, &originY);

    // Copying within one surface goes through a copy of the source area, so that overlapping
    // rectangles read the pixels as they were.
    cairo_surface_t* temporary = nullptr;
    if (sourceSurface == cairo_get_target(m_context)) {
        temporary = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sourceWidth, sourceHeight);
        cairo_t* tcr = cairo_create(temporary);
        cairo_set_operator(tcr, CAIRO_OPERATOR_SOURCE);
        // The negative offset moves the source area's corner to (0, 0) of the temporary image,
        // which is why the origin is set to zero afterwards.
        cairo_set_source_surface(tcr, sourceSurface, -originX, -originY);
        cairo_paint(tcr);
        cairo_destroy(tcr);
        sourceSurface = temporary;
        originX = 0;
        originY = 0;
    }

    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(sourceSurface);
    cairo_matrix_t matrix;
    // The matrix maps a target point to a source pixel, and the step added last is applied first:
    // subtract the target corner, scale, add the source corner. With x 10, width 20, source x 100
    // and source width 40, target 15 becomes 5, then 10, then 110.
    cairo_matrix_init_translate(&matrix, originX, originY);
    cairo_matrix_scale(&matrix, static_cast<double>(sourceWidth) / width,
                       static_cast<double>(sourceHeight) / height);
    cairo_matrix_translate(&matrix, -x, -y);
    cairo_pattern_set_matrix(pattern, &matrix);
    // Takes whole source pixels without blending, so enlarged copies keep hard edges.
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);

    cairo_save(m_context);
    cairo_set_antialias(m_context, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(m_context, x, y, width, height);
    cairo_clip(m_context);
    // Overwrites the target instead of blending with it. The clip limits the paint to the target
    // rectangle.
    cairo_set_operator(m_context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(m_context, pattern);
    cairo_paint(m_context);
    cairo_restore(m_context);
    cairo_pattern_destroy(pattern);
    if (temporary) cairo_surface_destroy(temporary);
    // A cairo context keeps its first error, so a 0 can also stem from an earlier failed operation
    // on it.
    return cairo_status(m_context) == CAIRO_STATUS_SUCCESS ? 1 : 0;
}

// Colours and modes

int Win32Graphic::setBackgroundColor(const zekColor& color) {
    if (!hasContext()) return 0;
    // Both copies are set together; resetDeviceState later resets only the context's copy. Without
    // a context neither changes.
    m_rememberedBackground = color;
    m_contextBackground = color;
    return 1;
}

int Win32Graphic::setTextColor(const zekColor& color) {
    if (!hasContext()) return 0;
    m_rememberedText = color;
    m_contextText = color;
    return 1;
}

int Win32Graphic::getBackgroundColor(zekColor& color) const {
    // On a 0 the caller's colour is left as it was.
    if (!hasContext()) return 0;
    color = m_contextBackground;
    return 1;
}

int Win32Graphic::getTextColor(zekColor& color) const {
    if (!hasContext()) return 0;
    color = m_contextText;
    return 1;
}

int Win32Graphic::setTransparent(int flag) {
    if (!hasContext()) return 0;
    m_transparent = flag ? 1 : 0;
    return 1;
}

// Measuring

int Win32Graphic::measure(const zekString& text, int& width, int& height, const PangoFontDescription* font) {
    // Both results are zeroed before the check, so a caller that ignores the return value still
    // reads defined numbers.
    width = 0;
    height = 0;
    if (!hasContext()) return 0;
    // The underline belongs to the font set with setFont. The pointer comparison leaves it out for
    // a temporary font such as the one for vertical text.
    PangoLayout* layout = lineLayout(oneLineUtf8(text), font, m_underline && font == m_font);
    PangoRectangle logical;
    // The logical rectangle is the space the line takes up in layout, spaces included, not just
    // the inked part of the glyphs.
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    width = logical.width;
    height = logical.height;
    return 1;
}

int Win32Graphic::getTextWidth(const zekString& text) {
    if (!hasContext() || text.length() == 0) return 0;
    int width = 0;
    int height = 0;
    if (!measure(text, width, height, m_font)) width = 0;
    m_lastMeasure = width;
    return width;
}

int Win32Graphic::getLineHeight(const zekString& /*sample*/) {
    // Gives callers a usable height even without a context.
    if (!hasContext()) return 22;
    // Every line of text drawn asks for it: measured once for each font set.
    if (m_lineHeight <= 0) {
        // The measured height gets one pixel more: 17 becomes 18. If measuring yields nothing, 22
        // is stored and kept until the font or the context changes.
        int width = 0;
        int height = 0;
        m_lineHeight = measure(zekString(u"AAA"), width, height, m_font) && height > 0 ? height + 1 : 22;
    }
    m_lastMeasure = m_lineHeight;
    return m_lineHeight;
}

// Fills and shapes

void Win32Graphic::fillBox(int left, int top, int right, int bottom, const zekColor& color) {
    // The right and bottom edges are exclusive, so 0 to 10 covers ten columns. An empty or
    // inverted box draws nothing.
    if (left >= right || top >= bottom) return;
    cairo_save(m_context);
    // Without antialiasing and with the source operator, covered pixels take exactly the given
    // colour, with no mixing at the edges.
    cairo_set_antialias(m_context, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(m_context, CAIRO_OPERATOR_SOURCE);
    setSource(m_context, color);
    cairo_rectangle(m_context, left, top, right - left, bottom - top);
    cairo_fill(m_context);
    cairo_restore(m_context);
}

int Win32Graphic::fillBackground(const zekRect& rect) {
    return fillRect(rect, m_contextBackground);
}

int Win32Graphic::fillRect(const zekRect& rect, const zekColor& color) {
    if (!hasContext()) return 0;
    // An empty or inverted rectangle answers 0, which lets the caller tell it from a fill that was
    // made.
    if (rect.width == 0 || rect.height == 0 || rect.x >= rect.right() || rect.y >= rect.bottom()) return 0;
    fillBox(rect.x, rect.y, rect.right(), rect.bottom(), color);
    return 1;
}

int Win32Graphic::setPixel(int x, int y, const zekColor& color) {
    if (!hasContext()) return 0;
    fillBox(x, y, x + 1, y + 1, color);
    return 1;
}

int Win32Graphic::getPixel(int x, int y, zekColor& color) const {
    if (!hasContext()) return 0;
    PixelView view;
    // Reading works on image targets only; on others, or outside the surface, the result is 0 and
    // the colour stays unchanged.
    if (!view.open(m_context)) return 0;
    std::uint32_t* pixel = view.at(x, y);
    if (!pixel) return 0;
    // A pixel holds red, green and blue from bit 16 downwards: 0x00336699 gives 51, 102, 153. The
    // top byte is ignored.
    color = zekColor((*pixel >> 16) & 0xFF, (*pixel >> 8) & 0xFF, *pixel & 0xFF);
    return 1;
}

// Lines are rasterised here rather than stroked, so that every target gets the same pixels:
// one pixel per step of the major axis, the end point left out.
void Win32Graphic::plotLine(int x1, int y1, int x2, int y2, const zekColor& color) {
    // Since the end point is left out, a line whose two ends coincide has no pixels.
    if (x1 == x2 && y1 == y2) return;
    cairo_save(m_context);
    cairo_set_antialias(m_context, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(m_context, CAIRO_OPERATOR_SOURCE);
    setSource(m_context, color);
    if (y1 == y2) {
        // Going left, the start is included and the end is not: from 10 to 4 the run covers 5 to
        // 10, so it begins at x2 + 1 and is six wide.
        int left = x1 < x2 ? x1 : x2 + 1;
        cairo_rectangle(m_context, left, y1, std::abs(x2 - x1), 1);
    } else if (x1 == x2) {
        int top = y1 < y2 ? y1 : y2 + 1;
        cairo_rectangle(m_context, x1, top, 1, std::abs(y2 - y1));
    } else {
        int dx = std::abs(x2 - x1);
        int dy = std::abs(y2 - y1);
        int stepX = x1 < x2 ? 1 : -1;
        int stepY = y1 < y2 ? 1 : -1;
        // The error term decides when the minor axis steps. From (0,0) to (3,1) it starts at 2,
        // and the pixels are (0,0), (1,0) and (2,1); the loop stops on reaching (3,1).
        int error = dx - dy;
        int x = x1;
        int y = y1;
        while (x != x2 || y != y2) {
            cairo_rectangle(m_context, x, y, 1, 1);
            // Computed once for both tests, because the first branch changes the error before the
            // second test runs.
            int twice = 2 * error;
            if (twice > -dy) {
                error -= dy;
                x += stepX;
            }
            if (twice < dx) {
                error += dx;
                y += stepY;
            }
        }
    }
    // The rectangles collected above form one path and are painted with a single fill.
    cairo_fill(m_context);
    cairo_restore(m_context);
}

int Win32Graphic::drawLine(int x1, int y1, int x2, int y2) {
    if (!hasContext()) return 0;
    // The context's text colour serves as the pen colour.
    plotLine(x1, y1, x2, y2, m_contextText);
    return 1;
}

int Win32Graphic::drawRect(const zekRect& rect) {
    if (!hasContext()) return 0;
    int right = rect.right();
    int bottom = rect.bottom();
    if (rect.width == 0 || rect.height == 0 || rect.x >= right || rect.y >= bottom) return 0;
    // The four lines run round in a circle: each leaves out its end point, which the next one
    // draws as its start, so no corner is missing. The right and bottom lines lie on right() and
    // bottom() themselves, one pixel past what fillRect covers.
    plotLine(rect.x, rect.y, right, rect.y, m_contextText);
    plotLine(right, rect.y, right, bottom, m_contextText);
    plotLine(right, bottom, rect.x, bottom, m_contextText);
    plotLine(rect.x, bottom, rect.x, rect.y, m_contextText);
    return 1;
}

int Win32Graphic::drawFocusRect(const zekRect& rect) {
    if (!hasContext()) return 0;
    int left = rect.x;
    int top = rect.y;
    int right = rect.right();
    int bottom = rect.bottom();
    if (left >= right || top >= bottom) return 0;
    // Every other pixel of the box's border, each exactly once, so a second call undoes it.
    std::vector<std::pair<int, int>> dots;
    auto dot = [&](int px, int py) {
        // The choice rests on the coordinates and not on the drawing order, so the same rectangle
        // picks the same pixels on the second call.
        if (((px + py) & 1) == 0) dots.emplace_back(px, py);
    };
    for (int px = left; px < right; ++px) {
        dot(px, top);
        // In a box one row high the top and bottom are the same row; adding its dots twice would
        // invert them back. The width check below does the same for a single column.
        if (bottom - 1 != top) dot(px, bottom - 1);
    }
    // The corner rows are skipped, as the horizontal loop has already covered them.
    for (int py = top + 1; py < bottom - 1; ++py) {
        dot(left, py);
        if (right - 1 != left) dot(right - 1, py);
    }
    PixelView view;
    if (view.open(m_context)) {
        for (const auto& [px, py] : dots) {
            // Flips the three colour bytes and leaves the top byte alone: 0x00336699 becomes
            // 0x00CC9966, and a second flip restores it. Dots outside the surface are skipped.
            if (std::uint32_t* pixel = view.at(px, py)) *pixel ^= 0x00FFFFFFu;
        }
        // The pixels were changed behind cairo's back, so it has to be told to drop what it may
        // have cached.
        cairo_surface_mark_dirty(cairo_get_target(m_context));
    } else {
        // Vector targets: white under the difference operator inverts just as well.
        cairo_save(m_context);
        cairo_set_antialias(m_context, CAIRO_ANTIALIAS_NONE);
        cairo_set_operator(m_context, CAIRO_OPERATOR_DIFFERENCE);
        cairo_set_source_rgb(m_context, 1, 1, 1);
        for (const auto& [px, py] : dots) cairo_rectangle(m_context, px, py, 1, 1);
        cairo_fill(m_context);
        cairo_restore(m_context);
    }
    return 0;
}

int Win32Graphic::fillPolygon(const zekPoint* points, int count) {
    if (!hasContext() || !points || count < 2) return 0;
    cairo_save(m_context);
    cairo_set_antialias(m_context, CAIRO_ANTIALIAS_NONE);
    // With the winding rule, the centre of a star drawn in one stroke is filled as well.
    cairo_set_fill_rule(m_context, CAIRO_FILL_RULE_WINDING);
    // Polygons use the remembered colours, inside and outline alike, not those reset with the
    // context.
    setSource(m_context, m_rememberedBackground);
    // Vertices at pixel centres: the interior is what the outline encloses.
    cairo_move_to(m_context, points[0].x + 0.5, points[0].y + 0.5);
    for (int i = 1; i < count; ++i) cairo_line_to(m_context, points[i].x + 0.5, points[i].y + 0.5);
    cairo_close_path(m_context);
    cairo_fill(m_context);
    cairo_restore(m_context);
    // The modulo joins the last point back to the first. Each edge leaves out its end, which the
    // next edge draws as its start.
    for (int i = 0; i < count; ++i) {
        const zekPoint& from = points[i];
        const zekPoint& to = points[(i + 1) % count];
        plotLine(from.x, from.y, to.x, to.y, m_rememberedText);
    }
    return 1;
}

int Win32Graphic::fillGradient(const zekRect& rect, const zekColor& from, const zekColor& to) {
    if (!hasContext()) return 0;
    int x = rect.x;
    int y = rect.y;
    int h = rect.height;
    int right = rect.right();
    int bottom = rect.bottom();
    int r1 = from.red, g1 = from.green, b1 = from.blue;
    int r2 = to.red, g2 = to.green, b2 = to.blue;
    if (sameColor(from, to)) {
        // Equal colours run to a darker bottom.
        int m = std::min(r1, h);
        // The drop is the smaller of the red value and the height, less one, and is the same for
        // the three channels. Red 200 over a height of 50 ends at 151. A drop of zero means a
        // plain fill.
        r2 = r1 - m + 1;
        g2 = g1 - m + 1;
        b2 = b1 - m + 1;
        if (r2 == r1 && g2 == g1 && b2 == b1) {
            fillRect(rect, zekColor(r1, g1, b1));
            return 1;
        }
    }
    int dr = r2 - r1;
    int dg = g2 - g1;
    int db = b2 - b1;
    // The largest channel difference sets the number of steps, so that channel changes by one per
    // band. From black to red 50 over 100 rows there are 50 steps of two rows.
    int n = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
    if (n == 0) n = 1;
    float s = static_cast<float>(h) / static_cast<float>(n);
    float sr = static_cast<float>(dr) / static_cast<float>(n);
    float sg = static_cast<float>(dg) / static_cast<float>(n);
    float sb = static_cast<float>(db) / static_cast<float>(n);
    // Runs past the last step so that a row left over by float rounding is still painted; the
    // limit at bottom cuts off the excess.
    for (int i = 0; i <= n + 1; ++i) {
        float fi = static_cast<float>(i);
        int top = y + static_cast<int>(s * fi);
        int bandBottom = std::min(y + static_cast<int>(s * static_cast<float>(i + 1)), bottom);
        // With more steps than rows many bands have no height: 255 steps over 10 rows are about
        // 0.04 rows each, and only those that reach a new row are painted.
        if (top >= bandBottom) continue;
        zekColor band(static_cast<int>(static_cast<float>(r1) + sr * fi),
                      static_cast<int>(static_cast<float>(g1) + sg * fi),
                      static_cast<int>(static_cast<float>(b1) + sb * fi));
        if (x < right) fillBox(x, top, right, bandBottom, band);
    }
    return 1;
}

// Text

int Win32Graphic::setFont(const zekFont& font) {
    if (!hasContext()) return 0;
    // The size is turned into pixels at the present resolution, so a font set before a change of
    // context does not carry over; the reset puts the default font in its place.
    PangoFontDescription* desc = makeFont(font.name, font.size, m_dpiY, font.bold != 0, font.italic != 0);
    if (m_font) pango_font_description_free(m_font);
    m_font = desc;
    // Kept apart from the description because an underline is a layout attribute in Pango, not
    // part of the font.
    m_underline = font.underline ? 1 : 0;
    m_lineHeight = 0;
    return 1;
}

void Win32Graphic::renderLine(const zekString& text, int left, int top, int right, int bottom, int flags) {
    // The caller has checked the context; an empty box or text is simply not drawn.
    if (left >= right || top >= bottom || text.length() == 0) return;
    PangoLayout* layout = lineLayout(oneLineUtf8(text), m_font, m_underline != 0);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    int boxWidth = right - left;
    int boxHeight = bottom - top;
    int px = left;
    // A line wider than its box gets a negative offset: 120 pixels in a box of 100 start 10 to the
    // left, and the clip cuts both ends equally.
    if (flags & kAlignCentre)
        px = left + (boxWidth - logical.width) / 2;
    else if (flags & kAlignRight)
        px = right - logical.width;
    int py = top;
    if (flags & kVerticalCentre) py = top + (boxHeight - logical.height) / 2;

    cairo_save(m_context);
    cairo_rectangle(m_context, left, top, boxWidth, boxHeight);
    cairo_clip(m_context);
    // In opaque mode only the text's own box is filled, not the whole clip area.
    if (!m_transparent) {
        cairo_save(m_context);
        cairo_set_antialias(m_context, CAIRO_ANTIALIAS_NONE);
        setSource(m_context, m_contextBackground);
        cairo_rectangle(m_context, px, py, logical.width, logical.height);
        cairo_fill(m_context);
        cairo_restore(m_context);
    }
    setSource(m_context, m_contextText);
    // Subtracting the logical origin puts the corner of the logical box, rather than the layout's
    // origin, at the computed position.
    cairo_move_to(m_context, px - logical.x, py - logical.y);
    pango_cairo_show_layout(m_context, layout);
    cairo_restore(m_context);
}

int Win32Graphic::drawText(const zekString& text, const zekRect& rect, int align, int singleLine,
                           int verticalCentre) {
    if (!hasContext()) return 0;
    if (!singleLine) {
        drawMultilineText(text, rect, align);
        return 1;
    }
    if (rect.width == 0 || rect.height == 0) return 1;
    // Unless changed below, the box starts at the top of the rectangle and is one line high plus a
    // pixel, whatever the rectangle's height.
    int lineHeight = getLineHeight();
    int left = rect.x;
    int right = rect.right();
    int top = rect.y;
    int bottom = rect.y + lineHeight + 1;
    int flags = kSingleLine;
    // Alignment 3 sits at the bottom: with a bottom of 100 and a line height of 18 the box runs
    // from 81 to 100. In a rectangle too low for that it starts at the top edge instead.
    if (align == 3) {
        top = std::max(rect.bottom() - lineHeight - 1, rect.y);
        bottom = top + lineHeight + 1;
    } else if (align != 1 && verticalCentre) {
        bottom = rect.bottom();
        flags |= kVerticalCentre;
    }
    // Alignments 1, 3 and 4 centre the line, 2 sets it to the right, and other values leave it at
    // the left.
    if (align == 1 || align == 3 || align == 4)
        flags |= kAlignCentre;
    else if (align == 2)
        flags |= kAlignRight;
    // The caller's mode is put back after the line, so the forced transparency does not leak into
    // later drawing.
    int wasTransparent = m_transparent;
    m_transparent = 1;
    renderLine(text, left, top, right, bottom, flags);
    m_transparent = wasTransparent;
    return 1;
}

void Win32Graphic::wrapWords(const zekString& paragraph, std::vector<zekString>& lines, const zekRect& rect) {
    std::vector<zekString> words;
    paragraph.split(zekString(u" "), words);
    zekString line;
    for (const zekString& word : words) {
        // Empty pieces are skipped, so a run of spaces counts as one.
        if (word.length() == 0) continue;
        if (line.length() == 0) {
            line = word;
            continue;
        }
        zekString candidate = line + u" " + word;
        // Lines are filled greedily, measured in the current font; the word that no longer fits
        // starts the next line. A word wider than the rectangle is not broken: it gets a line to
        // itself and is clipped when drawn.
        if (getTextWidth(candidate) > rect.width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (line.length() > 0) lines.push_back(line);
}

void Win32Graphic::splitParagraphs(const zekString& text, std::vector<zekString>& lines,
                                   const zekRect& rect) {
    // Cleared here because wrapWords only appends, one paragraph after another.
    lines.clear();
    std::vector<zekString> paragraphs;
    text.split(zekString(u"\r\n"), paragraphs);
    for (const zekString& paragraph : paragraphs) {
        // A blank paragraph adds no line, so empty lines in the text take up no height. A lone CR
        // or LF does not split and is drawn as a space.
        if (paragraph.length() > 0) wrapWords(paragraph, lines, rect);
    }
}

int Win32Graphic::drawMultilineText(const zekString& text, const zekRect& rect, int placement) {
    if (!hasContext() || rect.width == 0 || rect.height == 0) return 0;
    int wasTransparent = m_transparent;
    m_transparent = 1;
    std::vector<zekString> lines;
    // The lines are broken with the font that is set now, the same one that draws them below.
    splitParagraphs(text, lines, rect);
    int drawn = 0;
    if (!lines.empty()) {
        // The lower bound of 1 keeps the division below from dividing by zero.
        int lineHeight = std::max(1, getLineHeight());
        // Only whole lines are drawn: a height of 50 with lines of 18 takes two, and the rest of
        // the text is dropped.
        int count = std::min(static_cast<int>(lines.size()), rect.height / lineHeight);
        int y0;
        // Placement 1 starts at the top, 3 ends at the bottom and others are centred: two lines of
        // 18 in a height of 50 begin 7 pixels down.
        if (placement == 1)
            y0 = rect.y;
        else if (placement == 3)
            y0 = rect.bottom() - count * lineHeight + 1;
        else
            y0 = rect.y + (rect.height - count * lineHeight) / 2;
        y0 = std::max(y0, rect.y);
        for (int i = 0; i < count; ++i) {
            zekRect lineRect(rect.x, y0 + i * lineHeight, rect.width, lineHeight);
            // drawText would read 1 and 3 as top and bottom placement, so these go straight to
            // renderLine, centred in their own line box. The other values go through drawText in
            // single-line mode, which keeps it from calling back into this method.
            if (placement == 1 || placement == 3)
                renderLine(lines[i], lineRect.x, lineRect.y, lineRect.right(), lineRect.bottom(),
                           kSingleLine | kVerticalCentre | kAlignCentre);
            else
                drawText(lines[i], lineRect, placement, 1, 1);
        }
        drawn = count > 0 ? 1 : 0;
    }
    m_transparent = wasTransparent;
    return drawn;
}

int Win32Graphic::drawVerticalText(const zekString& text, const zekRect& rect, int placement) {
    if (!hasContext() || rect.width == 0 || rect.height == 0 || rect.x >= rect.right() ||
        rect.y >= rect.bottom())
        return 0;
    // Vertical text uses the default font whatever setFont has chosen, and this temporary
    // description is freed at the end.
    PangoFontDescription* font = makeFont(zekString(defaultFontName), defaultFontSize, m_dpiY, false, false);
    int tw = 0;
    int th = 0;
    // The text will be turned, so its width tw runs along the rectangle's height and its height th
    // across the width.
    measure(text, tw, th, font);
    int left = rect.x;
    int top = rect.y;
    int right = rect.right();
    int bottom = rect.bottom();
    if (th < rect.width) left += (rect.width - th) / 2;
    // The bottom edge is where the text begins. Placement 4 centres it: 60 pixels of text in a
    // height of 200 start at 130 and end at 70. Placement 1 keeps the text near the top, ending 20
    // pixels below it, and other placements start at the rectangle's bottom.
    if (placement == 1 && tw < rect.height)
        bottom = rect.y + tw + 20;
    else if (placement == 4 && tw < rect.height)
        bottom = rect.y + tw + (rect.height - tw) / 2;

    if (left < right && top < bottom && text.length() > 0) {
        cairo_save(m_context);
        cairo_rectangle(m_context, left, top, right - left, bottom - top);
        cairo_clip(m_context);
        // The line starts at the bottom of the box and runs upward; the tops of the glyphs
        // face the box's left edge.
        cairo_translate(m_context, left, bottom);
        // After this quarter turn the x axis points up and the y axis to the right, so the line
        // can be drawn at the origin like a level one.
        cairo_rotate(m_context, -M_PI / 2);
        PangoLayout* layout = makeLayout(m_context, oneLineUtf8(text), font, false);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        setSource(m_context, m_contextText);
        cairo_move_to(m_context, -logical.x, -logical.y);
        pango_cairo_show_layout(m_context, layout);
        g_object_unref(layout);
        cairo_restore(m_context);
    }
    pango_font_description_free(font);
    return 1;
}

// Frame controls

namespace {

struct ControlBox {
    int x = 0;
    int y = 0;
    int side = 0;
    zekColor frame;
    zekColor inside;
    zekColor mark;
};

// The largest square centred in the box (left, top, right, bottom), and the control's colours.
ControlBox controlSquare(const zekRect& rect, int enabled) {
    // A rectangle of 20 by 13 gives a side of 13, moved 3 pixels in from the left; the odd pixel
    // stays on the right.
    int boxWidth = rect.right() - rect.x;
    int boxHeight = rect.bottom() - rect.y;
    ControlBox box;
    box.side = std::min(boxWidth, boxHeight);
    box.x = rect.x + (boxWidth - box.side) / 2;
    box.y = rect.y + (boxHeight - box.side) / 2;
    box.frame = enabled ? zekColor(51, 51, 51) : zekColor(160, 160, 160);
    box.inside = enabled ? zekColor(255, 255, 255) : zekColor(230, 230, 230);
    box.mark = enabled ? zekColor(0, 0, 0) : zekColor(160, 160, 160);
    return box;
}

} // namespace

void Win32Graphic::drawCheckControl(const zekRect& rect, int checked, int enabled) {
    if (!hasContext() || rect.height <= 0) return;
    zekColor background = m_contextBackground;
    zekColor text = m_contextText;
    const ControlBox box = controlSquare(rect, enabled);
    // Below three pixels a frame would leave no inside, so nothing is drawn.
    if (box.side >= 3) {
        // The last column and row inside the square, so the frame lies within the filled area,
        // unlike that of drawRect.
        int r = box.x + box.side - 1;
        int b = box.y + box.side - 1;
        fillBox(box.x, box.y, r + 1, b + 1, box.inside);
        plotLine(box.x, box.y, r, box.y, box.frame);
        plotLine(r, box.y, r, b, box.frame);
        plotLine(r, b, box.x, b, box.frame);
        plotLine(box.x, b, box.x, box.y, box.frame);
        if (checked && box.side >= 7) {
            // A tick two pixels thick: down to the lower third, then up to the top right.
            int inner = box.side - 4;
            // With a side of 13 at (0,0), inner is 9 and the tick goes from (2,6) down to (5,9)
            // and up to (10,4). Both strokes run at 45 degrees, since the vertical distances are
            // taken from the horizontal ones.
            int x0 = box.x + 2;
            int y0 = box.y + 2;
            int midX = x0 + inner / 3;
            int lowY = y0 + inner - 2;
            int startY = lowY - (midX - x0);
            int endX = x0 + inner - 1;
            int endY = lowY - (endX - midX);
            for (int t = 0; t < 2; ++t) {
                plotLine(x0, startY + t, midX, lowY + t, box.mark);
                // The target lies one step further along the diagonal because plotLine leaves out
                // the end point.
                plotLine(midX, lowY + t, endX + 1, endY + t - 1, box.mark);
            }
        }
    }
    // The setters also write the remembered colours, so after this call those equal the context's
    // colours, which a later fillPolygon will use.
    setBackgroundColor(background);
    setTextColor(text);
}

void Win32Graphic::drawRadioControl(const zekRect& rect, int checked, int enabled) {
    if (!hasContext() || rect.height <= 0) return;
    zekColor background = m_contextBackground;
    zekColor text = m_contextText;
    const ControlBox box = controlSquare(rect, enabled);
    if (box.side >= 3) {
        double cx = box.x + box.side / 2.0;
        double cy = box.y + box.side / 2.0;
        double radius = box.side / 2.0;
        cairo_save(m_context);
        cairo_set_antialias(m_context, CAIRO_ANTIALIAS_NONE);
        setSource(m_context, box.frame);
        cairo_arc(m_context, cx, cy, radius, 0, 2 * M_PI);
        // The whole disc is painted in the frame colour first; the inner disc, one pixel smaller
        // in radius, then leaves a ring.
        cairo_fill(m_context);
        setSource(m_context, box.inside);
        cairo_arc(m_context, cx, cy, radius - 1, 0, 2 * M_PI);
        cairo_fill(m_context);
        if (checked && box.side >= 7) {
            setSource(m_context, box.mark);
            // The dot grows with the control but keeps a radius of at least 1.5: a side of 13
            // gives 2.6, while a side of 7 would give 1.4 and is raised.
            cairo_arc(m_context, cx, cy, std::max(1.5, radius / 2.5), 0, 2 * M_PI);
            cairo_fill(m_context);
        }
        cairo_restore(m_context);
    }
    setBackgroundColor(background);
    setTextColor(text);
}

// Pictures

void placeImage(int align, const zekRect& bounds, int pw, int ph, int keepAspect, zekRect& outRect) {
    int left = bounds.x;
    int top = bounds.y;
    int right = bounds.right();
    int bottom = bounds.bottom();
    int w = right - left;
    int h = bottom - top;
    int x = left;
    int y = top;
    int drawnWidth = pw;
    int drawnHeight = ph;
    // Without keepAspect the picture keeps its natural size, and a side that is too long is cut
    // down to the box on its own, which changes the proportions: 200 by 50 in a box of 100 by 100
    // is drawn 100 by 50, 25 pixels down.
    if (!keepAspect) {
        if (align == 2) {
            if (pw < w) x = right - pw + 1;
        } else if (align != 0) {
            if (pw < w) x = left + (w - pw) / 2;
        }
        if (ph < h) y = top + (h - ph) / 2;
        if (pw > w) {
            x = left;
            drawnWidth = w;
        }
        if (ph > h) {
            y = top;
            drawnHeight = h;
        }
    } else {
        // Fitted whole into the box with its proportions, centred along the shorter side.
        auto scaled = [](int a, int b, int c) { return static_cast<int>(static_cast<long long>(a) * b / c); };
        // The longer side is fitted first and the other follows; if that overflows, the fit is
        // redone from the other side. A picture of 400 by 200 in a box of 100 by 40 first gives
        // 100 by 50, then 80 by 40, moved in by 10.
        if (pw > ph) {
            drawnWidth = w;
            drawnHeight = scaled(w, ph, pw);
            if (drawnHeight > h) {
                drawnHeight = h;
                drawnWidth = scaled(h, pw, ph);
            }
        } else {
            drawnHeight = h;
            drawnWidth = ph > 0 ? scaled(h, pw, ph) : 0;
            if (drawnWidth > w) {
                drawnWidth = w;
                drawnHeight = pw > 0 ? scaled(w, ph, pw) : 0;
            }
        }
        if (drawnWidth < w) x = left + (w - drawnWidth) / 2;
        if (drawnHeight < h) y = top + (h - drawnHeight) / 2;
    }
    outRect.set(x, y, drawnWidth, drawnHeight);
}

int Win32Graphic::drawImageData(const unsigned char* data, std::size_t size, const zekRect& rect,
                                int keepAspect, zekRect& outRect, int align) {
    // Set first, so that after a failure the caller gets the whole rectangle back.
    outRect = rect;
    if (!hasContext() || !data || size == 0) return 0;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GError* error = nullptr;
    bool loaded = gdk_pixbuf_loader_write(loader, data, size, &error);
    // GLib expects the error pointer to be null on entry, so it is cleared before the close call
    // uses it again.
    if (error) {
        g_error_free(error);
        error = nullptr;
    }
    // Close always, so the loader is finished even after a failed write.
    loaded = gdk_pixbuf_loader_close(loader, &error) && loaded;
    if (error) g_error_free(error);
    GdkPixbuf* pixbuf = loaded ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    // The pixbuf belongs to the loader, so it needs a reference of its own before the loader is
    // released.
    if (pixbuf) g_object_ref(pixbuf);
    g_object_unref(loader);
    if (!pixbuf) return 0;

    int pixelWidth = gdk_pixbuf_get_width(pixbuf);
    int pixelHeight = gdk_pixbuf_get_height(pixbuf);
    // The picture's natural size is taken at screen resolution and converted to the device's.
    int pw = static_cast<int>(std::lround(pixelWidth * static_cast<double>(m_dpiX) / 96.0));
    int ph = static_cast<int>(std::lround(pixelHeight * static_cast<double>(m_dpiY) / 96.0));
    // A very small picture can round to nothing at a low resolution; it is refused like one
    // without pixels.
    if (pw <= 0 || ph <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
        g_object_unref(pixbuf);
        return 0;
    }
    zekRect placed;
    placeImage(align, rect, pw, ph, keepAspect, placed);
    if (placed.width > 0 && placed.height > 0) {
        cairo_save(m_context);
        cairo_rectangle(m_context, placed.x, placed.y, placed.width, placed.height);
        cairo_clip(m_context);
        cairo_translate(m_context, placed.x, placed.y);
        // From here on one unit is one picture pixel, so the picture is painted at its own size
        // from (0, 0).
        cairo_scale(m_context, static_cast<double>(placed.width) / pixelWidth,
                    static_cast<double>(placed.height) / pixelHeight);
        gdk_cairo_set_source_pixbuf(m_context, pixbuf, 0, 0);
        cairo_pattern_t* pattern = cairo_get_source(m_context);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        // Repeating the edge pixels keeps the border from fading when the picture is scaled; the
        // clip above keeps the repeats inside the placed rectangle.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_paint(m_context);
        cairo_restore(m_context);
    }
    g_object_unref(pixbuf);
    outRect = placed;
    return 1;
}

int Win32Graphic::drawImageFile(const zekString& path, const zekRect& rect, int keepAspect, zekRect& outRect,
                                int align) {
    outRect = rect;
    if (!hasContext()) return 0;
    // Read whole, in one go, then decode from memory.
    int fd = ::open(path.toUtf8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat info {};
    // Only a regular file with content passes, since its size decides how much is read;
    // directories, pipes and empty files answer 0.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return 0;
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A read may deliver fewer bytes than asked for, so the loop continues behind what has
        // already arrived.
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // A read error or a file that became shorter meanwhile leaves the buffer incomplete, and it is
    // not decoded.
    if (done != bytes.size()) return 0;
    return drawImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), rect, keepAspect,
                         outRect, align);
}

int Win32Graphic::saveToPng(const zekString& path) const {
    if (!hasContext()) return 0;
    cairo_surface_t* target = cairo_get_target(m_context);
    // Completes pending drawing before the surface is written out whole.
    cairo_surface_flush(target);
    return cairo_surface_write_to_png(target, path.toUtf8().c_str()) == CAIRO_STATUS_SUCCESS ? 1 : 0;
}

void listFontFamilyNames(std::vector<zekString>& names) {
    // The default font map belongs to Pango and is not released here.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (!map) return;
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    for (int i = 0; i < count; ++i) {
        const char* name = pango_font_family_get_name(families[i]);
        // Names are added behind whatever the list already holds, in the order Pango reports them.
        if (name) names.push_back(zekString::utf8ToWide(name));
    }
    // Only the array is the caller's to free; the families in it belong to the font map.
    g_free(families);
}
