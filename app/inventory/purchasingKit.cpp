/*
 * Sets a panel's margins and adds its columns in list order; the caller must pass a non-null
 * panel.
 */
#include "app/inventory/purchasingKit.h"

#include "foundation/paths.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

void layOutColumns(zekTablePanel* content, std::initializer_list<int> columns) {
    content->setMargins(20, 20, 20, 20);
    for (int size : columns) content->addColumn(size, -1);
}
