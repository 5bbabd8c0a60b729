#include "ui/widgets/itemWidgets.h"

#include "foundation/zekFile.h"
#include "ui/windowing/events.h"
#include "ui/windowing/rectEdges.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekDrawable.h"

void pickItemColors(const zekColor& back, const zekColor& text, zekColor& outBack, zekColor& outText) {
    if (colorsNearlyEqual(back, text)) {
        outBack = themePanelColor();
        outText = themePanelTextColor();
        return;
    }
    outBack = back;
    outText = text;
}

zekString existingFile(const zekString& path) {
    return zekFile::exists(path) ? path : zekString();
}

zekRect titleStripRect(const zekRect& area, const zekString& title, int stripHeight) {
    return zekRect(area.x, area.y, area.width, title.length() > 0 ? stripHeight : 1);
}

void drawTitleStrip(zekDrawable* drawable, const zekRect& strip, const zekString& title) {
    if (title.length() == 0) return;
    zekDrawable::ColorSaver colors(*drawable);
    drawable->fillCaption(strip);
    drawable->setTextColor(themeCaptionTextColor());
    drawable->drawText(title, strip, 4, 1, 1);
    const int bottom = bottomOf(strip);
    drawable->drawLineColored(strip.x, bottom, rightOf(strip) + 1, bottom, zekColor(128, 128, 128));
}

void fireItemAction(zekComponent& source, zekString itemId, zekString caption) {
    ActionEvent action;
    action.id = itemId.toLong();
    action.sourceId = source.getId();
    action.commandText = itemId;
    action.firstText = caption;
    source.fireActionEvent(&action);
}
