/*
 * Forwards drawing calls to the platform peer and adds colour restoration, a remembered font, null
 * checks and word wrapping. Fills, shapes and images open a ColorSaver before they reach the peer,
 * so colours changed on the way are put back on return. The named fills only pick colours and go
 * through fillRect or fillGradient, which do the saving. The theme functions at the end supply
 * those colours.
 */
#include "ui/windowing/zekDrawable.h"

#include "foundation/themes.h"

// Takes copies of both colours through the getters, so it must be constructed before the operation
// changes either one. It holds a reference, so the drawable has to outlive it.
zekDrawable::ColorSaver::ColorSaver(zekDrawable& drawable)
    : m_drawable(drawable), m_background(drawable.getBackgroundColor()), m_text(drawable.getTextColor()) {}

// Runs at scope exit, early returns included. Nested savers unwind from the inside out, so the
// outermost one has the last word and its colours are those left standing.
zekDrawable::ColorSaver::~ColorSaver() {
    m_drawable.setBackgroundColor(m_background);
    m_drawable.setTextColor(m_text);
}

zekDrawable::zekDrawable() = default;

zekDrawable::~zekDrawable() {
    // Called whether or not an off-screen image was ever created, so the peer's release must cope
    // with having nothing to release.
    m_peer.releaseOffscreen();
}

// Surfaces

int zekDrawable::createOffscreen(zekDrawable* compatibleWith, int width, int height) {
    if (!compatibleWith) return 0;
    return m_peer.createOffscreen(&compatibleWith->m_peer, width, height);
}

void zekDrawable::releaseOffscreen() {
    m_peer.releaseOffscreen();
}

int zekDrawable::copyRect(zekDrawable* source, int x, int y, int width, int height, int sourceX,
                          int sourceY) {
    // The test has to come before the address of the source's m_peer is taken: for a null source
    // that address would be undefined and need not look null to the peer. The 0 returned leaves
    // the destination untouched.
    if (!source) return 0;
    return m_peer.copyRect(&source->m_peer, x, y, width, height, sourceX, sourceY);
}

