#pragma once

#include "app/settings/ListSetupDialog.h"

// The editor of one named list of short texts (job titles, customer terms). Every change is
// stored at once.
class GenericTypesDialog : public ListSetupDialog {
public:
    GenericTypesDialog(const zekString& listName, const zekString& title, const zekString& entryCaption);
    ~GenericTypesDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;

    void loadGenericTypes();
    void editSelectedType();
    // 1 when closed by the default action.
    int result = 0;

protected:
    void addEntry() override;
    void editEntry() override { editSelectedType(); }
    void deleteEntry() override;
    void closeList() override { cancelAction(); }

private:
    void appendRow(const zekString& id, const zekString& text);

    zekString listName;
    zekString windowTitle;
    zekString entryCaption;
};
