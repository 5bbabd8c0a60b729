/*
 * Builds and runs the sale screen, with the cart, command, entry, history and customer controls
 * laid out by edition. Each way in prepares the order first, as a new sale, a stored one or one
 * made from a quote, then shows the dialog modally and reports how it was closed. Preparation
 * passes through resetOrder, which settles unsaved changes and empties the cart, payments and
 * lists before anything is filled in. Once the order is in place, updateEditState works out what
 * may still be changed and refreshBalance follows. A PaintHold gathers the repaints of a load into
 * one pass at its end.
 */
#include "app/sales/App_SaleDialog.h"

#include "app/sales/salesScreenKit.h"
#include "app/shell/App_Software.h"
#include "database/ReadOnlyCursor.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/Category.h"
#include "records/core/Customer.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderPayment.h"
#include "records/core/QuoteHeader.h"
#include "records/core/Refund.h"
#include "records/core/lineTaxes.h"
#include "records/core/recordContext.h"
#include "records/core/recordSupport.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <algorithm>

namespace {

constexpr const char16_t* kWalkInName = u"Walk-in Customer";

// One entry of the command grid. A nonzero whiteText gives the caption white letters on its back
// colour, zero gives black.
struct CommandButton {
    int id;
    const char16_t* caption;
    zekColor back;
    int whiteText;
};

// Case is ignored, so "pickup" matches "Pickup"; prepareNewOrder then puts the known spelling in
// place of the caller's.
int isOneOf(const zekString& text, std::initializer_list<const char16_t*> values) {
    for (const char16_t* value : values)
        if (text.equalsNoCase(value)) return 1;
    return 0;
}

// The command grid's buttons for the edition, in their order.
std::vector<CommandButton> commandButtons() {
    // The editions swap buttons one for one: a restaurant has Modifier where the others have
    // Return, and wholesale has Settle where the others have Hold and Close. The list therefore
    // has 10 entries in every edition, and buildControls takes the grid's row count from its size.
    const App_Software* edition = App_Software::getInstance();
    const int restaurant = edition->isRestaurant();
    const int wholesale = edition->isWholesale();
    std::vector<CommandButton> list;
    if (restaurant) list.push_back({SaleCommand::Modifier, u"Add Item Modifier", zekColor(141, 204, 173), 0});
    list.push_back({SaleCommand::Discount, u"Apply Discount", zekColor(69, 173, 168), 0});
    list.push_back({SaleCommand::Promotion, u"Apply Promotion", zekColor(240, 120, 24), 0});
    if (!restaurant) list.push_back({SaleCommand::Return, u"Return Item", zekColor(240, 214, 172), 0});
    list.push_back({SaleCommand::GiftCard, u"Sell Gift Card", zekColor(252, 233, 175), 0});
    list.push_back({SaleCommand::Surcharge, u"Add Surcharge", zekColor(193, 179, 152), 0});
    if (!wholesale)
        list.push_back({SaleCommand::HoldAndClose, u"Hold and Close", zekColor(238, 230, 171), 0});
    list.push_back(
        {SaleCommand::Pay, wholesale ? u"Pay/Save" : u"Pay and Finalize", zekColor(238, 194, 144), 0});
    if (wholesale) list.push_back({SaleCommand::Settle, u"Settle Order", zekColor(130, 112, 133), 1});
    list.push_back({SaleCommand::Print, u"Print", zekColor(130, 112, 133), 1});
    list.push_back(
        {SaleCommand::Void, restaurant ? u"Void Ticket" : u"Void Sale", zekColor(160, 202, 181), 0});
    list.push_back({SaleCommand::Exit, u"Exit", zekColor(205, 233, 202), 0});
    return list;
}

// The command grid identifies items by text. Adding the buttons and enabling them in
// updateEditState both go through this conversion, so that the two ids agree.
zekString commandId(int id) {
    return zekString::fromLong(id);
}

// The field names given here are the ones fillHistory writes with setValue, so a column renamed in
// one place must be renamed in the other.
void addHistoryColumns(zekGridMemory& grid, const zekString& nameCaption) {
    grid.addColumn(u"LastUpdateDate", u"Date", 1, kAlignCentred, 0, zekGridType::Date);
    grid.addColumn(u"Name", nameCaption, 2, kAlignLeft, 0, zekGridType::Text);
    grid.addColumn(u"OrderQuantity", u"Qty", 1, kAlignCentred, 0, zekGridType::Text);
    grid.addColumn(u"UnitPrice", u"Unit Price", 1, kAlignRight, 0, zekGridType::Money);
    grid.addColumn(u"ItemType", u"Type", 1, kAlignCentred, 0, zekGridType::Text);
    grid.addColumn(u"ProductID", u"ProductID", 1, kAlignLeft, 0, zekGridType::Text, zekString(), 9, 2,
                   zekColor(255, 255, 255), zekColor(0, 0, 0), 0);
}

// A grid of history shows at most this many rows and one more.
constexpr int kHistoryRows = 100;

} // namespace

