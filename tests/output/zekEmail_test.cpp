/*
 * Covers the two ways in which zekEmail sends mail, picked by the first argument of setSettings: 0
 * speaks SMTP to a loopback server, 1 starts a program called xdg-email found on PATH. In the SMTP
 * tests the server logs what it received and the checks look for fragments of that log, so an
 * empty log stands for no login and no message. In the composer tests a shell script takes the
 * program's place and writes its arguments to a file. Certificates, logs, settings and attachments
 * lie in the fixture's folder, and a server must be running before its port can go into the
 * settings.
 */
#include "output/zekEmail.h"

#include "foundation/support/fileTestSupport.h"
#include "output/support/runCommand.h"
#include "output/support/smtpServer.h"
#include "ui/windowing/support/applicationFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// The same constant is sent by configure and searched for by expectRefusedWithoutSecret. With two
// separate values the check that error texts leave it out would prove nothing.
const zekString kPassword = u"s3cret-Pw!";

// Fixture of the SMTP tests. It points the application at a settings file in the test's own
// folder, so a test can name the certificate authority it wants trusted.
class EmailTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so the bodies may insist on a port other
    // than 0. TearDown still runs after a skip.
    void SetUp() override {
        if (smtpPython().empty()) GTEST_SKIP() << "python3-aiosmtpd is not installed";
        getApplication().setFolders(zekString::utf8ToWide(folder.path()), u"", settingsPath());
    }
    // The application outlasts the test, so it must let go of these paths before the folder is
    // destroyed with the fixture.
    void TearDown() override { getApplication().setFolders(u"", u"", u""); }
    // The file is written by trustTestCa; a test that does not call it leaves the file unwritten.
    zekString settingsPath() const { return zekString::utf8ToWide(folder.file("settings.ini")); }
    // Trusts the test authority through the settings file.
    void trustTestCa(const std::string& host) {
        // Call this before building the server's options, which name the server.pem and server.key
        // it makes. The assertion leaves just this helper when the script fails: the settings file
        // is then not written, but the calling test goes on.
        ASSERT_EQ(0,
                  runCommand("bash " + kScripts + "make_test_ca.sh " + folder.path() + " " + host).exitCode);
        writeRaw(settingsPath().toUtf8(), "[Email]\r\nCaFile=" + folder.file("ca.pem") + "\r\n");
    }
    // The password is passed even when user is empty; the tests without login do that against a
    // server started without --auth. The TLS tests choose host themselves, because it is compared
    // with the name in the certificate.
    void configure(zekEmail& mail, int port, const zekString& user, const zekString& host = u"127.0.0.1") {
        mail.setSettings(0, 0, u"shop@example.test", host, zekString::fromInt(port), user, kPassword, u"");
    }
    // Checks an SMTP refusal text for three things: it starts with the fixed heading, it does not
    // contain the password, and at most one line follows the heading.
    static void expectRefusedWithoutSecret(zekEmail& mail) {
        const std::string error = mail.getLastError().toUtf8();
        // rfind with start position 0 can match at the very beginning or not at all, so a result
        // of 0 means "starts with".
        EXPECT_EQ(
            0u, error.rfind("Error sending email, please check your email configuration information to make "
                            "sure they are correct:\n",
                            0))
            << error;
        EXPECT_EQ(std::string::npos, error.find(kPassword.toUtf8())) << error;
        // The first line break ends the heading, so a second one would mean a longer detail. With
        // no line break at all, npos + 1 wraps round to 0 and the outer search finds nothing
        // either.
        EXPECT_EQ(std::string::npos, error.find('\n', error.find('\n') + 1))
            << "one line of detail: " << error;
    }

    // As a fixture member the folder outlives the SmtpServer objects local to a test, whose log
    // and ready files are in it.
    TestFolder folder;
};

