#pragma once

#include "ui/dialogs/zekLanguageSettings.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

#include <array>

// The translations of one label in each language. Built whole by its constructor; read after the
// modal run through accepted and the fields.
class zekLanguageLabelValuesDialog : public zekDialog {
public:
    static constexpr int kChangeTextCommand = 2025;
    static constexpr int kResetTextCommand = 2026;

    zekLanguageLabelValuesDialog();
    ~zekLanguageLabelValuesDialog() override;

    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    zekString getLabel() const { return labelField.getText(); }
    void setLabel(const zekString& key) { labelField.setText(key); }
    // Copies the fields into the values by language key, and back.
    void setValues(const zekDictionary& values);
    void getValues(zekDictionary& values) const;
    zekTextField& languageField(int index) { return fields[index].field; }

    zekButton okButton;
    zekButton cancelButton;
    zekTextField labelField;
    int accepted = 0;

private:
    struct LanguageRow {
        zekLabel caption;
        zekTextField field;
    };
    zekLabel keyCaption;
    std::array<LanguageRow, kLanguageKeys.size()> fields;
};
