#include "ui/dialogs/zekDatabaseExportDialog.h"

#include "foundation/paths.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

namespace {

struct ServerKind {
    const char16_t* text;
    const char16_t* value;
    const char16_t* placeholder;
};

constexpr ServerKind kServerKinds[] = {
    {u"SQLSERVER", u"0", u"tempdb"},
    {u"POSTGRESQL", u"1", u"admin"},
    {u"ORACLE", u"2", u"tempdb"},
    {u"DB2", u"3", u"SAMPLE"},
};

const ServerKind* findKind(const zekString& text) {
    for (const ServerKind& kind : kServerKinds)
        if (text.equalsNoCase(kind.text)) return &kind;
    return nullptr;
}

zekString imagePath(const char16_t* file) {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

} // namespace

zekString defaultSqlServerConnectionString() {
    return u"Driver={FreeTDS};Server=" + getProgramDefault(u"Export", u"ServerInstance") +
           u";Database=tempdb;UID=sa;PWD=;";
}

zekString replacePlaceholderDatabase(const zekString& text, const zekString& placeholder,
                                     const zekString& name) {
    if (placeholder.length() == 0) return text;
    zekString result;
    int start = 0;
    for (int found = text.indexOf(placeholder, 0, false); found >= 0;
         found = text.indexOf(placeholder, start, false)) {
        result.append(text.substring(start, found - start));
        result.append(name);
        start = found + placeholder.length();
    }
    result.append(text.substring(start, text.length() - start));
    return result;
}

zekDatabaseExportDialog::zekDatabaseExportDialog() = default;

zekDatabaseExportDialog::~zekDatabaseExportDialog() = default;

void zekDatabaseExportDialog::onOpening(WindowEvent&) {
    setSize(600, 300);
    setCentered(1);
    setTitle(u"Export to SQL Database");
    setDefaultActionOnEnter(1);
    setCancelActionOnEscape(1);
    okButton.setText(u"OK");
    okButton.setImage(imagePath(u"ok.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(imagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    for (const ServerKind& kind : kServerKinds) connectionType.addItem(kind.text, kind.value, 1);
    connectionType.setSelectionHandler(this);
    typeCaption.setText(u"Connection Type: ");
    systemCaption.setText(u"System Database: ");
    stringCaption.setText(u"Connection String:");
    stringCaption.setAlignment(0);
    applicationCaption.setText(u"Application Database: ");

    zekTablePanel* panel = getContentPanel();
    panel->setMargins(20, 20, 20, 20);
    // The first column holds "Application Database: " whole.
    for (int width : {150, 120, 120, zekTablePanel::FILL, zekTablePanel::FILL}) panel->addColumn(width, -1);
    for (int height : {25, 25, 25, 25, 25, zekTablePanel::FILL, 30}) panel->addRow(height, -1);
    panel->add(&typeCaption, 0, 0, 1, 1);
    panel->add(&connectionType, 1, 0, 2, 1);
    panel->add(&systemCaption, 0, 1, 1, 1);
    panel->add(&systemDatabase, 1, 1, 2, 1);
    panel->add(&stringCaption, 0, 2, 5, 1);
    panel->add(&connectionString, 0, 3, 5, 1);
    panel->add(&applicationCaption, 0, 4, 1, 1);
    panel->add(&applicationDatabase, 1, 4, 2, 1);
    panel->add(&okButton, 1, 6, 1, 1);
    panel->add(&cancelButton, 2, 6, 1, 1);
}

void zekDatabaseExportDialog::selectionPerformed(SelectionEvent*) {
    zekString text;
    connectionType.getSelectedText(text);
    const ServerKind* kind = findKind(text);
    if (!kind) return;
    if (text.equalsNoCase(u"ORACLE")) {
        systemDatabase.setText(zekString());
        return;
    }
    systemDatabase.setText(kind->placeholder);
    if (text.equalsNoCase(u"SQLSERVER")) connectionString.setText(defaultSqlServerConnectionString());
}

int zekDatabaseExportDialog::confirm() {
    zekString type;
    connectionType.getSelectedText(type);
    if (type.length() == 0) {
        showErrorMessage(u"Please select a connection type", u"No server type selected");
        return 0;
    }
    const zekString connection = connectionString.getText();
    if (connection.length() == 0) {
        showErrorMessage(u"Please enter a connection string", u"No connection string entered");
        return 0;
    }
    if (systemDatabase.getText().length() == 0) {
        showErrorMessage(u"Please enter the system database name", u"System Database Name missing");
        return 0;
    }
    const zekString application = applicationDatabase.getText();
    if (application.length() == 0) {
        showErrorMessage(u"Please enter the application database name", u"System Application Name missing");
        return 0;
    }
    okButton.setEnabled(0);
    cancelButton.setEnabled(0);
    const ServerKind* kind = findKind(type);
    targetConnectionString = replacePlaceholderDatabase(
        connection, kind ? zekString(kind->placeholder) : zekString(), application);
    return 1;
}

void zekDatabaseExportDialog::defaultAction() {
    confirm();
}

void zekDatabaseExportDialog::cancelAction() {
    closeWindow();
}

void zekDatabaseExportDialog::actionPerformed(ActionEvent* event) {
    if (event->getSourceId() == okButton.getId()) {
        confirm();
    } else if (event->getSourceId() == cancelButton.getId()) {
        closeWindow();
    }
}

void openDatabaseExportDialog(zekWindow* owner) {
    zekDatabaseExportDialog dialog;
    dialog.showModal(owner);
}

void installDatabaseExportOpener() {
    setDatabaseExportOpener(&openDatabaseExportDialog);
}
