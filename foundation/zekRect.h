#pragma once

#include "foundation/zekObject.h"
#include "foundation/zekPoint.h"

#include <cstdint>

// Component bounds. Right and bottom edges are inclusive.
class zekRect : public zekObject {
public:
    zekRect() = default;
    zekRect(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h);
    zekRect(const zekRect& other) = default;
    zekRect& operator=(const zekRect& other) = default;

    zekRect& assign(const zekRect& other);
    void set(std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h);

    zekPoint getPosition() const { return zekPoint(x, y); }
    void setPosition(std::int32_t px, std::int32_t py);
    void getSize(std::int32_t& w, std::int32_t& h) const;
    void setSize(std::int32_t w, std::int32_t h);

    // x + width - 1 (y + height - 1); x (y) itself when that sum is negative.
    std::int32_t right() const;
    std::int32_t bottom() const;

    bool contains(std::int32_t px, std::int32_t py) const;
    void makeSquare();
    void centerIn(const zekRect& outer);
    // 1 when the rectangle was big enough to shrink by n on every side, else 0 and unchanged.
    int inset(std::int32_t n);

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};
