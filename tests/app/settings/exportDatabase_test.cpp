#include "app/settings/App_ExportDatabaseDialog.h"

#include "database/support/FakeDatabase.h"
#include "foundation/zekIniFile.h"
#include "settingsFixture.h"

#include <filesystem>

namespace {

using namespace settingstest;

class ExportDatabaseTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        resetSettings();
    }
    void resetSettings() {
        apptest::writeFile(settingsFile(), "[Connection]\nConnectionString=  C:\\data\\Quvo.WDB \n"
                                           "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n");
    }
    void TearDown() override {
        getApplication().setDatabase(&db);
        SetupTest::TearDown();
    }
    std::string settingsFile() const { return folder.file("QuvoCellular.ini"); }
    std::string setting(const char16_t* section, const char16_t* key) {
        zekIniFile ini;
        EXPECT_TRUE(ini.load(folder.fileText("QuvoCellular.ini")));
        return utf8(ini.getValue(section, key));
    }
    // Fills the form, presses OK; the dialog stays open for the checks that follow.
    void runForm(App_ExportDatabaseDialog& dialog,
                 const std::vector<std::pair<zekTextField*, const char16_t*>>& typed,
                 bool windowsAuthentication, std::function<void()> after = {}) {
        inDialog(dialog, [&] {
            for (const auto& [field, text] : typed) field->setText(text);
            if (windowsAuthentication) dialog.windowsAuthenticationBox.toggle();
            dialog.okButton.fireAction();
            if (after) after();
        });
    }
};

TEST_F(ExportDatabaseTest, MissingValuesAreRefusedOneAtATimeAndNothingIsExported) {
    FakeDatabase fake;
    getApplication().setDatabase(&fake);
    struct Case {
        int kind;
        const char16_t* provider;
        const char16_t* host;
        const char16_t* database;
        const char16_t* user;
        const char16_t* password;
        std::string box;
    };
    const std::vector<Case> cases = {
        {1, u"", u"srv", u"db", u"sa", u"pw", "Please enter the provider name!|Error"},
        {3, u"", u"srv", u"db", u"u", u"pw", "Please enter the provider name!|Error"},
        {2, u"", u"", u"db", u"u", u"pw", "Please enter the server name!|Error"},
        {4, u"", u"", u"", u"", u"", "Please enter the destination database name!|Error"},
        {1, u"SQLOLEDB", u"srv", u"db", u"", u"pw", "Please enter your username!|Error"},
        {1, u"SQLOLEDB", u"srv", u"db", u"sa", u"", "Please enter your password!|Error"},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        App_ExportDatabaseDialog dialog(c.kind);
        runForm(dialog,
                {{&dialog.providerField, c.provider},
                 {&dialog.hostField, c.host},
                 {&dialog.databaseField, c.database},
                 {&dialog.userField, c.user},
                 {&dialog.passwordField, c.password}},
                false, [&] { EXPECT_EQ(top<App_ExportDatabaseDialog>(), &dialog); });
        EXPECT_EQ(boxes(), c.box) << c.kind;
        EXPECT_EQ(dialog.saved, 0);
    }
    EXPECT_TRUE(fake.exports.empty());
}

TEST_F(ExportDatabaseTest, ThisSystemsDatabaseRefusesEveryCopySilentlyAndTheSettingsStay) {
    const std::string before = apptest::readFile(settingsFile());
    for (int kind = 1; kind <= 4; ++kind) {
        App_ExportDatabaseDialog dialog(kind);
        runForm(dialog,
                {{&dialog.databaseField, u"target"},
                 {&dialog.hostField, u"h"},
                 {&dialog.passwordField, u"pw"},
                 {&dialog.userField, u"u"}},
                false, [&] {
                    EXPECT_EQ(top<App_ExportDatabaseDialog>(), &dialog) << kind;
                    EXPECT_EQ(dialog.statusLine.isVisible(), 0) << kind;
                });
        EXPECT_EQ(dialog.saved, 0);
    }
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(apptest::readFile(settingsFile()), before);
}

