#pragma once

#include "app/gas/FuelSetupEntryDialog.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekTextField.h"

// "Fuel Type": one fuel grade, or a blend of up to two others whose shares add up to 100.
class FuelTypeDialog : public FuelSetupEntryDialog {
public:
    FuelTypeDialog();

    zekString Name;
    zekString FuelCategory;
    int IsBlended = 0;
    zekString Blend1ID;
    double Blend1Percent = 0;
    zekString Blend2ID;
    double Blend2Percent = 0;
    zekString MappedFuelGradeID;

    zekTextField& getNameField() { return name; }
    zekComboBox& getCategoryChoice() { return category; }
    zekCheckBox& getBlendBox() { return blended; }
    zekComboBox& getBlend1Choice() { return blend1; }
    zekComboBox& getBlend2Choice() { return blend2; }
    zekTextField& getBlend1PercentField() { return blend1Percent; }
    zekTextField& getBlend2PercentField() { return blend2Percent; }
    zekTextField& getGradeIdField() { return gradeId; }

protected:
    void layOut(zekTablePanel& content) override;
    void showValues() override;
    const char16_t* check() override;

private:
    zekLabel nameCaption, categoryCaption, blend1Caption, blend2Caption, percent1Caption, percent2Caption,
        gradeCaption;
    zekTextField name;
    zekComboBox category;
    zekCheckBox blended;
    zekComboBox blend1;
    zekTextField blend1Percent;
    zekComboBox blend2;
    zekTextField blend2Percent;
    zekTextField gradeId;
};
