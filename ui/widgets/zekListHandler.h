#pragma once

class zekComboBox;

// The screen behind a combo box's "+" button: it creates the record, refills the box and
// selects the new value.
class zekListHandler {
public:
    virtual ~zekListHandler() = default;
    virtual void onAddItem(zekComboBox* comboBox) = 0;
};
