#include "app/settings/EmailSettingsDialog.h"
#include "app/settings/emailSettings.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

// The record as it should be on disk, built from the byte offsets.
class ExpectedFile {
public:
    ExpectedFile() : bytes(2764, '\0') {}
    ExpectedFile& text(std::size_t byteOffset, const zekString& value) {
        for (int i = 0; i < value.length(); ++i)
            unit(byteOffset + 2 * static_cast<std::size_t>(i), value.charAt(i));
        return *this;
    }
    ExpectedFile& unit(std::size_t byteOffset, char16_t value) {
        bytes[byteOffset] = static_cast<char>(value & 0xFF);
        bytes[byteOffset + 1] = static_cast<char>(value >> 8);
        return *this;
    }
    std::string bytes;
};

class EmailSettingsTest : public SettingsTest {
protected:
    std::string filePath() const { return folder.file("emailsetup.dat"); }
    std::string fileBytes() const { return apptest::readFile(filePath()); }
    void fill(EmailSettingsDialog& d, const char16_t* password, const char16_t* confirmation) {
        d.serverField.setText(u"  smtp.quvo.test");
        d.portField.setText(u"587");
        d.addressField.setText(u"clerk@quvo.test");
        d.passwordField.setText(password);
        d.confirmField.setText(confirmation);
        d.fromField.setText(u"shop@quvo.test");
    }
    // OK pressed on a filled form; answers whether the dialog closed.
    bool pressOk(const char16_t* password, const char16_t* confirmation, bool ssl) {
        EmailSettingsDialog d;
        bool closed = false;
        inDialog(d, [&] {
            fill(d, password, confirmation);
            d.sslBox.setChecked(ssl ? 1 : 0);
            d.okButton.fireAction();
            closed = top<EmailSettingsDialog>() != &d;
        });
        EXPECT_EQ(d.result, closed ? 1 : 0);
        return closed;
    }
};

TEST_F(EmailSettingsTest, OkWritesTheWholeRecordPrivatelyAndItLoadsBackInClear) {
    ASSERT_TRUE(pressOk(u"  s3cret pw ", u"s3cret pw", true));
    EXPECT_EQ(boxes(), "");
    ExpectedFile expected;
    expected.text(0, u"shop@quvo.test")
        .text(512, u"  smtp.quvo.test")
        .text(1024, u"587")
        .text(1224, u"clerk@quvo.test")
        .text(1736, enciphered(u"s3cret pw"))
        .unit(2760, u'N')
        .unit(2762, u'Y');
    EXPECT_EQ(fileBytes(), expected.bytes);
    EXPECT_EQ(apptest::fileMode(filePath()) & 0777, 0600);

    EmailSettingsRecord settings;
    ASSERT_EQ(loadEmailSettings(settings), 1);
    EXPECT_EQ(utf8(settings.texts[kPasswordText]), "s3cret pw");
    EXPECT_EQ(utf8(settings.texts[kServerText]), "  smtp.quvo.test");
    EXPECT_EQ(utf8(settings.useMapi) + utf8(settings.useSsl), "NY");

    EmailSettingsDialog again;
    EXPECT_EQ(utf8(again.passwordField.getText()), "s3cret pw");
    EXPECT_EQ(utf8(again.confirmField.getText()), "s3cret pw");
    EXPECT_EQ(again.passwordField.isPassword(), 1);
    EXPECT_EQ(again.sslBox.isChecked(), 1);
}

