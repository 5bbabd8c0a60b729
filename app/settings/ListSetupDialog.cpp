#include "app/settings/ListSetupDialog.h"

#include "app/settings/settingsScreenKit.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekTablePanel.h"

ListSetupDialog::ListSetupDialog() = default;

ListSetupDialog::~ListSetupDialog() = default;

void ListSetupDialog::buildList(int width, int height) {
    if (width > 0 && height > 0) setSize(width, height);
    setCentered(1);
    setUpImageButtons(this, {{&addButton, u"Add", u"add.gif"},
                             {&editButton, u"Edit", u"edit.gif"},
                             {&deleteButton, u"Delete", u"delete.gif"},
                             {&closeButton, u"Close", u"close.gif"}});
    grid.setMouseHandler(this);
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    layOutSettingsPanel(*content, 20, 20, 20, 20, {100, 100, 100, zekTablePanel::FILL, 100},
                        {zekTablePanel::FILL, 10, 30});
    content->add(&grid, 0, 0, 5, 1);
    content->add(&addButton, 0, 2, 1, 1);
    content->add(&editButton, 1, 2, 1, 1);
    content->add(&deleteButton, 2, 2, 1, 1);
    content->add(&closeButton, 4, 2, 1, 1);
}

void ListSetupDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == addButton.getId())
        addEntry();
    else if (source == editButton.getId())
        editEntry();
    else if (source == deleteButton.getId())
        deleteEntry();
    else if (source == closeButton.getId())
        closeList();
}

void ListSetupDialog::mousePerformed(MouseEvent* event) {
    if (event != nullptr && event->getSourceId() == grid.getId()) editEntry();
}
