// The sale screen's dispatcher and every way a line enters the cart.
#include "app/sales/App_GiftCertificate.h"
#include "app/sales/App_SaleDialog.h"
#include "app/sales/printOrderInvoice.h"
#include "app/shell/App_Software.h"
#include "app/shell/RecordSelector.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/productLookups.h"
#include "database/ReadOnlyCursor.h"
#include "database/sqlForms.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/Category.h"
#include "records/core/GiftCertificate.h"
#include "records/core/ProductPart.h"
#include "records/core/recordContext.h"
#include "records/operations/Promotion.h"
#include "records/operations/TaxRate.h"
#include "ui/dialogs/zekGetNoteDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekPickNumberDialog.h"
#include "ui/grids/zekMultiOptionsTable.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

namespace {

zekString twoDecimals(double value) {
    return zekString::fromDouble(value, 2);
}

// A typed amount; text that is not a number counts as 0.
double typedNumber(const zekString& text) {
    zekString trimmed = text;
    trimmed.trim();
    return trimmed.toDouble(-1);
}

// The refusal of a negative price, shared by the price change and the return.
int refuseNegativePrice(zekComponent* owner, double price) {
    // Zero passes, so an item can be given away. A result of 1 means the message has already been
    // shown, and the callers simply drop the price.
    if (price >= 0) return 0;
    showErrorMessage(owner, u"The price cannot be negative", u"");
    return 1;
}

// Holds the cart's painting while a line is set up value by value, then paints it once.
class CartPaintPause {
public:
    explicit CartPaintPause(zekComponent& cart) : cart(cart) { cart.setRepaintEnabled(0); }
    // Runs on each way out of the scope, so a cart that refuses a line is still left with its
    // painting switched on.
    ~CartPaintPause() {
        cart.setRepaintEnabled(1);
        cart.repaint();
    }
    // A copy would switch painting back on when it died, while the first pause was still meant to
    // hold.
    CartPaintPause(const CartPaintPause&) = delete;
    CartPaintPause& operator=(const CartPaintPause&) = delete;

private:
    zekComponent& cart;
};

} // namespace

// Finds the sender by component id. The command grid is tested before the editable check because
// runCommand makes that check itself: leaving, printing or voiding must still work on a locked
// order. The branches below need an editable order, and those that run to the end put the focus
// back in the SKU field for the next scan. An unknown sender returns before that, so it does not
// move the focus.
void App_SaleDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == commandGrid.getId()) {
        // For the grid, the event's own id carries the SaleCommand number.
        runCommand(static_cast<int>(event->getId()));
        return;
    }
    if (!editable) return;
    if (source == walkInButton.getId()) {
        zekString walkIn;
        getApplication().getWalkInCustomerId(walkIn);
        setCustomer(walkIn);
    } else if (source == selectCustomerButton.getId()) {
        RecordSelector selector;
        zekString key, text;
        if (selector.selectCustomer(this, key, text, 1, 0, 0, 0)) selectCustomerById(key);
    } else if (source == noteButton.getId()) {
        editCustomerNote();
    } else if (source == categoryMenu.getId()) {
        showCategoryItems(event->firstText, event->commandText);
    } else if (source == menuItems.getId()) {
        // The menu item carries the record key while addProductBySku wants a SKU, so the record is
        // loaded to turn one into the other.
        Product product;
        if (product.loadByZekuid(event->firstText))
            addProductBySku(product.Sku, zekString(), 1);
        else
            showErrorMessage(u"Error retrieving the selected product information", u"Database Error");
    } else if (source == skuField.getId()) {
        enterProduct(1);
        // Returns instead of falling through because enterProduct places the focus itself. After a
        // failed name search it stays in the name field, and the last line here would pull it
        // away.
        return;
    } else if (source == nameField.getId()) {
        enterProduct(0);
        return;
    } else if (source == lookupProductButton.getId() || source == lookupServiceButton.getId()) {
        // Both buttons share one branch: the flag picks the selector and the error text, and the
        // chosen record then takes the same road into the cart.
        const int service = source == lookupServiceButton.getId();
        RecordSelector selector;
        zekString key, text;
        const int chosen =
            service ? selector.selectService(this, key, text) : selector.selectProduct(this, key, text, 1);
        if (chosen) {
            Product product;
            if (product.loadByZekuid(key))
                addProductLine(product, zekString(), 1);
            else
                showErrorMessage(service ? u"Error retrieving the selected service information"
                                         : u"Error retrieving the selected product information",
                                 u"");
        }
    } else {
        return;
    }
    setFocus(&skuField);
}

