/*
 * Runs the front screen around one edition's dashboard: a shared tool bar on top and, below it,
 * either that dashboard or a customer search. The first login builds the page; later logins reuse
 * it, activate the dashboard again and renew the tool bar items that follow the fixed ones. In the
 * search, typed text filters the grid, a Select press picks a row, and the chosen id drives the
 * customer card, the order and email commands and the notice to the listener. Tool bar commands
 * and button presses meet in one handler, which passes the work on.
 */
#include "app/shell/dashboards/App_CustomerDashboard.h"

#include "app/shell/App_Software.h"
#include "app/shell/dashboards/App_Dashboard_Cellphone.h"
#include "app/shell/dashboards/App_Dashboard_Gas.h"
#include "app/shell/dashboards/App_Dashboard_Jewelry.h"
#include "app/shell/dashboards/App_Dashboard_Pos.h"
#include "app/shell/dashboards/App_Dashboard_Restaurant.h"
#include "app/shell/dashboards/App_Dashboard_Salon.h"
#include "app/shell/dashboards/App_Dashboard_TitleRental.h"
#include "app/shell/dashboards/App_Dashboard_Wholesale.h"
#include "app/shell/frontScreenCommands.h"
#include "app/shell/screenServices.h"
#include "foundation/paths.h"
#include "foundation/themes.h"
#include "foundation/zekIniFile.h"
#include "output/zekEmail.h"
#include "records/core/Customer.h"
#include "records/core/OrderHeader.h"
#include "ui/dialogs/zekGetNoteDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/grids/zekGrid.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekWindow.h"

