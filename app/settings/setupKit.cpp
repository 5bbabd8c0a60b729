#include "app/settings/setupKit.h"

#include "foundation/paths.h"
#include "ui/windowing/zekApplication.h"

zekString setupImagePath(const zekString& fileName) {
    return getApplication().getImagesFolder() + pathSeparator() + fileName;
}

zekString trimmed(zekString text) {
    text.trim();
    return text;
}