// Commands fall into two groups. Those in the switch run whether or not the order is editable and
// make their own checks. Those in the table change the cart, so they share one editable check and
// one return of the focus to the SKU field.
void App_SaleDialog::runCommand(int command) {
    switch (command) {
    case SaleCommand::Exit:
        closeCancelled();
        return;
    case SaleCommand::Print:
        // Printing works from the stored order's key, which a sale has only once it has been
        // saved.
        if (order.zekuid.length() == 0)
            showErrorMessage(u"Please save the sale first", u"");
        else
            printOrderInvoice(this, order.zekuid);
        return;
    case SaleCommand::Void:
        // An unsaved sale has no record to void, so clearing the screen is enough. Both ways may
        // change whether the order can be edited, hence the refresh that follows.
        if (order.zekuid.length() == 0)
            resetOrder();
        else
            voidOrder(order.zekuid);
        updateEditState();
        return;
    case SaleCommand::Pay:
        payOrder();
        return;
    case SaleCommand::HoldAndClose:
        // The dialog closes only when the save reports success; otherwise it stays open with the
        // cart intact.
        if (saveAndOfferReceipt(0)) closeAccepted();
        return;
    case SaleCommand::Settle:
        // Needs an order that is already stored; for a new sale the command does nothing.
        if (order.zekuid.length() > 0 && saveAndOfferReceipt(1)) closeCancelled();
        return;
    default:
        break;
    }
    // The commands that change the cart, only while the order may change.
    static const struct {
        int id;
        // A pointer to a member function, so a new cart command needs just a row here and a method
        // without parameters.
        void (App_SaleDialog::*run)();
    } kEditing[] = {{SaleCommand::Discount, &App_SaleDialog::applyDiscount},
                    {SaleCommand::Promotion, &App_SaleDialog::applyPromotion},
                    {SaleCommand::Return, &App_SaleDialog::returnItem},
                    {SaleCommand::GiftCard, &App_SaleDialog::sellGiftCard},
                    {SaleCommand::Surcharge, &App_SaleDialog::addSurcharge},
                    {SaleCommand::Modifier, &App_SaleDialog::addModifier}};
    if (!editable) return;
    for (const auto& entry : kEditing) {
        if (entry.id != command) continue;
        (this->*entry.run)();
        setFocus(&skuField);
        return;
    }
}

// Changes made in the cart itself, such as an edited quantity, arrive here. Other senders are
// ignored so that typing elsewhere does not mark the sale as modified.
void App_SaleDialog::dataChanged(ChangeEvent* event) {
    if (event == nullptr || event->getSourceId() != cart.getId()) return;
    modified = 1;
    refreshBalance();
}

// Takes double clicks on an editable order: on a cart line it changes the price, on a history row
// it offers to sell the same product again.
void App_SaleDialog::mousePerformed(MouseEvent* event) {
    if (event == nullptr || event->clickCount < 2 || !editable) return;
    if (event->getSourceId() == cart.getId()) {
        changeLinePrice();
        return;
    }
    zekGridMemory* grid = event->getSourceId() == serviceHistory.getId()   ? &serviceHistory
                          : event->getSourceId() == productHistory.getId() ? &productHistory
                                                                           : nullptr;
    if (grid == nullptr) return;
    const std::int64_t row = grid->getSelectedRow();
    // A double click can come when no row is selected, and the values below must not be read from
    // such a row.
    if (row < 0 || row >= grid->getRowCount()) return;
    zekString productId, name;
    grid->getValue(row, u"ProductID", productId);
    grid->getValue(row, u"Name", name);
    Product product;
    // Products of the system category are passed over without a message: a gift card, for one,
    // needs a certificate that only sellGiftCard creates. The length test matters because, without
    // a known system category, an empty key would match a product that has no category.
    if (!product.loadByZekuid(productId) ||
        (systemCategoryKey.length() > 0 && product.CategoryID == systemCategoryKey))
        return;
    if (showQuestionMessage(u"Add the item [ " + name + u" ] to the cart?", u"Confirm adding of item",
                            kQuestionYesNo) == kAnswerYes)
        addProductLine(product, zekString(), 1);
}