TEST_F(ExportDatabaseTest, ASuccessfulCopyCanBecomeTheConnectionInTheSettingsFile) {
    FakeDatabase fake;
    getApplication().setDatabase(&fake);
    struct Case {
        int kind;
        bool windowsAuthentication;
        const char16_t* port;
        const char16_t* password;
        std::string exported;
        std::vector<std::pair<const char16_t*, std::string>> connection; // keys of "Connection"
        std::string dialect, multiuser;
    };
    const std::string sspi =
        "Provider=SQLOLEDB;Data Source=(local);Initial Catalog=Shop;Integrated Security=SSPI;";
    // A typed value cannot add keys of its own to the connection string.
    const std::string quoted = "Provider=IBMDADB2;Hostname=h2;Database=Shop;Protocol=TCPIP;Port=50000;Uid="
                               "db2admin;Pwd=\"x;Uid=root\";";
    const std::vector<Case> cases = {
        {1,
         true,
         u"",
         u"",
         "sqlserver|" + sspi + "|Shop",
         {{u"SQLSERVERConnectionString", sspi}, {u"ConnectionString", sspi}},
         "SQLSERVER",
         "Y"},
        {2,
         false,
         u" 33x06 ",
         u"s3cret",
         "mariadb|localhost|0|Shop|root|s3cret",
         {{u"ConnectionString", "Shop"},
          {u"ServerIPAddress", "localhost"},
          {u"ServerPort", "33x06"},
          {u"UserName", "root"},
          {u"Password", "s3cret"},
          {u"MARIADBConnectionString", "Shop"}},
         "MARIADB",
         "Y"},
        {3,
         false,
         u"50000",
         u"x;Uid=root",
         "db2|" + quoted + "|Shop",
         {{u"DB2ConnectionString", quoted}, {u"ConnectionString", quoted}},
         "DB2",
         "Y"},
        {4,
         false,
         u"",
         u"",
         "sqlite|Shop",
         {{u"SQLITEConnectionString", "Shop"}, {u"ConnectionString", "Shop"}},
         "SQLITE",
         "N"},
    };
    for (const Case& c : cases) {
        resetSettings();
        messages.boxes.clear();
        fake.exports.clear();
        App_ExportDatabaseDialog dialog(c.kind);
        std::vector<std::pair<zekTextField*, const char16_t*>> typed = {{&dialog.databaseField, u"Shop"}};
        if (c.kind == 3) typed.push_back({&dialog.hostField, u"h2"});
        if (c.kind == 2 || c.kind == 3) typed.push_back({&dialog.portField, c.port});
        if (c.kind != 4) typed.push_back({&dialog.passwordField, c.password});
        runForm(dialog, typed, c.windowsAuthentication);
        EXPECT_EQ(dialog.saved, 1) << c.kind;
        ASSERT_EQ(fake.exports.size(), 1u) << c.kind;
        EXPECT_EQ(utf8(fake.exports[0]), c.exported);
        EXPECT_EQ(boxes(),
                  "Would you like to make this Server database the default database this program will "
                  "connect to in the future?|Change database connection?; "
                  "You must restart the application in order for the new connection to take "
                  "effect|Connection Changed")
            << c.kind;
        for (const auto& [key, value] : c.connection)
            EXPECT_EQ(setting(u"Connection", key), value) << utf8(key);
        EXPECT_EQ(setting(u"Connection", u"ZEKDBConnectionString"), "C:\\data\\Quvo.WDB");
        EXPECT_EQ(setting(u"CONNECTIONTYPE", u"SqlDialect"), c.dialect);
        EXPECT_EQ(setting(u"CONNECTIONTYPE", u"SqlDb"), "Y");
        EXPECT_EQ(setting(u"CONNECTIONTYPE", u"Multiuser"), c.multiuser);
        const auto mode = std::filesystem::status(settingsFile()).permissions();
        EXPECT_EQ(mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none)
            << "the file that holds a password is the owner's alone";
    }

    // "No" closes the dialog and leaves the file as it was.
    resetSettings();
    const std::string before = apptest::readFile(settingsFile());
    messages.answer = kAnswerNo;
    App_ExportDatabaseDialog dialog(4);
    runForm(dialog, {{&dialog.databaseField, u"Other"}}, false);
    EXPECT_EQ(dialog.saved, 1);
    EXPECT_EQ(apptest::readFile(settingsFile()), before);
}

TEST_F(ExportDatabaseTest, WindowsAuthenticationDisablesTheAccountFields) {
    App_ExportDatabaseDialog dialog(1);
    inDialog(dialog, [&] {
        EXPECT_EQ(utf8(dialog.providerField.getText()), "SQLOLEDB");
        EXPECT_EQ(utf8(dialog.hostField.getText()), "(local)");
        EXPECT_EQ(dialog.portField.isVisible(), 0);
        EXPECT_EQ(dialog.passwordField.isPassword(), 1);
        dialog.windowsAuthenticationBox.toggle();
        EXPECT_EQ(dialog.userField.isEnabled(), 0);
        EXPECT_EQ(dialog.passwordField.isEnabled(), 0);
        dialog.windowsAuthenticationBox.toggle();
        EXPECT_EQ(dialog.userField.isEnabled(), 1);
    });
    App_ExportDatabaseDialog maria(2);
    inDialog(maria, [&] {
        EXPECT_EQ(utf8(maria.portField.getText()), "3306");
        EXPECT_EQ(utf8(maria.userField.getText()), "root");
        EXPECT_EQ(maria.providerField.isVisible(), 0);
        EXPECT_EQ(maria.providerField.isEnabled(), 0);
        EXPECT_EQ(maria.windowsAuthenticationBox.isVisible(), 0);
    });
}

} // namespace
