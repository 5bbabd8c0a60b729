// Cell and strip layout, the navigation buttons and paging by keys, buttons and the wheel, press
// and release rules, images and their size hint, properties and translation edits.

#include "itemWidgetFixtures.h"

#include "ui/widgets/zekButtonGrid.h"
#include "ui/windowing/zekFont.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

const zekColor kFace(230, 230, 250);
const zekColor kInk(20, 20, 20);

void addButtons(zekButtonGrid& grid, int count) {
    const int start = grid.getItemCount();
    for (int i = start; i < start + count; ++i)
        grid.addItem(u"Item " + zekString::fromInt(i), zekString::fromInt(i), zekString(), kFace, kInk);
}

std::string shown(const zekButtonGrid& grid) {
    return std::to_string(grid.getFirstVisible()) + ".." + std::to_string(grid.getLastVisible());
}

TEST(ButtonGridLayout, CellsShareTheContentAreaAndTheRestCentresThem) {
    zekButtonGrid grid;
    WindowHost host(grid, 400, 300);
    grid.setColumns(3);
    grid.setRows(2);
    addButtons(grid, 6);
    host.paint();
    const zekRect a = grid.getBounds();
    // No title: a 1-pixel strip; no paging: a 1-pixel navigation strip.
    const int x0 = a.x + 10;
    const int y0 = a.y + 10;
    const int w = a.width - 20;
    const int h = (a.y + a.height - 1 - 10) - y0 + 1;
    const int bw = (w - 2 * 10) / 3;
    const int bh = (h - 5) / 2;
    const int dx = (w - (3 * bw + 20)) / 2;
    const int dy = (h - (2 * bh + 5)) / 2;
    for (int i = 0; i < 6; ++i) {
        const int r = i / 3;
        const int c = i % 3;
        const zekRect expected(x0 + dx + c * (bw + 10), y0 + dy + r * (bh + 5), bw, bh);
        const zekRect b = grid.getItems()[i].bounds;
        EXPECT_EQ(boxText(b), boxText(expected)) << i;
        EXPECT_EQ(colorText(host.pixel(b.x, b.y + 3)), "128,128,128") << i;
    }
    EXPECT_EQ(grid.getNavigationStrip().height, 1);
}

TEST(ButtonGridLayout, TheSeventeenthButtonBringsTheStripWithForwardButtonsOnly) {
    zekButtonGrid grid;
    WindowHost host(grid, 400, 300);
    addButtons(grid, 16);
    host.paint();
    EXPECT_EQ(grid.getNavigationStrip().height, 1);
    EXPECT_EQ(grid.getRowForwardRect().width, 0);
    EXPECT_EQ(shown(grid), "0..15");

    addButtons(grid, 1);
    host.paint();
    const zekRect strip = grid.getNavigationStrip();
    const zekRect a = grid.getBounds();
    EXPECT_EQ(boxText(strip), boxText(zekRect(a.x, a.y + a.height - 30, a.width, 30)));
    const int right = strip.x + strip.width - 1;
    EXPECT_EQ(boxText(grid.getRowForwardRect()), boxText(zekRect(right - 31, strip.y, 30, 30)));
    EXPECT_EQ(grid.getPageForwardRect().x, right - 62);
    EXPECT_EQ(grid.getLastPageRect().x, right - 93);
    for (const zekRect& back : {grid.getRowBackRect(), grid.getPageBackRect(), grid.getFirstPageRect()})
        EXPECT_EQ(back.width, 0);
    // The buttons end above the strip.
    const zekRect last = grid.getItems()[15].bounds;
    EXPECT_LT(last.y + last.height - 1, strip.y - 10 + 1);
}

TEST(ButtonGridSettings, LimitsOfTheSetters) {
    zekButtonGrid grid;
    grid.setRows(0);
    grid.setRows(-2);
    EXPECT_EQ(grid.getRows(), 4);
    grid.setHorizontalGap(1);
    EXPECT_EQ(grid.getHorizontalGap(), 3);
    grid.setHorizontalGap(8);
    EXPECT_EQ(grid.getHorizontalGap(), 8);
}

// Ten buttons on pages of two by two.
class ButtonGridPaging : public ::testing::Test {
protected:
    ButtonGridPaging() : host(grid, 300, 300) {
        grid.setColumns(2);
        grid.setRows(2);
        addButtons(grid, 10);
        host.paint();
        grid.requestFocus(&grid);
    }
    zekButtonGrid grid;
    WindowHost host;
    Input input{*host.native};
};