// ---- Line entry ----

// The one active product outside the "System" category whose SKU is the text itself: a scanned
// code names its product without a search through every SKU that contains it. 0 when none or
// several are, or when it is serialized (the full search checks its parts).
int App_SaleDialog::findExactSku(const zekString& sku, Product& product) const {
    // A record database of another type, a missing connection or an empty text gives 0, and
    // enterProduct then turns to the general lookup.
    auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase());
    NativeConnection* connection = recordNativeConnection();
    if (db == nullptr || connection == nullptr || sku.length() == 0) return 0;
    // Two rows at most, in the database's own paging form.
    SqlStatement query = sqlPageStatement(
        db->GetSqlDialect(),
        SqlStatement(u"SELECT zekuid FROM Product WHERE Sku = ? AND COALESCE(isactive, '') <> 'N' AND "
                     u"locationid = ? AND COALESCE(CategoryID, '') <> ?"),
        u" ORDER BY zekuid", 0, 2);
    // The values follow the order of the question marks: SKU, location, system category. COALESCE
    // lets a product with a null isactive count as active and one with a null category take part
    // in the comparison.
    query.values = sqlTextValues({sku, db->getLocationId(), systemCategoryKey});
    ReadOnlyCursor cursor;
    if (!cursor.open(connection, db->GetConnectionType(), query) || !cursor.moveNext()) return 0;
    // The key is taken before the cursor moves on, since the next step leaves this row.
    const zekString key = cursor.getFieldValueAt(0);
    // The second row is fetched only to detect a tie: with two products under SKU 100 this returns
    // 0 instead of picking one of them.
    if (cursor.moveNext()) return 0;
    // The product may be filled in even when the result is 0, as for a serialized one, so callers
    // must go by the return value.
    return product.loadByZekuid(key) && !product.IsSerialized;
}

// Collects the serial numbers that lines of one type already hold for a product. addProductLine
// asks for SALE and returnItem for RETURN, and each hands the list to lookupProductPart so that
// one physical unit is not put on two such lines.
std::vector<zekString> App_SaleDialog::unitsOnCart(const zekString& productId,
                                                   const zekString& itemType) const {
    std::vector<zekString> serials;
    int count = 0;
    cart.getLineCount(count);
    for (int index = 0; index < count; ++index) {
        // Add-on lines hang from a parent line and are not units of their own.
        if (cart.isAddOnLine(index)) continue;
        zekString type, product, serial;
        cart.getItemType(index, type);
        cart.getProductId(index, product);
        cart.getSerialNumber(index, serial);
        // A line without a serial claims no particular part, so it adds nothing to the list.
        if (serial.length() > 0 && product == productId && type.equalsNoCase(itemType))
            serials.push_back(serial);
    }
    return serials;
}

// Handles both entry fields: 1 reads the SKU field, 0 the name field. A hit goes to
// addProductLine, and a miss returns the focus to the field that was used so the text can be
// corrected.
void App_SaleDialog::enterProduct(int bySku) {
    zekTextField& field = bySku ? skuField : nameField;
    const zekString text = field.getText();
    int failed = 0;
    Product found;
    // The order counts: the cheap exact match is tried first, for SKUs only, and the wider lookup
    // runs when it gives 0. That lookup receives the text in one argument and an empty string in
    // the other, which tells it what to search by.
    if ((bySku && findExactSku(text, found)) ||
        lookupProductBySkuOrName(this, bySku ? text : zekString(), bySku ? zekString() : text, found,
                                 failed)) {
        // The fields show the product found before the line is added. addProductLine blanks them
        // on success, so they stay filled if the user backs out of one of its questions.
        searchProduct = found;
        skuField.setText(found.Sku);
        nameField.setText(found.Name);
        addProductLine(found, zekString(), 1);
        setFocus(&skuField);
        return;
    }
    // When the lookup sets failed, the search did not end in a plain miss, so a message saying
    // that nothing matched would be wrong.
    if (!failed) showErrorMessage(bySku ? u"No matching SKU found" : u"No matching product found", u"");
    setFocus(&field);
}

