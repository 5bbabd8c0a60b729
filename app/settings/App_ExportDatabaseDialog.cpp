/*
 * Collects the connection data of a target database, has the application's database object copy
 * itself there, and on request makes the target the program's own connection. The kind given to
 * the constructor decides which fields appear, what is required, which export call runs and which
 * settings are written. Pressing OK copies the fields into members, and both the export and the
 * later settings update work from those copies and the one connection string built from the
 * fields. A failed export keeps the dialog open with its values; a successful one sets saved and
 * closes it.
 */
#include "app/settings/App_ExportDatabaseDialog.h"

#include "app/settings/setupKit.h"
#include "app/shell/imageButtons.h"
#include "database/IDatabase.h"
#include "foundation/zekFile.h"
#include "foundation/zekIniFile.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

constexpr int kFill = zekTablePanel::FILL;
// These numbers are also the indexes into the titles in onOpening, so a new kind needs a title at
// its own position as well as a branch in each chain that tests the kind.
constexpr int kSqlServer = 1, kMariaDb = 2, kDb2 = 3, kSqlite = 4;
constexpr const char16_t* kConnection = u"Connection";
constexpr const char16_t* kConnectionType = u"CONNECTIONTYPE";

// A value of a connection string: one holding a separator, a quote or outer blanks is quoted, so
// that no typed value can add keys of its own.
zekString connectionValue(const zekString& value) {
    // Comparing with the trimmed text catches leading and trailing blanks. An empty value passes
    // every test and is returned unquoted.
    const bool plain = value.indexOf(u";") < 0 && value.indexOf(u"=") < 0 && value.indexOf(u"\"") < 0 &&
                       value.indexOf(u"'") < 0 && value.compare(trimmed(value)) == 0;
    if (plain) return value;
    zekString quoted = value;
    // Inner double quotes are doubled before the outer pair is added, otherwise the first one
    // would end the value. For example, a"b;c becomes "a""b;c", while a plain name such as sales
    // stays as it is.
    quoted.replaceAll(u"\"", u"\"\"");
    return u"\"" + quoted + u"\"";
}

// The port as a whole number; 0 for a text that is not one.
int portNumber(const zekString& text) {
    // Nine digits give at most 999999999, which fits a 32-bit int, so the conversion cannot
    // overflow. The text 3306 gives 3306, while an empty text, -1 or 33x6 gives 0. Blanks are
    // refused too, so callers trim first.
    if (text.length() == 0 || text.length() > 9) return 0;
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) < u'0' || text.charAt(i) > u'9') return 0;
    return text.toInt();
}

} // namespace

// Only what is the same for every kind is set here; the rest depends on the kind and waits for
// onOpening.
App_ExportDatabaseDialog::App_ExportDatabaseDialog(int kind) : targetKind(kind) {
    passwordField.setPassword();
    windowsAuthenticationBox.setText(u"Connect using Windows Authentication");
}

App_ExportDatabaseDialog::~App_ExportDatabaseDialog() = default;