App_SaleDialog::App_SaleDialog(const zekString& customerKeyArgument) {
    order.clear();
    order.OrderType = orderType;
    // The key is only kept for now; onOpening selects the customer once the window opens.
    initialCustomerKey = customerKeyArgument;
    // The panel for choosing a customer is shown only when the caller named none. Otherwise layOut
    // gives its space to the cart.
    showCustomerPanel = customerKeyArgument.length() == 0 ? 1 : 0;
    buildControls();
    // Follows buildControls because it enables and disables command items by id, and those items
    // have to be in the grid first.
    updateEditState();
    Category system;
    // If there is no such category the key is not set here, and loadCategories leaves its
    // exclusion out when the key is empty.
    if (system.loadByNameAndType(u"System", u"STOCK")) systemCategoryKey = system.zekuid;
}

App_SaleDialog::~App_SaleDialog() = default;

// ---- Build ----

void App_SaleDialog::buildControls() {
    const App_Software* edition = App_Software::getInstance();
    categoryMenu.setTitle(u"CATEGORY");
    categoryMenu.setSelectable(1);
    categoryMenu.setItemHeight(40);
    categoryMenu.setActionHandler(this);
    menuItems.setTitle(u"MENU ITEMS");
    menuItems.setColumns(edition->isRestaurant() ? 1 : 3);
    menuItems.setRows(8);
    menuItems.setActionHandler(this);

    cart.setDataChangeHandler(this);
    cart.setMouseHandler(this);
    cart.setShowSeatColumn(edition->isRestaurant());

    // The same list feeds the items and the row count, so a button added to commandButtons gets
    // its row without a change here.
    const std::vector<CommandButton> buttons = commandButtons();
    for (const CommandButton& button : buttons)
        commandGrid.addItem(button.caption, commandId(button.id), zekString(), button.back,
                            button.whiteText ? zekColor(255, 255, 255) : zekColor(0, 0, 0));
    commandGrid.setColumns(1);
    commandGrid.setRows(static_cast<int>(buttons.size()));
    commandGrid.setActionHandler(this);

    serviceHistory.setTitle(u"CUSTOMER SERVICE HISTORY");
    productHistory.setTitle(u"CUSTOMER PRODUCT HISTORY");
    addHistoryColumns(serviceHistory, u"Service");
    addHistoryColumns(productHistory, u"Product");
    // Both histories report their mouse events to this dialog, as the cart does.
    for (zekGridMemory* grid : {&serviceHistory, &productHistory}) {
        grid->setShowRowNumbers(0);
        grid->setMouseHandler(this);
    }

    addToCartPanel.setTitle(u"ADD TO CART");
    addToCartPanel.setBorder(1);
    skuLabel.setText(edition->isCellular() ? u"CODE/IMEI: [Enter] " : u"CODE (SKU): [Enter] ");
    nameLabel.setText(edition->isRestaurant() ? u"ITEM NAME: [Enter] " : u"PRODUCT NAME: [Enter] ");
    skuLabel.setAlignment(kAlignLeft);
    nameLabel.setAlignment(kAlignLeft);
    skuField.setActionHandler(this);
    nameField.setActionHandler(this);
    lookupProductButton.setText(u"Lookup Product");
    lookupServiceButton.setText(u"Lookup Service");
    for (zekButton* button : {&lookupProductButton, &lookupServiceButton}) {
        button->setImage(salesImagePath(u"find.gif"), 0);
        button->setActionHandler(this);
    }
    productCountCaption.setText(u"Product Count");
    serviceCountCaption.setText(u"Service Count");
    balanceCaption.setText(u"Balance");
    for (zekLabel* label : {&productCountCaption, &serviceCountCaption, &balanceCaption})
        label->setAlignment(kAlignCentred);
    for (zekLabel* value : {&productCountValue, &serviceCountValue, &balanceValue}) {
        value->setAlignment(kAlignCentred);
        value->setBorder(1);
    }
    balanceCaption.setForegroundColor(zekColor(255, 0, 0));
    balanceValue.setForegroundColor(zekColor(255, 0, 0));
    userLabel.setText(getApplication().getCurrentUserName());
    userLabel.setAlignment(kAlignCentred);
    userLabel.setBorder(1);
    userLabel.setForegroundColor(zekColor(0, 0, 0));
    userLabel.setBackgroundColor(zekColor(136, 202, 98));

    selectCustomerButton.setText(u"Select Customer");
    walkInButton.setText(u"Select Walk-In Customer");
    noteButton.setText(u"Customer Note");
    for (zekButton* button : {&selectCustomerButton, &walkInButton, &noteButton})
        button->setActionHandler(this);
}

