#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextField.h"
#include "ui/widgets/zekTimeField.h"
#include "ui/windowing/zekDialog.h"

// The form of one booking. The opener fills the texts, shows it and, after OK, stores them.
class ReservationDialog : public zekDialog {
public:
    ReservationDialog();
    ~ReservationDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    // Filled by the opener; the form's values after OK.
    zekString name, telephone, time, object, count, status;
    int result = 0;

    zekTextField nameField, telephoneField, objectField;
    zekSpinner countField;
    zekTimeField timeField;
    zekComboBox statusList;
    zekLabel objectCaption, countCaption;
    zekButton okButton, cancelButton;

private:
    zekLabel nameCaption, telephoneCaption, timeCaption, statusCaption;
};
