#pragma once

#include "ui/widgets/zekDropdownList.h"
#include "ui/widgets/zekDropdownListListener.h"
#include "ui/windowing/zekComponent.h"

class zekListHandler;

// The drop-down choice of forms: items of a display text and a value, the selected item's text
// in the field, and a list that opens below it on a press. Keys and the wheel change the
// selection without opening anything. Every change of the selection, by the user or by code, is
// reported as a SelectionEvent and marks the window modified. An optional "+" button asks the
// screen to create a new record for the list. User-interface thread only.
class zekComboBox : public zekComponent, public zekDropdownListListener {
public:
    zekComboBox();
    // Closes a showing list first.
    ~zekComboBox() override;
    zekComboBox(const zekComboBox&) = delete;
    zekComboBox& operator=(const zekComboBox&) = delete;

    int addItem(const zekString& displayText, const zekString& value, int sorted);
    // An empty value clears the selection; 0 when no item has the value (nothing changes).
    int selectValue(const zekString& value);
    int selectText(const zekString& displayText);
    // An index out of range clears the selection and answers 0.
    int selectIndex(int index);
    void removeAllItems();
    void getSelectedText(zekString& text) const { text = selectedText; }
    void getSelectedValue(zekString& value) const { value = selectedValue; }
    int getSelectedIndex() const { return selectedIndex; }
    int getItemCount() const { return list.getItemCount(); }
    int getItem(int index, zekString& displayText, zekString& value) const;
    int indexOfText(const zekString& displayText) const;
    // Neither repaints nor commits: the field keeps the old text until the next commit.
    void renameItem(const zekString& newDisplayText, const zekString& displayText, const zekString& value);
    void setAddButtonHandler(zekListHandler* handler) { setExtraListener(handler); }
    // From the next paint.
    void setButtonVisible(int flag) { addButton = flag; }
    void commitSelection();

    int validate() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;

    virtual void onItemPicked();
    void onItemSelected(int index, const zekString& displayText, const zekString& value) override;
    void onCancelled() override {}

    zekDropdownList& getList() { return list; }
    zekRect getArrowButtonRect() const { return arrowButton; }
    zekRect getAddButtonRect() const { return addButtonRect; }

private:
    // An empty key clears the selection; else the found index is selected (0 when there is none).
    int selectFound(const zekString& key, int index);
    // Commits and repaints when the step moved the selection.
    int stepped(int moved);

    zekDropdownList list;
    int wheelRemainder = 0;
    zekRect arrowButton;
    zekRect addButtonRect;
    zekString selectedText;
    zekString selectedValue;
    int selectedIndex = -1;
    int opening = 0;
    int addButton = 0;
};

// The class-name text the table panel recognises combo boxes by.
zekString makeComboBoxClassName();