// Returns 1 only when a line was added. A locked order, an unknown SKU or a question cancelled in
// addProductLine gives 0; an unknown SKU shows no message here.
int App_SaleDialog::addProductBySku(const zekString& sku, const zekString& giftCertificateKey, int quantity) {
    if (!editable) return 0;
    Product product;
    if (!product.loadBySku(sku)) return 0;
    const int added = addProductLine(product, giftCertificateKey, quantity);
    setFocus(&skuField);
    return added;
}

// Asks all its questions first (part, rental check, add-ons, seat) and touches the cart only
// afterwards, so backing out of the part or add-on choice leaves no half-made line. A new question
// belongs before the paint pause. Returns 1 when the line is in the cart, otherwise 0.
int App_SaleDialog::addProductLine(const Product& product, const zekString& giftCertificateKey,
                                   int quantity) {
    if (!editable) return 0;
    zekString serialNumber;
    ProductPart part;
    int cancelled = 0;
    // A sale line takes a part still in stock and not sold on another line; a product without parts
    // sells without a serial.
    if (!lookupProductPart(this, product.zekuid, part, cancelled, kPartsInStock,
                           unitsOnCart(product.zekuid, u"SALE")))
        return 0;
    serialNumber = part.SerialNumber;

    // Comes after the part lookup because the check needs the serial number as well as the
    // customer. A refusal ends the entry, while a warning is only shown and the line still goes
    // in.
    if (product.IsRentalProduct) {
        zekString warning;
        if (!editionModuleScreens().checkRentalLine(this, 1, product.zekuid, serialNumber, customerKey,
                                                    warning))
            return 0;
        if (warning.length() > 0) showWarningMessage(warning, u"Warning");
    }

    std::vector<SelectedOption> addOns;
    if (product.ProductAddOn.length() > 0 &&
        !inventoryScreens().selectProductAddOns(this, product.ProductAddOn, addOns))
        return 0;

    // Stays 1 outside a restaurant, for other order types and when the number dialog is cancelled.
    // Dine-in picks a seat from 1 to 12 and pickup a ticket from 1 to 100; both end up in the same
    // field of the line.
    int seat = 1;
    if (App_Software::getInstance()->isRestaurant()) {
        int picked = 1;
        if (orderType == u"DineIn" &&
            zekPickNumberDialog::pickNumber(this, 1, 12, picked, u"Seat Selection", u"Seat"))
            seat = picked;
        else if (orderType == u"Pickup" &&
                 zekPickNumberDialog::pickNumber(this, 1, 100, picked, u"Ticket Selection", u"Ticket"))
            seat = picked;
    }

    // The add-ons' total goes into the tax calculation with the product: options of 1.50 and 0.75
    // pass 2.25.
    double addOnPrice = 0;
    for (const SelectedOption& option : addOns) addOnPrice += option.price;
    // Used as a calculator only: its tax and discount figures are copied to the cart line below,
    // and it is not saved.
    OrderDetail computed;
    computed.setFromProduct(product, quantity, addOnPrice, 0);
    // A certificate is money kept for the customer: the tax falls due on what it buys.
    if (giftCertificateKey.length() > 0) {
        // The rates are cleared along with the flag, so that the line carries no tax figure left
        // over from the product record.
        computed.IsTaxExempt = 1;
        computed.VATIncluded = 0;
        computed.VATAmountPerUnit = computed.Tax1Rate = computed.Tax2Rate = computed.Tax3Rate = 0;
    }

    // Created after the last dialog, so the cart still paints while questions are open. It ends
    // when the method returns, after the balance has been refreshed.
    CartPaintPause pause(cart);
    // Enters at the product's own price. The add-ons are left out of it because each gets a line
    // and a price of its own further down.
    const int index = cart.addLine(u"SALE", quantity, product.Name, product.Price, 1);
    // Without a valid index none of the setters below has a line to work on.
    if (index < 0) return 0;
    cart.setLineProperty(index, u"ISNEW", u"TRUE");
    cart.setSku(index, product.Sku);
    cart.setSerialNumber(index, serialNumber);
    cart.setLineReservedValue(index, product.IsServiceProduct);
    cart.setQuantityPrintedToKitchen(index, 0);
    cart.setTaxes(index, computed.IsTaxExempt, computed.VATIncluded, computed.VATAmountPerUnit,
                  computed.Tax1Rate, computed.Tax2Rate, computed.Tax3Rate);
    cart.setDiscountRate(index, computed.DiscountRate);
    cart.setProductId(index, product.zekuid);
    stampNewLine(index);
    cart.setSeatOrCheckNo(index, zekString::fromLong(seat));
    cart.setCategory(index, selectedCategoryKey, selectedCategoryKey);
    zekString now;
    nowYmdHhmmss(now);
    // Stamped on every sale line, rental or not; the IsRentalProduct mark set next tells the two
    // apart.
    cart.setLineProperty(index, u"RentalStartDateTime", now);
    cart.setLineProperty(index, u"IsRentalProduct", product.IsRentalProduct ? u"Y" : u"N");
    lockGiftCardLine(index, product.Sku);
    // Ties the line to the stored certificate it sells. Ordinary lines do not get the property.
    if (giftCertificateKey.length() > 0)
        cart.setLineProperty(index, u"GiftCertificateID", giftCertificateKey);
    // Add-ons are attached by the parent's line id, which is not the same as its index.
    const int parentId = cart.getLineId(index);
    for (const SelectedOption& option : addOns)
        cart.addAddOn(option.name, twoDecimals(option.price), parentId, 1, 0);

    // Selecting the new line makes it the target of the commands that follow, such as a promotion
    // or a modifier.
    cart.selectLine(index);
    skuField.setText(zekString());
    nameField.setText(zekString());
    modified = 1;
    refreshBalance();
    return 1;
}

