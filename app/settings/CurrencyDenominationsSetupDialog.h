#pragma once

#include "records/operations/CurrencyDenominations.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/windowing/zekDialog.h"

// "Currency Denominations": the twelve cash values, smallest first, that the shift counts list.
class CurrencyDenominationsSetupDialog : public zekDialog {
public:
    static constexpr int kPlaces = 12;

    CurrencyDenominationsSetupDialog();
    ~CurrencyDenominationsSetupDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    void showDenominations();
    // Copies the fields into the record; 0 after showing the first place below 0.01.
    int validateDenominations();
    void saveDenominations();

    // Loaded when the dialog opens; its key tells an update from the first row.
    CurrencyDenominations record;
    zekLabel heading;
    zekLabel captions[kPlaces];
    zekMaskedField fields[kPlaces];
    zekButton saveButton, cancelButton;
    // 1 once Save stored the values.
    int result = 0;
};