TEST_F(ButtonGridPaging, KeysMoveByRowPageAndEnd) {
    struct Step {
        int key;
        const char* expected;
    };
    const std::vector<Step> steps = {
        {zekKey::Up, "0..3"},       {zekKey::PageDown, "4..7"}, {zekKey::PageDown, "6..9"},
        {zekKey::PageDown, "6..9"}, {zekKey::Down, "6..9"},     {zekKey::Home, "0..3"},
        {zekKey::Down, "2..5"},     {zekKey::End, "6..9"},      {zekKey::Up, "4..7"},
        {zekKey::PageUp, "0..3"},   {zekKey::Home, "0..3"},
    };
    for (const Step& s : steps) {
        input.key(s.key);
        EXPECT_EQ(shown(grid), s.expected) << s.key;
    }
}

TEST_F(ButtonGridPaging, TheNavigationButtonsMoveAsTheKeysDo) {
    input.click(grid.getRowForwardRect());
    EXPECT_EQ(shown(grid), "2..5");
    // Backward buttons appear once the page has moved.
    ASSERT_GT(grid.getRowBackRect().width, 0);
    input.click(grid.getPageForwardRect());
    EXPECT_EQ(shown(grid), "6..9");
    EXPECT_EQ(grid.getRowForwardRect().width, 0);
    input.click(grid.getFirstPageRect());
    EXPECT_EQ(shown(grid), "0..3");
    input.click(grid.getLastPageRect());
    EXPECT_EQ(shown(grid), "6..9");
    input.click(grid.getPageBackRect());
    EXPECT_EQ(shown(grid), "2..5");
    input.click(grid.getRowBackRect());
    EXPECT_EQ(shown(grid), "0..3");
}

TEST_F(ButtonGridPaging, TheWheelCountsNotchesAndKeepsTheRemainder) {
    const zekRect area = grid.getItems()[0].bounds;
    input.wheel(area, -120);
    EXPECT_EQ(shown(grid), "2..5");
    input.wheel(area, 60);
    EXPECT_EQ(shown(grid), "2..5");
    input.wheel(area, 60);
    EXPECT_EQ(shown(grid), "0..3");
    // Three notches forward stop once the last button is on the page.
    input.wheel(area, -360);
    EXPECT_EQ(shown(grid), "6..9");
    input.wheel(area, -480);
    EXPECT_EQ(shown(grid), "6..9");
}

TEST_F(ButtonGridPaging, AfterRemovingAllTheOldPositionShowsNothingUntilAMove) {
    input.key(zekKey::End);
    grid.removeAllItems();
    addButtons(grid, 3);
    host.paint();
    EXPECT_EQ(grid.getFirstVisible(), 6);
    EXPECT_EQ(grid.getLastVisible(), 5);
    ASSERT_GT(grid.getFirstPageRect().width, 0);
    input.click(grid.getFirstPageRect());
    EXPECT_EQ(shown(grid), "0..2");
}

class ButtonGridClicks : public ::testing::Test {
protected:
    ButtonGridClicks() : host(grid, 300, 300) {
        grid.setActionHandler(&actions);
        grid.addItem(u"Coffee", u"1001", zekString(), kFace, kInk);
        grid.addItem(u"Tea", u"tea", zekString(), kFace, kInk);
        grid.addItem(u"", u"1003", zekString(), kFace, kInk);
        host.paint();
    }
    const zekRect& bounds(int i) { return grid.getItems()[i].bounds; }
    ActionRecorder actions;
    zekButtonGrid grid;
    WindowHost host;
    Input input{*host.native};
};