namespace {

constexpr const char16_t* kWalkInName = u"Walk-in Customer";

zekString imagePath(const char16_t* file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

int isWalkIn(const zekString& id) {
    zekString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    return id.equalsNoCase(walkIn) ? 1 : 0;
}

// Tests the same eight editions as createDashboard. The build step relies on that, since the
// content area gets its rows and columns from one side or the other. An edition added there must
// be added here and in hostedDashboard.
int hasEditionDashboard() {
    const App_Software* s = App_Software::getInstance();
    return s->isRestaurant() || s->isGasStation() || s->isCellular() || s->isRetail() || s->isJewelry() ||
           s->isSalon() || s->isRental() || s->isWholesale();
}

// The hosted dashboard takes the whole content area.
void fillWith(zekTablePanel& area, zekComponent* dashboard) {
    area.addColumn(zekTablePanel::FILL, -1);
    area.addRow(zekTablePanel::FILL, -1);
    area.add(dashboard, 0, 0, 1, 1);
}

} // namespace

// Builds nothing yet; the edition tests, the tool bar and the panels wait for the first onLogin.
App_CustomerDashboard::App_CustomerDashboard() = default;

// Runs before the members are destroyed, so the dashboards go while contentPanel, which shows
// them, still exists. Empty slots need no test because deleting null does nothing.
App_CustomerDashboard::~App_CustomerDashboard() {
    for (IDashboard*& dashboard : dashboards) {
        delete dashboard;
        dashboard = nullptr;
    }
}

// Building comes first because both later steps need its results: the dashboard slot and
// fixedItemCount. The built flag keeps a second login from adding the rows, columns and buttons
// twice.
void App_CustomerDashboard::onLogin() {
    if (!built) {
        build();
        built = 1;
    }
    if (IDashboard* dashboard = hostedDashboard()) dashboard->activate();
    addAfterLoginItems();
}

// The result is null until createDashboard has filled the slot, and stays null without one of the
// eight editions, so callers test it.
IDashboard* App_CustomerDashboard::hostedDashboard() const {
    const App_Software* s = App_Software::getInstance();
    if (s->isSalon()) return dashboards[kSalon];
    if (s->isRestaurant()) return dashboards[kRestaurant];
    if (s->isRetail()) return dashboards[kRetail];
    if (s->isJewelry()) return dashboards[kJewelry];
    if (s->isWholesale()) return dashboards[kWholesale];
    if (s->isRental()) return dashboards[kTitleRental];
    if (s->isGasStation()) return dashboards[kGasStation];
    if (s->isCellular()) return dashboards[kCellular];
    return nullptr;
}

int App_CustomerDashboard::canLeave() {
    IDashboard* dashboard = hostedDashboard();
    return dashboard ? dashboard->canLeave() : 1;
}

void App_CustomerDashboard::refreshDashboard() {
    const App_Software* s = App_Software::getInstance();
    // Only the salon, restaurant and gas station dashboards reload on the way back.
    if (!(s->isSalon() || s->isRestaurant() || s->isGasStation())) return;
    if (IDashboard* dashboard = hostedDashboard()) dashboard->refresh();
}

void App_CustomerDashboard::createDashboard() {
    // A dashboard that is already hosted is kept; a second one would overwrite the owning pointer
    // in its slot.
    if (hostedDashboard()) return;
    const App_Software* s = App_Software::getInstance();
    // The first edition test that holds decides; the other slots stay empty.
    zekTablePanel* dashboard = nullptr;
    // Takes the concrete type because the same object is needed as two types: IDashboard for the
    // slot that owns it and zekTablePanel for the layout. The front screen is handed over before
    // the dashboard is placed.
    auto host = [&](Slot slot, auto* made) {
        made->setCustomerDashboard(this);
        dashboards[slot] = made;
        dashboard = made;
    };
    if (s->isRestaurant())
        host(kRestaurant, new App_Dashboard_Restaurant());
    else if (s->isGasStation())
        host(kGasStation, new App_Dashboard_Gas());
    else if (s->isCellular())
        host(kCellular, new App_Dashboard_Cellphone());
    else if (s->isRetail())
        host(kRetail, new App_Dashboard_Pos());
    else if (s->isJewelry())
        host(kJewelry, new App_Dashboard_Jewelry());
    else if (s->isSalon())
        host(kSalon, new App_Dashboard_Salon());
    else if (s->isRental())
        host(kTitleRental, new App_Dashboard_TitleRental());
    else if (s->isWholesale())
        host(kWholesale, new App_Dashboard_Wholesale());
    if (dashboard) fillWith(contentPanel, dashboard);
}

void App_CustomerDashboard::build() {
    // The content area is laid out once: createDashboard fills it when an edition matches, and
    // layOutCustomerSearch when none does. The search controls are set up in both cases, so
    // selectCustomer can write to the card even while it is not shown.
    createDashboard();
    fillToolBar();
    toolBar.setActionHandler(this);
    addColumn(FILL, -1);
    addRow(50, -1);
    addRow(10, -1);
    addRow(FILL, -1);
    add(&toolBar, 0, 0, 1, 1);
    add(&contentPanel, 0, 2, 1, 1);
    setUpCustomerSearch();
    showsCustomerSearch = hasEditionDashboard() ? 0 : 1;
    if (showsCustomerSearch) layOutCustomerSearch();
    toolBar.setSpinnerListener(this, 0);
    for (const char16_t* theme : {u"silver", u"white", u"taupe", u"green", u"blue", u"flat"})
        toolBar.addSpinnerValue(theme);
}

void App_CustomerDashboard::fillToolBar() {
    const App_Software* s = App_Software::getInstance();
    auto button = [this](const char16_t* caption, int command, const char16_t* image) {
        toolBar.addButton(caption, command, imagePath(image), 1, 2, 0);
    };
    button(u"Settings", kSettings, u"administration.gif");
    toolBar.addSeparatorLine();
    button(u"Change Password", kChangePassword, u"changepassword.gif");
    if (s->isRental()) {
        toolBar.addSeparator(10);
        toolBar.addSeparatorLine();
        button(u"Return Rental", kReturnRental, u"returnrental.gif");
    }
    toolBar.addSeparator(10);
    toolBar.addSeparatorLine();
    button(u"Logout", kLogout, u"logout.gif");
    toolBar.addSeparator(10);
    toolBar.addSeparatorLine();
    // The menu command identifies the drop-down button, and the entries name that same command to
    // be attached to it.
    toolBar.addDropDownButton(u"Clock In/Out", kClockMenu, imagePath(u"clockin.gif"), 1, 2);
    toolBar.addDropDownEntry(kClockMenu, u"Clock In", kClockIn);
    toolBar.addDropDownEntry(kClockMenu, u"Clock Out", kClockOut);
    if (s->isCellular() || s->isJewelry() || s->isRetail() || s->isRestaurant() || s->isSalon() ||
        s->isRental()) {
        toolBar.addSeparatorLine();
        toolBar.addSeparator(10);
        toolBar.addDropDownButton(u"Shift Opening/Closing", kShiftMenu, imagePath(u"cashier_inout.gif"), 1,
                                  2);
        toolBar.addDropDownEntry(kShiftMenu, u"Start Cashier Shift", kStartShift);
        toolBar.addDropDownEntry(kShiftMenu, u"Close Cashier Shift", kCloseShift);
        toolBar.addSeparatorLine();
    }
    // Must stay the last step: a fixed item added later would lie beyond the count and be cut off
    // by the next addAfterLoginItems.
    fixedItemCount = static_cast<int>(toolBar.getItems().size());
}

void App_CustomerDashboard::addAfterLoginItems() {
    const App_Software* s = App_Software::getInstance();
    // What an earlier login added goes first, so that each item is there once.
    toolBar.keepFirstItems(fixedItemCount);
    if (s->isRestaurant()) {
        toolBar.addSeparator(20);
        toolBar.addButton(u"Kitchen Monitor", kKitchenMonitor, imagePath(u"kitchenmonitor.gif"), 1, 2, 0);
        toolBar.addSeparator(10);
        toolBar.addButton(u"Main Menu", kMainMenu, imagePath(u"home.gif"), 1, 2, 0);
    } else if (s->isSalon()) {
        toolBar.addSeparator(20);
        toolBar.addButton(u"Send Reminders", kSendReminders, imagePath(u"sendsms.gif"), 1, 2, 0);
    }
}

void App_CustomerDashboard::setUpCustomerSearch() {
    searchPanel.setTitle(u"CUSTOMER SEARCH");
    searchPanel.addColumn(120, -1);
    searchPanel.addColumn(FILL, -1);
    searchPanel.addColumn(FILL, -1);
    for (int i = 0; i < 3; ++i) searchPanel.addRow(25, -1);
    lastNameLabel.setText(u"Last Name:");
    firstNameLabel.setText(u"First Name:");
    telephoneLabel.setText(u"Telephone:");
    searchPanel.add(&lastNameLabel, 0, 0, 1, 1);
    searchPanel.add(&lastNameField, 1, 0, 2, 1);
    searchPanel.add(&firstNameLabel, 0, 1, 1, 1);
    searchPanel.add(&firstNameField, 1, 1, 2, 1);
    searchPanel.add(&telephoneLabel, 0, 2, 1, 1);
    searchPanel.add(&telephoneField, 1, 2, 1, 1);
    // Each change of a field runs a search through dataChanged; there is no separate search
    // button.
    for (zekTextField* field : {&lastNameField, &firstNameField, &telephoneField})
        field->setDataChangeHandler(this);

    results.setTitle(u"SEARCH RESULTS");
    const zekColor white(255, 255, 255), black(0, 0, 0);
    struct Column {
        const char16_t* name;
        const char16_t* caption;
        int width;
        int type;
    };
    for (const Column& c : {Column{u"FirstName", u"First Name", 30, zekGridType::Text},
                            Column{u"LastName", u"Last Name", 30, zekGridType::Text},
                            Column{u"Telephone", u"Telephone", 20, zekGridType::Text},
                            Column{u"Select", u"Select", 10, zekGridType::Button}})
        results.addColumn(c.name, c.caption, c.width, 0, 0, c.type, zekString(), 0, 0, white, black, 1, 0, 0,
                          0, 0, zekString(), zekString(), 0);
    results.setListener(this);

    selectedPanel.setTitle(u"SELECTED CUSTOMER");
    selectedPanel.addColumn(FILL, -1);
    selectedPanel.addRow(FILL, -1);
    selectedPanel.add(&card, 0, 0, 1, 1);
    showNoCustomer();

    struct Button {
        zekButton* button;
        const char16_t* caption;
        const char16_t* image;
    };
    for (const Button& b : {Button{&newCustomerButton, u"New Customer", u"add.gif"},
                            Button{&editCustomerButton, u"Edit Customer", u"edit.gif"},
                            Button{&sendEmailButton, u"Send Email", u"sendemail.gif"},
                            Button{&newOrderButton, u"New Order", u"neworder.gif"},
                            Button{&editOrderButton, u"Edit Order", u"editorder.gif"},
                            Button{&giftCardButton, u"Gift Card", u"giftcard.gif"}}) {
        b.button->setText(b.caption);
        b.button->setImage(imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    newCustomerButton.setBackgroundColor(zekColor(255, 204, 255));
    editCustomerButton.setBackgroundColor(zekColor(204, 255, 204));
    newOrderButton.setBackgroundColor(zekColor(255, 255, 0));
    editOrderButton.setBackgroundColor(zekColor(0, 128, 192));
    editOrderButton.setForegroundColor(zekColor(255, 255, 255));
    giftCardButton.setBackgroundColor(zekColor(226, 213, 158));
}

void App_CustomerDashboard::layOutCustomerSearch() {
    zekTablePanel& p = contentPanel;
    // These sizes make the blocks line up: the search panel covers rows 0 to 3, 20 + 50 + 50 + 20
    // = 140, and the two button rows beside it take 70 each, 20 + 50 and 50 + 20. The two FILL
    // rows share the remaining height between the results and the selected customer.
    for (int height : {20, 50, 50, 20, 15, FILL, 35, FILL, 50}) p.addRow(height, -1);
    for (int width : {120, 120, 210, 10}) p.addColumn(width, -1);
    for (int i = 0; i < 5; ++i) p.addColumn(FILL, -1);
    p.add(&searchPanel, 0, 0, 3, 4);
    // Needs the columns above to exist: 4 fixed and 5 filling ones make the rule 9 columns wide.
    p.add(&rule, 0, 4, p.getColumnCount(), 1);
    p.add(&results, 0, 5, 3, 2);
    p.add(&selectedPanel, 0, 7, 3, 2);
    p.add(&newCustomerButton, 5, 0, 1, 2);
    p.add(&editCustomerButton, 6, 0, 1, 2);
    p.add(&sendEmailButton, 7, 0, 1, 2);
    p.add(&newOrderButton, 4, 2, 1, 2);
    p.add(&editOrderButton, 5, 2, 1, 2);
    p.add(&giftCardButton, 8, 2, 1, 2);
}

// The arguments are left untouched when nothing is selected. For the walk-in customer the name is
// the display text, not the empty one the listener gets.
int App_CustomerDashboard::getSelectedCustomer(zekString& id, zekString& name, int& walkIn) {
    if (selectedId.length() == 0) return 0;
    id = selectedId;
    name = selectedName;
    walkIn = isWalkIn(selectedId);
    return 1;
}

void App_CustomerDashboard::showAdministration() {
    if (adminListener) adminListener->showAdminPanel(getId());
}

void App_CustomerDashboard::showNoCustomer() {
    // Row 0 stays blank and the text goes in row 1, the layout selectCustomer uses too.
    card.clear();
    card.addColumn(100);
    card.addRow(15);
    card.addRow(15);
    card.setCell(1, 0, u"No Customer Is Selected", 4, 1, 0, zekString(), 12, 0, paletteFaceColor(),
                 paletteTextColor());
}

// The id and the walk-in flag come from selectedId, so selectedId must be set before the call;
// callers choose just the name.
void App_CustomerDashboard::tellListener(const zekString& name) {
    if (customerListener) customerListener->customerChanged(selectedId, name, isWalkIn(selectedId));
}

void App_CustomerDashboard::selectCustomer(const zekString& id) {
    // Choosing the current customer again does nothing, which is why editCustomer empties
    // selectedId before it reloads the card.
    if (id.length() == 0 || id.equalsNoCase(selectedId)) return;
    std::vector<zekString> lines;
    zekString name;
    if (isWalkIn(id)) {
        name = kWalkInName;
        lines = {u"Address Unknown", u"Telephone Unknown"};
    } else {
        Customer customer;
        // Loading comes before a field is changed, so a failed load keeps the previous selection
        // and card, and the listener hears nothing.
        if (!customer.loadByZekuid(id)) return;
        name = customer.FirstName + u" " + customer.LastName;
        // Blank lines are skipped: a customer with a first address line and a telephone but no
        // second address line gets two lines under the name.
        for (const zekString* line : {&customer.AddressLine1, &customer.AddressLine2, &customer.Telephone})
            if (line->length() > 0) lines.push_back(*line);
    }
    selectedId = id;
    selectedName = name;
    const zekColor white(255, 255, 255), black(0, 0, 0);
    card.clear();
    card.addColumn(100);
    card.addRow(15);
    // The call to addRow hands back the index of the new row, so the name lands in row 1 below the
    // blank row and the other lines follow from row 2.
    card.setCell(card.addRow(15), 0, name, 4, 1, 0, zekString(), 12, 0, white, black);
    for (const zekString& line : lines)
        card.setCell(card.addRow(15), 0, line, 4, 0, 0, zekString(), 0, 0, white, black);
    card.repaint();
    // The walk-in customer is told with an empty name.
    tellListener(isWalkIn(id) ? zekString() : name);
}

void App_CustomerDashboard::search(const zekTextField& changed) {
    if (changed.getText().length() == 0) return;
    struct Filter {
        const zekTextField* field;
        const char16_t* column;
        const char16_t* op;
    };
    const Filter last{&lastNameField, u"LastName", u"StartsWith"};
    const Filter first{&firstNameField, u"FirstName", u"StartsWith"};
    const Filter phone{&telephoneField, u"Telephone", u"Contains"};
    std::vector<Filter> order;
    // Compares addresses, not texts, so the argument has to be one of the three members; a copy
    // would be taken for the telephone field.
    if (&changed == &lastNameField)
        order = {last, first, phone};
    else if (&changed == &firstNameField)
        order = {first, last, phone};
    else
        order = {phone, first, last};
    // The field just typed in leads and empty ones are left out: with "Smi" newly typed as last
    // name and "555" in the telephone, the filters are LastName StartsWith "Smi" and then
    // Telephone Contains "555".
    for (const Filter& f : order)
        if (f.field->getText().length() > 0) results.addFilter(f.column, f.op, f.field->getText(), 0, 0);
    results.load(u"Customer", 1);
}

void App_CustomerDashboard::dataChanged(ChangeEvent* event) {
    for (zekTextField* field : {&lastNameField, &firstNameField, &telephoneField})
        if (event->getSourceId() == field->getId()) search(*field);
}

void App_CustomerDashboard::buttonCellPressed(zekTable* table, std::int64_t row, const zekString&) {
    if (table != &results) return;
    zekString id;
    // The customer's key is read from the row by name although no column was added for it; if the
    // value stays empty, selectCustomer ignores it.
    results.getValue(row, u"zekuid", id);
    selectCustomer(id);
}

void App_CustomerDashboard::spinnerValueChanged(int toolBarId, const zekString& value) {
    if (toolBarId != toolBar.getId()) return;
    zekIniFile theme;
    theme.setValue(u"Theme", u"AvailableColors",
                   u"silver|gold|244,250,210|197,188,142|214,225,199|60,98,143");
    theme.setValue(u"Theme", u"DefaultColor", value);
    // Saved to the theme file first, then applied to the running program. The repaint covers the
    // whole window when there is one and this page otherwise.
    theme.saveAs(themeFilePath(getApplication().getDataFolder()), true);
    setColorTheme(value);
    if (zekWindow* window = getWindow())
        window->repaint();
    else
        repaint();
}

void App_CustomerDashboard::editCustomer() {
    if (selectedId.length() == 0) {
        showErrorMessage(u"Please select a customer first, and then click Edit Customer again to update the "
                         u"customer information",
                         u"No selected customer");
        return;
    }
    if (isWalkIn(selectedId)) {
        showErrorMessage(u"You cannot update the Walk-in customer information",
                         u"No valid customer is selected");
        return;
    }
    if (customerScreens().editCustomer(this, selectedId) != 1) return;
    // A copy is needed because the next line empties selectedId. With it empty, selectCustomer
    // reads the record again and shows the edited name and address.
    const zekString id = selectedId;
    selectedId = zekString();
    selectCustomer(id);
    tellListener(zekString());
}

void App_CustomerDashboard::newOrder() {
    if (selectedId.length() == 0) {
        showErrorMessage(
            u"Please select a customer, click New Customer, or click Walk-in customer first in order "
            u"to create a new order",
            u"No customer selected");
        return;
    }
    zekString orderId;
    // The order is made for the selected customer. The listener is told afterwards with the same
    // id and an empty name, whatever the order screen answered.
    salesScreens().newOrder(this, u"Pickup", orderId, selectedId, {}, zekString(), zekString());
    tellListener(zekString());
}

void App_CustomerDashboard::editOrder() {
    zekString number, id;
    if (!zekMultipleInputDialog::getTwoValues(this, u"Order Number:", number, u"(OR) Order ID:", id,
                                              u"Enter the order number or order ID and click OK", -1, -1, -1))
        return;
    OrderHeader order;
    int found = 0;
    // The order number wins when both values are given. With both left blank, found stays 0 and
    // the error below is shown.
    if (number.length() > 0)
        found = order.loadByNativeId(number);
    else if (id.length() > 0)
        found = order.loadByZekuid(id);
    if (!found) {
        showErrorMessage(u"The order number you have specified is invalid", u"Order not found");
        return;
    }
    // Moves the selection to the order's customer before the order opens; a customer id that is
    // empty, already selected or not found changes nothing.
    selectCustomer(order.CustomerID);
    salesScreens().openOrder(this, order.zekuid);
    tellListener(zekString());
}

void App_CustomerDashboard::sendEmail() {
    if (selectedId.length() == 0) {
        showErrorMessage(u"There is no customer currently selected", u"No customer selected");
        return;
    }
    EmailSettingsRecord settings;
    // Without settings there is nothing to send with, so the user is not asked for an address or a
    // text.
    if (!settingsScreens().loadEmailSettings(settings)) return;
    zekString address;
    // For a walk-in the address is asked for, as no customer record is read. For others the record
    // is read afresh, since the selection keeps just the id and the name.
    if (isWalkIn(selectedId)) {
        if (!zekGetStringDialog::getString(this, u"Email Address:", address, 0,
                                           u"Please enter the email address", -1, -1))
            return;
    } else {
        Customer customer;
        if (!customer.loadByZekuid(selectedId)) {
            showErrorMessage(u"Error retrieving the email address of the currently selected customer",
                             u"Database Retrieval Error");
            return;
        }
        address = customer.Email;
    }
    // Covers both branches: an empty entry in the dialog and a customer without a stored address
    // end here.
    if (address.length() == 0) {
        showErrorMessage(u"Selected customer does not have an email address setup",
                         u"Email address not configured");
        return;
    }
    zekString text = u"Type the email message here...";
    if (!zekGetNoteDialog::getNote(this, u"Send Email To: " + address, text, zekString())) return;
    zekEmail sender;
    configureEmailSender(sender, settings);
    if (sender.send(address, u"Email", text))
        showErrorMessage(u"Email sent to " + address, u"Email sent...");
    else
        showErrorMessage(sender.getLastError(), u"Error sending email");
}

void App_CustomerDashboard::actionPerformed(ActionEvent* event) {
    const std::int64_t source = event->getSourceId();
    // A tool bar event carries the tool bar as its source and the command in event->id, while a
    // plain button is known by its own source id. Command numbers are therefore looked at for the
    // tool bar alone.
    if (source == toolBar.getId()) {
        switch (event->id) {
        case kSettings:
            showAdministration();
            break;
        case kChangePassword:
            employeeScreens().showChangePassword(this);
            break;
        case kLogout:
            if (appController) appController->logout();
            break;
        case kClockIn:
            employeeScreens().showClockCard(this, 1);
            break;
        case kClockOut:
            employeeScreens().showClockCard(this, 0);
            break;
        case kStartShift:
            salesScreens().showStartCashierShift(this);
            break;
        case kCloseShift:
            salesScreens().showCloseCashierShift(this);
            break;
        case kKitchenMonitor:
            editionModuleScreens().showKitchenMonitor(this);
            break;
        case kMainMenu:
            if (IDashboard* dashboard = hostedDashboard()) dashboard->activate();
            break;
        case kSendReminders:
            sendAppointmentReminders(this);
            break;
        case kReturnRental:
            returnRentalCommand(this);
            break;
        default:
            break;
        }
        return;
    }
    if (source == newCustomerButton.getId()) {
        zekString id, name;
        // The form fills in the id; when it answers 0 the selection stays as it was.
        if (customerScreens().showCustomerForm(this, 0, 1, 0, id, name)) selectCustomer(id);
    } else if (source == editCustomerButton.getId()) {
        editCustomer();
    } else if (source == sendEmailButton.getId()) {
        sendEmail();
    } else if (source == newOrderButton.getId()) {
        newOrder();
    } else if (source == editOrderButton.getId()) {
        editOrder();
    }
}
