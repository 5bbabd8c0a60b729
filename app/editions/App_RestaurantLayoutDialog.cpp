#include "app/editions/App_RestaurantLayoutDialog.h"

#include "app/editions/LayoutItemDialog.h"
#include "app/shell/imageButtons.h"
#include "records/operations/FloorLayoutItem.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

#include <vector>

namespace {

void takeForm(FloorLayoutItem& table, const LayoutItemDialog& form, int row, int column) {
    table.Name = form.name;
    table.ActionName = form.actionName;
    table.ImagePath = form.imagePath;
    table.BackgroundColor = form.background;
    table.ForegroundColor = form.foreground;
    table.StartRow = row;
    table.StartColumn = column;
    table.ColumnSpan = form.columnSpan;
    table.RowSpan = form.rowSpan;
}

void giveForm(const LayoutItemDialog& form, zekString& caption, zekString& action, zekString& image,
              zekColor& fillColor, zekColor& textColor, int& columnSpan, int& rowSpan) {
    caption = form.name;
    action = form.actionName;
    image = form.imagePath;
    fillColor = form.background;
    textColor = form.foreground;
    columnSpan = form.columnSpan;
    rowSpan = form.rowSpan;
}

} // namespace

App_RestaurantLayoutDialog::App_RestaurantLayoutDialog() {
    setTitle(u"Restaurant Floor Layout Designer");
}

App_RestaurantLayoutDialog::~App_RestaurantLayoutDialog() = default;

void App_RestaurantLayoutDialog::onOpening(WindowEvent&) {
    setSize(1200, 720);
    setCentered(1);
    result = 0;
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    heading.setText(u"Restaurant Tables Setup");
    heading.setAlignment(0);
    heading.setFont(zekString(), 18, 1, 1);
    heading.setForegroundColor(zekColor(158, 0, 0));
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {zekTablePanel::FILL, 120, 120}) content->addColumn(size, -1);
        for (int size : {zekTablePanel::FILL, 10, 35}) content->addRow(size, -1);
        content->add(&plan, 0, 0, 3, 1);
        content->add(&heading, 0, 2, 1, 1);
        content->add(&okButton, 1, 2, 1, 1);
        content->add(&cancelButton, 2, 2, 1, 1);
    }
    plan.setColumns(10);
    plan.setRows(10);
    plan.setHorizontalGap(5);
    plan.setVerticalGap(5);
    plan.setActionHandler(this);
    plan.setShowGrid(1);
    plan.setDesignMode(1, this);
    plan.removeAllItems();
    std::vector<FloorLayoutItem> tables;
    recordLoadList(tables, {});
    for (const FloorLayoutItem& table : tables)
        plan.addItem(table.zekuid, table.Name, table.ActionName, table.StartColumn, table.StartRow,
                     table.ColumnSpan, table.RowSpan, table.ImagePath, table.BackgroundColor,
                     table.ForegroundColor);
}

void App_RestaurantLayoutDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}

void App_RestaurantLayoutDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void App_RestaurantLayoutDialog::cancelAction() {
    result = 0;
    closeWindow();
}

bool App_RestaurantLayoutDialog::createItem(int row, int column, zekString& id, zekString& caption,
                                            zekString& action, zekString& image, zekColor& fillColor,
                                            zekColor& textColor, int& columnSpan, int& rowSpan) {
    LayoutItemDialog form;
    form.showModal(this);
    if (!form.result) return false;
    FloorLayoutItem table;
    takeForm(table, form, row, column);
    zekString message;
    if (!table.save(message)) {
        showErrorMessage(message, zekString());
        return false;
    }
    id = table.zekuid;
    giveForm(form, caption, action, image, fillColor, textColor, columnSpan, rowSpan);
    return true;
}

bool App_RestaurantLayoutDialog::editItem(int row, int column, const zekIconGridItem& icon,
                                          zekString& caption, zekString& action, zekString& image,
                                          zekColor& fillColor, zekColor& textColor, int& columnSpan,
                                          int& rowSpan) {
    FloorLayoutItem table;
    if (!table.loadByZekuid(icon.id)) return false;
    LayoutItemDialog form;
    form.name = icon.caption;
    form.actionName = icon.action;
    form.imagePath = table.ImagePath;
    form.background = icon.fillColor;
    form.foreground = icon.textColor;
    form.columnSpan = icon.columnSpan;
    form.rowSpan = icon.rowSpan;
    form.showModal(this);
    if (!form.result) return false;
    takeForm(table, form, row, column);
    zekString message;
    if (!table.save(message)) {
        showErrorMessage(message, zekString());
        return false;
    }
    giveForm(form, caption, action, image, fillColor, textColor, columnSpan, rowSpan);
    return true;
}

bool App_RestaurantLayoutDialog::deleteItem(int, int, const zekIconGridItem& icon, const zekString& caption,
                                            const zekString&) {
    if (showQuestionMessage(zekString(u"Are you sure you want to delete table ") + caption + u"?",
                            u"Confirm Deletion", kQuestionYesNo) != kAnswerYes)
        return false;
    return FloorLayoutItem::deactivate(icon.id) != 0;
}

bool App_RestaurantLayoutDialog::moveItem(int newRow, int newColumn, const zekIconGridItem& icon,
                                          int newColumnSpan, int newRowSpan) {
    FloorLayoutItem table;
    if (!table.loadByZekuid(icon.id)) return false;
    table.StartRow = newRow;
    table.StartColumn = newColumn;
    table.ColumnSpan = newColumnSpan;
    table.RowSpan = newRowSpan;
    zekString message;
    return table.save(message) != 0;
}
