#include "app/inventory/purchasingKit.h"

#include "foundation/paths.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

void setUpPurchasingButtons(zekActionHandler* handler, std::initializer_list<PurchasingButton> buttons) {
    const zekString images = getApplication().getImagesFolder() + pathSeparator();
    for (const PurchasingButton& b : buttons) {
        b.button->setText(b.caption);
        if (b.image != nullptr) b.button->setImage(images + b.image, 0);
        b.button->setActionHandler(handler);
    }
}

void layOutColumns(zekTablePanel* content, std::initializer_list<int> columns) {
    content->setMargins(20, 20, 20, 20);
    for (int size : columns) content->addColumn(size, -1);
}