// Adds the line for goods coming back, without the questions of a sale. The caller must have put
// the agreed return price into product.Price. The type RETURN marks the direction, and returnItem
// passes a positive quantity of 1.
int App_SaleDialog::addReturnLine(const Product& product, int quantity, const zekString& serialNumber) {
    if (!editable) return 0;
    CartPaintPause pause(cart);
    const int index = cart.addLine(u"RETURN", quantity, product.Name, product.Price, 1);
    if (index < 0) return 0;
    cart.setSku(index, product.Sku);
    cart.setSerialNumber(index, serialNumber);
    cart.setLineReservedValue(index, product.IsServiceProduct);
    cart.setQuantityPrintedToKitchen(index, 0);
    TaxRate rate;
    // The exemption and VAT figures come from the product, but the three rates are the current
    // ones. They are kept as text, hence the parsing.
    rate.loadCurrent();
    cart.setTaxes(index, product.IsTaxExempt, product.VATIncluded, product.VATAmount,
                  typedNumber(rate.Tax1Rate), typedNumber(rate.Tax2Rate), typedNumber(rate.Tax3Rate));
    cart.setProductId(index, product.zekuid);
    stampNewLine(index);
    cart.selectLine(index);
    modified = 1;
    refreshBalance();
    return 1;
}

// Gives the selected index, or -1 after showing the caller's refusal, so callers just return. The
// check against the line count also catches an index beyond the present end of the cart.
int App_SaleDialog::selectedLine(const zekString& refusal) {
    const int index = cart.getSelectedLine();
    int count = 0;
    cart.getLineCount(count);
    if (index >= 0 && index < count) return index;
    showErrorMessage(refusal, u"Nothing selected.");
    return -1;
}

