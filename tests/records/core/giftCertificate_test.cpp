// Gift certificates and their spending through order payments, across a real SQLite file.
#include "records/core/Customer.h"
#include "records/core/GiftCertificate.h"
#include "records/core/OrderHeader.h"
#include "records/core/OrderPayment.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/support/RecordTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Follows gift certificates from their first save through being spent, deleted or taken back when
// an order is voided. A certificate is tied to its payments by number, through the payment's
// reference and type, and to the order lines that sold it by its zekuid. The tests set up those
// links partly with records and partly with raw SQL, call one operation, then count the rows left.
// Tables beyond the four made in SetUp are created by the tests that need them.
class GiftCertificateTest : public ::testing::Test {
protected:
    void SetUp() override { db.create<GiftCertificate, OrderPayment, PaymentMethod, Customer>(); }

    // Fills in the fields that save insists on, so that a test can spoil one of them and know
    // which check answers. The certificate is not stored until the caller saves it.
    GiftCertificate certificate(const char16_t* number, double purchaseValue, double value) {
        GiftCertificate gift;
        gift.CertificateNumber = number;
        gift.CustomerID = u"CUST-1";
        gift.IssuedToName = u"Dana";
        gift.IssuedDate = u"20240301";
        gift.ExpirationDate = u"20250301";
        gift.PurchaseValue = purchaseValue;
        gift.Value = value;
        return gift;
    }

    RecordTestDatabase db;
};

