#pragma once

#include "foundation/Event.h"
#include "foundation/zekString.h"

#include <cstdint>

// The events that components raise for application code. Senders build them on the stack, fill
// id, source id and the texts, pass them by pointer to a handler and destroy them when it returns;
// a handler copies what it wants to keep. Every text is empty until a sender sets it.

// A command: a button click, a menu or tool bar item, Enter in a text field, a native menu command.
class ActionEvent : public Event {
public:
    ActionEvent();
    ActionEvent(const ActionEvent& other) = default;
    ActionEvent& operator=(const ActionEvent& other) = default;
    ~ActionEvent() override;

    // The command text of buttons and menu items; empty for tool bar and ribbon items.
    zekString commandText;
    // Carried for the senders; nothing in the framework reads it.
    zekString spareText;
};

// A choice: a selected row, a tab, a combo box value, a date.
class SelectionEvent : public Event {
public:
    SelectionEvent();
    SelectionEvent(const SelectionEvent& other) = default;
    SelectionEvent& operator=(const SelectionEvent& other) = default;
    ~SelectionEvent() override;

    // The new row of tables and grids.
    std::int64_t selectedRow = 0;
    // Combo boxes and calendars: the previous value.
    zekString firstItemText;
    // Combo boxes and calendars: the new value; the tab bar: the tab's title.
    zekString secondItemText;
};

// A step in a window's life (opening, opened, close asked, closed). Id and source id are both the
// window's id.
class WindowEvent : public Event {
public:
    WindowEvent();
    WindowEvent(const WindowEvent& other) = default;
    WindowEvent& operator=(const WindowEvent& other) = default;
    ~WindowEvent() override;
};

// An input's value changed. Id and source id are the input's id.
class ChangeEvent : public Event {
public:
    ChangeEvent();
    ChangeEvent(const ChangeEvent& other) = default;
    ChangeEvent& operator=(const ChangeEvent& other) = default;
    ~ChangeEvent() override;

    // Cell position; only the data grid fills them.
    std::int64_t row = 0;
    std::int64_t column = 0;
    // The value before the change (text fields leave it empty) and the value after it.
    zekString oldText;
    zekString newText;
};