void App_SaleDialog::onOpening(WindowEvent&) {
    setSize(2800, 2200);
    setFullScreen();
    setCentered(1);
    result = 0;
    loadCategories();
    layOut();
    // With no initial key, the customer set while the order was being prepared stays as it is.
    if (initialCustomerKey.length() > 0) selectCustomerById(initialCustomerKey);
    updateEditState();
    refreshBalance();
    setFocus(&skuField);
}

void App_SaleDialog::layOut() {
    zekTablePanel* content = getContentPanel();
    if (content == nullptr) return;
    const int fill = zekTablePanel::FILL;
    content->setMargins(20, 20, 20, 20);
    // The restaurant screen is four blocks side by side, each spanning all four rows: categories,
    // items, cart and commands. The entry panel, customer buttons, histories and user label are
    // not placed in this edition, and the method returns before they are filled.
    if (App_Software::getInstance()->isRestaurant()) {
        for (int size : {fill, fill, 5, 180}) content->addRow(size, -1);
        for (int size : {160, 5, 180, 5, fill, 5, 160}) content->addColumn(size, -1);
        content->add(&categoryMenu, 0, 0, 1, 4);
        content->add(&menuItems, 2, 0, 1, 4);
        content->add(&cart, 4, 0, 1, 4);
        content->add(&commandGrid, 6, 0, 1, 4);
        return;
    }
    // Even rows and columns hold controls and odd ones are gaps. The category menu and item menu
    // are not placed in this layout.
    for (int size : {35, 5, fill, 5, 180}) content->addRow(size, -1);
    for (int size : {180, 5, fill, 20, fill, 5, 180}) content->addColumn(size, -1);
    // The arguments of add are column, row, column span and row span. The cart at 2, 2, 3, 1 below
    // thus starts at column 2 and row 2 and covers columns 2 to 4, the gap included.
    content->add(&addToCartPanel, 0, 0, 1, 3);
    if (showCustomerPanel) {
        content->add(&customerPanel, 2, 0, 3, 1);
        content->add(&cart, 2, 2, 3, 1);
    } else {
        // Without the customer panel the cart starts at row 0 and spans three rows, so it also
        // takes the row of 35 and the gap of 5 beneath it.
        content->add(&cart, 2, 0, 3, 3);
    }
    content->add(&serviceHistory, 0, 4, 3, 1);
    content->add(&productHistory, 4, 4, 3, 1);
    content->add(&userLabel, 6, 0, 1, 1);
    content->add(&commandGrid, 6, 2, 1, 1);

    addToCartPanel.addColumn(fill, -1);
    addToCartPanel.addRow(5, -1);
    zekComponent* rows[] = {&skuLabel,
                            &skuField,
                            &nameLabel,
                            &nameField,
                            &lookupProductButton,
                            &lookupServiceButton,
                            nullptr,
                            &productCountCaption,
                            &productCountValue,
                            &serviceCountCaption,
                            &serviceCountValue,
                            &balanceCaption,
                            &balanceValue};
    // Row 0 is the spacer of 5 added above, so the components start at row 1. The null entry still
    // gets a row of 30, which leaves a blank between the lookup buttons and the counts.
    int row = 1;
    for (zekComponent* component : rows) {
        addToCartPanel.addRow(30, -1);
        if (component != nullptr) addToCartPanel.add(component, 0, row, 1, 1);
        ++row;
    }

    customerPanel.addRow(fill, -1);
    for (int column = 0; column < 3; ++column) customerPanel.addColumn(fill, -1);
    customerPanel.add(&selectCustomerButton, 0, 0, 1, 1);
    customerPanel.add(&walkInButton, 1, 0, 1, 1);
    customerPanel.add(&noteButton, 2, 0, 1, 1);
}

// ---- Painting ----

zekDrawable* App_SaleDialog::getGraphics(zekComponent* component) {
    // Outside a hold, drawing goes on as usual. During one, null is returned in place of a drawing
    // surface and the component is noted once, however often it asks, for paintHeldParts to
    // repaint later.
    if (paintHolds == 0) return zekDialog::getGraphics(component);
    if (std::find(heldRepaints.begin(), heldRepaints.end(), component) == heldRepaints.end())
        heldRepaints.push_back(component);
    return nullptr;
}

App_SaleDialog::PaintHold::PaintHold(App_SaleDialog& dialog) : screen(dialog) {
    // Holds are counted so that they can nest: with two alive the count runs 1, 2, 1, 0, and only
    // the last one released paints.
    ++screen.paintHolds;
}

App_SaleDialog::PaintHold::~PaintHold() {
    // The count is already 0 when the parts are repainted, so their calls to getGraphics get a
    // real surface and are not held again.
    if (--screen.paintHolds == 0) screen.paintHeldParts();
}

