#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekToolBar.h"

#include <vector>

// A command bar in two levels: a strip of named groups and, below it, the items of the selected
// group, each an image above its caption. A click on an item sends an ActionEvent with its
// command id (first text: its caption) to the action handler; a drop-down item opens a menu of
// further commands and sends the chosen one's id (0 when dismissed). No hover look.
class zekRibbon : public zekComponent {
public:
    static constexpr int DROP_DOWN = 2;

    class Item {
    public:
        virtual ~Item() = default;
        int enabled = 1;
        // Drawn as an etched line, never hit.
        int separator = 0;
        int commandId = 0;
        zekString caption;
        zekString imagePath;
        // 2 a drop-down item, anything else a plain item.
        int kind = 1;
        std::vector<zekToolbarPopupMenuItem> entries;
        // Set by paint.
        zekRect rect;
    };

    class Group {
    public:
        virtual ~Group() = default;
        // A disabled group cannot be chosen and its items cannot be pressed.
        int enabled = 1;
        zekString name;
        // Set by paint.
        zekRect header;
        std::vector<Item> items;
    };

    zekRibbon();
    ~zekRibbon() override;
    zekRibbon(const zekRibbon&) = delete;
    zekRibbon& operator=(const zekRibbon&) = delete;

    // Filling the ribbon; each adding operation repaints. Group indexes out of range are ignored.
    // Answers the new group's index.
    int addGroup(const zekString& name);
    void setGroupEnabled(int group, int flag);
    void addButton(int group, const zekString& caption, int commandId, const zekString& imagePath);
    void addDropDownButton(int group, const zekString& caption, int commandId, const zekString& imagePath);
    // Appends an entry to the first item of any group with that command id.
    void addDropDownEntry(int commandId, const zekString& text, int entryCommandId);
    void addSeparator(int group);
    // Every item with that command id.
    void setItemEnabled(int commandId, int flag);

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    // A double click is one more press.
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;

    const std::vector<Group>& getGroups() const { return groups; }
    int getSelectedGroup() const { return selectedGroup; }
    int getPressedItem() const { return pressedItem; }
    const zekRect& getStripRect() const { return strip; }
    const zekRect& getItemsArea() const { return itemsArea; }

private:
    void addItem(int group, const Item& item);
    bool validGroup(int group) const { return group >= 0 && group < static_cast<int>(groups.size()); }
    // The first non-separator item of the selected, enabled group under the point, or -1.
    int itemAt(int px, int py) const;

    std::vector<Group> groups;
    int selectedGroup = 0;
    int pressedItem = -1;
    zekRect strip;
    zekRect itemsArea;
};