TEST_F(EmailSettingsTest, RefusedSavesWriteNothingAndSayWhy) {
    const std::string refused = "Error saving the settings.|Database Error";
    const zekString longPassword(std::u16string(100, u'€'));
    ASSERT_GT(enciphered(longPassword).length(), 255) << "the case needs a cipher text beyond its slot";
    struct Case {
        const char* what;
        zekString password;
        zekString confirmation;
        std::string box;
    };
    const std::vector<Case> cases = {
        {"letter case differs", u"Secret", u"secret",
         "Confirmed password and password do not match.|Password mismatch; " + refused},
        {"cipher text too long", longPassword, longPassword,
         "The password is too long to be stored; please choose a shorter one.|Error saving the settings; " +
             refused},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        EXPECT_FALSE(pressOk(c.password.cStr(), c.confirmation.cStr(), false)) << c.what;
        EXPECT_EQ(boxes(), c.box) << c.what;
        EXPECT_FALSE(zekFile::exists(zekString::utf8ToWide(filePath()))) << c.what;
    }
    // A file that cannot be written keeps the old one whole.
    ASSERT_TRUE(pressOk(u"", u"", false));
    const std::string before = fileBytes();
    getApplication().setFolders(folder.text() + u"/gone", folder.text() + u"/images",
                                folder.fileText("x.ini"));
    messages.boxes.clear();
    EXPECT_FALSE(pressOk(u"new", u"new", true));
    EXPECT_EQ(messages.boxes.back().text + "|" + messages.boxes.back().caption, refused);
    EXPECT_EQ(fileBytes(), before);
    for (const auto& box : messages.boxes) EXPECT_EQ(box.text.find("new"), std::string::npos);
}

TEST_F(EmailSettingsTest, EmptyPasswordsStoreAnEmptySlotAndAMapiFileIsRewrittenForSmtp) {
    // A file not written by the dialog: the mail program chosen, a slot without its terminator.
    ExpectedFile foreign;
    foreign.text(512, zekString(std::u16string(256, u'h')))
        .text(2248, u"Outlook")
        .unit(2760, u'Y')
        .unit(2762, u'N');
    apptest::writeFile(filePath(), foreign.bytes);
    EmailSettingsRecord settings;
    ASSERT_EQ(loadEmailSettings(settings), 1);
    EXPECT_EQ(settings.texts[kServerText].length(), 256) << "stops at the slot's end";
    EXPECT_EQ(utf8(settings.texts[kPortText]), "");
    EXPECT_EQ(utf8(settings.texts[kProfileText]) + utf8(settings.useMapi), "OutlookY");

    ASSERT_TRUE(pressOk(u"", u"", false));
    const std::string written = fileBytes();
    ASSERT_EQ(written.size(), 2764u);
    EXPECT_EQ(written.substr(1736, 512), std::string(512, '\0')) << "empty password and mail profile";
    EXPECT_EQ(written.substr(2760), std::string("N\0N\0", 4));
    ASSERT_EQ(loadEmailSettings(settings), 1);
    EXPECT_EQ(utf8(settings.texts[kPasswordText]), "");

    apptest::writeFile(filePath(), written.substr(0, 2763));
    EmailSettingsRecord kept;
    kept.texts[kServerText] = u"kept";
    EXPECT_EQ(loadEmailSettings(kept), 0) << "a short file counts as missing";
    EXPECT_EQ(utf8(kept.texts[kServerText]), "kept");
}

TEST_F(EmailSettingsTest, WithoutAFileTheFormShowsItsDefaultsAndCancelWritesNothing) {
    EmailSettingsDialog d;
    inDialog(d, [&] {
        EXPECT_EQ(utf8(d.portField.getText()), "25");
        EXPECT_EQ(utf8(d.serverField.getText()) + utf8(d.addressField.getText()) +
                      utf8(d.fromField.getText()) + utf8(d.passwordField.getText()),
                  "");
        EXPECT_EQ(d.sslBox.isChecked(), 0);
        d.serverField.setText(u"smtp.quvo.test");
        d.cancelButton.fireAction();
        EXPECT_NE(top<EmailSettingsDialog>(), &d);
    });
    EXPECT_EQ(d.result, 0);
    EXPECT_FALSE(zekFile::exists(zekString::utf8ToWide(filePath())));
}

} // namespace
