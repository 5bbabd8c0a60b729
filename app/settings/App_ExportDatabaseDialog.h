#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// The connection parameters of another database kind (1 SQL Server, 2 MariaDB, 3 DB2, 4 SQLite)
// to copy this database into; after a copy the database object reports as made, the target can
// become the program's connection in the settings file.
class App_ExportDatabaseDialog : public zekDialog {
public:
    explicit App_ExportDatabaseDialog(int targetKind);
    ~App_ExportDatabaseDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { exportDatabase(); }
    void cancelAction() override { cancel(); }
    void actionPerformed(ActionEvent* event) override;

    void exportDatabase();
    void cancel();

    // The OLE DB connection string of kinds 1 and 3 for the values as typed; empty for others.
    zekString connectionString() const;

    int saved = 0;
    zekTextField providerField;
    zekTextField hostField;
    zekTextField databaseField;
    zekTextField portField;
    zekTextField userField;
    zekTextField passwordField;
    zekCheckBox windowsAuthenticationBox;
    zekLabel statusLine;
    zekButton okButton;
    zekButton cancelButton;

private:
    void writeSettings(const zekString& connection);

    int targetKind = 0;
    // Read from the fields when OK is pressed.
    zekString provider;
    zekString host;
    zekString databaseName;
    zekString port;
    zekString userName;
    zekString password;
    zekLabel providerCaption;
    zekLabel hostCaption;
    zekLabel databaseCaption;
    zekLabel portCaption;
    zekLabel userCaption;
    zekLabel passwordCaption;
};