void App_ExportDatabaseDialog::onOpening(WindowEvent&) {
    // The empty entry at index 0 lets the kind serve directly as the index. The range test on the
    // next statement keeps an unknown kind from reading outside the array and gives it an empty
    // title.
    static const char16_t* const titles[] = {
        u"", u"SQL Server Connection Parameters...", u"MariaDB Connection Parameters...",
        u"DB2 Connection Parameters...", u"SQLITE Connection Parameters..."};
    setTitle(targetKind >= 1 && targetKind <= 4 ? titles[targetKind] : u"");
    setSize(600, 300);
    setCentered(1);
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    saved = 0;
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    // Without this handler a click on the box would not reach actionPerformed, and the user name
    // and password fields would stay enabled.
    windowsAuthenticationBox.setActionHandler(this);
    // One entry for each line of the form: its widgets, whether the current kind uses it, and its
    // starting text. The position in the table is also the grid row.
    struct Row {
        zekLabel* caption;
        const char16_t* text;
        zekTextField* field;
        bool shown;
        const char16_t* initial;
    };
    // The starting text counts only where the line is shown. For MariaDB the provider entry
    // evaluates to IBMDADB2, for instance, but the line is hidden and its field is emptied.
    const Row rows[] = {
        {&providerCaption, u"Provider:", &providerField, targetKind == kSqlServer || targetKind == kDb2,
         targetKind == kSqlServer ? u"SQLOLEDB" : u"IBMDADB2"},
        {&hostCaption, u"Host Name:", &hostField, targetKind != kSqlite,
         targetKind == kSqlServer ? u"(local)"
         : targetKind == kMariaDb ? u"localhost"
                                  : u""},
        {&databaseCaption, u"Database Name:", &databaseField, true, u""},
        {&portCaption, u"Port:", &portField, targetKind == kMariaDb || targetKind == kDb2,
         targetKind == kMariaDb ? u"3306" : u"50000"},
        {&userCaption, u"User Name:", &userField, targetKind != kSqlite,
         targetKind == kMariaDb ? u"root"
         : targetKind == kDb2   ? u"db2admin"
                                : u""},
        {&passwordCaption, u"Password:", &passwordField, targetKind != kSqlite, u""},
    };
    zekTablePanel* content = getContentPanel();
    if (content != nullptr) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {kFill, kFill, kFill, kFill}) content->addColumn(size, -1);
        // Rows 0 to 5 hold the six table entries, row 6 is a gap, row 7 has the buttons and row 8
        // the progress line.
        for (int size : {25, 25, 25, 25, 25, 25, 15, 30, 30}) content->addRow(size, -1);
    }
    int row = 0;
    for (const Row& r : rows) {
        r.caption->setText(r.text);
        r.caption->setAlignment(kSetupAlignRight);
        // Hidden fields are emptied and disabled, so exportDatabase reads empty text from them and
        // not a value meant for another kind. This also resets whatever was typed at an earlier
        // opening.
        r.field->setText(r.shown ? r.initial : u"");
        r.field->setEnabled(r.shown ? 1 : 0);
        r.field->setVisible(r.shown ? 1 : 0);
        r.caption->setVisible(r.shown ? 1 : 0);
        if (content != nullptr) {
            // SQL Server asks for no port: the authentication choice stands in its row.
            if (r.field == &portField && targetKind == kSqlServer) {
                // Here the port caption and field are never added to the panel, so that the box
                // can have the row to itself.
                content->add(&windowsAuthenticationBox, 1, row, 3, 1);
            } else {
                content->add(r.caption, 0, row, 1, 1);
                content->add(r.field, 1, row, 3, 1);
            }
        }
        // Counts hidden entries too, which keeps each field in the same row for every kind.
        ++row;
    }
    windowsAuthenticationBox.setVisible(targetKind == kSqlServer ? 1 : 0);
    statusLine.setText(u"Attempting to export the database ... Please Wait");
    statusLine.setAlignment(kSetupAlignCentred);
    statusLine.setForegroundColor(zekColor(0, 0, 255));
    statusLine.setFont(u"Arial", 12, 1, 0);
    statusLine.setVisible(0);
    if (content != nullptr) {
        content->add(&okButton, 2, 7, 1, 1);
        content->add(&cancelButton, 3, 7, 1, 1);
        content->add(&statusLine, 0, 8, 4, 1);
    }
}

void App_ExportDatabaseDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == okButton.getId()) {
        exportDatabase();
    } else if (source == cancelButton.getId()) {
        cancel();
    } else if (source == windowsAuthenticationBox.getId()) {
        // With Windows authentication the login is not typed, so both fields are locked. Their
        // text is kept and comes back into use when the box is cleared.
        const int typed = windowsAuthenticationBox.isChecked() ? 0 : 1;
        userField.setEnabled(typed);
        passwordField.setEnabled(typed);
    }
}

void App_ExportDatabaseDialog::cancel() {
    saved = 0;
    closeWindow();
}

// Each value is quoted on its own before joining, so the separators added here are the only ones
// that act as such.
zekString App_ExportDatabaseDialog::connectionString() const {
    const zekString p = connectionValue(providerField.getText());
    const zekString h = connectionValue(hostField.getText());
    const zekString d = connectionValue(databaseField.getText());
    const zekString u = connectionValue(userField.getText());
    const zekString w = connectionValue(passwordField.getText());
    if (targetKind == kSqlServer) {
        const zekString head = u"Provider=" + p + u";Data Source=" + h + u";Initial Catalog=" + d;
        // The typed user and password are left out entirely in this form, even if the disabled
        // fields still hold text.
        if (windowsAuthenticationBox.isChecked()) return head + u";Integrated Security=SSPI;";
        return head + u";User id=" + u + u";Password=" + w + u";";
    }
    if (targetKind == kDb2)
        return u"Provider=" + p + u";Hostname=" + h + u";Database=" + d + u";Protocol=TCPIP;Port=" +
               connectionValue(trimmed(portField.getText())) + u";Uid=" + u + u";Pwd=" + w + u";";
    // MariaDB gets its values as separate arguments and SQLite just the database name, so neither
    // needs a string.
    return zekString();
}

