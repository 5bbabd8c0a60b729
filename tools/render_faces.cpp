// render-faces: draws every control face, glyph and frame of the drawable onto one sheet and
// writes it as a PNG, so that a person can look them over after a change.
//
//     render-faces <output.png> [theme]
//
// theme is a theme name ("taupe", "flat", ...) or an "r,g,b" base colour; taupe by default.

#include "foundation/themes.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekDrawable.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Draws a table of captioned samples onto one sheet image, six to a row, and saves it as a PNG.
// main sets the theme first, because the colours are looked up while drawing, then writes a small
// helper picture and hands its path to samples(). That returns the table of callbacks, which main
// runs one by one, each with the area under its caption in sheet coordinates. The callbacks share
// a single drawable, so main resets font and text colour around each caption. The helper picture
// is deleted only after the loop, since the image buttons are given its path while they draw.
constexpr int kCellWidth = 200;
constexpr int kCellHeight = 96;
// The width follows from this, 6 * 200 = 1200 pixels, while the number of rows grows with the
// table.
constexpr int kColumns = 6;
// Added on top of kCellHeight, so one row takes 96 + 18 = 114 pixels. Samples needn't allow for
// it, as their rectangle starts below the caption.
constexpr int kCaptionHeight = 18;

// One cell of the sheet: its caption and what it draws in the area under the caption.
struct Sample {
    // Not owned: it has to point at text that outlives the table, as the string literals in
    // samples() do.
    const char16_t* caption;
    // Runs long after samples() has returned, so it may hold copies of that function's locals but
    // no references to them.
    std::function<void(zekDrawable&, const zekRect&)> draw;
};

// Shows the radio options of a right-to-left language while a sample draws.
class RightToLeft : public ILabelServices {
public:
    // Labels come back unchanged, so only the direction differs from the other radio rows.
    zekString translateLabel(const zekString& text) override { return text; }
    bool isRightToLeftLanguage() override { return true; }
};

// Places a box relative to the top left corner of r. Here w and h are the size of the box, not
// margins, and the size of r isn't consulted, so the caller has to keep dx + w within 200 and dy +
// h within 96. For the second cell, at (200, 18), inset(r, 10, 10, 120, 36) gives (210, 28, 120,
// 36).
zekRect inset(const zekRect& r, int dx, int dy, int w, int h) {
    return zekRect(r.x + dx, r.y + dy, w, h);
}

