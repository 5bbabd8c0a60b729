/*
 * Tries the marketing dialog on five stored customers: the list it builds, the e-mails it sends
 * through a local mail server and the text messages it hands to the recorded screen calls. The
 * tests run their steps inside inDialog, on a dialog that reads the rows the fixture has saved. A
 * press that opens a modal prompt does not return until the prompt is closed, so the prompt's
 * answer has to be queued before the press. What happened is then read from the server's log, the
 * recorded calls and the message boxes.
 */
#include "app/customers/App_MarketingDialog.h"

#include "customerFixture.h"
#include "output/support/smtpServer.h"
#include "ui/dialogs/zekGetNoteDialog.h"

#include <algorithm>

namespace {

using namespace customertest;

class MarketingTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        const auto add = [&](const char16_t* first, const char16_t* last, const char16_t* email,
                             int marketing) {
            return addCustomer(first, last, [&](Customer& c) {
                c.Email = email;
                c.IncludeInMarketing = marketing;
            });
        };
        // Dana is the one customer whose mail arrives. Ian has no address and Jan's has no at
        // sign, so both are skipped; Nora's looks usable but its sending fails. Anton shares a
        // surname with Dana and takes no marketing, so a filter that lets him in shows at once.
        ids = {add(u"Dana", u"Cole", u"dana@example.test", 1), add(u"Ian", u"Moss", u"", 1),
               add(u"Jan", u"Reed", u"jan-at-example", 1), add(u"Nora", u"Hill", u"nobody@example.test", 1),
               add(u"Anton", u"Cole", u"anton@example.test", 0)};
    }
    static std::vector<std::string> listed(App_MarketingDialog& dialog) {
        std::vector<std::string> names;
        for (std::int64_t row = 0; row < dialog.targets.getRowCount(); ++row) {
            zekString first;
            dialog.targets.getValue(row, u"FirstName", first);
            names.push_back(utf8(first));
        }
        // Sorted so that the expected names do not depend on the order of the grid's rows.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Answers the next message prompt with the text, or cancels it.
    void answerNote(const zekString& text, bool ok = true) {
        // The step runs later, while the prompt is open, so text and ok are captured by value: the
        // caller's arguments are gone by then.
        scope.platform.next([this, text, ok] {
            auto* note = top<zekGetNoteDialog>();
            ASSERT_NE(note, nullptr) << "the message prompt is open";
            EXPECT_EQ(utf8(note->getTextArea().getText()), "Type the email message here...");
            if (text.length() > 0) note->getTextArea().setText(text);
            (ok ? note->getOkButton() : note->getCancelButton()).fireAction();
        });
    }
    std::vector<zekString> ids;
};

TEST_F(MarketingTest, TheListLeavesOutWhoTakesNoMarketingAndFiltersByNameParts) {
    struct Case {
        const char16_t *first, *last, *company;
        std::vector<std::string> names;
    };
    // "an" would also fit Anton, who stays out for taking no marketing. Blanks alone count as no
    // filter, "Nora H" matches across first and last name, and a lone quote must give an empty
    // list instead of breaking the query.
    const std::vector<Case> cases = {
        {u"", u"", u"", {"Dana", "Ian", "Jan", "Nora"}},
        {u"an", u"", u"", {"Dana", "Ian", "Jan"}},
        {u"   ", u"  ", u"", {"Dana", "Ian", "Jan", "Nora"}},
        {u"", u"Cole", u"", {"Dana"}},
        {u"", u"", u"Nora H", {"Nora"}},
        {u"o'", u"", u"", {}},
    };
    App_MarketingDialog dialog;
    inDialog(dialog, [&] {
        for (const Case& c : cases) {
            dialog.firstNameField.setText(c.first);
            dialog.lastNameField.setText(c.last);
            dialog.customerNameField.setText(c.company);
            dialog.filterButton.fireAction();
            EXPECT_EQ(listed(dialog), c.names) << utf8(c.first) << utf8(c.last) << utf8(c.company);
        }
    });
}

TEST_F(MarketingTest, SendEmailMailsEachUsableAddressAndSaysWhatHappened) {
    TestFolder serverFolder;
    SmtpServer server(serverFolder, "");
    ASSERT_NE(server.port(), 0);
    screens.mailPort = server.port();
    App_MarketingDialog dialog;
    inDialog(dialog, [&] {
        answerNote(u"Spring sale:\nall cases half price");
        dialog.sendEmailButton.fireAction();
    });
    const std::string log = server.log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("\"to\": [\"dana@example.test\"]"), std::string::npos) << log;
    EXPECT_NE(log.find("\"subject\": \"Quvo Cell\""), std::string::npos) << log;
    EXPECT_NE(log.find("Spring sale:"), std::string::npos) << log;
    EXPECT_NE(log.find("all cases half price"), std::string::npos) << log;
    ASSERT_EQ(messages.boxes.size(), 1u) << boxes();
    const std::string summary = messages.boxes[0].text;
    // The four listed customers are all accounted for: 1 sent, 2 skipped, 1 failed. rfind from
    // position 0 compares the beginning alone, which leaves the wording of the failure reason
    // open.
    EXPECT_EQ(
        summary.rfind("Messages sent: 1\nCustomers skipped (no usable e-mail address): 2\nFailed sends: 1\n\n"
                      "First failure: nobody@example.test: ",
                      0),
        0u)
        << summary;
}

TEST_F(MarketingTest, NothingIsSentWithoutTargetsAMessageOrMailSettings) {
    App_MarketingDialog dialog;
    inDialog(dialog, [&] {
        // No mail settings: the message is asked for, then nothing happens.
        answerNote(u"");
        dialog.sendEmailButton.fireAction();
        answerNote(u"", false);
        dialog.sendEmailButton.fireAction();
        EXPECT_EQ(boxes(), "");
        answerPrompt(u"");
        dialog.sendSmsButton.fireAction();
        EXPECT_TRUE(screens.calls.empty());
        answerPrompt(u"Sale today");
        dialog.sendSmsButton.fireAction();
        // Ian and Jan are included: a missing or malformed e-mail address does not keep a customer
        // from the text message.
        EXPECT_EQ(screens.calls.size(), 4u) << "one call per listed customer";
        EXPECT_EQ(screens.calls.front().find("sms "), 0u);

        // No prompt answers are queued from here on, because an empty list is refused before any
        // message is asked for.
        dialog.firstNameField.setText(u"Nobody at all");
        dialog.filterButton.fireAction();
        dialog.sendEmailButton.fireAction();
        dialog.sendSmsButton.fireAction();
    });
    EXPECT_EQ(boxes(), "There are no customers to email|; There are no customers to send SMS to|");
}

} // namespace