TEST_F(ButtonGridClicks, EventsByPressMode) {
    struct Case {
        const char* what;
        int fireOnPress;
        int clickOnPress;
        std::function<void(Input&, const zekRect&)> act;
        size_t afterDown; // events after the press alone (-1: not checked)
        size_t total;
    };
    const std::vector<Case> cases = {
        {"a click", 0, 0, [](Input& in, const zekRect& r) { in.click(r); }, 0, 1},
        {"a double click", 0, 0, [](Input& in, const zekRect& r) { in.doubleClick(r); }, 0, 1},
        {"a release elsewhere", 0, 0,
         [](Input& in, const zekRect& r) {
             in.down(midX(r), midY(r));
             in.up(r.x - 5, r.y - 5);
         },
         0, 0},
        {"click on press", 0, 1, [](Input& in, const zekRect& r) { in.click(r); }, 1, 1},
        {"click on press, double click", 0, 1, [](Input& in, const zekRect& r) { in.doubleClick(r); }, 1, 2},
        {"fire on press", 1, 0, [](Input& in, const zekRect& r) { in.click(r); }, 1, 1},
    };
    for (const Case& k : cases) {
        actions.events.clear();
        grid.setFireOnPress(k.fireOnPress);
        grid.setClickOnPress(k.clickOnPress);
        input.down(midX(bounds(0)), midY(bounds(0)));
        EXPECT_EQ(actions.events.size(), k.afterDown) << k.what;
        input.up(bounds(0).x - 5, bounds(0).y - 5);
        actions.events.clear();
        k.act(input, bounds(0));
        EXPECT_EQ(actions.events.size(), k.total) << k.what;
    }
    grid.setFireOnPress(1);
    input.click(bounds(0));
    // Fired on press, the button stays drawn pressed until the next press in the button area.
    EXPECT_EQ(grid.getPressedIndex(), 0);
    input.click(0 + grid.getBounds().x + 2, grid.getBounds().y + 2);
    EXPECT_EQ(grid.getPressedIndex(), -1);
}

TEST_F(ButtonGridClicks, TheEventNamesTheButton) {
    input.click(bounds(0));
    input.click(bounds(1));
    input.click(bounds(2));
    ASSERT_EQ(actions.events.size(), 3u);
    EXPECT_EQ(actions.events[0].id, 1001);
    EXPECT_EQ(actions.events[0].sourceId, grid.getId());
    EXPECT_EQ(actions.events[0].commandText.toUtf8(), "1001");
    EXPECT_EQ(actions.events[0].firstText.toUtf8(), "Coffee");
    EXPECT_EQ(actions.events[1].id, 0);
    EXPECT_EQ(actions.events[2].firstText.toUtf8(), "");
}

TEST_F(ButtonGridClicks, ADisabledButtonIsNotArmed) {
    grid.setItemEnabled(u"TEA", 0);
    input.down(midX(bounds(1)), midY(bounds(1)));
    EXPECT_EQ(grid.getPressedIndex(), -1);
    input.up(midX(bounds(1)), midY(bounds(1)));
    EXPECT_TRUE(actions.events.empty());
    grid.setAllItemsEnabled(1);
    input.click(bounds(1));
    EXPECT_EQ(actions.events.size(), 1u);
}

TEST_F(ButtonGridClicks, ARightClickEditsTheCaptionsTranslation) {
    RecordingLabels labels;
    labels.editAnswer = 1;
    input.right(bounds(1));
    input.right(bounds(2)); // no caption: nothing to translate
    ASSERT_EQ(labels.edits.size(), 1u);
    EXPECT_EQ(labels.edits[0], "Tea");
    EXPECT_EQ(labels.editAskFirst[0], 1);
}

TEST(ButtonGridItems, LookUpsUpdatesAndProperties) {
    zekButtonGrid grid;
    grid.setBackgroundColor(zekColor(1, 2, 3));
    grid.setForegroundColor(zekColor(200, 201, 202));
    grid.addItem(u"Soda", u"s1", zekString(), zekColor(255, 255, 255), zekColor(253, 253, 253));
    zekString caption;
    zekString image;
    zekColor back;
    zekColor text;
    ASSERT_EQ(grid.getItem(u"S1", caption, image, back, text), 1);
    EXPECT_EQ(caption.toUtf8(), "Soda");
    EXPECT_EQ(colorText(back), colorText(themePanelColor()));
    EXPECT_EQ(grid.getItem(u"none", caption, image, back, text), 0);
    grid.addItem(u"Plain", u"p");
    ASSERT_EQ(grid.getItem(u"p", caption, image, back, text), 1);
    EXPECT_EQ(colorText(text), colorText(themePanelTextColor()));
    grid.removeItem(u"p");

    // Updating falls back on the grid's own colours, not the theme's.
    grid.updateItem(u"s1", u"Cola", u"/no/such/cola.png", zekColor(9, 9, 9), zekColor(10, 10, 10));
    ASSERT_EQ(grid.getItem(u"s1", caption, image, back, text), 1);
    EXPECT_EQ(caption.toUtf8(), "Cola");
    EXPECT_EQ(image.toUtf8(), "");
    EXPECT_EQ(colorText(back), "1,2,3");
    EXPECT_EQ(colorText(text), "200,201,202");

    grid.setItemProperty(u"s1", u"price", u"1.50");
    grid.setItemProperty(u"S1", u"PRICE", u"1.75");
    grid.setItemProperty(u"s1", u"key", u"P-7");
    grid.setItemProperty(u"none", u"price", u"9");
    EXPECT_EQ(grid.getItemProperty(u"s1", u"Price").toUtf8(), "1.75");
    EXPECT_EQ(grid.getItemProperty(u"s1", u"key").toUtf8(), "P-7");
    EXPECT_EQ(grid.getItemProperty(u"s1", u"size").toUtf8(), "");
    EXPECT_EQ(grid.getItems()[0].properties.size(), 2u);

    grid.removeItem(u"S1");
    EXPECT_EQ(grid.getItemCount(), 0);
}