void App_SaleDialog::paintHeldParts() {
    std::vector<zekComponent*> parts;
    // The list is emptied before painting starts, so a component held anew during a repaint goes
    // into a fresh list and does not disturb the loop below.
    parts.swap(heldRepaints);
    for (zekComponent* part : parts) {
        // A panel that repaints draws its children with it.
        int insideHeld = 0;
        // The whole chain of parents is searched, not just the nearest one. If a label and the
        // panel two levels above it were both held, the label is skipped and only the panel
        // repaints.
        for (zekComponent* up = part->getParent(); up != nullptr && !insideHeld; up = up->getParent())
            insideHeld = std::find(parts.begin(), parts.end(), up) != parts.end();
        if (!insideHeld) part->repaint();
    }
}

void App_SaleDialog::closeAccepted() {
    // Set before the window closes, because newOrder and the open methods read result as soon as
    // showModal returns.
    result = 1;
    closeWindow();
}

void App_SaleDialog::closeCancelled() {
    result = 0;
    closeWindow();
}

// ---- Entry operations ----

int App_SaleDialog::newOrder(zekComponent* parent, const zekString& type, zekString& outOrderKey,
                             const zekString& customer, const std::vector<zekString>& productKeys,
                             const zekString& reference, const zekString& referenceKind) {
    // A refusal, for example Cancel at the save question, returns 0 without showing the dialog.
    if (!prepareNewOrder(productKeys, type, customer, reference, referenceKind)) return 0;
    setTitle(u"New Order");
    showModal(parent);
    if (result != 1) return 0;
    // Handed out only for an accepted sale; after a cancel the caller's variable is left
    // untouched.
    outOrderKey = savedOrderKey;
    return 1;
}

int App_SaleDialog::newPickupOrder(zekComponent* parent, zekString& outOrderKey,
                                   const std::vector<zekString>& productKeys, const zekString& reference,
                                   const zekString& referenceKind) {
    return newOrder(parent, u"Pickup", outOrderKey, zekString(), productKeys, reference, referenceKind);
}

int App_SaleDialog::openOrder(zekComponent* parent, const zekString& orderKeyOrNumber) {
    // The text may be a key or an order number. If nothing is found, loadOrder has already shown
    // the message and the dialog does not open.
    if (!loadOrder(orderKeyOrNumber)) return 0;
    setTitle(u"Order Number: " + order.NativeID);
    showModal(parent);
    return result;
}

int App_SaleDialog::openOrderByNumber(zekComponent* parent, const zekString& orderNumber) {
    if (!loadOrderByNumber(orderNumber)) return 0;
    setTitle(u"Order Number: " + order.NativeID);
    showModal(parent);
    return result;
}

int App_SaleDialog::openFromQuote(zekComponent* parent, const zekString& quoteKeyOrNumber) {
    if (!loadFromQuote(quoteKeyOrNumber)) return 0;
    showModal(parent);
    return result;
}

// ---- Orders ----

int App_SaleDialog::prepareNewOrder(const std::vector<zekString>& productKeys, const zekString& type,
                                    const zekString& customer, const zekString& reference,
                                    const zekString& referenceKind) {
    // The save question can stop the new sale before anything is cleared. After the answer No,
    // modified is 0, so the same check inside resetOrder passes without asking a second time.
    if (!confirmSaveChanges() || !resetOrder()) return 0;
    // An unknown or empty type becomes Pickup. The loop below then settles the spelling: "dinein"
    // is accepted here and ends up as "DineIn".
    orderType = isOneOf(type, {u"DineIn", u"Pickup", u"Delivery"}) ? type : zekString(u"Pickup");
    for (const char16_t* known : {u"DineIn", u"Pickup", u"Delivery"})
        if (orderType.equalsNoCase(known)) orderType = known;
    cart.setOrderType(orderType);
    order.OrderType = orderType;
    order.OrderStatus = u"New";
    // The reference has to be stored after resetOrder, which empties both of its fields.
    referenceId = reference;
    referenceType = referenceKind;
    for (const zekString& key : productKeys) {
        // Empty keys and keys without a product are passed over silently, and the remaining
        // products are still added.
        if (key.length() == 0) continue;
        Product product;
        if (product.loadByZekuid(key)) addProductLine(product, zekString(), 1);
    }
    selectCustomerById(customer);
    updateEditState();
    refreshBalance();
    return 1;
}

int App_SaleDialog::startOrder(const zekString& type, const zekString& customer) {
    return prepareNewOrder({}, type, customer, zekString(), zekString());
}

