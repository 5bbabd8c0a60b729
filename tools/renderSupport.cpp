#include "tools/renderSupport.h"

#include "foundation/themes.h"
#include "foundation/zekFile.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

#include <cstdio>

bool startRendering(int argc, char** argv, const char* usage, std::string& folder,
                    const char* defaultFolder) {
    getApplication().setOnScreenKeyboardEnabled(0);
    if (argc < 2 && defaultFolder == nullptr) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return false;
    }
    folder = argc > 1 ? argv[1] : defaultFolder;
    // A fresh output folder is made, so that no painter fails for want of it.
    if (!zekFile::createFolders(zekString::utf8ToWide(folder))) {
        std::fprintf(stderr, "%s: cannot make the folder %s\n", argv[0], folder.c_str());
        return false;
    }
    setColorTheme(argc > 2 ? zekString::utf8ToWide(argv[2]) : zekString(u"taupe"));
    return true;
}

bool renderToPng(zekComponent& component, int width, int height, const std::string& path) {
    zekDrawable image;
    if (image.getNativeGraphic().createImage(width, height) != 1) return false;
    // A window's client rectangle takes its right and bottom edges as inclusive: the content
    // panel is one pixel wider and higher than what the window shows.
    component.setBounds(0, 0, width + 1, height + 1);
    component.render(&image);
    component.render(&image);
    if (image.getNativeGraphic().saveToPng(zekString::utf8ToWide(path)) != 1) return false;
    std::printf("%s\n", path.c_str());
    return true;
}

bool renderDialog(zekDialog& dialog, const std::string& path, bool open) {
    if (open) {
        WindowEvent opening;
        dialog.onOpening(opening);
    }
    zekTablePanel* content = dialog.getContentPanel();
    return content != nullptr && renderToPng(*content, dialog.getWidth(), dialog.getHeight(), path);
}
