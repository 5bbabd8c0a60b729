#include "app/gas/FuelTypeDialog.h"

#include "ui/windowing/zekTablePanel.h"

FuelTypeDialog::FuelTypeDialog() : FuelSetupEntryDialog(u"Fuel Type", 500, 340) {
    nameCaption.setText(u"Name:");
    categoryCaption.setText(u"Fuel Category:");
    blended.setText(u"This Fuel Is a Blend of the Following Grade(s):");
    blend1Caption.setText(u"Blend Grade-1:");
    blend2Caption.setText(u"Blend Grade-2:");
    percent1Caption.setText(u"%:");
    percent2Caption.setText(u"%:");
    gradeCaption.setText(u"POS Fuel Grade ID");
    for (const char16_t* kind : {u"DIESEL", u"NATURAL GAS", u"OTHER", u"UNLEADED"})
        category.addItem(kind, kind, 1);
    fillFuelTypeChoice(blend1);
    fillFuelTypeChoice(blend2);
}

void FuelTypeDialog::layOut(zekTablePanel& content) {
    for (int size : {120, 100, 100, 40, 60}) content.addColumn(size, -1);
    for (int size : {30, 30, 30, 30, 30, 30, 20, 30}) content.addRow(size, -1);
    content.add(&nameCaption, 0, 0, 1, 1);
    content.add(&name, 1, 0, 4, 1);
    content.add(&categoryCaption, 0, 1, 1, 1);
    content.add(&category, 1, 1, 2, 1);
    content.add(&blended, 1, 2, 4, 1);
    content.add(&blend1Caption, 0, 3, 1, 1);
    content.add(&blend1, 1, 3, 2, 1);
    content.add(&percent1Caption, 3, 3, 1, 1);
    content.add(&blend1Percent, 4, 3, 1, 1);
    content.add(&blend2Caption, 0, 4, 1, 1);
    content.add(&blend2, 1, 4, 2, 1);
    content.add(&percent2Caption, 3, 4, 1, 1);
    content.add(&blend2Percent, 4, 4, 1, 1);
    content.add(&gradeCaption, 0, 5, 1, 1);
    content.add(&gradeId, 1, 5, 2, 1);
    placeButtons(content, 1, 2, 7);
}

void FuelTypeDialog::showValues() {
    name.setText(Name);
    category.selectValue(FuelCategory);
    blended.setChecked(IsBlended);
    blend1.selectValue(Blend1ID);
    blend2.selectValue(Blend2ID);
    blend1Percent.setText(zekString::fromDouble(Blend1Percent, 2));
    blend2Percent.setText(zekString::fromDouble(Blend2Percent, 2));
    gradeId.setText(MappedFuelGradeID);
}

const char16_t* FuelTypeDialog::check() {
    Name = name.getText();
    Name.trim();
    category.getSelectedValue(FuelCategory);
    IsBlended = blended.isChecked();
    blend1.getSelectedValue(Blend1ID);
    blend2.getSelectedValue(Blend2ID);
    MappedFuelGradeID = gradeId.getText();
    Blend1Percent = 0;
    Blend2Percent = 0;
    if (Name.length() == 0) return u"Please enter the name of the fuel type";
    if (FuelCategory.length() == 0) return u"Please select the fuel category";
    if (!IsBlended) return nullptr;
    if (Blend1ID.length() == 0 && Blend2ID.length() == 0)
        return u"You indicated this fuel is a blend of other fuels, you must specify the fuel types that are "
               u"blended to make up this fuel";
    // A share counts only for a chosen grade, and only its whole part.
    if (Blend1ID.length() > 0) Blend1Percent = leadingWholeNumber(blend1Percent.getText());
    if (Blend2ID.length() > 0) Blend2Percent = leadingWholeNumber(blend2Percent.getText());
    if (Blend1Percent + Blend2Percent != 100) return u"The total percentage of the blend must be 100";
    return nullptr;
}
