// The data import's two pages: the mapping of a customer list, then its preview.

#include "app/settings/DataImportDialog.h"
#include "tools/renderProgram.h"
#include "tools/renderSettings.h"
#include "tools/renderSupport.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/events.h"

#include <fstream>
#include <map>

namespace {

// Answers the file choice with the list the painter wrote.
class ChosenFile : public IDialogServices {
public:
    // Construction installs this object as the dialog services and destruction sets them to null,
    // so it must stay alive while a file may be asked for. paintImport declares it before the
    // dialog, so the dialog is destroyed first.
    explicit ChosenFile(const std::string& file) : path(zekString::utf8ToWide(file)) {
        setDialogServices(this);
    }
    ~ChosenFile() override { setDialogServices(nullptr); }
    // Pays no heed to the titles and filters it is given and reports a choice made, with the path
    // from the constructor.
    int chooseFile(zekComponent*, bool, const zekString&, const zekString&, const zekString&,
                   const zekString&, zekString& chosen) override {
        chosen = path;
        return 1;
    }
    zekString path;
};

bool paintImport(RenderedProgram& program, const std::string& folder) {
    const std::string file = (program.dataFolder() / "customers.txt").string();
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the dialog can read it. The second customer has an empty card.
    std::ofstream(file) << "First|Last|Street|City|Phone|Card\n"
                           "Nadia|Farouk|12 Harbour Rd|Portside|555-0142|4111111111111111\n"
                           "Tomas|Lindqvist|3 Mill Lane|Eastfield|555-0177|\n"
                           "Amara|Okafor|98 Quay St|Portside|555-0190|5500000000000004\n";
    ChosenFile chosen(file);
    DataImportDialog dialog;
    WindowEvent opening;
    dialog.onOpening(opening);
    // The selector and the dialog's import type are given the same key, so the two agree.
    dialog.kindSelector.selectValue(u"CUSTOMERS");
    dialog.selectImportType(u"CUSTOMERS");
    dialog.textButton.fireAction();
    dialog.fieldCountField.setText(u"6");
    dialog.excludeHeaderBox.setChecked(1);
    const std::map<zekString, const char16_t*> columns = {
        {u"FIRST NAME", u"1"},     {u"LAST NAME", u"2"}, {u"ADDRESS LINE 1", u"3"},
        {u"ADDRESS LINE 2", u"4"}, {u"TELEPHONE", u"5"}, {u"CREDIT CARD#", u"6"}};
    for (std::int64_t row = 0; row < dialog.mappingGrid.getRowCount(); ++row) {
        zekString target;
        dialog.mappingGrid.getValue(row, DataImportDialog::kTargetColumn, target);
        if (auto it = columns.find(target); it != columns.end()) {
            dialog.mappingGrid.setValue(row, DataImportDialog::kSourceColumn, it->second);
            // The dialog is told of a row after its new source is in the grid.
            dialog.mappingChanged(row);
        }
    }
    bool ok = renderDialog(dialog, folder + "/data-import-mapping.png", false);
    dialog.preview();
    // One dialog serves both images, so the mapping is painted before preview() runs. The call
    // stands before && ok, so the second image is tried even when the first failed.
    ok = renderDialog(dialog, folder + "/data-import-preview.png", false) && ok;
    return ok;
}

const bool importAdded = addSettingsScreenPainter("data-import", paintImport);

} // namespace
