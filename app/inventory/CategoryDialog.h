#pragma once

#include "app/inventory/SetupDialogBase.h"
#include "records/core/Category.h"
#include "ui/widgets/zekColorChooserField.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"

// "Category Setup": adds, edits, deletes and (in select mode) picks one category of one type. An
// opener may preset resultId and resultName to edit that category; "System" is never touched.
class CategoryDialog : public SetupDialogBase {
public:
    CategoryDialog(const zekString& categoryType, int editMode, int selectMode);
    ~CategoryDialog() override;

    void onOpening(WindowEvent& event) override;

    int saveRecord(int close) override;
    void editRecord() override;
    void deleteRecord() override;

    // The order of the stock categories; 1 when accepted and at least one category was saved.
    static int RearrangeCategories(zekComponent* owner);
    // The order of the products of one category (of every active product for an id of 0 or empty).
    static int RearrangeCategoryItems(zekComponent* owner, const zekString& categoryId);

    zekTextField nameField;
    zekColorChooserField backgroundChooser;
    zekColorChooserField textColorChooser;
    zekMaskedField sortOrderField;

    const Category& getCategory() const { return category; }

protected:
    zekString recordId() const override { return category.zekuid; }
    zekString recordName() const override { return category.Name; }

private:
    void clearForm();

    Category category; // the category being added or edited
    zekLabel nameCaption;
    zekLabel backgroundCaption;
    zekLabel textColorCaption;
    zekLabel sortOrderCaption;
    zekString categoryType;
};
