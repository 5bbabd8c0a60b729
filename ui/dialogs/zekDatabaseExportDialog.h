#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

class zekWindow;

// The hidden dialog of Ctrl+Shift+F12: the server kind, an ODBC connection string, the server's
// system database and the application database to create there. It gathers and checks the
// values and forms the target connection string; it starts no copy.
class zekDatabaseExportDialog : public zekDialog, public zekSelectionHandler {
public:
    zekDatabaseExportDialog();
    ~zekDatabaseExportDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void selectionPerformed(SelectionEvent* event) override;

    // The OK step: 1 when every value was there and the target string was formed.
    int confirm();
    // The connection string with the application database in place of the placeholder. It
    // holds a typed password: it is never logged or shown.
    const zekString& getTargetConnectionString() const { return targetConnectionString; }

    zekComboBox connectionType;
    zekTextField systemDatabase;
    zekTextField connectionString;
    zekTextField applicationDatabase;
    zekLabel typeCaption;
    zekLabel systemCaption;
    zekLabel stringCaption;
    zekLabel applicationCaption;
    zekButton okButton;
    zekButton cancelButton;

private:
    zekString targetConnectionString;
};

// The SQL Server default: the instance of the defaults file and an empty sa password, which the
// user types in (anyone at the keyboard can open the dialog).
zekString defaultSqlServerConnectionString();
// Each occurrence of the placeholder (case ignored), left to right, replaced by the name once.
zekString replacePlaceholderDatabase(const zekString& text, const zekString& placeholder,
                                     const zekString& name);

// Shows the dialog over the window; what setDatabaseExportOpener installs.
void openDatabaseExportDialog(zekWindow* owner);
void installDatabaseExportOpener();