// Builds the table in sheet order; a new entry at the end takes the next free place and main adds
// a row if needed. Samples that use the colours or the picture capture them by value because these
// locals are gone when they run. An empty picture path is what the image buttons get when the
// helper picture couldn't be written.
std::vector<Sample> samples(const zekString& picture) {
    const zekColor black(0, 0, 0);
    const zekColor white(255, 255, 255);
    const zekString none;
    // Static so that the captureless radio sample can use it and its address stays valid after
    // this function returns.
    static RightToLeft rightToLeft;
    return {
        {u"button",
         [=](zekDrawable& d, const zekRect& r) {
             // The three flags after the label are enabled, pressed and focused, as the next three
             // cells show by changing one at a time and keeping all else the same.
             d.drawButton(inset(r, 10, 10, 120, 36), u"Save", 1, 0, 0, 1, none, 0, black, black, 0);
         }},
        {u"button pressed",
         [=](zekDrawable& d, const zekRect& r) {
             d.drawButton(inset(r, 10, 10, 120, 36), u"Save", 1, 1, 0, 1, none, 0, black, black, 0);
         }},
        {u"button disabled",
         [=](zekDrawable& d, const zekRect& r) {
             d.drawButton(inset(r, 10, 10, 120, 36), u"Save", 0, 0, 0, 1, none, 0, black, black, 0);
         }},
        {u"button focused",
         [=](zekDrawable& d, const zekRect& r) {
             d.drawButton(inset(r, 10, 10, 120, 36), u"Save", 1, 0, 1, 1, none, 0, black, black, 0);
         }},
        {u"button own colours",
         [=](zekDrawable& d, const zekRect& r) {
             d.drawButton(inset(r, 10, 10, 120, 36), u"Pay", 1, 0, 0, 1, none, 0, zekColor(60, 160, 90),
                          white, 0);
         }},
        {u"button image above",
         [=](zekDrawable& d, const zekRect& r) {
             // The number after the picture path places the image: 1 puts it above the label here,
             // 0 puts it to the left in the next sample.
             d.drawButton(inset(r, 10, 2, 90, 72), u"Folder", 1, 0, 0, 1, picture, 1, white, black, 0);
         }},
        {u"button image left",
         [=](zekDrawable& d, const zekRect& r) {
             d.drawButton(inset(r, 10, 10, 150, 40), u"Open", 1, 0, 0, 1, picture, 0, white, black, 0);
         }},
        {u"calendar button",
         [=](zekDrawable& d, const zekRect& r) {
             // Three states side by side at steps of 60 pixels, 50 for the button and 10 for the
             // gap, so the last one ends at 130 + 50 = 180 of the 200 available.
             d.drawCalendarButton(inset(r, 10, 10, 50, 40), u"12", 1, 0, 0, 0, none, 0, black, black, 0);
             d.drawCalendarButton(inset(r, 70, 10, 50, 40), u"13", 1, 1, 0, 0, none, 0, black, black, 0);
             d.drawCalendarButton(inset(r, 130, 10, 50, 40), u"14", 0, 0, 0, 0, none, 0, black, black, 0);
         }},
        {u"drop-down field",
         [](zekDrawable& d, const zekRect& r) {
             // The call takes a rectangle for the field's button. Nothing here reads it
             // afterwards, so the three fields can share one.
             zekRect button;
             d.drawDropDownField(inset(r, 10, 4, 150, 22), u"Cash", button, 1, 0);
             d.drawDropDownField(inset(r, 10, 30, 150, 22), u"Card", button, 1, 1);
             d.drawDropDownField(inset(r, 10, 56, 150, 22), u"Cheque", button, 0, 0);
         }},
        {u"arrow spin field",
         [](zekDrawable& d, const zekRect& r) {
             zekRect left, right;
             d.drawArrowSpinField(inset(r, 10, 10, 150, 22), u"3 of 7", left, right, 1, 0);
             d.drawArrowSpinField(inset(r, 10, 42, 150, 22), u"4 of 7", left, right, 1, 1);
         }},
        {u"header cell, caption bar",
         [](zekDrawable& d, const zekRect& r) {
             // The grid draws a header's text itself, in the header text colour.
             d.drawHeaderCell(inset(r, 10, 6, 90, 22));
             // This colour stays set on the shared drawable after the sample ends; main sets the
             // theme's text colour again before the next caption.
             d.setTextColor(themeHeaderTextColor());
             d.drawText(u"Name", inset(r, 10, 6, 90, 22), 4, 1, 1);
             d.drawCaptionBar(inset(r, 10, 40, 170, 24), u"Caption", 4);
         }},
        {u"check box",
         [](zekDrawable& d, const zekRect& r) {
             // The second box is the one to compare with: the first, third and fourth each differ
             // from it in a single flag, the second, the first and the last in turn.
             d.drawCheckBox(inset(r, 10, 10, 20, 20), 1, 0, 0, 1);
             d.drawCheckBox(inset(r, 40, 10, 20, 20), 1, 1, 0, 1);
             d.drawCheckBox(inset(r, 70, 10, 20, 20), 0, 1, 0, 1);
             d.drawCheckBox(inset(r, 100, 10, 20, 20), 1, 1, 0, 0);
         }},
        {u"check option",
         [](zekDrawable& d, const zekRect& r) {
             d.drawCheckOption(inset(r, 10, 4, 170, 20), u"Taxable", 1, 1, 0, 0, 0);
             d.drawCheckOption(inset(r, 10, 28, 170, 20), u"Focused", 0, 1, 1, 0, 0);
             d.drawCheckOption(inset(r, 10, 52, 170, 20), u"At the right", 1, 0, 0, 2, 0);
         }},
        {u"radio option",
         [](zekDrawable& d, const zekRect& r) {
             d.drawRadioOption(inset(r, 10, 4, 170, 20), u"Cash", 1, 1, 0);
             d.drawRadioOption(inset(r, 10, 28, 170, 20), u"Card", 0, 0, 0);
             // The label services are set for the whole program, not per drawable, so they are
             // switched just around this row. The two rows above are drawn before the switch and
             // keep the default direction.
             setLabelServices(&rightToLeft);
             d.drawRadioOption(inset(r, 10, 52, 170, 20), u"Right to left", 1, 1, 0);
             // Without this reset, the cells drawn after this one would still find the
             // right-to-left services in place.
             setLabelServices(nullptr);
         }},
        {u"arrow buttons",
         [](zekDrawable& d, const zekRect& r) {
             d.drawLeftArrowButton(inset(r, 10, 10, 22, 22), 1);
             d.drawRightArrowButton(inset(r, 36, 10, 22, 22), 1);
             d.drawLeftArrowButton(inset(r, 70, 10, 22, 22), 0);
             d.drawRightArrowButton(inset(r, 96, 10, 22, 22), 0);
         }},
        {u"scroll buttons",
         [](zekDrawable& d, const zekRect& r) {
             // The buttons sit 24 pixels apart, leaving 3 between them; six of them end at 130 +
             // 21 = 151. The second row repeats the same six with other flag values.
             const int size = 21;
             d.drawTopButton(inset(r, 10, 4, size, size), 1, 0);
             d.drawPageUpButton(inset(r, 34, 4, size, size), 1, 0);
             d.drawUpArrowButton(inset(r, 58, 4, size, size), 1, 0);
             d.drawDownArrowButton(inset(r, 82, 4, size, size), 1, 0);
             d.drawPageDownButton(inset(r, 106, 4, size, size), 1, 0);
             d.drawEndButton(inset(r, 130, 4, size, size), 1, 0);
             d.drawTopButton(inset(r, 10, 34, size, size), 1, 1);
             d.drawPageUpButton(inset(r, 34, 34, size, size), 1, 1);
             d.drawUpArrowButton(inset(r, 58, 34, size, size), 0, 0);
             d.drawDownArrowButton(inset(r, 82, 34, size, size), 0, 1);
             d.drawPageDownButton(inset(r, 106, 34, size, size), 1, 1);
             d.drawEndButton(inset(r, 130, 34, size, size), 0, 0);
         }},
        {u"arrows",
         [](zekDrawable& d, const zekRect& r) {
             const zekColor ink(0, 0, 0);
             d.drawArrowUp(inset(r, 10, 10, 16, 16), ink);
             d.drawArrowDown(inset(r, 30, 10, 16, 16), ink);
             d.drawArrowLeft(inset(r, 50, 10, 16, 16), ink, 0);
             d.drawArrowRight(inset(r, 70, 10, 16, 16), ink, 0);
             // The last flag selects a second form of the left and right arrows, drawn in a wider
             // box, 20 pixels instead of 16.
             d.drawArrowLeft(inset(r, 90, 10, 20, 16), ink, 1);
             d.drawArrowRight(inset(r, 114, 10, 20, 16), ink, 1);
             d.drawPageUpArrow(inset(r, 10, 40, 16, 16), ink);
             d.drawPageDownArrow(inset(r, 30, 40, 16, 16), ink);
             d.drawTopArrow(inset(r, 50, 40, 16, 16), ink);
             d.drawEndArrow(inset(r, 70, 40, 16, 16), ink);
         }},
        {u"etched lines",
         [](zekDrawable& d, const zekRect& r) {
             // Lines take a start point and a length instead of a rectangle, so the cell's origin
             // is added by hand here.
             d.drawEtchedHorizontalLine(r.x + 10, r.y + 20, 160);
             d.drawEtchedVerticalLine(r.x + 90, r.y + 30, 40);
         }},
        {u"button frames",
         [](zekDrawable& d, const zekRect& r) {
             d.drawButtonFrame(inset(r, 10, 10, 80, 60), 1, zekString(), 4);
             d.drawButtonFrame(inset(r, 100, 10, 80, 60), 0, zekString(), 4);
         }},
        {u"frame with title",
         [](zekDrawable& d, const zekRect& r) {
             d.drawButtonFrame(inset(r, 10, 14, 170, 60), 0, u"Totals", 4);
         }},
        {u"chamfered frame",
         [](zekDrawable& d, const zekRect& r) {
             d.drawChamferedFrame(inset(r, 10, 14, 80, 60), zekColor(53, 102, 151), zekString(), 4);
             d.drawChamferedFrame(inset(r, 100, 14, 80, 60), zekColor(53, 102, 151), u"Title", 4);
         }},
        {u"folder and file icons",
         [](zekDrawable& d, const zekRect& r) {
             d.drawFolderIcon(inset(r, 10, 10, 40, 40));
             d.drawFileIcon(inset(r, 60, 10, 40, 40));
         }},
        {u"icon cells",
         [](zekDrawable& d, const zekRect& r) {
             zekRect inside;
             d.drawIconCell(inset(r, 10, 2, 80, 72), u"Item", 0, inside);
             d.drawIconCell(inset(r, 100, 2, 80, 72), u"Chosen", 1, inside);
         }},
        {u"text effects",
         [](zekDrawable& d, const zekRect& r) {
             // Styles 0 to 3 stacked 18 pixels apart: the last starts at 2 + 3 * 18 = 56 and ends
             // at 74, inside the 96 of the cell.
             for (int style = 0; style < 4; ++style)
                 d.drawTextEffect(u"Effect " + zekString::fromInt(style),
                                  inset(r, 10, 2 + style * 18, 170, 18), 0, style);
         }},
    };
}

