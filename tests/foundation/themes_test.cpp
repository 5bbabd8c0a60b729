/*
 * Tests the colour themes: choosing one by name, deriving a palette from a single base colour, and
 * keeping the choice in an ini file. The current theme and the theme name are state shared by the
 * whole process, and setColorTheme changes what the palette getters return. Each test that reads
 * the palette therefore sets a theme first, often a different one from the result it expects, so
 * leftovers cannot pass for success. Colours are compared as "r,g,b" text, which makes a mismatch
 * readable.
 */
#include "foundation/themes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string rgb(const zekColor& c) {
    return colorToText(c).toUtf8();
}

// The colours of every getter, in one fixed order, so a palette compares as one text.
std::vector<std::string> allColors() {
    return {rgb(paletteFaceColor()),
            rgb(paletteTextColor()),
            rgb(paletteControlBackgroundColor()),
            rgb(paletteControlTextColor()),
            rgb(palettePanelColor()),
            rgb(palettePanelTextColor()),
            rgb(paletteHighlightColor()),
            rgb(paletteHighlightTextColor()),
            rgb(paletteLightFaceColor()),
            rgb(paletteGrayColor()),
            rgb(paletteCaptionColor()),
            rgb(paletteCaptionTextColor()),
            rgb(paletteHeaderColor()),
            rgb(themeEditTextColor()),
            rgb(paletteButtonTextColor()),
            rgb(paletteAltFaceColor()),
            rgb(paletteFieldBackgroundColor(true)),
            rgb(paletteFieldBackgroundColor(false)),
            rgb(paletteEnabledTextColor(true)),
            rgb(paletteEnabledTextColor(false))};
}

// One row of the table below. The order of colors has to match allColors() exactly, as the two
// lists are compared position by position; a new getter needs a new entry in both.
struct Palette {
    const char16_t* name;
    int number;
    std::vector<std::string> colors;
};

// face, text, control background, control text, panel, panel text, highlight, highlight text,
// light face, grey, caption, caption text, header, edit text, button text, alternate face,
// enabled and disabled field background, enabled and disabled text.
const std::vector<Palette> builtInPalettes = {
    {u"taupe", 1, {"206,202,199", "0,0,0",       "250,250,250", "0,0,0",       "251,250,247",
                   "0,0,0",       "53,102,151",  "255,255,255", "230,226,214", "128,128,128",
                   "53,102,151",  "255,255,255", "229,229,229", "0,0,0",       "0,0,0",
                   "206,202,199", "255,255,255", "230,226,214", "0,0,0",       "128,128,128"}},
    {u"silver", 2, {"229,228,226", "0,0,0",       "255,255,255", "0,0,0",       "250,250,250",
                    "0,0,0",       "53,102,151",  "255,255,255", "230,230,230", "128,128,128",
                    "53,102,151",  "255,255,255", "229,229,229", "0,0,0",       "0,0,0",
                    "229,228,226", "255,255,255", "230,230,230", "0,0,0",       "128,128,128"}},
    {u"white", 3, {"255,255,255", "0,0,0",       "255,255,255", "0,0,0",       "240,240,240",
                   "0,0,0",       "53,102,151",  "255,255,255", "248,248,248", "128,128,128",
                   "53,102,151",  "255,255,255", "229,229,229", "0,0,0",       "0,0,0",
                   "255,255,255", "255,255,255", "248,248,248", "0,0,0",       "128,128,128"}},
    {u"green", 5, {"229,250,226", "0,0,0",       "255,255,255", "0,0,0",       "216,250,216",
                   "0,0,0",       "53,102,151",  "255,255,255", "229,229,229", "128,128,128",
                   "53,102,151",  "255,255,255", "229,229,229", "0,0,0",       "0,0,0",
                   "229,250,226", "255,255,255", "229,229,229", "0,0,0",       "128,128,128"}},
    {u"blue", 6, {"239,246,250", "0,0,0",       "244,251,255", "0,0,0",       "234,241,245",
                  "0,0,0",       "53,102,151",  "255,255,255", "189,205,208", "128,128,128",
                  "53,102,151",  "255,255,255", "229,229,229", "0,0,0",       "0,0,0",
                  "239,246,250", "255,255,255", "189,205,208", "0,0,0",       "128,128,128"}},
    {u"flat", 7, {"254,254,254", "34,34,34",    "254,254,254", "34,34,34",    "229,229,229",
                  "0,0,0",       "53,102,151",  "255,255,255", "229,229,229", "128,128,128",
                  "53,102,151",  "255,255,255", "229,229,229", "0,0,0",       "0,0,0",
                  "230,230,230", "255,255,255", "229,229,229", "0,0,0",       "128,128,128"}},
};

