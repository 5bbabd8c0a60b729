/*
 * Moves, sizes, centres and hit-tests rectangles kept as a corner plus a size. Both edges come
 * from one helper, and contains depends on them being inclusive.
 */
#include "foundation/zekRect.h"

#include <algorithm>

namespace {

// 64-bit sums so that huge sizes never overflow into a wrong edge.
std::int32_t inclusiveEdge(std::int32_t start, std::int32_t size) {
    // Start 10 and size 5 give 14, the last unit covered.
    const std::int64_t edge = std::int64_t(start) + size - 1;
    if (edge < 0) return start;
    return std::int32_t(std::min<std::int64_t>(edge, INT32_MAX));
}

} // namespace

zekRect::zekRect(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h)
    : x(px), y(py), width(w), height(h) {}

zekRect& zekRect::assign(const zekRect& other) {
    *this = other;
    return *this;
}

void zekRect::set(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h) {
    x = px;
    y = py;
    width = w;
    height = h;
}

void zekRect::setPosition(std::int32_t px, std::int32_t py) {
    x = px;
    y = py;
}

void zekRect::getSize(std::int32_t& w, std::int32_t& h) const {
    w = width;
    h = height;
}

void zekRect::setSize(std::int32_t w, std::int32_t h) {
    width = w;
    height = h;
}

std::int32_t zekRect::right() const {
    return inclusiveEdge(x, width);
}

std::int32_t zekRect::bottom() const {
    return inclusiveEdge(y, height);
}

bool zekRect::contains(std::int32_t px, std::int32_t py) const {
    // Needed because x 0 with width 0 has right() 0, so the edge test alone would accept point 0.
    if (width == 0 || height == 0) return false;
    return px >= x && px <= right() && py >= y && py <= bottom();
}

void zekRect::makeSquare() {
    if (width > height)
        width = height;
    else
        height = width;
}

void zekRect::centerIn(const zekRect& outer) {
    // Each axis moves only if this side is smaller: width 40 in an outer width of 100 at 0 gives x
    // 30.
    if (width < outer.width) x = std::int32_t(outer.x + (std::int64_t(outer.width) - width) / 2);
    if (height < outer.height) y = std::int32_t(outer.y + (std::int64_t(outer.height) - height) / 2);
}

int zekRect::inset(std::int32_t n) {
    const std::int64_t twice = std::int64_t(n) * 2;
    // A side of exactly twice n passes and becomes 0; a negative n grows the rectangle.
    if (width < twice || height < twice) return 0;
    x += n;
    y += n;
    width = std::int32_t(width - twice);
    height = std::int32_t(height - twice);
    return 1;
}