int App_SaleDialog::loadOrder(const zekString& key) {
    // Being a local object, the hold ends on every return path, the failed ones included, and the
    // repaints asked for during the load then happen together.
    const PaintHold hold(*this);
    if (!confirmSaveChanges() || !resetOrder()) return 0;
    // Read before the rows: a save by another till in between then makes this screen's save refuse
    // rather than pass.
    OrderSnapshot opened;
    readOrderSnapshot(key, opened);
    OrderHeader loaded;
    // The text is tried as a key first and as an order number second. When both fail the screen
    // stays empty, since resetOrder has already run.
    if (!loaded.loadByZekuid(key) && !loaded.loadByNativeId(key)) {
        showErrorMessage(u"Unable to retrieve sale number " + key,
                         u"The sale number you have entered is invalid");
        return 0;
    }
    order = loaded;
    openedAs = opened;
    setCursor(kWaitCursor);
    cart.setRepaintEnabled(0);
    cart.setOrderStatus(order.OrderStatus);
    // A percentage of 0.01 or more makes the tip a rate; anything less falls back to the stored
    // amount. A percentage of 15 gives setTip(15, 1, ...), while a percentage of 0 with an amount
    // of 5.00 gives setTip(5.00, 0, ...).
    if (order.GratuityPercent >= 0.01)
        cart.setTip(order.GratuityPercent, 1, order.GratuityPaidToEmployeeNo);
    else
        cart.setTip(order.GratuityAmount, 0, order.GratuityPaidToEmployeeNo);
    cart.setSurcharge(order.SurchargeAmount);
    // Read once before the loop, so that all lines of the order carry the same stamp.
    zekString today, now;
    todayYmd(today);
    nowHhmmss(now);
    for (const OrderDetail& line : order.lines) {
        const int index =
            cart.addLine(line.ItemType, static_cast<int>(line.OrderQuantity), line.Name, line.UnitPrice, 1);
        // A line the cart does not take has no index to set values on, so it is skipped together
        // with its add-ons.
        if (index < 0) continue;
        cart.setLineKey(index, line.zekuid);
        cart.setSku(index, line.Sku);
        cart.setSerialNumber(index, line.SerialNumber);
        cart.setLineReservedValue(index, 0);
        cart.setQuantityPrintedToKitchen(index, static_cast<int>(line.OrderQuantityPrintedToKitchen));
        cart.setTaxes(index, line.IsTaxExempt, line.VATIncluded, line.VATAmountPerUnit, line.Tax1Rate,
                      line.Tax2Rate, line.Tax3Rate);
        cart.setDiscountRate(index, line.DiscountRate);
        cart.setProductId(index, line.ProductID);
        lockGiftCardLine(index, line.Sku);
        cart.setOrderDate(index, today);
        cart.setEntryDate(index, today);
        cart.setEntryTime(index, now);
        cart.setSeatOrCheckNo(index, line.SeatOrCheckNo);
        cart.setCategory(index, line.CategoryID, line.CategoryID);
        cart.setLineProperty(index, u"RentalStartDateTime", line.RentalStartDateTime);
        if (line.GiftCertificateID.length() > 0) {
            cart.setLineProperty(index, u"GiftCertificateID", line.GiftCertificateID);
            // Remembered so that, if the changes are dropped later, takeBackDroppedCertificates
            // can compare these certificates with the lines still stored.
            soldCertificates.push_back(line.GiftCertificateID);
        }
        // Add-ons are attached through the parent's line id, which is not the same thing as its
        // index in the cart.
        const int parentId = cart.getLineId(index);
        for (const OrderDetailAddOn& addOn : line.addOns)
            cart.addAddOn(addOn.Description, zekString::fromDouble(addOn.Price, 2), parentId, 1, 0);
    }
    cart.selectLine(0);

    std::vector<OrderPayment> stored;
    OrderPayment::loadForOrder(order.zekuid, stored);
    for (const OrderPayment& payment : stored) {
        // Only the PaymentLine part of the record is copied, so the key of its row is carried over
        // separately in StoredPaymentID.
        paymentList.push_back(static_cast<const PaymentLine&>(payment));
        paymentList.back().StoredPaymentID = payment.zekuid;
        // Gateway transactions that belong to stored payments are listed apart, which
        // distinguishes them from those made on this screen since.
        if (payment.GatewayTransactionID.length() > 0)
            storedTransactions.push_back(payment.GatewayTransactionID);
    }
    // The change this order has handed back already; a sum that cannot be read leaves none.
    Refund::sumChangeForOrder(order.zekuid, changeGiven);

    skuField.setText(zekString());
    nameField.setText(zekString());
    referenceId = order.ReferenceID;
    referenceType = order.ReferenceType;
    cart.setOrderNumber(order.NativeID);
    orderType = order.OrderType;
    setCustomer(order.CustomerID);
    cart.setOrderType(orderType);
    cart.setRepaintEnabled(1);
    // Cleared only after the cart, fields and customer have been filled, so that nothing done
    // while loading counts as a change of the user's.
    modified = 0;
    // Needs the payments and changeGiven read above: for a settled order, whether payments stay
    // open depends on what was paid less the change.
    updateEditState();
    refreshBalance();
    setCursor(kArrowCursor);
    return 1;
}

int App_SaleDialog::loadOrderByNumber(const zekString& number) {
    OrderHeader found;
    if (!found.loadByNativeId(number)) {
        showErrorMessage(u"Unable to retrieve sale number " + number,
                         u"The sale number you have entered is invalid");
        return 0;
    }
    // The number is turned into a key first, so loadOrder takes both its snapshot and its rows by
    // zekuid.
    return loadOrder(found.zekuid);
}