// Names are compared as strings, since the pointers of equal literals need not be equal. An
// unknown name gives the first row, taupe, so taupe has to stay on top.
const std::vector<std::string>& paletteOf(const char16_t* name) {
    for (const Palette& p : builtInPalettes)
        if (std::u16string(p.name) == name) return p.colors;
    return builtInPalettes[0].colors;
}

} // namespace

// All twenty colours are checked for every row, together with the theme's number. Flat is the only
// built-in theme whose alternate face differs from its face, 230 against 254.
TEST(ColorTheme, BuiltInThemesGiveTheirPalettes) {
    for (const Palette& p : builtInPalettes) {
        SCOPED_TRACE(zekString(p.name).toUtf8());
        setColorTheme(zekString(p.name));
        EXPECT_EQ(colorThemeNumber(), p.number);
        EXPECT_EQ(isFlatTheme(), p.number == 7);
        EXPECT_EQ(allColors(), p.colors);
    }
}

TEST(ColorTheme, NamesMatchWithoutCaseButUntrimmed) {
    struct Case {
        const char16_t* name;
        int number;
    };
    // A name that is neither a built-in theme nor a valid colour ends up as taupe, number 1. A
    // colour needs exactly three parts from 0 to 255, so "256,0,0", "1,2" and "1,2,3,4" all fail.
    // Blanks are accepted around the parts of a colour but not around a theme name. Number -1
    // marks a custom palette.
    const std::vector<Case> cases = {
        {u"BLUE", 6},    {u"Silver", 2}, {u"fLaT", 7},    {u" blue", 1},      {u"blue ", 1},
        {u"gold", 1},    {u"", 1}, // no palette of their own: taupe
        {u"256,0,0", 1}, {u"1,2", 1},    {u"1,2,3,4", 1}, {u"60,98,143", -1}, {u" 12 , 34 ,56", -1},
    };
    for (const Case& c : cases) {
        // Starting from flat, number 7, shows that an unknown name really switches to taupe
        // instead of leaving the theme as it was.
        setColorTheme(u"flat");
        setColorTheme(zekString(c.name));
        EXPECT_EQ(colorThemeNumber(), c.number) << zekString(c.name).toUtf8();
        EXPECT_EQ(hasCustomPalette(), c.number == -1) << zekString(c.name).toUtf8();
    }
}

