// Payment gateways, payment methods and order payments across a real SQLite file.
#include "records/core/Customer.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentGateway.h"
#include "records/core/PaymentMethod.h"
#include "records/core/accountQueries.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs gateways, payment methods and order payments against a real database and checks the status,
// the message and the stored columns. SetUp creates the tables before a test body runs, the save
// helpers add the rows a test needs, and balance and plain read columns directly, past the record
// classes. gtest builds a new fixture object, and with it a new db member, for each test, so tests
// hand nothing to each other through it. Inside a test the steps build on one another and their
// order matters.
class PaymentTest : public ::testing::Test {
protected:
    // Customer is needed although no customer is tested for itself: saving or deleting an
    // OrderPayment changes Customer.Balance.
    void SetUp() override { db.create<PaymentGateway, PaymentMethod, OrderPayment, Customer>(); }

    // Uses EXPECT because the ASSERT macros need a function returning void. After a failed save
    // the test goes on with the unsaved method.
    PaymentMethod saveMethod(const char16_t* name, const zekString& type) {
        PaymentMethod method;
        method.Name = name;
        method.PaymentType = type;
        zekString message;
        EXPECT_EQ(method.validateAndSave(message), 1) << utf8(message);
        return method;
    }

    zekString saveCustomer(const char16_t* first, double balance) {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = u"Buyer";
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << utf8(message);
        // The balance is set by SQL, so the start value does not depend on how Customer saves it.
        // std::to_string writes six decimals, 100 as 100.000000, so finer fractions would be lost.
        EXPECT_TRUE(db.exec("UPDATE Customer SET Balance = " + std::to_string(balance) + " WHERE zekuid = '" +
                            utf8(customer.zekuid) + "'"));
        return customer.zekuid;
    }

    // COALESCE turns a NULL balance into 0, since std::stod throws on text that holds no number.
    double balance(const zekString& id) {
        return std::stod(db.column("Customer", id, "COALESCE(Balance, 0)"));
    }

    // Deciphers a column value, which shows that the stored text is the enciphered form of the
    // expected value and not merely something unreadable.
    static std::string plain(const std::string& stored) {
        zekString text;
        text.assignUtf8(stored);
        return utf8(decryptString(text));
    }

    RecordTestDatabase db;
};

TEST_F(PaymentTest, GatewayCredentialsAreStoredEncipheredAndReadBackPlain) {
    PaymentGateway gateway;
    zekString message;
    EXPECT_EQ(gateway.save(message), 0);
    EXPECT_EQ(utf8(message), "Payment gateway code is not set");
    EXPECT_EQ(db.count("PaymentGateway"), 0);
    // Loading from an empty table must report 0 and must not insert a default row, hence the
    // second count.
    EXPECT_EQ(gateway.loadFirstActive(), 0);
    EXPECT_EQ(db.count("PaymentGateway"), 0);

    gateway.Code = u"Authorize.Net";
    gateway.AccessTokenId = u"login-4711";
    gateway.AccessPassword = u"tx-key-secret";
    gateway.IsDefault = 1;
    ASSERT_EQ(gateway.save(message), 1) << utf8(message);
    // The member must stay plain after a save. Cipher text left in it would be enciphered again by
    // the next save, which reuses this object.
    EXPECT_EQ(utf8(gateway.AccessPassword), "tx-key-secret");
    const std::string storedToken = db.column("PaymentGateway", gateway.zekuid, "AccessTokenId");
    const std::string storedKey = db.column("PaymentGateway", gateway.zekuid, "AccessPassword");
    // Looks for a fragment instead of the whole value, so a partly readable credential fails too.
    EXPECT_EQ(storedToken.find("login"), std::string::npos);
    EXPECT_EQ(storedKey.find("secret"), std::string::npos);
    EXPECT_EQ(plain(storedToken), "login-4711");
    EXPECT_EQ(plain(storedKey), "tx-key-secret");
    EXPECT_EQ(db.column("PaymentGateway", gateway.zekuid, "IsTestAccount"), "N");

    // An existing row keeps its code; credentials and flags change.
    gateway.Code = u"Other";
    gateway.AccessPassword = u"rotated";
    gateway.IsTestAccount = 1;
    ASSERT_EQ(gateway.save(message), 1) << utf8(message);
    EXPECT_EQ(db.count("PaymentGateway"), 1);
    EXPECT_EQ(db.column("PaymentGateway", gateway.zekuid, "Code"), "Authorize.Net");
    EXPECT_EQ(plain(db.column("PaymentGateway", gateway.zekuid, "AccessPassword")), "rotated");

    // Saves write flags as Y or N. The lower-case letter comes in by SQL, and loading must still
    // read it as 1.
    ASSERT_TRUE(db.exec("UPDATE PaymentGateway SET IsDefault = 'y'"));
    PaymentGateway back;
    ASSERT_EQ(back.loadFirstActive(), 1);
    EXPECT_EQ(utf8(back.Code), "Authorize.Net");
    EXPECT_EQ(utf8(back.AccessTokenId), "login-4711");
    EXPECT_EQ(utf8(back.AccessPassword), "rotated");
    EXPECT_EQ(back.IsDefault, 1);
    EXPECT_EQ(back.IsTestAccount, 1);

    // A row removed meanwhile is not written again.
    ASSERT_TRUE(db.exec("DELETE FROM PaymentGateway"));
    // The preset text shows that saving a vanished row returns 0 and leaves the message alone, so
    // a caller gets a refusal without a reason.
    message = u"kept";
    EXPECT_EQ(back.save(message), 0);
    EXPECT_EQ(utf8(message), "kept");
    EXPECT_EQ(db.count("PaymentGateway"), 0);
}