// Reached by a double click on the cart, where mousePerformed has already checked that the order
// is editable; a new caller must do the same. A cancelled prompt or a negative price leaves the
// line as it was.
void App_SaleDialog::changeLinePrice() {
    const int index = selectedLine(u"Please select an item first!");
    if (index < 0) return;
    double price = 0;
    cart.getUnitPrice(index, price);
    zekString text = twoDecimals(price);
    if (zekGetStringDialog::getString(this, u"New price:", text, 0, u"Item Price...", -1, -1)) {
        const double typed = typedNumber(text);
        if (!refuseNegativePrice(this, typed)) {
            cart.setUnitPrice(index, typed);
            modified = 1;
            refreshBalance();
        }
    }
    setFocus(&skuField);
}

// Sets one rate on the whole cart. The right, the empty cart, the range and the confirmation are
// all settled before the cart changes, so each refusal leaves the old rates in place.
void App_SaleDialog::applyDiscount() {
    if (!requireRight(this, u"DiscountOrders")) return;
    int count = 0;
    cart.getLineCount(count);
    if (count == 0) {
        showErrorMessage(u"Cart does not contain any items", u"");
        return;
    }
    zekString text;
    if (!zekGetStringDialog::getString(this, u"Discount Percent:", text, 0,
                                       u"Please enter the discount rate...", -1, -1))
        return;
    // Both ends of the range are allowed: 100 makes the items free, and 0 takes the discount off
    // again.
    const double rate = typedNumber(text);
    if (rate > 100) {
        showErrorMessage(u"Discount percentage cannot exceed 100%!", u"Invalid discount rate.");
        return;
    }
    if (rate < 0) {
        showErrorMessage(u"Discount percentage cannot be negative!", u"Invalid discount rate.");
        return;
    }
    if (showQuestionMessage(u"Are you sure you want to apply " + text +
                                u"% discount to all items in the cart?",
                            u"Confirm Discount", kQuestionYesNo) != kAnswerYes)
        return;
    cart.setDiscountRateForAllLines(rate);
    modified = 1;
    refreshBalance();
}

// Prices one selected line by a promotion. All checks come before the first change to the cart, so
// a refused promotion leaves the line's price, name and rate alone.
void App_SaleDialog::applyPromotion() {
    if (!requireRight(this, u"DiscountOrders")) return;
    const int index = selectedLine(u"Please select the item you wish to apply the promotion to");
    if (index < 0) return;
    zekString productId;
    cart.getProductId(index, productId);
    RecordSelector selector;
    zekString number, text;
    if (!selector.selectPromotion(this, number, text, productId)) return;
    Promotion promotion;
    if (!promotion.loadByPromotionNumber(number)) {
        showErrorMessage(u"Not found!", u"Promotion Number not found");
        return;
    }
    // The rate is a floating-point number, so anything below a hundredth counts as zero instead of
    // being compared with exactly 0.
    if (promotion.DiscountRate < 0.01) {
        showWarningMessage(u"The selected promotion's discount rate is set to zero", u"");
        return;
    }
    // The limit holds for percentages only; a fixed amount of 150 off is valid for an expensive
    // item.
    if (promotion.DiscountRateIsPercentagePoint && promotion.DiscountRate > 100) {
        showErrorMessage(u"Discount percentage cannot exceed 100%!", u"Invalid discount rate.");
        return;
    }
    zekString today;
    todayYmd(today);
    // Dates are eight digits with the year first, so comparing them as text follows the calendar.
    // Both end days count as valid, and a date of another length sets no limit on its side.
    if (promotion.EffectiveDate.length() == 8 && today < promotion.EffectiveDate) {
        showErrorMessage(
            u"The selected promotion activate on " + formatDateForDisplay(promotion.EffectiveDate), u"");
        return;
    }
    if (promotion.ExpirationDate.length() == 8 && promotion.ExpirationDate < today) {
        showErrorMessage(
            u"The selected promotion expired on " + formatDateForDisplay(promotion.ExpirationDate), u"");
        return;
    }
    // A blank product id means the promotion is open to all products, and trimming makes an id of
    // spaces count as blank.
    zekString promotionProduct = promotion.ProductID;
    promotionProduct.trim();
    if (promotionProduct.length() > 0 && promotionProduct != productId) {
        showErrorMessage(u"The promotion you have chosen is NOT applicable to the selected product", u"");
        return;
    }
    Product product;
    // The calculation starts from the product record and not from the line's present price, so
    // applying a promotion twice does not add up: 5 off 20 gives 15 both times, not 10 the second
    // time.
    if (!product.loadByZekuid(productId)) {
        showErrorMessage(u"Error retrieving the cart item product information", u"");
        return;
    }
    if (promotion.DiscountRateIsPercentagePoint) {
        // For a percentage the full price goes back on the line and the rate carries the
        // reduction. For a fixed amount the unit price itself is lowered.
        cart.setUnitPrice(index, product.Price);
        cart.setDiscountRate(index, promotion.DiscountRate);
    } else {
        // An amount above the price stops at zero: 25 off an item of 20 gives 0, not -5. The user
        // sees the result and can still refuse before the line changes.
        double price = product.Price - promotion.DiscountRate;
        if (price < 0) price = 0;
        if (showQuestionMessage(
                u"Applying the selected promotion to the selected item, will result in the item "
                u"price of " +
                    twoDecimals(price) + u" , are you sure you want to apply this discount?",
                u"Confirm Discount", kQuestionYesNo) != kAnswerYes)
            return;
        cart.setUnitPrice(index, price);
    }
    // Built from the product's name, not the line's, so a second promotion replaces the first
    // one's note instead of adding to it.
    cart.setName(index, product.Name + u" (Promotion " + promotion.PromotionNumber + u")");
    // Recorded on the line so that the stored order says which promotion priced it.
    cart.setLineProperty(index, u"PromotionID", promotion.zekuid);
    modified = 1;
    refreshBalance();
}