TEST(ColorTheme, DerivesACustomPaletteFromOneBaseColour) {
    struct Case {
        const char16_t* base;
        // face, face text, light, panel, panel text, light face, grey, caption, caption text
        std::vector<std::string> colors;
    };
    // The rows can be followed by hand. The light colour goes 60 percent of the way from the base
    // to 255: 60 + 117 = 177. For a dark base it still starts from the original value, so 0 gives
    // 153 and not a figure based on 80. The light face is the light colour less a tenth of its
    // largest channel: 210 gives 21, and 177 becomes 156. The caption lies twice as far below the
    // face as the panel does: 60, 46, 32.
    const std::vector<Case> cases = {
        {u"60,98,143",
         {"60,98,143", "255,255,255", "177,192,210", "46,84,129", "255,255,255", "156,171,189", "128,128,128",
          "32,70,115", "255,255,255"}},
        // A dark base is lightened by 80 in every channel, and its grey is darker.
        {u"0,0,0",
         {"80,80,80", "255,255,255", "153,153,153", "60,60,60", "255,255,255", "138,138,138", "88,88,88",
          "40,40,40", "255,255,255"}},
        {u"255,255,255",
         {"255,255,255", "0,0,0", "255,255,255", "230,230,230", "0,0,0", "230,230,230", "128,128,128",
          "205,205,205", "0,0,0"}},
        {u"49,10,30",
         {"129,90,110", "255,255,255", "172,157,165", "109,70,90", "255,255,255", "155,140,148", "88,88,88",
          "89,50,70", "255,255,255"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zekString(c.base).toUtf8());
        setColorTheme(zekString(c.base));
        // An assertion that stops the test, because the colours below mean nothing if the base was
        // not accepted as a custom one.
        ASSERT_EQ(colorThemeNumber(), -1);
        std::vector<std::string> got = {
            rgb(paletteFaceColor()),  rgb(paletteTextColor()),      rgb(paletteControlBackgroundColor()),
            rgb(palettePanelColor()), rgb(palettePanelTextColor()), rgb(paletteLightFaceColor()),
            rgb(paletteGrayColor()),  rgb(paletteCaptionColor()),   rgb(paletteCaptionTextColor())};
        EXPECT_EQ(got, c.colors);
        // Control text and both highlight colours are the same for each base in the table.
        EXPECT_EQ(rgb(paletteControlTextColor()), "0,0,0");
        EXPECT_EQ(rgb(paletteHighlightColor()), "140,140,140");
        EXPECT_EQ(rgb(paletteHighlightTextColor()), "0,0,0");
        // These getters repeat colours derived above: the alternate face is the face after any
        // lightening, a disabled field has the light face, and disabled text is the grey.
        EXPECT_EQ(rgb(paletteAltFaceColor()), c.colors[0]);
        EXPECT_EQ(rgb(paletteFieldBackgroundColor(false)), c.colors[5]);
        EXPECT_EQ(rgb(paletteEnabledTextColor(false)), c.colors[6]);
    }
}

TEST(ColorTheme, ABuiltInThemeReplacesACustomOne) {
    setColorTheme(u"60,98,143");
    setColorTheme(u"flat");
    // Choosing a built-in theme has to end the custom state as well, or the getters could go on
    // returning the derived colours.
    EXPECT_FALSE(hasCustomPalette());
    EXPECT_EQ(allColors(), paletteOf(u"flat"));

    // A palette that fails to build leaves the stored one alone, and building alone switches nothing.
    setColorTheme(u"60,98,143");
    // The third part is out of range, so the build fails; the face below is still the one from
    // 60,98,143.
    EXPECT_FALSE(buildCustomPalette(u"1,2,256"));
    EXPECT_EQ(rgb(paletteFaceColor()), "60,98,143");
    setColorTheme(u"blue");
    // This build succeeds, yet blue stays in force: only setColorTheme makes a derived palette the
    // current one.
    EXPECT_TRUE(buildCustomPalette(u"0,0,0"));
    EXPECT_EQ(colorThemeNumber(), 6);
    EXPECT_EQ(allColors(), paletteOf(u"blue"));
}

// Black text goes on backgrounds of brightness 128 and up, white on darker ones; one step less in
// red alone, 127,128,128, already tips it. The channels do not weigh the same: pure green gets
// black text although its plain average is only 85, while pure blue gets white.
TEST(ColorTheme, ContrastTextColourSwitchesAtHalfBrightness) {
    EXPECT_EQ(rgb(contrastTextColor(128, 128, 128)), "0,0,0");
    EXPECT_EQ(rgb(contrastTextColor(127, 128, 128)), "255,255,255");
    EXPECT_EQ(rgb(contrastTextColor(0, 0, 255)), "255,255,255");
    EXPECT_EQ(rgb(contrastTextColor(0, 255, 0)), "0,0,0");
}

namespace {

// Gives each test its own folder on disk and the path of the theme file in it. The helpers read
// and write that file directly, not through the theme functions, so both directions are checked
// against the actual bytes.
class ThemeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep tests that run at the same time in separate processes
        // out of each other's folder. It is emptied first, in case an earlier process with the
        // same id left something behind.
        m_folder =
            std::filesystem::temp_directory_path() /
            (std::string("zekthemes-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
             "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_path = themeFilePath(zekString::utf8ToWide(m_folder.string()));
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string contents() const {
        // Binary mode keeps the \r\n line ends as they are stored. A file that does not exist
        // reads as empty text.
        std::ifstream in(m_folder / "AppTheme.ini", std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void write(const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(m_folder / "AppTheme.ini", std::ios::binary) << text;
    }

    std::filesystem::path m_folder;
    zekString m_path;
};

// The two literals join in the middle of a colour: "214,225," and "199" form 214,225,199.
const std::string defaultThemeFile = "[Theme]\r\nAvailableColors=silver|gold|244,250,210|197,188,142|214,225,"
                                     "199|60,98,143\r\nDefaultColor=taupe\r\n";

} // namespace

// Loading has three effects to tell apart when the file is absent: the defaults are written, the
// name becomes taupe, and the colours stay blue. Name and palette can therefore disagree after
// this call.
TEST_F(ThemeFile, AMissingFileIsWrittenWithTheDefaultsAndAppliesNothing) {
    setColorTheme(u"blue");
    // A name other than taupe, so the last check proves that loading replaced it.
    setThemeName(u"silver");
    EXPECT_EQ(loadThemeFile(m_path).toUtf8(), "taupe");
    EXPECT_EQ(contents(), defaultThemeFile);
    EXPECT_EQ(colorThemeNumber(), 6) << "the colours keep what they had";
    EXPECT_EQ(getThemeName().toUtf8(), "taupe");
}

TEST_F(ThemeFile, TheFilesDefaultColourIsAppliedAndRemembered) {
    struct Case {
        std::string file;
        std::string name;
        int number;
    };
    // The first row shows the tolerance of the reader: section and key match without regard to
    // case or surrounding blanks, and the value is trimmed but keeps its capitals, so " FLAT " is
    // remembered as "FLAT" and still selects flat.
    const std::vector<Case> cases = {
        {"[ theme ]\r\ndefaultcolor = FLAT \r\n", "FLAT", 7},
        {"[Theme]\r\nDefaultColor=60,98,143\r\n", "60,98,143", -1},
        {"[Theme]\r\nAvailableColors=silver\r\n", "", 1}, // no key: an empty name, which gives taupe
    };
    for (const Case& c : cases) {
        write(c.file);
        // Blue, number 6, is the result of none of the rows, so an unchanged theme would be
        // noticed.
        setColorTheme(u"blue");
        EXPECT_EQ(loadThemeFile(m_path).toUtf8(), c.name);
        EXPECT_EQ(getThemeName().toUtf8(), c.name);
        EXPECT_EQ(colorThemeNumber(), c.number) << c.file;
        EXPECT_EQ(contents(), c.file) << "a file that was read is not rewritten";
    }
}

// Saving does not merge with what is there. The Extra key and the [Other] section disappear, and
// the standard list of available colours is written even though the old file had none; only the
// default colour comes from the caller.
TEST_F(ThemeFile, ChoosingAThemeRewritesTheWholeFile) {
    write("[Theme]\r\nDefaultColor=blue\r\nExtra=1\r\n[Other]\r\nKey=2\r\n");
    ASSERT_TRUE(saveThemeFile(m_path, u"flat"));
    EXPECT_EQ(contents(),
              "[Theme]\r\nAvailableColors=silver|gold|244,250,210|197,188,142|214,225,199|60,98,143\r\n"
              "DefaultColor=flat\r\n");
    // A folder that already ends in a slash gets no second one.
    EXPECT_EQ(themeFilePath(u"/data/").toUtf8(), "/data/AppTheme.ini");
}
