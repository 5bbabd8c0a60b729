#pragma once

#include "foundation/zekProperty.h"
#include "foundation/zekString.h"
#include "ui/widgets/LabelledRectItem.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekDialog.h"

#include <vector>

// One entry of the rearranger: text shown, value the caller's key, rect the row last painted.
using RearrangerItem = LabelledRectItem;

// A list whose order the user changes: a click selects an item, the arrow buttons under the
// list move it one place up or down.
class zekRearranger : public zekComponent {
public:
    zekRearranger();
    ~zekRearranger() override;

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;

    void addItem(const zekString& text, const zekString& key);
    // The items in their current order: key as the first text, text as the second.
    void getItems(std::vector<zekProperty>& out) const;
    // Kept for the caller; not drawn.
    void setTitle(const zekString& text) { title = text; }
    const zekString& getTitle() const { return title; }

    const std::vector<RearrangerItem>& getEntries() const { return items; }
    const zekRect& getUpButtonRect() const { return upButtonRect; }
    const zekRect& getDownButtonRect() const { return downButtonRect; }
    int getSelectedIndex() const { return selectedIndex; }
    int getFirstVisibleIndex() const { return firstVisibleIndex; }
    int getLastVisibleIndex() const { return lastVisibleIndex; }

private:
    bool active() const { return isEnabled() && isVisible(); }

    std::vector<RearrangerItem> items;
    zekString title;
    zekRect upButtonRect;
    zekRect downButtonRect;
    int selectedIndex = -1;
    int firstVisibleIndex = 0;
    int lastVisibleIndex = -1;
};

// The rearranger with OK and Cancel, shown modally; accepted is 1 after OK.
class zekRearrangerDialog : public zekDialog {
public:
    zekRearrangerDialog();
    ~zekRearrangerDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    // Stored as the list's title and shown as the dialog's caption.
    void setTitle(const zekString& text);
    void addItem(const zekString& text, const zekString& key) { list.addItem(text, key); }
    void getItems(std::vector<zekProperty>& out) const { list.getItems(out); }

    zekRearranger& getList() { return list; }
    zekButton& getOkButton() { return okButton; }
    zekButton& getCancelButton() { return cancelButton; }

    int accepted = 0;

private:
    zekRearranger list;
    zekButton okButton;
    zekButton cancelButton;
};