// Takes back one item: choose the product, then the unit if it is serialized, then the price from
// the receipt. Each cancelled step ends the return before the cart is touched.
void App_SaleDialog::returnItem() {
    RecordSelector selector;
    zekString key, text;
    if (!selector.selectProduct(this, key, text, 0)) return;
    Product product;
    if (!product.loadByZekuid(key)) {
        showErrorMessage(u"Error retrieving the selected product information", u"");
        return;
    }
    // The unit that comes back, among those sold: saving the line puts that part back in stock.
    ProductPart unit;
    // Tells a cancelled choice from a search that found nothing. Only the cancel ends the return;
    // with no sold unit found it goes on without a chosen part.
    int cancelled = 0;
    if (product.IsSerialized &&
        !lookupProductPart(this, product.zekuid, unit, cancelled, kPartsSold,
                           unitsOnCart(product.zekuid, u"RETURN")) &&
        cancelled)
        return;
    zekString typed = twoDecimals(product.ReturnPrice);
    if (!zekGetStringDialog::getString(this, u"Enter the item price from the receipt:", typed, 0,
                                       u"Return Price...", -1, -1))
        return;
    const double price = typedNumber(typed);
    if (refuseNegativePrice(this, price)) return;
    // Asked only when the refund exceeds the present price: with a price of 10, a receipt of 12
    // needs a yes and one of 10 does not.
    if (price > product.Price &&
        showQuestionMessage(u"The return price you specified is larger than the current regular price of the "
                            u"returned product, are you sure you want to use the price you have entered?",
                            u"Confirm return price", kQuestionYesNo) != kAnswerYes)
        return;
    // Changes only this local copy, which carries the price to addReturnLine; the product record
    // is not saved.
    product.Price = price;
    addReturnLine(product, 1, unit.SerialNumber);
}

// The line stands for a single certificate with its own value, so its quantity must stay as
// entered. Other SKUs are left alone.
void App_SaleDialog::lockGiftCardLine(int index, const zekString& sku) {
    if (sku.equalsNoCase(u"giftcard")) cart.setQuantityEditable(index, 0);
}

