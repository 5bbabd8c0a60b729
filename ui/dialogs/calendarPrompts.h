#pragma once

#include "foundation/zekProperty.h"
#include "foundation/zekString.h"

#include <vector>

class zekComponent;

// One entry of a general input form, filled in by the form and read back by key.
struct zekPromptField {
    enum Kind { Text = 1, Choice = 2, Time = 19, Number = 21 };
    int kind = Text;
    zekString key;
    zekString caption;
    // In: the starting value; out: the value the user left (a choice's value, "HHMM", digits).
    zekString value;
    int editable = 1;
    // Choice: first text the value, second the shown text.
    std::vector<zekProperty> items;
    // Number: range and step. Time: the minute step.
    int minimum = 0;
    int maximum = 0;
    int step = 1;
};

// The input forms that the calendars and the appointment screens ask through: the three-value
// form of the multiple-input dialog and the general input dialog. The dialogs that draw them plug
// their provider in at start-up; until then every form answers 0 (not confirmed) and changes
// nothing. User-interface thread only.
class ICalendarPrompts {
public:
    virtual ~ICalendarPrompts() = default;
    // Three labelled text values over the owner; 1 on OK with the values as typed.
    virtual int getThreeValues(zekComponent* owner, const zekString& label1, zekString& value1,
                               const zekString& label2, zekString& value2, const zekString& label3,
                               zekString& value3, const zekString& title, int span1, int span2, int span3,
                               int width) {
        return 0;
    }
    // The fields in order, modally over the owner; 1 on OK with each field's value filled in.
    virtual int askFields(zekComponent* owner, const zekString& title, int width,
                          std::vector<zekPromptField>& fields) {
        return 0;
    }
};

// Installs the provider (non-owning; it must outlive its use). Null restores the default.
void setCalendarPrompts(ICalendarPrompts* prompts);
ICalendarPrompts& calendarPrompts();