TEST_F(EmailTest, PlainSendCarriesUtf8SubjectBodyAndTheFirstAttachmentOnly) {
    SmtpServer server(folder, "");
    ASSERT_NE(0, server.port());
    writeRaw(folder.file("order17.txt"), "Order 17: 3 x cable\n");
    zekEmail mail;
    configure(mail, server.port(), u"");
    // The blanks around the path have to be dropped, or the file would not be found.
    mail.addAttachment(zekString::utf8ToWide("  " + folder.file("order17.txt") + " "));
    // This file is not created. The send must succeed all the same, which shows that a second path
    // is not even opened.
    mail.addAttachment(zekString::utf8ToWide(folder.file("second.txt")));
    // The body brings non-ASCII text, bare line feeds as line ends, and a line holding one dot.
    // SMTP reads such a line as the end of the message unless the sender doubles the dot, so "end"
    // would be lost without that step.
    ASSERT_EQ(1,
              mail.send(u"buyer@example.test", u"Grüße – order 17 ✓ with a subject long enough to fold once",
                        u"Héllo,\nline two\n.\nend"))
        << mail.getLastError().toUtf8();
    const std::string log = server.log();
    EXPECT_NE(std::string::npos,
              log.find("\"subject\": \"Grüße – order 17 ✓ with a subject long enough to fold once\""))
        << log;
    // The log writes a line break inside a string as a backslash and an n, hence the doubled
    // backslashes here.
    EXPECT_NE(std::string::npos, log.find("Héllo,\\nline two\\n.\\nend")) << log;
    EXPECT_NE(
        std::string::npos,
        log.find("\"attachments\": [{\"name\": \"order17.txt\", \"data\": \"Order 17: 3 x cable\\n\"}]"))
        << log;
    EXPECT_NE(std::string::npos, log.find("\"to\": [\"buyer@example.test\"]")) << log;
}

TEST_F(EmailTest, AnAttachmentPathOfBlanksIsNoAttachment) {
    SmtpServer server(folder, "");
    ASSERT_NE(0, server.port());
    zekEmail mail;
    configure(mail, server.port(), u"");
    // If the blanks were kept as a path, the send would fail on a file that does not exist; if
    // they were kept as an empty entry, the list in the log would not be empty.
    mail.addAttachment(u"   ");
    ASSERT_EQ(1, mail.send(u"buyer@example.test", u"Receipt", u"Thanks")) << mail.getLastError().toUtf8();
    EXPECT_NE(std::string::npos, server.log().find("\"attachments\": []")) << server.log();
}

TEST_F(EmailTest, LoginGoesOverStartTlsWithTheCertificateChecked) {
    // The certificate is made for this name, and configure below must connect to the same one for
    // the check to pass.
    trustTestCa("localhost");
    SmtpServer server(folder,
                      "--auth --cert " + folder.file("server.pem") + " --key " + folder.file("server.key"));
    ASSERT_NE(0, server.port());
    zekEmail mail;
    configure(mail, server.port(), u"clerk", u"localhost");
    ASSERT_EQ(1, mail.send(u"buyer@example.test", u"Receipt", u"Thanks")) << mail.getLastError().toUtf8();
    const std::string log = server.log();
    // The log ties the login to the state of the connection: "tls": true in the same event means
    // the name and password travelled after the switch to TLS.
    EXPECT_NE(std::string::npos,
              log.find("\"event\": \"auth\", \"mechanism\": \"PLAIN\", \"login\": \"clerk\", \"tls\": true"))
        << log;
    EXPECT_NE(std::string::npos, log.find("\"tls\": true}")) << log;
}

TEST_F(EmailTest, ConnectionsThatWouldExposeTheLoginAreRefused) {
    struct Case {
        const char* name;
        bool tls;         // the server offers STARTTLS
        const char* host; // the name the client connects to
    };
    // A server that offers login without STARTTLS; a certificate made for another host.
    for (const Case& c : {Case{"no STARTTLS", false, "localhost"}, Case{"wrong host", true, "127.0.0.1"}}) {
        // Each case needs its own folder for the ready file. A file left by the first case would
        // be read at once and give the second case the port of a server already stopped.
        TestFolder own;
        // Neither case connects to this name. The authority itself is trusted, so the second case
        // can be refused for the host name alone.
        trustTestCa("mail.example.test");
        const std::string tls =
            c.tls ? " --cert " + folder.file("server.pem") + " --key " + folder.file("server.key") : "";
        // Without the certificate options the server still offers login but no STARTTLS, which is
        // the first case.
        SmtpServer server(own, "--auth" + tls);
        ASSERT_NE(0, server.port()) << c.name;
        zekEmail mail;
        configure(mail, server.port(), u"clerk", zekString::utf8ToWide(c.host));
        EXPECT_EQ(0, mail.send(u"buyer@example.test", u"Receipt", u"Thanks")) << c.name;
        expectRefusedWithoutSecret(mail);
        EXPECT_EQ("", server.log()) << c.name << ": no login and no message";
    }
}