// A file named like a picture that no decoder reads, removed with its folder afterwards.
struct BrokenPicture {
    explicit BrokenPicture(const char* name) {
        folder = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / "broken.png").string();
        std::ofstream(path) << "not a picture";
    }
    ~BrokenPicture() { std::filesystem::remove_all(folder); }
    zekString text() const {
        const std::u16string wide(path.begin(), path.end());
        return zekString(wide.c_str());
    }
    std::filesystem::path folder;
    std::string path;
};

TEST(ButtonGridImages, AnUnreadablePictureShowsItsSizeHint) {
    const BrokenPicture broken("buttonGrid_test_");
    const zekColor hint(168, 168, 168);
    for (const int showHint : {1, 0}) {
        zekButtonGrid grid;
        WindowHost host(grid, 600, 400);
        grid.setColumns(2);
        grid.setRows(1);
        grid.setImagePosition(1);
        grid.setShowImageSizeHint(showHint);
        grid.addItem(u"Broken", u"1", broken.text(), kFace, kInk);
        grid.addItem(u"Missing", u"2", u"/no/such/picture.png", kFace, kInk);
        host.paint();
        EXPECT_EQ(grid.getItems()[0].image.toUtf8(), broken.path);
        EXPECT_EQ(grid.getItems()[1].image.toUtf8(), "");
        const int hinted = countColor(host, grid.getItems()[0].bounds, hint);
        EXPECT_EQ(hinted > 0, showHint != 0) << showHint;
        EXPECT_EQ(countColor(host, grid.getItems()[1].bounds, hint), 0);
    }
}

TEST(ButtonGridImages, TheImageSquareSitsByTheImagePosition) {
    const BrokenPicture broken("buttonGrid_place_");
    struct Case {
        int position;
        int side; // -1 left of or above the caption, 1 right of or below it
        bool horizontal;
    };
    const std::vector<Case> cases = {
        {0, -1, true}, {2, 1, true}, {1, -1, false}, {3, 1, false}, {7, -1, false}};
    for (const Case& k : cases) {
        zekButtonGrid grid;
        WindowHost host(grid, 420, 420);
        grid.setColumns(1);
        grid.setRows(1);
        grid.setImagePosition(k.position);
        grid.addItem(u"Picture", u"1", broken.text(), kFace, kInk);
        host.paint();
        const zekRect b = grid.getItems()[0].bounds;
        // Where the hint lies against the caption, along the axis that the position names.
        long hintSum = 0, hintCount = 0, captionSum = 0, captionCount = 0;
        for (int y = b.y + 1; y < b.y + b.height - 1; ++y)
            for (int x = b.x + 1; x < b.x + b.width - 1; ++x) {
                const zekColor c = host.pixel(x, y);
                const int along = k.horizontal ? x : y;
                if (sameColor(c, zekColor(168, 168, 168))) {
                    hintSum += along;
                    ++hintCount;
                } else if (sameColor(c, kInk)) {
                    captionSum += along;
                    ++captionCount;
                }
            }
        ASSERT_GT(hintCount, 0) << k.position;
        ASSERT_GT(captionCount, 0) << k.position;
        EXPECT_EQ(hintSum / hintCount > captionSum / captionCount ? 1 : -1, k.side) << k.position;
    }
}

} // namespace
