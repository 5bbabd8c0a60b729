#pragma once

// The settings screens over the shell's schema-built SQLite file with the built-in administrator
// logged in: a defaults file of the test's own (the default company profile and the location
// file markers), scripted file choices and recorded boxes.

#include "app/inventory/purchasingFixture.h"
#include "app/settings/emailSettings.h"
#include "app/settings/unitRecord.h"
#include "foundation/cipher.h"
#include "foundation/zekFile.h"
#include "output/support/runCommand.h"
#include "output/support/smtpServer.h"
#include "records/core/Customer.h"
#include "support/scriptedFiles.h"
#include "ui/dialogs/zekMultipleInputDialog.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/programDefaults.h"

#include <memory>
#include <string>
#include <vector>

namespace settingstest {

using shelltest::utf8;

inline constexpr const char16_t* kStartMarker = u"QUVO-LOCATION-BEGIN";
inline constexpr const char16_t* kEndMarker = u"QUVO-LOCATION-END";

// No gateway host of the defaults ever resolves.
inline const std::string kGatewayDefaults =
    "[Gateway]\nLiveHost=live.invalid\nTestHost=test.invalid\n"
    "SignUpAddress=https://signup.invalid/application/\nResellerNumber=4711\n";

// Answers each file choice with the next path of the list; an empty one (or none left) cancels.
class FileChoices : public IDialogServices {
public:
    FileChoices() { setDialogServices(this); }
    ~FileChoices() override { setDialogServices(nullptr); }
    int chooseFile(zekComponent*, bool mustExist, const zekString& title, const zekString&, const zekString&,
                   const zekString&, zekString& path) override {
        titles.push_back(utf8(title) + (mustExist ? "" : " (save)"));
        if (answers.empty()) return 0;
        const zekString next = answers.front();
        answers.erase(answers.begin());
        if (next.length() == 0) return 0;
        path = next;
        return 1;
    }
    std::vector<zekString> answers;
    std::vector<std::string> titles;
};

class SettingsTest : public purchasingtest::PurchasingTest {
protected:
    void SetUp() override {
        PurchasingTest::SetUp();
        previousDefaults = getProgramDefaultsFile();
        writeDefaults("");
    }
    void TearDown() override {
        setProgramDefaultsFile(previousDefaults);
        PurchasingTest::TearDown();
    }
    // The test's defaults file with the extra lines after the profile and marker sections.
    void writeDefaults(const std::string& extra) {
        apptest::writeFile(
            folder.file("defaults.ini"),
            "[CompanyProfile]\nName=Quvo Cell\nAddress=12 Harbour Road\nAddress2=\nCity=Portvale\n"
            "State=CA\nZipCode=90210\nEmail=shop@quvo.test\nWebSite=www.quvo.test\n"
            "[LocationFile]\nStartMarker=" +
                utf8(kStartMarker) + "\nEndMarker=" + utf8(kEndMarker) + "\n" + kGatewayDefaults + extra);
        setProgramDefaultsFile(folder.fileText("defaults.ini"));
    }
    static zekString enciphered(const zekString& text) {
        zekString copy(text);
        return encryptString(copy);
    }
    // The next three-value form is answered with the values (OK), or cancelled when answer is 0.
    void answerForm(const zekString& first, const zekString& second, const zekString& third, int answer = 1) {
        scope.platform.next([this, first, second, third, answer] {
            auto* form = top<zekMultipleInputDialog>();
            ASSERT_NE(form, nullptr) << "a form is open";
            form->getTextField(0).setText(first);
            form->getTextField(1).setText(second);
            form->getTextField(2).setText(third);
            if (answer)
                form->defaultAction();
            else
                form->cancelAction();
        });
    }

    // A customer of the test; answers its key.
    zekString addCustomer(const zekString& first, const zekString& email,
                          const zekString& carrierId = zekString(),
                          const zekString& smsNumber = zekString()) {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = u"Lee";
        customer.Email = email;
        customer.SMSCarrierID = carrierId;
        customer.SMSNumber = smsNumber;
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << utf8(message);
        return customer.zekuid;
    }
    // The loopback SMTP server with STARTTLS and login, its authority trusted through the
    // settings file, and the e-mail settings file naming it. False when it cannot run here.
    bool startMailAccount() {
        if (smtpPython().empty()) return false;
        if (runCommand("bash " + kScripts + "make_test_ca.sh " + mailFolder.path() + " localhost").exitCode !=
            0)
            return false;
        apptest::writeFile(folder.file("QuvoCellular.ini"),
                           "[Email]\r\nCaFile=" + mailFolder.file("ca.pem") + "\r\n");
        mailServer =
            std::make_unique<SmtpServer>(mailFolder, "--auth --cert " + mailFolder.file("server.pem") +
                                                         " --key " + mailFolder.file("server.key"));
        if (mailServer->port() == 0) return false;
        EmailSettingsRecord settings;
        settings.texts[kFromEmailText] = u"shop@quvo.test";
        settings.texts[kServerText] = u"localhost";
        settings.texts[kPortText] = zekString::fromInt(mailServer->port());
        settings.texts[kUserText] = u"clerk@quvo.test";
        settings.texts[kPasswordText] = u"Mail-Pw 9";
        settings.useMapi = u"N";
        settings.useSsl = u"N";
        zekString problem;
        return saveEmailSettings(settings, problem) == 1;
    }
    std::string mailLog() const { return mailServer ? mailServer->log() : std::string(); }

    FileChoices files;
    TestFolder mailFolder;
    std::unique_ptr<SmtpServer> mailServer;
    zekString previousDefaults;
};

// The set-up screens' tests: file choices answered from a list of paths.
class SetupTest : public purchasingtest::PurchasingTest {
protected:
    ScriptedFiles files;
};

} // namespace settingstest