int zekDrawable::copyFrom(zekDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY,
                          int sourceWidth, int sourceHeight) {
    if (!source) return 0;
    return m_peer.copyFrom(&source->m_peer, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

// Colours and modes

void zekDrawable::setBackgroundColor(const zekColor& color) {
    m_peer.setBackgroundColor(color);
}

void zekDrawable::setTextColor(const zekColor& color) {
    m_peer.setTextColor(color);
}

zekColor zekDrawable::getBackgroundColor() {
    // The peer fills the member through a reference, and the caller gets a copy. Later colour
    // changes do not alter a value already returned, which is what lets ColorSaver keep it.
    m_peer.getBackgroundColor(m_backgroundCache);
    return m_backgroundCache;
}

zekColor zekDrawable::getTextColor() {
    m_peer.getTextColor(m_textCache);
    return m_textCache;
}

void zekDrawable::setTransparent(int flag) {
    m_peer.setTransparent(flag);
}

// Fonts and text

void zekDrawable::setFont(const zekString& name, int size, int bold, int italic, int underline) {
    zekFont font(name, size, bold, italic, underline);
    // Remembered only when the peer accepts it; after a refusal getFont still reports the previous
    // font.
    if (m_peer.setFont(font)) m_font = font;
}

int zekDrawable::getTextWidth(const zekString& text) {
    if (text.length() == 0) return 0;
    return m_peer.getTextWidth(text);
}

int zekDrawable::getLineHeight(const zekString& sample) {
    return m_peer.getLineHeight(sample);
}

int zekDrawable::drawText(const zekString& text, const zekRect& rect, int align, int singleLine,
                          int verticalCentre) {
    return m_peer.drawText(text, rect, align, singleLine, verticalCentre);
}

void zekDrawable::drawMultilineText(const zekString& text, const zekRect& rect, int placement) {
    m_peer.drawMultilineText(text, rect, placement);
}

int zekDrawable::drawVerticalText(const zekString& text, const zekRect& rect, int placement) {
    return m_peer.drawVerticalText(text, rect, placement);
}

// Builds the lines from the last word back to the first. With one unit per character and maxWidth
// 10, "aa bbb cccc ddd" starts as "ddd" and grows to "cccc ddd" (8). Adding "bbb" would make 12,
// so it opens a new first line, which then becomes "aa bbb" (6). The text must not be an element
// of lines, because clear runs before the split. Text without words leaves lines empty.
void zekDrawable::wrapTextFromEnd(const zekString& text, std::vector<zekString>& lines, int maxWidth) {
    lines.clear();
    std::vector<zekString> words;
    text.split(zekString(u" "), words);
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        // Empty pieces are dropped, so runs of spaces do not survive the wrapping.
        if (word->length() == 0) continue;
        // The last word is placed without being measured; a word wider than maxWidth stays whole
        // on a line of its own, as nothing here breaks words.
        if (lines.empty()) {
            lines.push_back(*word);
            continue;
        }
        zekString candidate = *word + u" " + lines.front();
        // The joined text is measured with its space, in the current font, so setFont has to come
        // first. A line exactly maxWidth wide is kept.
        if (getTextWidth(candidate) > maxWidth)
            lines.insert(lines.begin(), *word);
        else
            lines.front() = candidate;
    }
}

// Fills

void zekDrawable::fillBackground(const zekRect& rect) {
    ColorSaver saver(*this);
    m_peer.fillBackground(rect);
}

void zekDrawable::fillRect(const zekRect& rect, const zekColor& color) {
    ColorSaver saver(*this);
    m_peer.fillRect(rect, color);
}

void zekDrawable::fillGradient(const zekRect& rect, const zekColor& from, const zekColor& to) {
    ColorSaver saver(*this);
    m_peer.fillGradient(rect, from, to);
}

void zekDrawable::fillFace(const zekRect& rect) {
    fillRect(rect, themeFaceColor());
}

void zekDrawable::fillHighlight(const zekRect& rect) {
    fillRect(rect, themeHighlightColor());
}

void zekDrawable::fillLightFace(const zekRect& rect) {
    fillRect(rect, themeLightFaceColor());
}

void zekDrawable::fillCaption(const zekRect& rect) {
    fillRect(rect, themeCaptionColor());
}

void zekDrawable::fillFieldBackground(const zekRect& rect, int enabled) {
    fillRect(rect, themeFieldBackgroundColor(enabled != 0));
}

void zekDrawable::fillRequiredFieldHighlight(const zekRect& rect) {
    fillRect(rect, requiredFieldColor());
}

void zekDrawable::fillThumbGradient(const zekRect& rect) {
    fillGradient(rect, zekColor(255, 255, 237), zekColor(206, 203, 188));
}

void zekDrawable::fillRedGradient(const zekRect& rect) {
    fillGradient(rect, zekColor(199, 31, 34), zekColor(235, 55, 91));
}

void zekDrawable::fillBlueGradient(const zekRect& rect) {
    fillGradient(rect, zekColor(122, 153, 217), zekColor(22, 53, 117));
}

// Shapes

void zekDrawable::setPixel(int x, int y, const zekColor& color) {
    ColorSaver saver(*this);
    m_peer.setPixel(x, y, color);
}

void zekDrawable::drawLine(int x1, int y1, int x2, int y2) {
    ColorSaver saver(*this);
    m_peer.drawLine(x1, y1, x2, y2);
}

void zekDrawable::drawLineColored(int x1, int y1, int x2, int y2, const zekColor& color) {
    ColorSaver saver(*this);
    // The peer's drawLine takes no colour argument, so the colour travels as the text colour.
    // Setting it before the saver exists would make the saver restore the new colour instead of
    // the caller's.
    m_peer.setTextColor(color);
    m_peer.drawLine(x1, y1, x2, y2);
}

void zekDrawable::drawRect(const zekRect& rect) {
    ColorSaver saver(*this);
    m_peer.drawRect(rect);
}

void zekDrawable::drawRectColored(const zekRect& rect, const zekColor& color) {
    ColorSaver saver(*this);
    m_peer.setTextColor(color);
    m_peer.drawRect(rect);
}

void zekDrawable::drawGrayBorder(const zekRect& rect) {
    drawRectColored(rect, zekColor(128, 128, 128));
}

void zekDrawable::fillPolygon(const zekPoint* points, int count) {
    ColorSaver saver(*this);
    m_peer.fillPolygon(points, count);
}

// Images

int zekDrawable::drawImageFile(const zekString& path, const zekRect& rect, int keepAspect, zekRect& outRect,
                               int align) {
    ColorSaver saver(*this);
    // The result is computed before the saver's destructor runs, so restoring the colours cannot
    // change what is returned.
    return m_peer.drawImageFile(path, rect, keepAspect, outRect, align);
}

int zekDrawable::drawImageData(const unsigned char* data, std::size_t size, const zekRect& rect,
                               int keepAspect, zekRect& outRect, int align) {
    ColorSaver saver(*this);
    return m_peer.drawImageData(data, size, rect, keepAspect, outRect, align);
}

int zekDrawable::isFlatTheme() const {
    // The leading :: selects the free function; without it the name would find this member and
    // recurse without end.
    return ::isFlatTheme() ? 1 : 0;
}

// Theme shortcuts

zekColor themeFaceColor() {
    // Nothing is stored on this side: the palette is asked again on each call, so callers should
    // fetch the colour when they paint.
    return paletteFaceColor();
}
zekColor themeTextColor() {
    return paletteTextColor();
}
zekColor themeHighlightColor() {
    return paletteHighlightColor();
}
zekColor themeHighlightTextColor() {
    return paletteHighlightTextColor();
}
zekColor themeLightFaceColor() {
    return paletteLightFaceColor();
}
zekColor themeGrayColor() {
    return paletteGrayColor();
}
zekColor themeCaptionColor() {
    return paletteCaptionColor();
}
zekColor themeCaptionTextColor() {
    return paletteCaptionTextColor();
}
zekColor themeHeaderFaceColor() {
    return paletteHeaderColor();
}
zekColor themeHeaderTextColor() {
    // Taken from the edit text colour, not from a header entry of the palette, so a change to edit
    // text also changes header text.
    return themeEditTextColor();
}
zekColor themeAltFaceColor() {
    return paletteAltFaceColor();
}
zekColor themeButtonTextColor() {
    return paletteButtonTextColor();
}
zekColor themePanelColor() {
    return palettePanelColor();
}
zekColor themePanelTextColor() {
    return palettePanelTextColor();
}
zekColor themeFieldBackgroundColor(bool enabled) {
    return paletteFieldBackgroundColor(enabled);
}
zekColor themeEnabledTextColor(bool enabled) {
    return paletteEnabledTextColor(enabled);
}
zekColor requiredFieldColor() {
    // A constant, unlike the palette look-ups above, so it stays the same whatever the theme.
    return zekColor(255, 255, 192);
}
