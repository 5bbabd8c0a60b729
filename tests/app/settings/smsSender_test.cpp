/*
 * Checks text messages sent as e-mail: how a customer's carrier, prefix and number become an
 * address, how a message travels through the saved mail account, and how the carrier list is kept
 * up. Carriers and customers are saved as real records, and the sending tests read the loopback
 * server's log to see what arrived. Those tests need startMailAccount to succeed before they can
 * send, and otherwise skip.
 */
#include "app/settings/App_SMSCarrierSetupDialog.h"
#include "app/settings/smsSender.h"
#include "app/shell/frontScreenCommands.h"
#include "output/zekEmail.h"
#include "records/operations/SMSCarrier.h"
#include "ui/widgets/zekComboBox.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

class SmsTest : public SettingsTest {
protected:
    // Saves the carrier through its record class and answers the new key, which customers then
    // store as their carrier id.
    zekString addCarrier(const zekString& name, const zekString& prefix, const zekString& domain) {
        SMSCarrier carrier;
        carrier.CarrierName = name;
        carrier.Prefix = prefix;
        carrier.EmailDomain = domain;
        zekString message;
        EXPECT_EQ(carrier.save(message), 1) << utf8(message);
        return carrier.zekuid;
    }
    // Turns each grid row into "name|prefix|domain" so that whole lists compare at once; an empty
    // prefix shows as two bars side by side, as in "Verizon||vtext.test".
    static std::vector<std::string> gridRows(zekGridMemory& grid) {
        std::vector<std::string> rows;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            std::string line;
            for (const char16_t* column : {u"CarrierName", u"Prefix", u"EmailDomain"}) {
                zekString text;
                grid.getValue(row, column, text);
                line += (line.empty() ? "" : "|") + utf8(text);
            }
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_F(SmsTest, TheGatewayAddressJoinsPrefixNumberAndDomainAsStored) {
    const zekString att = addCarrier(u"ATT", u"", u"txt.att.test");
    const zekString prefixed = addCarrier(u"Tmo", u"1", u"tmo.test");
    const zekString gone = addCarrier(u"Gone", u"", u"gone.test");
    const zekString blank = addCarrier(u"Blank", u"", u"blank.test");
    // Emptied directly in the table, past the record's own save, to get an active carrier without
    // a domain.
    sql("UPDATE SMSCarrier SET EmailDomain = '' WHERE zekuid = '" + utf8(blank) + "'");
    // The key stays valid as text, so a customer can still point at a carrier that is no longer
    // active.
    ASSERT_EQ(SMSCarrier::deactivate(gone), 1);
    struct Case {
        zekString customer;
        std::string address;
        std::string error;
    };
    const std::vector<Case> cases = {
        {addCustomer(u"Ann", u"", att, u"(555) 123-4567"), "(555) 123-4567@txt.att.test", ""},
        {addCustomer(u"Bo", u"", prefixed, u"5551234567"), "15551234567@tmo.test", ""},
        {addCustomer(u"Cy", u"", prefixed, u""), "1@tmo.test", ""},
        {addCustomer(u"Di", u"", u"", u"5551234567"), "",
         "There is no carrier setup for the selected customer"},
        {addCustomer(u"Ed", u"", gone, u"5551234567"), "",
         "Error loading the record of the SMS carrier with ID = " + utf8(gone)},
        {addCustomer(u"Flo", u"", blank, u"5551234567"), "",
         "The domain name for the SMS Carrier [Blank] is not specified in the setup"},
        {u"no-such-key", "", "Error retrieving the record of the customer with id = no-such-key"},
    };
    for (const Case& c : cases) {
        zekString error;
        EXPECT_EQ(utf8(buildSmsAddress(c.customer, error)), c.address) << utf8(c.customer);
        EXPECT_EQ(utf8(error), c.error) << utf8(c.customer);
    }
}

TEST_F(SmsTest, SendingGoesThroughTheAccountOverTlsAndReportsEitherOutcome) {
    const zekString att = addCarrier(u"ATT", u"", u"txt.att.test");
    const zekString ann = addCustomer(u"Ann", u"", att, u"5551234567");
    const zekString refused = addCustomer(u"Bo", u"", att, u"nobody");
    zekString error;
    // Before an account exists the call answers 0 and puts the reason in `error` without showing a
    // box.
    EXPECT_EQ(sendSmsToCustomer(ann, u"Your phone is ready", error), 0) << "no account yet";
    EXPECT_EQ(utf8(error), "Error retrieving the email profile");
    EXPECT_EQ(boxes(), "") << "the caller decides what to show";

    if (!startMailAccount()) GTEST_SKIP() << "the loopback mail server cannot run here";
    error = zekString();
    EXPECT_EQ(sendSmsToCustomer(ann, u"Your phone is ready", error), 1);
    // An answer of 1 means that sending was attempted, not that it succeeded. Here the outcome is
    // told by the box, so a caller that needs to know about delivery cannot rely on the return
    // value.
    EXPECT_EQ(sendSmsToCustomer(refused, u"Your phone is ready", error), 1) << "tried, and the failure shown";
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text + "|" + messages.boxes[0].caption, "Message Sent|Message Delivered");
    EXPECT_EQ(messages.boxes[1].caption, "Error sending the sms message");
    EXPECT_EQ(messages.boxes[1].kind, MessageKind::Error);
    // The error text is shown to the user, so it must not contain the account's password, which
    // begins with these characters.
    EXPECT_EQ(messages.boxes[1].text.find("Mail-Pw"), std::string::npos);
    const std::string log = mailLog();
    EXPECT_NE(log.find("\"login\": \"clerk@quvo.test\", \"tls\": true"), std::string::npos) << log;
    // The message goes out with an empty subject; the text is the body alone.
    EXPECT_NE(log.find("\"to\": [\"5551234567@txt.att.test\"], \"subject\": \"\", \"body\": \"Your phone is "
                       "ready"),
              std::string::npos)
        << log;
}

TEST_F(SmsTest, ACustomerIsMailedOnlyAtAnAddressWithAnAt) {
    if (!startMailAccount()) GTEST_SKIP() << "the loopback mail server cannot run here";
    EmailSettingsRecord settings;
    ASSERT_EQ(loadEmailSettings(settings), 1);
    zekEmail sender;
    // One sender is set up from the saved account and reused for all three customers.
    configureEmailSender(sender, settings);
    // Ann's address has no "@", so the call answers 0. The log is searched for "ann." afterwards
    // to prove that nothing was handed to the server for her.
    EXPECT_EQ(emailCustomerById(sender, addCustomer(u"Ann", u"ann.example.test"), u"Reminder", u"Hi"), 0);
    EXPECT_EQ(emailCustomerById(sender, u"no-such-key", u"Reminder", u"Hi"), 0);
    EXPECT_EQ(emailCustomerById(sender, addCustomer(u"Bo", u"bo@example.test"), u"Reminder", u"Hi"), 1);
    const std::string log = mailLog();
    EXPECT_NE(log.find("\"to\": [\"bo@example.test\"], \"subject\": \"Reminder\""), std::string::npos) << log;
    EXPECT_EQ(log.find("ann."), std::string::npos) << log;
    EXPECT_EQ(boxes(), "");
}

TEST_F(SmsTest, TheCarrierListAddsEditsAndDeactivatesAndTheComboFollows) {
    addCarrier(u"Verizon", u"", u"vtext.test");
    App_SMSCarrierSetupDialog dialog;
    inDialog(dialog, [&] {
        EXPECT_EQ(gridRows(dialog.grid), (std::vector<std::string>{"Verizon||vtext.test"}));
        // Four tries at adding: a cancelled form, one without a name, one without a domain and a
        // complete one. Only the last adds a row, and only the middle two show a box.
        answerForm(u"", u"", u"", 0);
        dialog.addButton.fireAction();
        answerForm(u"", u"1", u"x.test");
        dialog.addButton.fireAction();
        answerForm(u"ATT", u"", u"");
        dialog.addButton.fireAction();
        answerForm(u"ATT", u"", u"txt.att.test");
        dialog.addButton.fireAction();
        // The added row is selected: a double click edits it.
        answerForm(u"AT&T", u"1", u"txt.att.test");
        // A double click is an event with the grid as its source and a click count of 2; it opens
        // the same three-value form for the selected row.
        MouseEvent click;
        click.setSourceId(dialog.grid.getId());
        click.clickCount = 2;
        dialog.mousePerformed(&click);
        // Row 0 is Verizon. The first delete is answered No and changes nothing, the second is
        // answered Yes.
        dialog.grid.selectRow(0);
        messages.answer = kAnswerNo;
        dialog.deleteButton.fireAction();
        messages.answer = kAnswerYes;
        dialog.deleteButton.fireAction();
        // The next delete follows without a new selectRow, so after a deletion the remaining row
        // must be selected.
        EXPECT_EQ(gridRows(dialog.grid), (std::vector<std::string>{"AT&T|1|txt.att.test"}));
        // Deleting the last one empties the list.
        dialog.deleteButton.fireAction();
        EXPECT_EQ(dialog.grid.getRowCount(), 0);
        // With no rows left there is nothing selected: both buttons only show their notice, and
        // neither opens a form or asks a question.
        dialog.editButton.fireAction();
        dialog.deleteButton.fireAction();
        dialog.closeButton.fireAction();
        EXPECT_NE(top<App_SMSCarrierSetupDialog>(), &dialog);
    });
    const std::string question = "Are you sure you wish to delete the selected record?|Confirm Deletion";
    // Boxes in the order shown: two refused forms, three delete questions (No, Yes, Yes), then the
    // two notices on the empty list.
    EXPECT_EQ(boxes(),
              "Invalid carrier name|; Invalid domain name|; " + question + "; " + question + "; " + question +
                  "; Please select a carrier|Nothing selected; Please select the carrier you wish to "
                  "delete|Nothing selected");
    // Rows in total against inactive rows: "2/2" shows that deleting marks a carrier inactive and
    // keeps its row.
    EXPECT_EQ(scalar("SELECT COUNT(*) || '/' || SUM(isactive = 'N') FROM SMSCarrier"), "2/2");
    EXPECT_EQ(scalar("SELECT CarrierName || Prefix FROM SMSCarrier WHERE EmailDomain = 'txt.att.test'"),
              "AT&T1")
        << "edited in place";
    addCarrier(u"Boost", u"", u"boost.test");
    zekComboBox combo;
    // Put in first to show that filling the combo clears what it held.
    combo.addItem(u"stale", u"x", 0);
    ASSERT_EQ(fillSmsCarrierCombo(combo), 1);
    ASSERT_EQ(combo.getItemCount(), 1) << "the deleted ones are gone";
    zekString text, key;
    combo.getItem(0, text, key);
    // Looks the name up by the item's key, so a text paired with another carrier's key would fail.
    EXPECT_EQ(scalar("SELECT CarrierName FROM SMSCarrier WHERE zekuid = '" + utf8(key) + "'"), utf8(text));
}

} // namespace