int App_SaleDialog::loadFromQuote(const zekString& quoteKeyOrNumber) {
    QuoteHeader quote;
    // Checked before the reset: an empty or unknown quote returns 0 without a message and leaves
    // the current sale as it was.
    if (quoteKeyOrNumber.length() == 0 ||
        (!quote.loadByZekuid(quoteKeyOrNumber) && !quote.loadByNativeId(quoteKeyOrNumber)))
        return 0;
    setCursor(kWaitCursor);
    cart.setRepaintEnabled(0);
    if (!resetOrder() || !startOrder(u"Pickup", quote.CustomerID)) {
        // Cart painting and the cursor were changed just above, so a refusal has to put both back
        // before leaving.
        cart.setRepaintEnabled(1);
        setCursor(kArrowCursor);
        return 0;
    }
    for (const QuoteDetail& line : quote.lines) {
        Product product;
        // Taxes and the rental flag come from the product, so a quote line whose product cannot be
        // loaded is left out of the sale.
        if (!product.loadByZekuid(line.ProductID)) continue;
        const int index =
            cart.addLine(u"SALE", static_cast<int>(line.QuoteQuantity), line.Name, line.UnitPrice, 1);
        if (index < 0) continue;
        OrderDetail computed;
        // A scratch line from which only the tax fields are read. Name, price, quantity and
        // discount stay as they were quoted.
        computed.setFromProduct(product, static_cast<int>(line.QuoteQuantity), 0, line.DiscountRate);
        cart.setSku(index, line.Sku);
        cart.setLineReservedValue(index, 0);
        cart.setQuantityPrintedToKitchen(index, 0);
        cart.setTaxes(index, computed.IsTaxExempt, computed.VATIncluded, computed.VATAmountPerUnit,
                      computed.Tax1Rate, computed.Tax2Rate, computed.Tax3Rate);
        cart.setProductId(index, line.ProductID);
        cart.setDiscountRate(index, line.DiscountRate);
        stampNewLine(index);
        cart.setCategory(index, line.CategoryID, line.CategoryID);
        // Lines made from a quote are marked as new; loadOrder sets no such mark on stored lines.
        cart.setLineProperty(index, u"ISNEW", u"TRUE");
        cart.setLineProperty(index, u"IsRentalProduct", product.IsRentalProduct ? u"Y" : u"N");
    }
    // Set ahead of the call, so the quote's key is kept even if setCustomer cannot load the record
    // and returns early.
    customerKey = quote.CustomerID;
    setCustomer(customerKey);
    cart.setRepaintEnabled(1);
    cart.repaint();
    // The quote has become a sale that is not stored yet, so leaving it must raise the save
    // question. A stored order ends its loading with 0 here instead.
    modified = 1;
    updateEditState();
    refreshBalance();
    setCursor(kArrowCursor);
    return 1;
}

void App_SaleDialog::stampNewLine(int index) {
    zekString today, now;
    todayYmd(today);
    nowHhmmss(now);
    cart.setOrderDate(index, today);
    cart.setEntryDate(index, today);
    cart.setEntryTime(index, now);
}

int App_SaleDialog::resetOrder() {
    // Comes first because it still needs the order, payments and certificates that are emptied
    // below. Cancel returns 0 with the sale intact.
    if (!confirmSaveChanges()) return 0;
    order.clear();
    // The order type outlives the reset: the cleared header takes it over again from the screen.
    order.OrderType = orderType;
    cart.clear();
    cart.setOrderNumber(zekString());
    cart.setCustomer(zekString(), zekString(), zekString(), zekString(), zekString(), zekString(),
                     zekString(), zekString(), zekString(), zekString());
    clearHistories();
    paymentList.clear();
    openedAs = OrderSnapshot();
    changeGiven = 0;
    soldCertificates.clear();
    storedTransactions.clear();
    modified = 0;
    referenceId = zekString();
    referenceType = zekString();
    refreshBalance();
    return 1;
}

int App_SaleDialog::confirmSaveChanges() {
    // Returns 1 when the caller may go on and 0 when it must stop. There is nothing to ask if
    // nothing changed, or if neither the lines nor the payments can be edited, as with a voided
    // order.
    if (!modified || (!editable && !paymentsOpen)) return 1;
    const int answer = showQuestionMessage(u"Save changes?", u"Confirm Save?", kQuestionYesNoCancel);
    // The outcome of the save is passed on, so a save that returns 0 also stops whatever was about
    // to replace this sale.
    if (answer == kAnswerYes) return saveAndOfferReceipt(settlesOnPay());
    // Neither Yes nor No: the caller stops and the sale stays open with its changes.
    if (answer != kAnswerNo) return 0;
    // The stored order stays as it is: a certificate its lines do not sell is paid by nobody. A
    // stored order that cannot be read keeps them all.
    OrderHeader stored;
    // A sale that was never stored has no lines to keep a certificate for, so the empty list
    // offers up all those it sold.
    if (order.zekuid.length() == 0)
        takeBackDroppedCertificates({});
    else if (stored.loadByZekuid(order.zekuid))
        takeBackDroppedCertificates(stored.lines);
    // The sale is dropped: a card authorised for it would otherwise hold the customer's money.
    voidUnsavedTenders();
    // The changes are dealt with, and a further check on the way, such as the one in resetOrder,
    // no longer asks.
    modified = 0;
    return 1;
}