// A small picture for the image buttons, written next to the sheet and removed afterwards.
bool writePicture(const zekString& path) {
    // The image has to be created before anything is drawn on it. A false result, from either
    // creating or saving, isn't fatal: main then passes an empty path to the samples.
    zekDrawable image;
    if (!image.getNativeGraphic().createImage(24, 24)) return false;
    // One more than the image size each way, 25 for 24, so that the last row and column are
    // covered too; main fills the sheet the same way.
    image.fillRect(zekRect(0, 0, 25, 25), zekColor(255, 255, 255));
    image.drawFolderIcon(zekRect(0, 0, 24, 24));
    return image.getNativeGraphic().saveToPng(path) == 1;
}

} // namespace

// Exits with 2 for a wrong number of arguments, 1 when the sheet couldn't be created or saved, and
// 0 otherwise. A missing helper picture doesn't change the exit code.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render-faces <output.png> [theme]\n");
        return 2;
    }
    const zekString output = zekString::utf8ToWide(argv[1]);
    setColorTheme(argc == 3 ? zekString::utf8ToWide(argv[2]) : zekString(u"taupe"));

    // For "out.png" this is "out.png.picture.png" in the same folder. A file already there under
    // that name is overwritten and then removed.
    const zekString picture = output + u".picture.png";
    const bool havePicture = writePicture(picture);
    const std::vector<Sample> sheet = samples(havePicture ? picture : zekString());
    // Division rounded up, so a partly filled last row still counts: 24 samples give 29 / 6 = 4
    // rows, and 25 would give 30 / 6 = 5.
    const int rows = (static_cast<int>(sheet.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kCellWidth;
    const int height = rows * (kCellHeight + kCaptionHeight);

    zekDrawable d;
    // Holds the outcome of creating the image first and of saving it later. If creation fails,
    // drawing is skipped but the clean-up below still runs before the error is reported.
    int drawn = d.getNativeGraphic().createImage(width, height);
    if (drawn) {
        d.fillRect(zekRect(0, 0, width + 1, height + 1), themeFaceColor());
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            // The index runs along a row first: sample 7 lands in column 1 of row 1, at x = 200
            // and y = 114.
            const int x = static_cast<int>(i % kColumns) * kCellWidth;
            const int y = static_cast<int>(i / kColumns) * (kCellHeight + kCaptionHeight);
            d.setFont(defaultFontName, 8, 1, 0, 0);
            d.setTextColor(themeTextColor());
            d.drawText(sheet[i].caption, zekRect(x + 4, y, kCellWidth - 8, kCaptionHeight), 0, 1, 1);
            // Undoes the caption's font, so that each sample starts from the same font and text
            // colour whatever was drawn before it.
            d.setFont(defaultFontName, defaultFontSize, 0, 0, 0);
            d.setTextColor(themeTextColor());
            const zekRect cell(x, y + kCaptionHeight, kCellWidth, kCellHeight);
            // Smaller than the cell, so the face colour filled earlier shows between the panels as
            // a gap.
            d.fillRect(zekRect(cell.x + 2, cell.y, cell.width - 3, cell.height - 2), themePanelColor());
            sheet[i].draw(d, cell);
        }
        drawn = d.getNativeGraphic().saveToPng(output);
    }
    std::error_code ignored;
    // The overload with an error code doesn't throw, so it does no harm if the picture was never
    // written.
    std::filesystem::remove(std::filesystem::path(picture.toUtf8()), ignored);
    if (!drawn) {
        std::fprintf(stderr, "render-faces: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