// Loads the product behind gift card lines and creates it on first use, along with the system
// category if none is known. Returns 0 after showing a message when either save fails.
int App_SaleDialog::loadGiftCardProduct(Product& product) {
    if (product.loadBySku(u"giftcard")) return 1;
    zekString category = systemCategoryKey;
    zekString message;
    if (category.length() == 0) {
        Category system;
        system.Name = u"System";
        system.CategoryType = u"STOCK";
        if (!system.save(message)) {
            showErrorMessage(u"Error loading system categories", u"");
            return 0;
        }
        // Remembered in the dialog too, so that the next call does not create a second category
        // and the checks on system products have a key to compare.
        category = systemCategoryKey = system.zekuid;
    }
    product.clear();
    product.Name = u"Gift Certificate";
    product.Sku = u"giftcard";
    product.CategoryID = category;
    // Only a starting value: sellGiftCard replaces the price with the certificate's value before
    // the line is added.
    product.Price = 1.00;
    product.ProductCost = 1.00;
    product.IsTaxExempt = 1;
    if (!product.save(message)) {
        showErrorMessage(u"Unable to retrieve the product info for sku 'giftcard'.",
                         u"Product with SKU 'giftcard' does not exist");
        return 0;
    }
    return 1;
}

// The dialog creates and stores the certificate, and its number is then used to read the record
// back for its key and value. Passing that key to addProductLine makes the line tax free and links
// it to the certificate.
void App_SaleDialog::sellGiftCard() {
    // Issuing a certificate is the administration page's right too.
    if (!requireRight(this, u"EditGiftCards")) return;
    Product product;
    if (!loadGiftCardProduct(product)) return;
    App_GiftCertificate dialog(0, zekString(), customerKey);
    dialog.showModal(this);
    // Both are needed: the dialog must have been accepted and must have left a number to look up.
    if (dialog.getResult() != 1 || dialog.getSavedNumber().length() == 0) return;
    GiftCertificate certificate;
    if (!certificate.loadByCertificateNumber(dialog.getSavedNumber())) {
        showErrorMessage(u"Unable to retrieve the gift certificate info", u"Something went wrong");
        return;
    }
    // A certificate worth 50 is sold for 50, whatever price the product record holds.
    product.Price = certificate.PurchaseValue;
    // Stored already: the sale takes it back if its line does not stay on the order.
    soldCertificates.push_back(certificate.zekuid);
    addProductLine(product, certificate.zekuid, 1);
}

// The surcharge belongs to the whole sale and not to a line. The prompt opens with the present
// amount, and the typed one replaces it: 8 typed over 5 gives 8, not 13.
void App_SaleDialog::addSurcharge() {
    double surcharge = 0;
    cart.getSurcharge(surcharge);
    zekString text = twoDecimals(surcharge);
    if (!zekGetStringDialog::getString(this, u"Amount:", text, 0, u"", -1, -1)) return;
    cart.setSurcharge(typedNumber(text));
    modified = 1;
    refreshBalance();
}

// Hangs the chosen modifiers under the selected line. That line must be a main one, since a
// modifier cannot carry modifiers of its own.
void App_SaleDialog::addModifier() {
    const int index = selectedLine(u"Please select an item first!");
    if (index < 0) return;
    if (cart.isAddOnLine(index)) {
        showErrorMessage(u"Please select a non-modifier item in order to add a modifier to it",
                         u"Nothing selected.");
        return;
    }
    std::vector<ChosenModifier> chosen;
    if (editionModuleScreens().selectModifiers(this, chosen)) {
        const int parentId = cart.getLineId(index);
        for (const ChosenModifier& modifier : chosen)
            cart.addAddOn(modifier.name, modifier.price, parentId, 1, 0);
    }
    modified = 1;
    refreshBalance();
}

// Opens the note only for a customer of its own. The walk-in record is shared by sales without a
// named customer, so a note there would belong to nobody in particular.
void App_SaleDialog::editCustomerNote() {
    zekString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (customerKey.length() == 0)
        showErrorMessage(u"No customer is currently selected", u"");
    else if (customerKey == walkIn)
        showErrorMessage(
            u"The selected customer is the system walk-in customer, notes are not applicable to this "
            u"type of customer.",
            u"");
    else
        zekGetNoteDialog::getNote(this, u"Customer Note:", customerNote, u"Note for " + customerName);
}