TEST_F(EmailTest, ARejectedRecipientGivesTheHeadingAndTheServersReason) {
    SmtpServer server(folder, "");
    ASSERT_NE(0, server.port());
    zekEmail mail;
    configure(mail, server.port(), u"");
    // This refusal comes from the server and not from a check made beforehand, so the error has
    // the heading plus a line of detail. The log stays empty because no message follows the
    // refused recipient.
    EXPECT_EQ(0, mail.send(u"nobody@example.test", u"Receipt", u"Thanks"));
    expectRefusedWithoutSecret(mail);
    EXPECT_EQ("", server.log());
}

TEST_F(EmailTest, BadHeadersAndMissingAttachmentsAreRefusedBeforeConnecting) {
    struct Case {
        const char16_t* from;
        const char16_t* to;
        const char16_t* subject;
        const char* attachment;
        const char* error;
    };
    // The line breaks come in three forms, CR LF in the subject, a lone LF in the recipient and a
    // lone CR in the sender, so either character must be enough for a refusal. The last case has
    // plain headers and fails on its file. Just the start of the error is compared, since detail
    // may follow.
    const std::vector<Case> cases = {
        {u"shop@example.test", u"buyer@example.test", u"Hi\r\nBcc: all@example.test", "",
         "Invalid character in an e-mail header"},
        {u"shop@example.test", u"buyer@example.test\nx@example.test", u"Hi", "",
         "Invalid character in an e-mail header"},
        {u"shop@example.test\r", u"buyer@example.test", u"Hi", "", "Invalid character in an e-mail header"},
        {u"shop@example.test", u"buyer@example.test", u"Hi", "/nonexistent/order.html",
         "Failed to add the attachment to the email:\n"},
    };
    // Nothing listens on this port: a connection attempt would give another error.
    int port = 0;
    {
        // The options follow the constructor's own --lifetime 60 on the command line, so this is
        // the later of the two values. The block ends the server again and keeps its port number.
        SmtpServer gone(folder, "--lifetime 0");
        port = gone.port();
    }
    // The destructor sends SIGTERM without waiting for the process to end, so it gets a moment to
    // give up the port.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const Case& c : cases) {
        zekEmail mail;
        mail.setSettings(0, 0, c.from, u"127.0.0.1", zekString::fromInt(port), u"", u"", u"");
        if (c.attachment[0]) mail.addAttachment(zekString::utf8ToWide(c.attachment));
        EXPECT_EQ(0, mail.send(c.to, c.subject, u"body"));
        EXPECT_EQ(0u, mail.getLastError().toUtf8().rfind(c.error, 0)) << mail.getLastError().toUtf8();
    }
}