TEST_F(PaymentTest, MethodNeedsANameATypeAndATypeOfItsOwn) {
    saveMethod(u"Cash Drawer", PaymentMethod::cashTypeName());
    struct Case {
        const char16_t* name;
        const char16_t* type;
        const char* message;
    };
    // Each row breaks one rule. Check is still free, so the first row can fail only on its name,
    // and CASH shows that the search for a taken type ignores case.
    const std::vector<Case> cases{
        {u"", u"Check", "Payment method name is not set"},
        {u"Cheque", u"", "Payment type must be set"},
        {u"More Cash", u"Cash", "A payment method for the selected payment type already exists"},
        {u"More Cash", u"CASH", "A payment method for the selected payment type already exists"},
    };
    for (const Case& c : cases) {
        PaymentMethod method;
        method.Name = c.name;
        method.PaymentType = c.type;
        zekString message;
        EXPECT_EQ(method.validateAndSave(message), 0) << c.message;
        EXPECT_EQ(utf8(message), c.message);
    }
    EXPECT_EQ(db.count("PaymentMethod"), 1);
}

TEST_F(PaymentTest, MethodsAreFoundByTypeUntilDeactivated) {
    PaymentMethod cash = saveMethod(u"Cash Drawer", PaymentMethod::cashTypeName());
    PaymentMethod gift = saveMethod(u"Gift Card Plus", PaymentMethod::giftCardTypeName());
    // Code is derived from the name in lower case without its spaces, and the rename below shows
    // that it follows a new name.
    EXPECT_EQ(db.column("PaymentMethod", gift.zekuid, "Code"), "giftcardplus");

    // The existing method may be renamed under its own type.
    cash.Name = u"Store Cash";
    zekString message;
    // The check for a taken type has to leave out the row being saved. Cash is held by this very
    // row, and counting it would refuse the rename.
    ASSERT_EQ(cash.validateAndSave(message), 1) << utf8(message);
    EXPECT_EQ(db.column("PaymentMethod", cash.zekuid, "Code"), "storecash");
    EXPECT_EQ(db.count("PaymentMethod"), 2);

    PaymentMethod found;
    ASSERT_EQ(PaymentMethod::loadByPaymentType(u"cash", found), 1);
    EXPECT_EQ(utf8(found.Name), "Store Cash");
    ASSERT_EQ(PaymentMethod::loadGiftCardMethod(found), 1);
    EXPECT_EQ(utf8(found.zekuid), utf8(gift.zekuid));
    EXPECT_EQ(utf8(PaymentMethod::getNameForPaymentType(u"Cash")), "Store Cash");
    EXPECT_EQ(utf8(PaymentMethod::getNameForPaymentType(u"Check")), "");

    EXPECT_EQ(PaymentMethod::deactivate(u""), 0);
    EXPECT_EQ(PaymentMethod::deactivate(cash.zekuid), 1);
    std::vector<PaymentMethod> active;
    EXPECT_EQ(PaymentMethod::loadAllActive(active), 1);
    // Stops the test on a wrong size, because active[0] on an empty vector would be undefined
    // behaviour.
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(utf8(active[0].Name), "Gift Card Plus");
    // found still holds the gift card method. The marker shows that a failed load leaves the
    // caller's object as it was.
    found.Name = u"untouched";
    EXPECT_EQ(PaymentMethod::loadCashMethod(found), 0);
    EXPECT_EQ(utf8(found.Name), "untouched");
    EXPECT_EQ(utf8(PaymentMethod::getNameForPaymentType(u"Cash")), "");
    EXPECT_EQ(found.loadByZekuid(cash.zekuid), 0);
    // The deactivated method no longer blocks its type.
    saveMethod(u"New Cash", PaymentMethod::cashTypeName());
    // Counts the gift card, the deactivated cash method and the new one: deactivating hides a row
    // from the loads but keeps it in the table.
    EXPECT_EQ(db.count("PaymentMethod"), 3);

    // The stale entry must be gone afterwards, so the list is replaced and not appended to. The
    // joined text also fixes the order.
    std::vector<zekString> types{u"stale"};
    PaymentMethod::getPaymentTypes(types);
    std::string joined;
    for (const zekString& t : types) joined += utf8(t) + ",";
    EXPECT_EQ(joined, "Cash,CreditCard,Check,GiftCard,Transfer,Other,");
}

