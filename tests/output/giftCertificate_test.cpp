/*
 * Paints a gift certificate on a 400 x 200 canvas and probes single pixels on both sides of its
 * borders.
 */
#include "output/zekGiftCertificate.h"

#include "ui/windowing/support/drawingCanvas.h"

#include <gtest/gtest.h>

namespace {

using GiftCertificateCanvas = DrawingCanvas<400, 200>;

const zekColor kNavy(0, 64, 96);
const zekColor kStripGreen(145, 188, 14);

} // namespace

TEST_F(GiftCertificateCanvas, PanelsAndStripSplitTheCard) {
    zekGiftCertificate certificate;
    certificate.setBounds(0, 0, kWidth, kHeight);
    certificate.drawCertificate(&d, zekRect(0, 0, kWidth, kHeight));
    struct Probe {
        int x, y;
        zekColor color;
    };
    // The pairs pin the edges to the pixel: navy ends at x 199 and white starts at 200; the strip
    // starts at y 159.
    const Probe probes[] = {
        {5, 100, kNavy},       {199, 100, kNavy},       {200, 100, kWhite},
        {201, 150, kWhite},    {398, 5, kWhite},        {5, 158, kNavy},
        {5, 159, kStripGreen}, {398, 198, kStripGreen}, {300, 159, kStripGreen},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(sameColor(at(p.x, p.y), p.color))
            << p.x << "," << p.y << " is " << colorText(at(p.x, p.y));
    // The logo's grey frame sits at the left panel's margins (10, 8).
    EXPECT_TRUE(sameColor(at(10, 8), zekColor(128, 128, 128)));
    // One pixel further left is still panel, so the frame begins exactly at 10.
    EXPECT_TRUE(sameColor(at(9, 8), kNavy));
}
