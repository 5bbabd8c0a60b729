// The card scanner: its two steps, refusals that keep it open, and what the opener may read.
#include "app/sales/App_CreditCardScannerReaderDialog.h"
#include "gatewayFixture.h"

#include <functional>

namespace {

using shelltest::utf8;

// Plays a swipe into the real scanner dialog while it is modal, then checks its result, its
// getters and the message boxes. Each test hands its clicks to run, which queues them before
// showModal, since that call does not return until the dialog closes. The first OK parses the
// swipe and turns the button into Accept, and the second press closes the dialog with result 1.
class CardScanner : public gatewaytest::PaymentScreenTest {
protected:
    // Runs the step in the open scanner; cancels it when it is still open.
    bool run(App_CreditCardScannerReaderDialog& scanner, const std::function<void()>& step) {
        // Stays false when the step closes the scanner itself, so the tests read false as "closed
        // by the step".
        bool open = false;
        then([&] {
            step();
            // A scanner still on top must be cancelled, or showModal would not return. One that
            // has closed is left alone.
            open = top<App_CreditCardScannerReaderDialog>() == &scanner;
            if (open) scanner.cancelButton.fireAction();
        });
        scanner.showModal(&owner);
        return open;
    }
};

TEST_F(CardScanner, BadSwipesAreRefusedAndTheScannerWaitsForAnother) {
    struct Case {
        const char16_t* swipe;
        const char* caption;
    };
    // No text at all, a track-2 text, and a track-1 text whose expiry has two characters instead
    // of four.
    for (const Case& c : {Case{u"", "Nothing has been scanned yet"},
                          Case{u";4111111111111111=2512101?", "Invalid scan detected."},
                          Case{u"%B4111111111111111^LEE/ANN^25", "Invalid scan detected."}}) {
        messages.boxes.clear();
        App_CreditCardScannerReaderDialog scanner;
        EXPECT_TRUE(run(scanner, [&] {
            scanner.scanField.setText(c.swipe);
            scanner.okButton.fireAction();
            zekString caption;
            EXPECT_EQ(utf8(scanner.okButton.getText(caption)), "OK");
        }));
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].caption, c.caption);
        EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
        // An empty swipe has the terminator as its first character, which counts as false and
        // picks the second message.
        EXPECT_EQ(messages.boxes[0].text, c.swipe[0]
                                              ? "Scanned credit card information could not be parsed, please "
                                                "try again."
                                              : "Please run the credit card through the card reader.");
        EXPECT_EQ(scanner.getResult(), 0);
    }
}

TEST_F(CardScanner, AGoodSwipeShowsTheLastFourAndAcceptHandsOverTheFullNumber) {
    App_CreditCardScannerReaderDialog scanner;
    EXPECT_FALSE(run(scanner, [&] {
        EXPECT_TRUE(scanner.scanField.isPassword());
        EXPECT_FALSE(scanner.cardNumberField.isEnabled());
        scanner.scanField.setText(u"%B4111111111111111^LEE/ANN^2512101?");
        scanner.okButton.fireAction();
        zekString caption;
        EXPECT_EQ(utf8(scanner.okButton.getText(caption)), "Accept");
        EXPECT_EQ(utf8(scanner.cardNumberField.getText()), "************1111");
        EXPECT_EQ(utf8(scanner.nameField.getText()), "LEE ANN");
        EXPECT_EQ(utf8(scanner.expirationField.getText()), "2512");
        // A second swipe is not parsed again: Accept takes what is shown.
        scanner.scanField.setText(u"%B5500000000000004^SMITH/BOB^3001");
        // Closes the scanner as a press of Accept would, so run answers false.
        scanner.defaultAction();
    }));
    EXPECT_EQ(scanner.getResult(), 1);
    // The field shows only 1111 after twelve stars, so the full number cannot come from the field.
    EXPECT_EQ(utf8(scanner.getCardNumber()), "4111111111111111");
    EXPECT_EQ(utf8(scanner.getCardHolderName()), "LEE ANN");
    EXPECT_EQ(utf8(scanner.getExpirationDate()), "2512");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(CardScanner, EscapeAfterAGoodSwipeHandsNothingOver) {
    App_CreditCardScannerReaderDialog scanner;
    EXPECT_FALSE(run(scanner, [&] {
        scanner.scanField.setText(u"%B4111111111111111^LEE/ANN^2512101?");
        scanner.okButton.fireAction();
        scanner.cancelAction();
    }));
    EXPECT_EQ(scanner.getResult(), 0);
}

} // namespace
