#pragma once

#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextField.h"

#include <deque>

// A small form: a column of captioned text fields, each optionally required, with OK and Cancel
// below. OK lists every required field left blank and stays open until they are filled.
class zekMultipleInputDialog : public zekInputDialog {
public:
    // Below 400: 400 pixels wide.
    explicit zekMultipleInputDialog(int width);
    ~zekMultipleInputDialog() override;

    // Span: columns of the six that the field covers; values outside 1 to 6 mean 6.
    void addField(const zekString& label, const zekString& value, int required, int span);
    // The field's current text; empty for an index outside the fields.
    zekString getValue(int index) const;
    int getFieldCount() const { return static_cast<int>(fields.size()); }

    // Show the form over the owner (the main window without one); 1 after OK with each field's
    // text copied into its value, 0 with every value unchanged. Spans and width -1 give the
    // defaults.
    static int getTwoValues(zekComponent* owner, const zekString& label1, zekString& value1,
                            const zekString& label2, zekString& value2, const zekString& title, int span1,
                            int span2, int width);
    static int getThreeValues(zekComponent* owner, const zekString& label1, zekString& value1,
                              const zekString& label2, zekString& value2, const zekString& label3,
                              zekString& value3, const zekString& title, int span1, int span2, int span3,
                              int width);
    static int getFourValues(zekComponent* owner, const zekString& label1, zekString& value1,
                             const zekString& label2, zekString& value2, const zekString& label3,
                             zekString& value3, const zekString& label4, zekString& value4,
                             const zekString& title, int span1, int span2, int span3, int span4, int width);

    void onOpening(WindowEvent& event) override;

    zekLabel& getLabel(int index) { return fields.at(static_cast<size_t>(index)).label; }
    zekTextField& getTextField(int index) { return fields.at(static_cast<size_t>(index)).textField; }

protected:
    int acceptInput() override;

private:
    struct Field {
        zekLabel label;
        zekTextField textField;
        int required = 0;
        int span = 6;
    };
    // A deque: the panel links to the fields, which must not move.
    std::deque<Field> fields;
    int width;
};