void App_ExportDatabaseDialog::exportDatabase() {
    auto refuse = [this](const char16_t* text) { showWarningMessage(text, u"Error"); };
    // The checks run from the top of the form down and stop at the first gap, before the progress
    // line appears. Each applies only to kinds that show the field; the database name is needed by
    // all four.
    if ((targetKind == kSqlServer || targetKind == kDb2) && providerField.getText().length() == 0)
        return refuse(u"Please enter the provider name!");
    if (targetKind != kSqlite && hostField.getText().length() == 0)
        return refuse(u"Please enter the server name!");
    if (databaseField.getText().length() == 0) return refuse(u"Please enter the destination database name!");
    // The copies keep the text unquoted, as the MariaDB and SQLite calls and the settings need it.
    // Only the port is trimmed, since portNumber refuses blanks and a password may contain them on
    // purpose.
    provider = providerField.getText();
    host = hostField.getText();
    databaseName = databaseField.getText();
    port = trimmed(portField.getText());
    userName = userField.getText();
    password = passwordField.getText();
    // A login is demanded only for SQL Server without Windows authentication; MariaDB and DB2
    // accept an empty user or password here.
    if (targetKind == kSqlServer && !windowsAuthenticationBox.isChecked()) {
        if (userName.length() == 0) return refuse(u"Please enter your username!");
        if (password.length() == 0) return refuse(u"Please enter your password!");
    }
    // Shown before the export because that call holds this method until the copy has ended.
    statusLine.setVisible(1);
    repaint();
    const zekString connection = connectionString();
    IDatabase* db = getApplication().getDatabase();
    // Stays 0 when there is no database object or the kind is unknown, so both cases take the same
    // path as a failed copy.
    int exported = 0;
    if (db != nullptr) {
        if (targetKind == kSqlServer)
            exported = db->exportToSqlServer(connection, databaseName);
        else if (targetKind == kMariaDb)
            exported = db->exportToMariaDb(host, portNumber(port), databaseName, userName, password);
        else if (targetKind == kDb2)
            exported = db->exportToDb2(connection, databaseName);
        else if (targetKind == kSqlite)
            exported = db->exportToSqlite(databaseName);
    }
    // Only the notice is taken back; the dialog stays open so that the values can be corrected and
    // OK pressed again.
    if (!exported) {
        statusLine.setVisible(0);
        repaint();
        return;
    }
    if (showQuestionMessage(
            u"Would you like to make this Server database the default database this program will "
            u"connect to in the future?",
            u"Change database connection?", kQuestionYesNo) == kAnswerYes) {
        // Runs only after a successful copy, so the settings never point to a target whose export
        // was reported as failed.
        writeSettings(connection);
        showWarningMessage(u"You must restart the application in order for the new connection to take effect",
                           u"Connection Changed");
    }
    // Reports that the copy was made, whichever answer the question got.
    saved = 1;
    closeWindow();
}

void App_ExportDatabaseDialog::writeSettings(const zekString& connection) {
    const zekString path = getApplication().getSettingsPath();
    zekIniFile ini;
    // If the settings cannot be loaded, nothing is written, so a file holding just these few keys
    // cannot replace the full one.
    if (!ini.load(path)) return;
    const zekString current = trimmed(ini.getValue(kConnection, u"ConnectionString"));
    // Must come before the branches below, which overwrite ConnectionString. A current value such
    // as shop.wdb is kept under its own key; one with another ending leaves that key untouched.
    if (current.endsWith(u".wdb", false)) ini.setValue(kConnection, u"ZEKDBConnectionString", current);
    ini.setValue(kConnectionType, u"SqlDb", u"Y");
    // Holds for the three server kinds; the SQLite branch sets it back to N further down.
    ini.setValue(kConnectionType, u"Multiuser", u"Y");
    if (targetKind == kSqlServer) {
        ini.setValue(kConnectionType, u"SqlDialect", u"SQLSERVER");
        ini.setValue(kConnection, u"SQLSERVERConnectionString", connection);
        ini.setValue(kConnection, u"ConnectionString", connection);
    } else if (targetKind == kMariaDb) {
        ini.setValue(kConnectionType, u"SqlDialect", u"MARIADB");
        // For MariaDB this key holds just the database name; address, port and login go into keys
        // of their own. SQL Server and DB2 store the complete string here instead.
        ini.setValue(kConnection, u"ConnectionString", databaseName);
        ini.setValue(kConnection, u"ServerIPAddress", host);
        ini.setValue(kConnection, u"ServerPort", port);
        ini.setValue(kConnection, u"UserName", userName);
        ini.setValue(kConnection, u"Password", password);
        ini.setValue(kConnection, u"MARIADBConnectionString", databaseName);
    } else if (targetKind == kDb2) {
        ini.setValue(kConnectionType, u"SqlDialect", u"DB2");
        ini.setValue(kConnection, u"DB2ConnectionString", connection);
        ini.setValue(kConnection, u"ConnectionString", connection);
    } else if (targetKind == kSqlite) {
        ini.setValue(kConnectionType, u"Multiuser", u"N");
        ini.setValue(kConnectionType, u"SqlDialect", u"SQLITE");
        ini.setValue(kConnection, u"SQLITEConnectionString", databaseName);
        ini.setValue(kConnection, u"ConnectionString", databaseName);
    }
    // The file now holds the target's password: only its owner may read it.
    if (ini.save()) zekFile::makePrivate(path);
}
