#pragma once

#include "foundation/zekProperty.h"
#include "ui/dialogs/zekInputDialog.h"
#include "ui/widgets/zekLabel.h"

#include <memory>
#include <vector>

// A form assembled at run time: each entry a caption over one input (text, choice, time or
// number) known by a key, read back by key after the form has closed. It checks nothing; Enter
// and Escape reach the focused control, and only the buttons end it.
class zekGeneralInputDialog : public zekInputDialog {
public:
    static constexpr int kTextKind = 1;
    static constexpr int kChoiceKind = 2;
    static constexpr int kTimeKind = 19;
    static constexpr int kNumberKind = 21;

    zekGeneralInputDialog();
    ~zekGeneralInputDialog() override;

    // Below 0: the default of 450 pixels; above 1000: 1000.
    void setWidth(int value);
    int getRequestedWidth() const { return width; }

    // A field that is not editable is shown disabled with its text.
    void addTextField(const zekString& key, const zekString& caption, const zekString& text, int editable);
    // Each property becomes one choice: shown text its label, value its key.
    void addComboField(const zekString& key, const zekString& caption, const std::vector<zekProperty>& items,
                       const zekString& selectedValue);
    // The time as "HHMM"; a step above 1 becomes the minute step.
    void addTimeField(const zekString& key, const zekString& caption, const zekString& time, int minuteStep);
    // The value is held within the range.
    void addSpinnerField(const zekString& key, const zekString& caption, int minimum, int maximum, int step,
                         int value);

    // The value of the first entry with that key (case ignored): a text, a choice's value, a time
    // "HHMM" or a number; empty when no entry has the key.
    zekString getValue(const zekString& key) const;

    void onOpening(WindowEvent& event) override;

    int getEntryCount() const { return static_cast<int>(entries.size()); }
    zekComponent& getInput(int index) { return *entries.at(static_cast<size_t>(index))->input; }
    zekLabel& getCaption(int index) { return entries.at(static_cast<size_t>(index))->caption; }

private:
    struct Entry {
        zekString key;
        int kind = kTextKind;
        zekLabel caption;
        std::unique_ptr<zekComponent> input;
    };
    Entry& addEntry(const zekString& key, int kind, const zekString& caption,
                    std::unique_ptr<zekComponent> input);

    std::vector<std::unique_ptr<Entry>> entries;
    int width = -1;
};
