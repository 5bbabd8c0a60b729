#pragma once

#include "records/core/Category.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekColorChooserField.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekMaskedField.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekDialog.h"

// "Category Setup": adds, edits, deletes and (in select mode) picks one category of one type.
// An opener may preset resultCategoryId and resultCategoryName to edit that category; it reads the
// result flag, id and name after showModal.
class CategoryDialog : public zekDialog {
public:
    CategoryDialog(const zekString& categoryType, int editMode, int selectMode);
    ~CategoryDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // Stores the form; with close set, closes with the category as the result.
    int saveCategory(int close);
    void editCategory();
    void selectCategory();
    void deleteCategory();

    // The order of the stock categories; 1 when accepted and at least one category was saved.
    static int RearrangeCategories(zekComponent* owner);
    // The order of the products of one category (of every active product for an id of 0 or empty).
    static int RearrangeCategoryItems(zekComponent* owner, const zekString& categoryId);

    // Written by the accepting paths ("Save and Close", "Select"); may be preset by the opener.
    int result = 0;
    zekString resultCategoryId;
    zekString resultCategoryName;

    zekButton editButton;
    zekButton saveButton;
    zekButton saveAndCloseButton;
    zekButton closeButton;
    zekButton selectButton;
    zekButton deleteButton;
    zekTextField nameField;
    zekColorChooserField backgroundChooser;
    zekColorChooserField textColorChooser;
    zekMaskedField sortOrderField;

    const Category& getCategory() const { return category; }

private:
    void showCategory();
    void clearForm();

    Category category; // the category being added or edited
    int editMode = 0;
    int selectMode = 0;
    zekLabel nameCaption;
    zekLabel backgroundCaption;
    zekLabel textColorCaption;
    zekLabel sortOrderCaption;
    zekString categoryType;
};
