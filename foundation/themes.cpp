/*
 * Keeps one process-wide theme state and takes the palette colours from it. setColorTheme turns a
 * name into a theme number, trying buildCustomPalette when no built-in name matches. The palette
 * getters look at that number on each call and read either a column of the built-in table or the
 * stored custom palette, though a few give fixed colours or treat the flat theme apart.
 * loadThemeFile passes a name it has read to setColorTheme, then stores it as the theme name.
 */
#include "foundation/themes.h"

#include "foundation/zekIniFile.h"

#include <algorithm>

namespace {

struct Rgb {
    int r, g, b;
};

// The roles index the rows of builtInPalettes, so both orders must match; RoleCount stays last
// because it sizes the table.
enum Role { Face, Text, ControlBackground, ControlText, Panel, PanelText, LightFace, RoleCount };

// Columns: taupe, silver, white, green, blue, flat.
const Rgb builtInPalettes[RoleCount][6] = {
    /* Face */ {
        {206, 202, 199}, {229, 228, 226}, {255, 255, 255}, {229, 250, 226}, {239, 246, 250}, {254, 254, 254}},
    /* Text */ {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {34, 34, 34}},
    /* ControlBackground */
    {{250, 250, 250}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {244, 251, 255}, {254, 254, 254}},
    /* ControlText */ {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {34, 34, 34}},
    /* Panel */
    {{251, 250, 247}, {250, 250, 250}, {240, 240, 240}, {216, 250, 216}, {234, 241, 245}, {229, 229, 229}},
    /* PanelText */ {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    /* LightFace */
    {{230, 226, 214}, {230, 230, 230}, {248, 248, 248}, {229, 229, 229}, {189, 205, 208}, {229, 229, 229}},
};

const Rgb highlight{53, 102, 151};
const Rgb white{255, 255, 255};
const Rgb black{0, 0, 0};
const Rgb grey{128, 128, 128};

struct CustomPalette {
    Rgb face{0, 0, 0}, faceText{0, 0, 0};
    Rgb panel{0, 0, 0}, panelText{0, 0, 0};
    Rgb light{0, 0, 0}, lightText{0, 0, 0};
    Rgb lightFace{0, 0, 0};
    Rgb grey{0, 0, 0};
    Rgb caption{0, 0, 0}, captionText{0, 0, 0};
};

// The number alone decides which colours the getters give; the custom flag only records that a
// palette has been built since setColorTheme last cleared it.
struct ThemeState {
    int number = 1;
    bool custom = false;
    CustomPalette palette;
    zekString name{u"silver"};
};

ThemeState& state() {
    static ThemeState theme;
    return theme;
}

// Theme numbers skip 4, so they are mapped to columns: 5 gives column 3. Number 1 and any unlisted
// number fall to column 0, taupe.
int columnOf(int number) {
    switch (number) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    case 7:
        return 5;
    default:
        return 0;
    }
}

zekColor toColor(const Rgb& c) {
    return zekColor(c.r, c.g, c.b);
}

// Weighted brightness in integer arithmetic; the weights add up to 1000, so the result stays on
// the 0 to 255 scale. For 53,102,151 it is 92935 / 1000 = 92, below 128, so the answer is white.
Rgb contrastOf(const Rgb& c) {
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000 < 128 ? white : black;
}

Rgb darker(const Rgb& c, int step) {
    return {std::max(c.r - step, 0), std::max(c.g - step, 0), std::max(c.b - step, 0)};
}

bool isCustom() {
    return state().number == -1;
}

// For built-in themes only: the getters test isCustom first, since number -1 would land in the
// taupe column.
zekColor builtIn(Role role) {
    return toColor(builtInPalettes[role][columnOf(state().number)]);
}

const char16_t themeSection[] = u"Theme";
const char16_t defaultColorKey[] = u"DefaultColor";
const char16_t availableColorsKey[] = u"AvailableColors";
const char16_t availableColors[] = u"silver|gold|244,250,210|197,188,142|214,225,199|60,98,143";

} // namespace

void setColorTheme(const zekString& name) {
    ThemeState& theme = state();
    // Cleared first, because buildCustomPalette sets it again when the name turns out to be a
    // colour.
    theme.custom = false;
    static const struct {
        const char16_t* name;
        int number;
    } named[] = {{u"taupe", 1}, {u"white", 3}, {u"green", 5}, {u"blue", 6}, {u"silver", 2}, {u"flat", 7}};
    for (const auto& entry : named) {
        if (name.equalsNoCase(entry.name)) {
            theme.number = entry.number;
            return;
        }
    }
    // buildCustomPalette leaves the number alone, so the switch to -1 happens here, once the
    // palette is stored.
    theme.number = buildCustomPalette(name) ? -1 : 1;
}

