#include "app/sales/salesScreenKit.h"

#include "foundation/paths.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

zekString salesImagePath(const zekString& file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

void layOutBodyAndClose(zekDialog& dialog, zekComponent& body, zekButton& closeButton) {
    setUpImageButtons(&dialog, {{&closeButton, u"Close", u"close.gif"}});
    zekTablePanel* content = dialog.getContentPanel();
    if (content == nullptr) return;
    content->setMargins(20, 20, 20, 20);
    for (int size : {zekTablePanel::FILL, 120, 120}) content->addColumn(size, -1);
    for (int size : {zekTablePanel::FILL, 15, 30}) content->addRow(size, -1);
    content->add(&body, 0, 0, 3, 1);
    content->add(&closeButton, 2, 2, 1, 1);
}

void fillCommandMenu(zekButtonMenu& menu, zekActionHandler* handler,
                     std::initializer_list<CommandMenuItem> items) {
    menu.setItemHeight(40);
    const zekColor back = themePanelColor();
    const zekColor text = themePanelTextColor();
    for (const CommandMenuItem& item : items) {
        if (item.caption == nullptr)
            menu.addSeparator();
        else
            menu.addItem(item.caption, zekString::fromInt(item.id), zekString(), back, text);
    }
    menu.setActionHandler(handler);
}
