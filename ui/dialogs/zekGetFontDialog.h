#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"

// Picks an installed font family, a whole-point size from 8 up and the bold, italic and
// underline styles. Enter and Escape reach the focused control; only the buttons end it.
class zekGetFontDialog : public zekInputDialog {
public:
    zekGetFontDialog();
    ~zekGetFontDialog() override;

    // Opens on the given name, size (cut to a whole number) and styles; 1 after OK with the
    // choice written back, 0 with every argument unchanged. The owner is used as given.
    static int getFont(zekComponent* owner, zekString& fontName, double& size, int& bold, int& italic,
                       int& underline);

    void setFont(const zekString& name, int pointSize, int isBold, int isItalic, int isUnderline);
    void onOpening(WindowEvent& event) override;

    const zekString& getChosenName() const { return fontName; }
    int getChosenSize() const { return size; }
    zekComboBox& getFontList() { return fontList; }
    zekTextField& getSizeField() { return sizeField; }
    zekCheckBox& getBoldBox() { return boldBox; }
    zekCheckBox& getItalicBox() { return italicBox; }
    zekCheckBox& getUnderlinedBox() { return underlinedBox; }

protected:
    int acceptInput() override;

private:
    zekLabel nameLabel;
    zekLabel sizeLabel;
    zekComboBox fontList;
    zekTextField sizeField;
    zekCheckBox boldBox;
    zekCheckBox italicBox;
    zekCheckBox underlinedBox;
    zekString fontName;
    int size = -1;
    int bold = 0;
    int italic = 0;
    int underline = 0;
};