// What the loopback server receives: nothing at all for an address that would add a recipient
// or envelope options, an attachment name that would add part headers, or a folder as the file.
TEST_F(EmailTest, AddressesAndAttachmentsThatWouldRewriteTheMessageSendNothing) {
    SmtpServer server(folder, "");
    ASSERT_NE(0, server.port());
    // A folder of this name exists, so the case that attaches it must be refused for not being a
    // file rather than for being absent.
    std::filesystem::create_directories(folder.file("orders"));
    // The file really exists under a name with a line break in it. Its refusal must therefore come
    // from the name, not from a failed open.
    writeRaw(folder.file("order17\r\nX-Injected: yes.txt"), "<b>17</b>");
    struct Case {
        const char16_t* from;
        const char16_t* to;
        const char* attachment; // in the test's folder; "" for none
        const char* error;
    };
    const char* header = "Invalid character in an e-mail header";
    const std::vector<Case> cases = {
        {u"shop@example.test", u"victim@x.test>, <other@y.test", "", header},
        {u"shop@example.test", u"victim@x.test> NOTIFY=SUCCESS ORCPT=rfc822;spy@y.test", "", header},
        {u"shop@example.test", u"victim@x.test;other@y.test", "", header},
        {u"shop@example.test", u"victim@x.test\tx", "", header},
        {u"shop@example.test> SIZE=1", u"buyer@example.test", "", header},
        {u"<shop@example.test", u"buyer@example.test", "", header},
        {u"shop@example.test", u"buyer@example.test", "order17\r\nX-Injected: yes.txt", header},
        {u"shop@example.test", u"buyer@example.test", "orders",
         "Failed to add the attachment to the email:\n"},
    };
    for (const Case& c : cases) {
        zekEmail mail;
        mail.setSettings(0, 0, c.from, u"127.0.0.1", zekString::fromInt(server.port()), u"", u"", u"");
        if (c.attachment[0]) mail.addAttachment(zekString::utf8ToWide(folder.file(c.attachment)));
        EXPECT_EQ(0, mail.send(c.to, u"Receipt", u"Thanks")) << zekString(c.to).toUtf8();
        EXPECT_EQ(0u, mail.getLastError().toUtf8().rfind(c.error, 0)) << mail.getLastError().toUtf8();
    }
    // One server takes all the cases and its log is read after the loop, so a message from any of
    // them would show up here.
    EXPECT_EQ("", server.log());

    // The server was there all along: one plain address goes through, alone.
    zekEmail mail;
    configure(mail, server.port(), u"");
    ASSERT_EQ(1, mail.send(u"buyer@example.test", u"Receipt", u"Thanks")) << mail.getLastError().toUtf8();
    EXPECT_NE(std::string::npos, server.log().find("\"to\": [\"buyer@example.test\"]")) << server.log();
}

// The mail program's composer: a stand-in on PATH records its arguments and exits as told.
class MailProgramTest : public ::testing::Test {
protected:
    // Puts an executable named xdg-email into the test's bin folder; send decides through PATH
    // whether it can be found.
    void SetUp() override {
        std::filesystem::create_directories(folder.file("bin"));
        const std::string stub = folder.file("bin/xdg-email");
        // The bar after each argument shows where one ends, so an argument with blanks or line
        // breaks can be told from several. The script gets by with shell built-ins, because PATH
        // may hold nothing but its own folder while it runs.
        writeRaw(stub, "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > \"$STUB_ARGS\"\nexit "
                       "\"$STUB_EXIT\"\n");
        std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
    }
    // Sends one fixed mail through the composer found on path. The guards are locals of this
    // method, so PATH and the two variables read by the script are in place while mail.send runs.
    // Replacing PATH as a whole keeps an installed xdg-email out of reach.
    int send(const zekString& to, const std::string& exitCode, const std::string& path) {
        EnvGuard pathGuard("PATH", path);
        EnvGuard argsGuard("STUB_ARGS", folder.file("args"));
        EnvGuard exitGuard("STUB_EXIT", exitCode);
        zekEmail mail;
        mail.setSettings(1, 0, u"", u"", u"", u"", u"", u"Office");
        // The outer blanks must go and the inner one must stay: the composer is expected to get
        // "/tmp/po 17.html" as a single argument.
        mail.addAttachment(u" /tmp/po 17.html ");
        // The body starts with a hyphen to show that it arrives as the value of --body and is not
        // taken for an option.
        return mail.send(to, u"Order -17", u"-Please see the order.\nThanks");
    }

    TestFolder folder;
    // Collects the message boxes shown during a test. Entries add up until they are cleared.
    apptest::MessageLog boxes;
};