TEST_F(GiftCertificateTest, SaveChecksTrimsAndDefaultsTheValue) {
    struct Case {
        const char16_t* number;
        const char16_t* customer;
        const char16_t* issuedTo;
        double purchaseValue;
        const char* message;
    };
    // Each row breaks one field and leaves the others valid. A number made only of spaces counts
    // as blank because it is trimmed before the check.
    const std::vector<Case> cases{
        {u"   ", u"CUST-1", u"Dana", 50, "Certificate Number cannot be null or blank"},
        {u"GC-1", u"", u"Dana", 50, "Customer ID is not set"},
        {u"GC-1", u"CUST-1", u"", 50, "Issued-To Name is not set"},
        {u"GC-1", u"CUST-1", u"Dana", 0, "Purchase Value is not set"},
    };
    for (const Case& c : cases) {
        GiftCertificate gift = certificate(c.number, c.purchaseValue, 0);
        gift.CustomerID = c.customer;
        gift.IssuedToName = c.issuedTo;
        zekString message;
        EXPECT_EQ(gift.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
    }
    // A refused save must leave no row behind.
    EXPECT_EQ(db.count("GiftCertificate"), 0);

    // The value is passed as 0, which save replaces with the purchase value of 45. The number
    // loses its spaces on the object too, not just in the row.
    GiftCertificate gift = certificate(u"  GC-100 ", 45, 0);
    zekString message;
    ASSERT_EQ(gift.save(message), 1) << utf8(message);
    EXPECT_EQ(utf8(gift.CertificateNumber), "GC-100");
    EXPECT_DOUBLE_EQ(gift.Value, 45);
    EXPECT_EQ(db.column("GiftCertificate", gift.zekuid, "CertificateNumber"), "GC-100");
    EXPECT_NEAR(std::stod(db.column("GiftCertificate", gift.zekuid, "Value")), 45, 1e-9);

    GiftCertificate back;
    ASSERT_EQ(back.loadByCertificateNumber(u"gc-100"), 1);
    EXPECT_EQ(utf8(back.IssuedToName), "Dana");
    EXPECT_EQ(utf8(back.ExpirationDate), "20250301");
    EXPECT_NEAR(back.PurchaseValue, 45, 1e-9);
    ASSERT_EQ(back.loadByNativeId(gift.NativeID), 1);
    EXPECT_EQ(utf8(back.zekuid), utf8(gift.zekuid));
    // Lookup ignores case but does not trim: the leading space makes this a different number,
    // although save would have removed it.
    EXPECT_EQ(back.loadByCertificateNumber(u" GC-100"), 0);
}

TEST_F(GiftCertificateTest, OnlyACertificateNeverSpentIsDeleted) {
    Customer customer;
    customer.FirstName = u"Ann";
    customer.LastName = u"Lee";
    zekString message;
    ASSERT_EQ(customer.save(message), 1) << utf8(message);
    // The balance is put in place by SQL so that the payments below have a known figure to work
    // from.
    ASSERT_TRUE(db.exec("UPDATE Customer SET Balance = 80 WHERE zekuid = '" + utf8(customer.zekuid) + "'"));

    GiftCertificate spent = certificate(u"GC-1", 50, 50);
    GiftCertificate unused = certificate(u"GC-2", 50, 50);
    GiftCertificate paidByCard = certificate(u"GC-3", 50, 50);
    for (GiftCertificate* gift : {&spent, &unused, &paidByCard})
        ASSERT_EQ(gift->save(message), 1) << utf8(message);

    struct Tender {
        zekString type;
        const char16_t* reference;
    };
    // Both payments quote a certificate number, but only the first is of the gift card type. The
    // second must not count as spending GC-3.
    for (const Tender& t : std::vector<Tender>{{PaymentMethod::giftCardTypeName(), u"GC-1"},
                                               {PaymentMethod::creditCardTypeName(), u"GC-3"}}) {
        OrderPayment payment;
        payment.OrderID = u"ORD-1";
        payment.CustomerID = customer.zekuid;
        payment.PaymentType = t.type;
        payment.PaymentReferenceNo = t.reference;
        payment.PaymentAmount = 20;
        ASSERT_EQ(payment.save(message), 1) << utf8(message);
    }
    // Each saved payment takes its 20 off the customer's balance: 80 - 20 - 20 = 40.
    EXPECT_NEAR(std::stod(db.column("Customer", customer.zekuid, "Balance")), 40, 1e-9);

    struct Case {
        const char* what;
        zekString id;
        int result;
        long long remaining;
    };
    // The rows depend on their order, since they share one table: three certificates stay through
    // the refusals, then two are left, then one.
    const std::vector<Case> cases{
        {"empty id", zekString(), 0, 3},
        {"unknown id", u"no-such-key", 0, 3},
        {"paid part of an order", spent.zekuid, 0, 3},
        {"never spent", unused.zekuid, 1, 2},
        {"its number only on a card payment", paidByCard.zekuid, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GiftCertificate::deleteIfUnused(c.id), c.result) << c.what;
        EXPECT_EQ(db.count("GiftCertificate"), c.remaining) << c.what;
    }
    EXPECT_EQ(db.column("GiftCertificate", spent.zekuid, "CertificateNumber"), "GC-1");
    EXPECT_EQ(db.count("OrderPayment"), 2);
    // Deleting certificates leaves the payments and the balance alone, including the card payment
    // that quoted the deleted number.
    EXPECT_NEAR(std::stod(db.column("Customer", customer.zekuid, "Balance")), 40, 1e-9);
}

TEST_F(GiftCertificateTest, ItsLastPaymentDeletedTakesBackOneWhoseSalesAreAllVoided) {
    // The order's lines come with its table.
    db.create<OrderHeader>();
    struct Case {
        const char* what;
        std::vector<std::string> sales; // the statuses of the orders whose gift-card line sells it
        bool removalRefused;
        int result;
        bool kept;
    };
    // One voided sale lets the certificate go with its payment. A second sale that is still New
    // holds it, yet the payment is deleted all the same. In the last row the certificate cannot be
    // removed, so the payment must survive too: both go or neither does.
    const std::vector<Case> cases{
        {"sold on a voided sale", {"Voided"}, false, 1, false},
        {"voided there, held on another sale", {"Voided", "New"}, false, 1, true},
        {"its removal refused: the payment stays too", {"Voided"}, true, 0, true},
    };
    for (const Case& c : cases) {
        // The cases reuse the same order keys and certificate number, and the counts at the end
        // expect only the rows of the current case.
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment", "GiftCertificate"})
            ASSERT_TRUE(db.exec(std::string("DELETE FROM ") + table));
        GiftCertificate gift = certificate(u"GC-7", 20, 20);
        zekString message;
        ASSERT_EQ(gift.save(message), 1) << utf8(message);
        int order = 0;
        // Two sales give orders ORD-1 and ORD-2 with lines LORD-1 and LORD-2, both lines pointing
        // at the same certificate. Raw inserts set the status directly, without running an order
        // save.
        for (const std::string& status : c.sales) {
            const std::string key = "ORD-" + std::to_string(++order);
            ASSERT_TRUE(
                db.exec("INSERT INTO OrderHeader (zekuid, NativeID, locationid, isactive, OrderStatus) "
                        "VALUES ('" +
                        key + "', '" + std::to_string(order) + "', '1', 'Y', '" + status + "')"));
            ASSERT_TRUE(
                db.exec("INSERT INTO OrderDetail (zekuid, NativeID, locationid, isactive, OrderID, Sku, "
                        "GiftCertificateID) VALUES ('L" +
                        key + "', '" + std::to_string(order) + "', '1', 'Y', '" + key + "', 'giftcard', '" +
                        utf8(gift.zekuid) + "')"));
        }
        OrderPayment payment;
        // The payment belongs to a layaway and not to one of the orders above, so only its type
        // and reference number lead to the certificate.
        payment.LayawayItemID = u"LAY-1";
        payment.CustomerID = u"CUST-1";
        payment.PaymentType = PaymentMethod::giftCardTypeName();
        payment.PaymentReferenceNo = u"GC-7";
        payment.PaymentAmount = 15.50;
        ASSERT_EQ(payment.save(message), 1) << utf8(message);
        // The trigger makes SQLite abort a delete on GiftCertificate. It is created after the
        // clearing at the top of the loop and after the saves, so that it meets only the delete
        // under test.
        if (c.removalRefused) {
            ASSERT_TRUE(db.exec("CREATE TRIGGER keep_certificate BEFORE DELETE ON GiftCertificate BEGIN "
                                "SELECT RAISE(ABORT, 'disk full'); END"));
        }

        // A result of 0 goes with the payment still being in its table, as the count below checks.
        EXPECT_EQ(OrderPayment::deleteRow(payment.zekuid), c.result) << c.what;
        EXPECT_EQ(db.count("GiftCertificate"), c.kept ? 1 : 0) << c.what;
        EXPECT_EQ(db.count("OrderPayment"), c.result ? 0 : 1) << c.what;
        // Left in place, the trigger would also abort the clearing delete of a following case,
        // because the refused certificate is still stored.
        if (c.removalRefused) {
            ASSERT_TRUE(db.exec("DROP TRIGGER keep_certificate"));
        }
    }
}

TEST_F(GiftCertificateTest, AVoidGoesOnPastACertificateGoneOrWhosePaymentsCannotBeRead) {
    db.create<OrderHeader, Product, ProductPart>();
    struct Case {
        const char* what;
        bool deletedFirst;   // at another till, before the void
        bool paymentsHidden; // the payments' table cannot be read
        bool kept;
    };
    // A certificate that is already gone leaves nothing to remove. When the payments cannot be
    // read, it is unknown whether the certificate was spent, so it is kept. The void succeeds in
    // both cases.
    const std::vector<Case> cases{
        {"no longer stored", true, false, false},
        {"its payments cannot be read", false, true, true},
    };
    for (const Case& c : cases) {
        for (const char* table : {"OrderHeader", "OrderDetail", "GiftCertificate"})
            ASSERT_TRUE(db.exec(std::string("DELETE FROM ") + table));
        GiftCertificate gift = certificate(u"GC-8", 20, 20);
        zekString message;
        ASSERT_EQ(gift.save(message), 1) << utf8(message);
        ASSERT_TRUE(db.exec("INSERT INTO OrderHeader (zekuid, NativeID, locationid, isactive, OrderStatus) "
                            "VALUES ('ORD-1', '1', '1', 'Y', 'Settled')"));
        ASSERT_TRUE(db.exec("INSERT INTO OrderDetail (zekuid, NativeID, locationid, isactive, OrderID, Sku, "
                            "GiftCertificateID) VALUES ('LORD-1', '1', '1', 'Y', 'ORD-1', 'giftcard', '" +
                            utf8(gift.zekuid) + "')"));
        if (c.deletedFirst) ASSERT_TRUE(db.exec("DELETE FROM GiftCertificate"));
        // Renaming the table makes reads of OrderPayment fail while the rest of the database keeps
        // working.
        if (c.paymentsHidden) ASSERT_TRUE(db.exec("ALTER TABLE OrderPayment RENAME TO OrderPaymentAway"));

        EXPECT_EQ(OrderHeader::voidOrder(u"ORD-1"), 1) << c.what;
        // The name is restored straight after the void, before the checks, so that a following
        // case finds the table again.
        if (c.paymentsHidden) ASSERT_TRUE(db.exec("ALTER TABLE OrderPaymentAway RENAME TO OrderPayment"));
        EXPECT_EQ(db.column("OrderHeader", u"ORD-1", "OrderStatus"), "Voided") << c.what;
        EXPECT_EQ(db.count("GiftCertificate"), c.kept ? 1 : 0) << c.what;
    }
}

} // namespace
