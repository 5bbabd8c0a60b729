/*
 * Drives the send e-mail dialog by filling its fields and pressing its buttons, then reads the
 * message boxes, the dialog's result and the log of a loopback mail server. The helper `send` does
 * this while the dialog is open, and its answer tells a refused or failed send (still open) from a
 * finished one (closed). The delivery test needs the account that startMailAccount saves first,
 * and is skipped where that cannot be set up.
 */
#include "app/settings/SendEmailDialog.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

class SendEmailTest : public SettingsTest {
protected:
    struct Form {
        zekString address, subject, message;
    };
    // Types the form, presses Send Email; answers whether the dialog stayed open.
    bool send(SendEmailDialog& d, const Form& form, const std::function<void()>& before = {}) {
        bool open = false;
        inDialog(d, [&] {
            // Runs ahead of the setText calls, so it still sees the address the dialog opened with
            // and can add attachments before the press.
            if (before) before();
            d.addressField.setText(form.address);
            d.subjectField.setText(form.subject);
            d.messageArea.setText(form.message);
            d.sendButton.fireAction();
            // Read inside the step, straight after the press, while the dialog is still the top
            // window if it refused to send.
            open = top<SendEmailDialog>() == &d;
        });
        return open;
    }
};

TEST_F(SendEmailTest, EachMissingPartIsRefusedInTurnAndWithoutAnAccountNothingHappens) {
    struct Case {
        Form form;
        std::string box;
    };
    // Each case fills one more part, so the box shows the order of the checks: address, subject,
    // message. Blanks count as missing. The expected text is "text|caption", so a trailing bar
    // means an empty caption. The complete form shows no box and stays open because no mail
    // account is set up.
    const std::vector<Case> cases = {
        {{u"   ", u"", u""}, "Please enter a email address or select a customer with a valid email address|"},
        {{u"bo@example.test", u"  ", u"Hi"}, "Please enter a subject|"},
        {{u"bo@example.test", u"Hello", u"   "}, "Please enter a message|"},
        {{u"bo@example.test", u"Hello", u"Hi"}, ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        SendEmailDialog d;
        EXPECT_TRUE(send(d, c.form)) << c.box;
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(d.result, 0);
    }
}

TEST_F(SendEmailTest, TheMessageGoesWithItsAttachmentAndAFailureKeepsTheForm) {
    if (!startMailAccount()) GTEST_SKIP() << "the loopback mail server cannot run here";
    apptest::writeFile(folder.file("first.txt"), "replaced");
    apptest::writeFile(folder.file("invoice.txt"), "Invoice 42: 1 x screen repair\n");
    // One answer for each press of Attach: a file, a cancelled choice, another file. The field
    // ends up holding only invoice.txt, so a later choice replaces the earlier one.
    files.answers = {folder.fileText("first.txt"), zekString(), folder.fileText("invoice.txt")};
    SendEmailDialog refused;
    const Form form{u"  nobody@example.test ", u" Your repair ", u"Line one\nLine two"};
    EXPECT_TRUE(send(refused, form, [&] {
        for (int i = 0; i < 3; ++i) refused.attachButton.fireAction();
    }));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Error sending email");
    EXPECT_EQ(utf8(refused.subjectField.getText()) + "|" + utf8(refused.messageArea.getText()) + "|" +
                  utf8(refused.attachmentField.getText()),
              " Your repair |Line one\nLine two|" + folder.file("invoice.txt"))
        << "kept as typed";
    EXPECT_EQ(files.titles, std::vector<std::string>(3, "File to Attach (*.txt)"));

    messages.boxes.clear();
    SendEmailDialog d;
    d.initialAddress = u"ann@example.test";
    // The padded address and subject are typed here too; the box and the server's log below show
    // them trimmed, while the failed form above kept its blanks.
    EXPECT_FALSE(send(d, {u"  bo@example.test ", form.subject, form.message}, [&] {
        EXPECT_EQ(utf8(d.addressField.getText()), "ann@example.test");
        d.attachmentField.setText(folder.fileText("invoice.txt"));
    }));
    EXPECT_EQ(boxes(), "Email sent to bo@example.test|Email sent...");
    EXPECT_EQ(d.result, 1);
    const std::string log = mailLog();
    // The log escapes line breaks, so the body is matched with a backslash and an n between the
    // two lines.
    EXPECT_NE(
        log.find("\"to\": [\"bo@example.test\"], \"subject\": \"Your repair\", \"body\": \"Line one\\nLine "
                 "two"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("{\"name\": \"invoice.txt\", \"data\": \"Invoice 42: 1 x screen repair\\n\"}"),
              std::string::npos)
        << log;
}

TEST_F(SendEmailTest, PickingACustomerPutsItsAddressEvenAnEmptyOne) {
    const zekString ann = addCustomer(u"Ann", u"ann@example.test");
    const zekString bo = addCustomer(u"Bo", u"");
    SendEmailDialog d;
    d.initialAddress = u"typed@example.test";
    std::vector<std::string> shown;
    inDialog(d, [&] {
        // With the empty key the typed address stays; Ann's address then replaces it, and Bo's
        // empty one clears the field.
        for (const zekString& key : {zekString(), ann, bo}) {
            pick(key);
            d.customerButton.fireAction();
            shown.push_back(utf8(d.addressField.getText()));
        }
        d.cancelButton.fireAction();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"typed@example.test", "ann@example.test", ""}));
    EXPECT_EQ(d.result, 0);
}

} // namespace
