// Colour themes: the theme file and the theme names it holds.
#include "foundation/themes.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::folder() + "AppTheme.ini";
    fuzz::writeFile(path, data, size);
    zekString name = loadThemeFile(fuzz::wide(path));
    fuzz::check(getThemeName() == name, "the loaded name becomes the theme name");
    // The whole input as a name too: "r,g,b" texts of any shape.
    setColorTheme(fuzz::wide(fuzz::text(data, size)));
    paletteFaceColor();
    palettePanelColor();
    paletteCaptionColor();
    paletteLightFaceColor();
    setColorTheme(u"taupe");
    return 0;
}
