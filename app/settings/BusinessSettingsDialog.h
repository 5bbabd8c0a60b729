#pragma once

#include "records/operations/BusinessSettings.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekTabbedPane.h"
#include "ui/windowing/zekTablePanel.h"

// "Business Settings": the one settings row of this location, on five pages: opening hours,
// printer margins, formats, the invoice note and the units.
class BusinessSettingsDialog : public zekDialog {
public:
    BusinessSettingsDialog();
    ~BusinessSettingsDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override { saveSettings(1); }
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    void loadFields();
    // The controls into the record; 0 after showing the first failed check.
    int collectFields();
    int saveSettings(int close);

    const BusinessSettings& getSettings() const { return settings; }

    // The hours grid's column names.
    static constexpr const char16_t* kDayColumn = u"DayName";
    static constexpr const char16_t* kStartColumn = u"StartTime";
    static constexpr const char16_t* kEndColumn = u"EndTime";

    int saved = 0;
    zekTabbedPane tabs;
    zekGridMemory hoursGrid;
    zekSpinner marginLeft;
    zekSpinner marginTop;
    zekSpinner marginRight;
    zekSpinner marginBottom;
    zekComboBox datePart[3];
    zekTextField telephoneMaskField;
    zekTextField currencyNameField;
    zekTextField currencySymbolField;
    zekTextField weightUnitField;
    zekTextField sizeUnitField;
    zekTextField volumeUnitField;
    zekTextArea invoiceNoteArea;
    zekButton saveAndCloseButton;
    zekButton saveButton;
    zekButton cancelButton;

private:
    // Loaded when the dialog opens; each collect writes the controls into it.
    BusinessSettings settings;
    zekTablePanel hoursPage;
    zekTablePanel marginsPage;
    zekTablePanel formatsPage;
    zekTablePanel invoicePage;
    zekTablePanel otherPage;
    zekLabel marginsHeading;
    zekLabel leftCaption;
    zekLabel topCaption;
    zekLabel rightCaption;
    zekLabel bottomCaption;
    zekLabel dateCaption;
    zekLabel slash[2];
    zekLabel telephoneCaption;
    zekLabel telephoneHint;
    zekLabel currencyNameCaption;
    zekLabel currencySymbolCaption;
    zekLabel invoiceCaption;
    zekLabel weightCaption;
    zekLabel sizeCaption;
    zekLabel volumeCaption;
};