TEST_F(PaymentTest, OrderPaymentsMoveTheBalanceByWhatChangedAndTakeTheMethodName) {
    saveMethod(u"Visa and Co", PaymentMethod::creditCardTypeName());
    const zekString first = saveCustomer(u"Ann", 100);
    const zekString second = saveCustomer(u"Bob", 50);

    OrderPayment payment;
    payment.CustomerID = first;
    payment.PaymentType = PaymentMethod::creditCardTypeName();
    payment.PaymentMethodName = u"typed by caller";
    payment.PaymentReferenceNo = u"4111111111111111";
    payment.GatewayTransactionID = u"TX-1";
    payment.EmployeeID = u"someone";
    payment.PaymentAmount = 25.5;
    zekString message;
    ASSERT_EQ(payment.save(message), 1) << utf8(message);
    EXPECT_EQ(utf8(payment.PaymentMethodName), "Visa and Co");
    EXPECT_EQ(db.column("OrderPayment", payment.zekuid, "EmployeeID"), "someone") << "who took it";
    const std::string storedCard = db.column("OrderPayment", payment.zekuid, "PaymentReferenceNo");
    EXPECT_EQ(storedCard.find("4111"), std::string::npos);
    EXPECT_EQ(plain(storedCard), "4111111111111111");
    // A payment lowers the customer's balance by its amount: 100 - 25.5 = 74.5.
    EXPECT_NEAR(balance(first), 74.5, 1e-9);

    struct Step {
        const char* what;
        zekString customer;
        double amount;
        double firstBalance, secondBalance;
    };
    // The steps save the same payment in turn, so their order matters. Raising 25.5 to 30 takes
    // 4.5 more from the first customer, 74.5 to 70. Moving it gives 30 back to the first and takes
    // 30 from the second, 50 to 20. With the walk-in customer neither balance carries it, and the
    // last step takes only the new 10, 100 to 90.
    const std::vector<Step> steps{
        {"amount raised", first, 30, 70, 50},
        {"saved unchanged", first, 30, 70, 50},
        {"moved to another customer", second, 30, 100, 20},
        {"moved to the walk-in customer", kWalkInCustomerId, 30, 100, 50},
        {"back with a new amount", first, 10, 90, 50},
    };
    for (const Step& s : steps) {
        payment.CustomerID = s.customer;
        payment.PaymentAmount = s.amount;
        ASSERT_EQ(payment.save(message), 1) << s.what << ": " << utf8(message);
        EXPECT_NEAR(balance(first), s.firstBalance, 1e-9) << s.what;
        EXPECT_NEAR(balance(second), s.secondBalance, 1e-9) << s.what;
    }
    EXPECT_EQ(db.count("OrderPayment"), 1);

    OrderPayment back;
    ASSERT_EQ(back.loadByZekuid(payment.zekuid), 1);
    EXPECT_EQ(utf8(back.GatewayTransactionID), "TX-1");
    EXPECT_NEAR(back.PaymentAmount, 10, 1e-9);

    // Deleting the payment gives its amount back to its customer.
    EXPECT_EQ(OrderPayment::deleteRow(payment.zekuid), 1);
    EXPECT_EQ(db.count("OrderPayment"), 0);
    // The last step left 90, and the deleted payment returns its 10.
    EXPECT_NEAR(balance(first), 100, 1e-9);

    // A type without an active method is saved with an empty method name.
    OrderPayment check;
    check.CustomerID = second;
    check.PaymentType = PaymentMethod::checkTypeName();
    // Only a credit card method was saved, so Check has no name to offer. The typed name must be
    // dropped, while the balance still moves from 50 to 45.
    check.PaymentMethodName = u"typed by caller";
    check.PaymentAmount = 5;
    ASSERT_EQ(check.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("OrderPayment", check.zekuid, "PaymentMethodName"), "");
    EXPECT_NEAR(balance(second), 45, 1e-9);
}

} // namespace