TEST_F(MailProgramTest, TheComposerGetsAnArgumentVectorAndItsExitCodeIsMapped) {
    struct Case {
        const char* exitCode;
        int result;
        const char* box; // nullptr: none
    };
    const std::vector<Case> cases = {
        {"0", 1, nullptr},
        {"2", 0, "The specified attachment was not found."},
        {"4", 0,
         "One or more unspecified errors occurred. Make sure you have properly setup a mail profile under "
         "the Control Panel/Mail"},
    };
    for (const Case& c : cases) {
        // Without this the third case would find two boxes, its own and the one from exit code 2.
        boxes.boxes.clear();
        EXPECT_EQ(c.result, send(u"buyer@example.test", c.exitCode, folder.file("bin")));
        // The script overwrites its file on each run, so this compares the arguments of the
        // current case alone.
        EXPECT_EQ("--subject|Order -17|--body|-Please see the order.\nThanks|--attach|/tmp/po "
                  "17.html|--to|buyer@example.test|",
                  readRaw(folder.file("args")));
        if (!c.box) {
            EXPECT_TRUE(boxes.boxes.empty());
            continue;
        }
        ASSERT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ(MessageKind::Error, boxes.boxes[0].kind);
        EXPECT_EQ(c.box, boxes.boxes[0].text);
        EXPECT_EQ("Profile Used: Office", boxes.boxes[0].caption);
    }
}

TEST_F(MailProgramTest, NoComposerOrAnOptionLikeRecipientSendsNothing) {
    // No folder named "empty" is created, so PATH leads to no composer at all.
    EXPECT_EQ(0, send(u"buyer@example.test", "0", folder.file("empty")));
    // A recipient that begins with a hyphen could be read as an option by the composer, so it is
    // refused before the program starts.
    EXPECT_EQ(0, send(u"--help", "0", folder.file("bin")));
    EXPECT_EQ(0, send(u"buyer@example.test\nBcc: x@example.test", "0", folder.file("bin")));
    ASSERT_EQ(3u, boxes.boxes.size());
    EXPECT_EQ("Unable to load MAPI dll", boxes.boxes[0].text);
    EXPECT_EQ("MAPI Library", boxes.boxes[0].caption);
    EXPECT_EQ("Invalid character in an e-mail header", boxes.boxes[1].text);
    EXPECT_EQ("Invalid character in an e-mail header", boxes.boxes[2].text);
    // The script was within reach for the last two calls, so the absent file proves that it was
    // not run.
    EXPECT_FALSE(std::filesystem::exists(folder.file("args")));
}

// A recipient that is a whole mailto address line stays one address: the composer gets it as the
// value of --to, and the real composer turns it into an encoded "to" field, never into an
// attachment or a hidden copy.
TEST_F(MailProgramTest, AMailtoRecipientIsOneAddressNotAnAddressLine) {
    const zekString line = u"mailto:victim@x.test?attach=/home/shop/QuvoCellular.ini&bcc=spy@y.test";
    EXPECT_EQ(1, send(line, "0", folder.file("bin")));
    EXPECT_EQ("--subject|Order -17|--body|-Please see the order.\nThanks|--attach|/tmp/po "
              "17.html|--to|" +
                  line.toUtf8() + "|",
              readRaw(folder.file("args")));

    // The real composer hands its address line to a hook on PATH, which records it.
    if (!std::filesystem::exists("/usr/bin/xdg-email")) GTEST_SKIP() << "xdg-utils is not installed";
    const std::string real = folder.file("real");
    std::filesystem::create_directories(real);
    std::filesystem::create_symlink("/usr/bin/xdg-email", real + "/xdg-email");
    writeRaw(real + "/xdg-email-hook.sh", "#!/bin/sh\nprintf '%s' \"$1\" > \"$STUB_ARGS\"\n");
    std::filesystem::permissions(real + "/xdg-email-hook.sh", std::filesystem::perms::owner_all);
    // The folder with the link and the hook comes first; the system folders follow because the
    // real composer is a script that needs ordinary tools.
    EnvGuard pathGuard("PATH", real + ":/usr/bin:/bin");
    EnvGuard argsGuard("STUB_ARGS", folder.file("uri"));
    zekEmail mail;
    mail.setSettings(1, 0, u"", u"", u"", u"", u"", u"Office");
    ASSERT_EQ(1, mail.send(line, u"Receipt", u"Thanks"));
    const std::string uri = readRaw(folder.file("uri"));
    // In the recipient ":", "?", "=" and "&" become %3A, %3F, %3D and %26. The separators left
    // over are the composer's own, so the line has three fields: subject, body and to.
    EXPECT_EQ("mailto:?subject=Receipt&body=Thanks&to=mailto%3Avictim@x.test%3Fattach%3D/home/shop/"
              "QuvoCellular.ini%26bcc%3Dspy@y.test",
              uri);
}

} // namespace