void App_SaleDialog::takeBackDroppedCertificates(const std::vector<OrderDetail>& lines) {
    // A certificate is kept if any of the given lines carries its key. With A and B sold on the
    // screen and only A on a stored line, just B goes to deleteIfUnused.
    for (const zekString& key : soldCertificates) {
        const bool sold = std::any_of(lines.begin(), lines.end(),
                                      [&](const OrderDetail& line) { return line.GiftCertificateID == key; });
        if (!sold) GiftCertificate::deleteIfUnused(key);
    }
}

int App_SaleDialog::settlesOnPay() const {
    // In wholesale, paying and settling are separate commands, so a payment there does not settle
    // the order by itself.
    return App_Software::getInstance()->isWholesale() ? 0 : 1;
}

// ---- Edit state ----

void App_SaleDialog::updateEditState() {
    // Starts with everything open; only the status of an order that has a key can close it. A new
    // sale thus stays editable.
    editable = 1;
    paymentsOpen = 1;
    if (order.zekuid.length() > 0) {
        if (order.OrderStatus == u"Voided") {
            editable = 0;
            paymentsOpen = 0;
        } else if (order.OrderStatus == u"Settled") {
            // The lines of a settled order are closed, but its payments stay open until the
            // balance is met. Of the six sums, only total is used.
            editable = 0;
            double subtotal = 0, tax = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
            order.computeTotals(subtotal, tax, discount, gratuity, surcharge, total);
            // Paid in full once the payments less the change given come within a cent of it.
            const long long differenceCents = moneyCents(total - paidNetOfChange());
            if (differenceCents <= 1 && differenceCents >= -1) paymentsOpen = 0;
        }
    }
    // Each change repaints: only what changes is set, the command grid painted once.
    for (zekComponent* component : std::initializer_list<zekComponent*>{
             &categoryMenu, &cart, &skuField, &nameField, &lookupProductButton, &lookupServiceButton,
             &selectCustomerButton, &walkInButton})
        if (component->isEnabled() != editable) component->setEnabled(editable);
    // The earlier setting is kept and put back at the end, so a caller that had stopped the grid's
    // painting does not find it turned on.
    const int repaintCommands = commandGrid.isRepaintEnabled();
    commandGrid.setRepaintEnabled(0);
    // All commands follow editable first and the exceptions are set over that, so this call must
    // stay ahead of them. Print is on only when the sale cannot be edited, Void needs an order
    // with a key, and Exit stays on.
    commandGrid.setAllItemsEnabled(editable);
    commandGrid.setItemEnabled(commandId(SaleCommand::Print), editable ? 0 : 1);
    commandGrid.setItemEnabled(commandId(SaleCommand::Void), order.zekuid.length() > 0 ? 1 : 0);
    commandGrid.setItemEnabled(commandId(SaleCommand::Exit), 1);
    commandGrid.setRepaintEnabled(repaintCommands);
}

// ---- Customer ----

void App_SaleDialog::clearHistories() {
    serviceHistory.removeAllRows();
    productHistory.removeAllRows();
}

void App_SaleDialog::setCustomer(const zekString& key) {
    // Cleared before any branch, so the walk-in customer, an empty key or a failed load does not
    // show the previous customer's details or history.
    customerName = customerAddress1 = customerAddress2 = customerTelephone = customerNote = zekString();
    clearHistories();
    if (key.length() == 0) {
        customerKey = zekString();
        return;
    }
    zekString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    // The walk-in customer is recognised by its key and gets fixed names. Its record is not loaded
    // and both histories stay empty.
    if (key == walkIn) {
        cart.setCustomer(key, kWalkInName, u"Walk-in", u"Customer", zekString(), zekString(), zekString(),
                         zekString(), zekString(), zekString());
        customerKey = key;
        customerName = kWalkInName;
        return;
    }
    Customer customer;
    if (!customer.loadByZekuid(key)) {
        showErrorMessage(u"Error loading record information for customer ID: " + key, u"");
        return;
    }
    cart.setCustomer(key, customer.FirstName + u" " + customer.LastName, customer.FirstName,
                     customer.LastName, customer.Telephone, customer.AddressLine1, zekString(), zekString(),
                     zekString(), customer.Email);
    // Must be set before the histories are filled, because fillHistory selects by this member and
    // not by an argument.
    customerKey = key;
    customerName = customer.Name;
    customerAddress1 = customer.AddressLine1;
    customerAddress2 = customer.AddressLine2;
    customerTelephone = customer.Telephone;
    customerNote = customer.Note;
    fillHistory(serviceHistory, 1);
    fillHistory(productHistory, 0);
}