bool buildCustomPalette(const zekString& text) {
    zekColor parsed;
    if (!parseColorText(text, parsed)) return false;
    const Rgb base{parsed.red, parsed.green, parsed.blue};

    const int m = std::max({base.r, base.g, base.b});
    // One shade step is a tenth of the brightest part: 60,98,143 gives 14, so the panel is
    // 46,84,129 and the caption, two steps down, is 32,70,115.
    int d = m * 10 / 100;
    Rgb face = base;
    if (m < 125) {
        // A dark base is lightened so that the faces stay distinguishable.
        d = std::max(d, 20);
        // Below 125 a tenth is at most 12, so d is 20 here and each part gains 80. The brightest
        // possible part becomes 204, so nothing passes 255; 40,60,100 gives 120,140,180.
        face = {base.r + 4 * d, base.g + 4 * d, base.b + 4 * d};
    }

    CustomPalette p;
    p.face = face;
    p.faceText = contrastOf(face);
    p.panel = darker(face, d);
    p.panelText = contrastOf(p.panel);
    // Moves a part 60 percent of the way to 255 and drops the fraction: 98 gives 192. The light
    // colours start from the base, not from the lightened face.
    auto lighten = [](int c) { return static_cast<int>(c + (255 - c) * 0.6); };
    p.light = {lighten(base.r), lighten(base.g), lighten(base.b)};
    p.lightText = contrastOf(p.light);
    p.lightFace = darker(p.light, std::max({p.light.r, p.light.g, p.light.b}) * 10 / 100);
    p.grey = (base.r >= 50 || base.g >= 50 || base.b >= 50) ? grey : Rgb{88, 88, 88};
    // The caption strip: the face two steps darker, with a text colour that reads on it.
    p.caption = darker(face, 2 * d);
    p.captionText = contrastOf(p.caption);

    state().palette = p;
    state().custom = true;
    return true;
}

void setThemeName(const zekString& name) {
    state().name = name;
}

zekString getThemeName() {
    return state().name;
}

int colorThemeNumber() {
    return state().number;
}

bool hasCustomPalette() {
    return state().custom;
}

bool isFlatTheme() {
    return state().number == 7;
}

zekColor contrastTextColor(int red, int green, int blue) {
    return toColor(contrastOf({red, green, blue}));
}

zekColor paletteFaceColor() {
    return isCustom() ? toColor(state().palette.face) : builtIn(Face);
}

zekColor paletteTextColor() {
    return isCustom() ? toColor(state().palette.faceText) : builtIn(Text);
}

zekColor paletteControlBackgroundColor() {
    return isCustom() ? toColor(state().palette.light) : builtIn(ControlBackground);
}

zekColor paletteControlTextColor() {
    return isCustom() ? toColor(state().palette.lightText) : builtIn(ControlText);
}

zekColor palettePanelColor() {
    return isCustom() ? toColor(state().palette.panel) : builtIn(Panel);
}

zekColor palettePanelTextColor() {
    return isCustom() ? toColor(state().palette.panelText) : builtIn(PanelText);
}

// Custom themes use a fixed grey here, paired with the black of paletteHighlightTextColor; neither
// follows the base colour.
zekColor paletteHighlightColor() {
    return isCustom() ? zekColor(140, 140, 140) : toColor(highlight);
}

zekColor paletteHighlightTextColor() {
    return toColor(isCustom() ? black : white);
}

zekColor paletteLightFaceColor() {
    return isCustom() ? toColor(state().palette.lightFace) : builtIn(LightFace);
}

zekColor paletteGrayColor() {
    return toColor(isCustom() ? state().palette.grey : grey);
}

zekColor paletteCaptionColor() {
    return toColor(isCustom() ? state().palette.caption : highlight);
}

zekColor paletteCaptionTextColor() {
    return toColor(isCustom() ? state().palette.captionText : white);
}

zekColor paletteHeaderColor() {
    return zekColor(229, 229, 229);
}

zekColor themeEditTextColor() {
    return zekColor(0, 0, 0);
}

zekColor paletteButtonTextColor() {
    return isFlatTheme() ? zekColor(0, 0, 0) : paletteTextColor();
}

// The flat theme's face is nearly white (254), so it gets a darker 230 here; other themes reuse
// their face colour.
zekColor paletteAltFaceColor() {
    return isFlatTheme() ? zekColor(230, 230, 230) : paletteFaceColor();
}

zekColor paletteFieldBackgroundColor(bool enabled) {
    return enabled ? zekColor(255, 255, 255) : paletteLightFaceColor();
}

zekColor paletteEnabledTextColor(bool enabled) {
    return enabled ? zekColor(0, 0, 0) : paletteGrayColor();
}

// A "/" is added only when missing, so "/data" and "/data/" both give "/data/AppTheme.ini"; an
// empty folder gives the bare file name.
zekString themeFilePath(const zekString& dataFolder) {
    zekString path = dataFolder;
    if (path.length() > 0 && path.charAt(path.length() - 1) != u'/') path.appendChar(u'/');
    return path + u"AppTheme.ini";
}

zekString loadThemeFile(const zekString& path) {
    // Kept only when the file cannot be loaded; a loaded file replaces it, even with an empty
    // value.
    zekString name(u"taupe");
    zekIniFile ini;
    if (ini.load(path)) {
        name = ini.getValue(themeSection, defaultColorKey);
        setColorTheme(name);
    } else {
        // Failing to write the defaults is not worth a message; the colours keep their start values.
        ini.setValue(themeSection, availableColorsKey, availableColors);
        ini.setValue(themeSection, defaultColorKey, name);
        ini.saveAs(path, true, zekFile::kSharedMode);
    }
    setThemeName(name);
    return name;
}

bool saveThemeFile(const zekString& path, const zekString& defaultColor) {
    zekIniFile ini;
    ini.setValue(themeSection, availableColorsKey, availableColors);
    ini.setValue(themeSection, defaultColorKey, defaultColor);
    return ini.saveAs(path, true, zekFile::kSharedMode);
}
