#include "app/editions/modifierLists.h"

#include "records/core/Category.h"
#include "records/operations/Modifier.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekButtonMenu.h"
#include "ui/windowing/zekDrawable.h"

void setUpModifierPickers(zekActionHandler* handler, zekButtonMenu& list, const zekString& listTitle,
                          zekButtonGrid& grid, const zekString& gridTitle) {
    list.setTitle(listTitle);
    list.setSelectable(1);
    list.setActionHandler(handler);
    grid.setTitle(gridTitle);
    grid.setColumns(2);
    grid.setRows(8);
    grid.setShowImageSizeHint(0);
    grid.setActionHandler(handler);
}

void loadModifierCategories(zekButtonMenu& list) {
    list.removeAllItems();
    std::vector<Category> categories;
    recordLoadList(categories, {{u"CategoryType", zekString(u"MODIFIER")}});
    for (const Category& category : categories)
        list.addItem(category.Name, category.zekuid, zekString(), themePanelColor(), themePanelTextColor());
}

void loadCategoryModifiers(const zekString& categoryId, std::vector<Modifier>& modifiers) {
    modifiers.clear();
    recordLoadList(modifiers, {{u"CategoryID", categoryId}});
}
