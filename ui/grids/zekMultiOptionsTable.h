#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <cstdint>
#include <vector>

struct OptionGroup {
    zekString name;
    // 0 single choice, anything else multiple choice.
    int choiceMode = 0;
};

// A group header (isHeader 1) or one option of the multi-options table.
struct OptionRow {
    zekString group;
    int isHeader = 0;
    int choiceMode = 0;
    zekString name;
    zekString text;
    zekString key;
    zekString priceText;
    zekString note;
    int selected = 0;
    // Written by each paint; "Edit Group" of a header and "Edit" of an option share editRect.
    zekRect rowRect;
    zekRect priceRect;
    zekRect addSelectionRect;
    zekRect deleteRect;
    zekRect editRect;
};

struct SelectedOption {
    zekString group;
    zekString name;
    zekString key;
    int selected = 1;
    int choiceMode = 0;
    double price = 0;
    zekString note;
};

// The owner of a table in edit mode: told about the buttons of group headers and options.
class zekMultiOptionsTableListener {
public:
    virtual ~zekMultiOptionsTableListener() = default;
    // Non-zero: the group changed; the header's group name and choiceMode as left are taken.
    virtual int editGroup(OptionRow& header, int& choiceMode) = 0;
    virtual int addSelection(OptionRow& header, int choiceMode) = 0;
    // Non-zero: the option is removed.
    virtual int deleteOption(OptionRow& option, zekString& key, zekString& name) = 0;
    // Non-zero: the table repaints (key and name as left are kept).
    virtual int editOption(zekString group, zekString& key, zekString& name) = 0;
};

// Options in named groups under a title, picked by clicks: a single-choice group keeps one
// option selected, a multiple-choice group toggles each. Options carry a price shown with two
// decimals. In edit mode headers show "Edit Group" and "Add Selection", options "Delete" and
// "Edit" and a price typed at the keyboard, each reported to the listener. Group names compare
// without regard to case.
class zekMultiOptionsTable : public zekComponent {
public:
    zekMultiOptionsTable();
    ~zekMultiOptionsTable() override;

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    int isScrollable() override;
    std::int64_t getScrollRange() override;
    std::int64_t getScrollPos() override;
    int getPageSize() override;
    void setScrollPos(std::int64_t position) override;

    void setTitle(const zekString& text);
    void setEditMode(int flag);
    void setListener(zekMultiOptionsTableListener* tableListener, int showDeleteButton, int showEditButton);
    void addGroup(const zekString& name, int choiceMode);
    void addOption(const zekString& group, const zekString& name, const zekString& text, const zekString& key,
                   double price, int selected, const zekString& note);
    void getSelectedOptions(std::vector<SelectedOption>& options);
    int getRowCount() const { return static_cast<int>(rows.size()); }
    int getRow(int index, zekString& group, int& isHeader, zekString& name, zekString& text, zekString& key,
               double& price, int& selected, zekString& note);
    int countOptions(const zekString& group) const;
    int getCurrentGroup(zekString& name, int& choiceMode);
    // Selects or clears every option of the multiple-choice groups.
    void setAllSelected(int flag);
    void removeGroup(const zekString& name);
    void removeAll();

    const std::vector<OptionRow>& getRows() const { return rows; }
    int getPriceRow() const { return priceRow; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }

private:
    int groupIndex(const zekString& name) const;
    void eraseRow(int index);
    void insertRow(int index, const OptionRow& row);
    bool scrollBy(int rowsToMove);
    bool canScroll() const;
    OptionRow* priceOption();
    void pressHeader(int index, int px, int py);
    void pressOption(int index, int px, int py);

    std::vector<OptionGroup> groups;
    std::vector<OptionRow> rows;
    zekString title;
    int firstVisible = 0;
    int lastVisible = -1;
    int pageSize = 0;
    int priceRow = -1;
    zekString currentGroup;
    int showDelete = 0;
    int showEdit = 0;
    int editMode = 0;
    zekMultiOptionsTableListener* listener = nullptr;
};
