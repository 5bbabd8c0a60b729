/*
 * Builds a customer profile screen from a layout and a command list, then turns tool bar presses
 * into order, quote, layaway, repair and product lookup screens. The constructor gives each button
 * its command's id; actionPerformed() finds that id again in the same list and hands its action to
 * run(). The profile panel may be null, so it is tested before it is placed or called. The
 * customer dashboard arrives later, through setCustomerDashboard().
 */
#include "app/shell/dashboards/App_ProfileDashboard.h"

#include "app/shell/RecordSelector.h"
#include "app/shell/screenServices.h"
#include "foundation/dates.h"
#include "foundation/paths.h"
#include "records/core/Product.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/windowing/zekApplication.h"

#include <utility>

namespace {

zekString imagePath(const char16_t* file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

constexpr int kAlignLeft = 0;

} // namespace

// The list is moved into the member first, and the buttons are then built from the member, so
// buttons and stored commands cannot disagree.
App_ProfileDashboard::App_ProfileDashboard(Layout layout, const zekString& title, std::vector<Command> list)
    : profilePanel(customerScreens().createCustomerProfilePanel()), commands(std::move(list)) {
    for (const Command& c : commands) toolBar.addButton(c.caption, c.id, imagePath(c.image), 1, 2, 0);
    toolBar.setActionHandler(this);

    addColumn(FILL, -1);
    zekComponent* panel = profilePanel ? profilePanel->getComponent() : nullptr;
    // This layout has three rows with the tool bar in row 2; the other two share five rows with
    // the tool bar in row 4, hence the early return.
    if (layout == Layout::NoTitle) {
        for (int height : {FILL, 10, 50}) addRow(height, -1);
        if (panel) add(panel, 0, 0, 1, 1);
        add(&toolBar, 0, 2, 1, 1);
        return;
    }
    for (int height : {30, 10, FILL, 10, 50}) addRow(height, -1);
    if (layout == Layout::Titled) {
        titleLabel.setText(title);
        titleLabel.setAlignment(kAlignLeft);
        titleLabel.setFont(u"Arial", 16, 1, 0);
        zekString today;
        todayYmd(today);
        dateLabel.setText(u"Today: " + formatDateForDisplay(today) + u"  ");
        dateLabel.setForegroundColor(zekColor(128, 0, 0));
        titleStrip.addColumn(FILL, -1);
        titleStrip.addColumn(200, -1);
        titleStrip.addRow(FILL, -1);
        titleStrip.add(&titleLabel, 0, 0, 1, 1);
        titleStrip.add(&dateLabel, 1, 0, 1, 1);
        add(&titleStrip, 0, 0, 1, 1);
        add(&rule, 0, 1, 1, 1);
        if (panel) add(panel, 0, 2, 1, 1);
    } else if (panel) {
        // Without a title strip and rule, the panel starts in row 0 and spans three rows (30, 10
        // and FILL), ending just above the gap over the tool bar.
        add(panel, 0, 0, 1, 3);
    }
    add(&toolBar, 0, 4, 1, 1);
}

App_ProfileDashboard::~App_ProfileDashboard() = default;

// The dashboard gets a plain pointer to the panel, which this object still owns; with no panel the
// listener passed is null. A null dashboard is stored without any wiring.
void App_ProfileDashboard::setCustomerDashboard(ICustomerDashboard* dashboard) {
    customerDashboard = dashboard;
    if (customerDashboard) customerDashboard->setCustomerChangeListener(profilePanel.get());
}

int App_ProfileDashboard::getSelectedCustomerId(zekString& id) {
    return selectedCustomerId(customerDashboard, id);
}

// Events from other sources are ignored, and an id that is not in the list does nothing.
void App_ProfileDashboard::actionPerformed(ActionEvent* event) {
    if (!event || event->getSourceId() != toolBar.getId()) return;
    for (const Command& c : commands)
        if (c.id == event->getId()) return run(c.action);
}

void App_ProfileDashboard::refreshProfile() {
    if (profilePanel) profilePanel->refresh();
}

// Commands that may change what the profile shows refresh it once their screen call returns;
// quotes and the two product lookups leave it alone.
void App_ProfileDashboard::run(Action action) {
    switch (action) {
    case Action::NewOrder: {
        zekString id, name, orderId;
        // With no panel or no customer shown, the id stays empty and the new order is opened
        // without a customer.
        if (profilePanel) profilePanel->getSelectedCustomer(id, name);
        salesScreens().newOrder(this, u"Pickup", orderId, id, {}, zekString(), zekString());
        refreshProfile();
        break;
    }
    case Action::EditOrder:
        editOrder();
        break;
    case Action::SelectOrder:
        selectOrder();
        break;
    case Action::Repair:
        editionModuleScreens().showGeneralRepair(this, zekString(), zekString());
        refreshProfile();
        break;
    case Action::Quote:
        salesScreens().showQuotes(this);
        break;
    case Action::Layaway:
        salesScreens().showLayaways(this);
        refreshProfile();
        break;
    case Action::PriceCheck:
        lookUpProduct(1);
        break;
    case Action::InventoryCheck:
        lookUpProduct(0);
        break;
    }
}

// Cancelling the prompt or leaving the number empty ends here, before the sales screens are
// called.
void App_ProfileDashboard::editOrder() {
    zekString number;
    if (!zekGetStringDialog::getString(this, u"Order Number:", number, 0,
                                       u"Enter the order number you wish to edit", 2, -1) ||
        number.length() == 0)
        return;
    salesScreens().openOrderByNumber(this, number);
    refreshProfile();
}

// Opens by the selector's key, whereas editOrder() goes by the number the user typed.
void App_ProfileDashboard::selectOrder() {
    zekString key, text;
    RecordSelector selector;
    if (!selector.selectOrder(this, key, text, 1)) return;
    salesScreens().openOrder(this, key);
    refreshProfile();
}

// The flag changes only the prompt's title and the order of the result: 1 shows name, price,
// quantity and 0 shows name, quantity, price.
void App_ProfileDashboard::lookUpProduct(int priceFirst) {
    zekString sku;
    if (!zekGetStringDialog::getString(this, u"Product Sku", sku, 0,
                                       priceFirst ? u"Price Check..." : u"Inventory Check...", 2, -1) ||
        sku.length() == 0)
        return;
    Product product;
    if (!product.loadBySku(sku)) {
        showErrorMessage(u"Unable to lookup the product for the entered Sku ", zekString());
        return;
    }
    // Price and quantity each begin with their own blank line, so they can follow the name in
    // either order. The cast below cuts toward zero: 7.9 in stock shows as 7, and -2.5 as -2.
    const zekString price = u"\n\nPrice Per Unit:\n     " + zekString::fromDouble(product.Price, 2);
    // The stock shown is whole units, the fraction dropped.
    const zekString quantity =
        u"\n\nAvailable Quantity:\n     " +
        zekString::fromDouble(static_cast<double>(static_cast<long long>(product.CurrentInventory)), 0);
    const zekString name = u"Product Name:\n     " + product.Name;
    showInformationMessage(priceFirst ? name + price + quantity : name + quantity + price,
                           u"Product Information");
}

std::vector<App_ProfileDashboard::Command> App_ProfileDashboard::storeCommands() {
    return {{1001, u"New Order", u"new.gif", Action::NewOrder},
            {1002, u"Edit Order", u"edit.gif", Action::EditOrder},
            {1003, u"Select Order", u"select.gif", Action::SelectOrder},
            {1004, u"Quote", u"quote.gif", Action::Quote},
            {1005, u"Layaway", u"layaway.gif", Action::Layaway},
            {1006, u"Price Check", u"pricecheck.gif", Action::PriceCheck},
            {1007, u"Inventory Check", u"inventorycheck.gif", Action::InventoryCheck}};
}