void App_SaleDialog::selectCustomerById(const zekString& key) {
    // An empty key leaves the current customer alone, whereas setCustomer would clear it.
    if (key.length() == 0) return;
    setCustomer(key);
}

void App_SaleDialog::fillHistory(zekGridMemory& grid, int services) {
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    NativeConnection* connection = recordNativeConnection();
    // The cast gives null for a record database of another kind. In that case, or without a
    // connection, the grid stays as setCustomer cleared it.
    if (db == nullptr || connection == nullptr) return;
    // Only the shown columns, read by position: the reload after every save fills both grids.
    SqlStatement query(
        zekString(u"SELECT OrderDetail.lastupdatedate, OrderDetail.Name, OrderDetail.OrderQuantity, "
                  u"OrderDetail.UnitPrice, OrderDetail.ItemType, OrderDetail.ProductID FROM OrderDetail "
                  u"JOIN Product ON Product.zekuid = OrderDetail.ProductID WHERE OrderDetail.CustomerID = ? "
                  u"AND ") +
        (services ? u"Product.IsServiceProduct = 'Y'" : u"COALESCE(Product.IsServiceProduct, '') <> 'Y'") +
        u" AND OrderDetail.locationid = ? ORDER BY OrderDetail.updatedatetime DESC");
    // Bound to the question marks in their order, customer and then location. A product whose
    // service flag is null is listed among the products, through the COALESCE above.
    query.values = sqlTextValues({customerKey, db->getLocationId()});
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), query)) return;
    grid.setRepaintEnabled(0);
    int added = 0;
    // The count is tested before the cursor moves, so nothing more is fetched once added reaches
    // 101.
    while (added <= kHistoryRows && cursor.moveNext()) {
        const std::int64_t row = grid.addRow(0);
        if (row < 0) break;
        // Positions follow the SELECT list: 0 date, 1 name, 2 quantity, 3 price, 4 type, 5
        // product. A change to that list must be carried through here.
        zekString itemType = cursor.takeFieldValueAt(4);
        grid.setValue(row, u"LastUpdateDate", cursor.fieldValueRefAt(0).left(8));
        grid.setValue(row, u"Name", cursor.takeFieldValueAt(1));
        grid.setValue(row, u"OrderQuantity", cursor.takeFieldValueAt(2));
        grid.setValue(row, u"UnitPrice", cursor.takeFieldValueAt(3));
        // Only RETURN is shown as stored; every other type appears as SALE.
        grid.setValue(row, u"ItemType", itemType == u"RETURN" ? itemType : zekString(u"SALE"));
        grid.setValue(row, u"ProductID", cursor.takeFieldValueAt(5));
        ++added;
    }
    // Turning painting back on repaints.
    grid.setRepaintEnabled(1);
}

// ---- Categories ----

void App_SaleDialog::loadCategories() {
    categoryMenu.removeAllItems();
    // The menu is rebuilt without a selection, so the earlier category is forgotten too.
    selectedCategoryKey = zekString();
    std::vector<Category> categories;
    std::vector<RecordCondition> conditions = {{u"categorytype", u"STOCK"}, {u"isActive", u"N", u"<>"}};
    // Keeps the System category out of the menu. Without its key the condition is left out
    // altogether.
    if (systemCategoryKey.length() > 0) conditions.push_back({u"zekuid", systemCategoryKey, u"<>"});
    recordLoadList(categories, conditions, u"SortOrder", 1);
    for (const Category& category : categories)
        categoryMenu.addItem(category.Name, category.zekuid,
                             salesImagePath(u"Category_" + category.NativeID + u".gif"),
                             category.BackgroundColor, category.ForegroundColor);
}

void App_SaleDialog::showCategoryItems(const zekString& categoryKey, const zekString& title) {
    setCursor(kWaitCursor);
    // Emptied before the category is checked, so products of the previous one never remain under
    // the new title.
    menuItems.removeAllItems();
    menuItems.setTitle(title);
    // For the System category only the title changes: no products are loaded and
    // selectedCategoryKey keeps the category chosen before.
    if (categoryKey != systemCategoryKey) {
        selectedCategoryKey = categoryKey;
        std::vector<Product> products;
        recordLoadList(products, {{u"CategoryID", categoryKey}, {u"isActive", u"N", u"<>"}}, u"SortOrder", 1);
        for (const Product& product : products)
            menuItems.addItem(product.Name, product.zekuid,
                              salesImagePath(u"Product_" + product.NativeID + u".gif"),
                              product.BackgroundColor, product.ForegroundColor);
    }
    setCursor(kArrowCursor);
}
