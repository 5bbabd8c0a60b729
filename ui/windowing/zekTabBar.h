#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// Asked for the index of a tab to show when the tab bar's "+" button is pressed; answers the
// index, or a negative number for none. The tabbed pane is one and forwards the request.
class zekTabbedPaneListener {
public:
    virtual ~zekTabbedPaneListener() = default;
    virtual int requestTab() = 0;
};

// The strip of tabs at the top of a tabbed pane. It draws the tabs that fit from a first shown
// tab on, keeps one selected and reports each change of selection to its selection handler as a
// SelectionEvent (id: the tab's value, second item text: its title). Tabs that do not fit are
// offered through the ">>" button's menu; a right click renames a tab or edits the translation
// of its caption. Titles are the keys (any letter case); captions are what the tabs show.
class zekTabBar : public zekComponent {
public:
    class Tab {
    public:
        virtual ~Tab() = default;
        zekString title;
        // The title when added; "Rename Tab" changes only this.
        zekString caption;
        int value = 0;
        // Kept, never drawn.
        zekString imagePath;
        // Set by paint, used for hit tests.
        zekRect rect;
    };

    // Asks for a one-line text: label, in-out text, dialog title. Nonzero when confirmed. The
    // dialogs layer installs its input dialog at start-up; without one, renaming does nothing.
    using StringPrompt = int (*)(zekComponent* parent, const zekString& label, zekString& text,
                                 const zekString& caption);
    static void setStringPrompt(StringPrompt prompt);

    zekTabBar();
    ~zekTabBar() override;
    zekTabBar(const zekTabBar&) = delete;
    zekTabBar& operator=(const zekTabBar&) = delete;

    // Appends a tab (option is not used) and answers its index. No repaint.
    int addTab(const zekString& title, int value, int option, const zekString& imagePath);
    // Selects the first tab of that title, scrolling it into view at the next paint, repaints
    // and fires the selection event, even when it was already selected. Unknown titles are
    // ignored.
    void selectByTitle(const zekString& title);
    zekString getSelectedTitle() const;
    zekString getTitle(int index) const;
    void fireSelection();

    // The "+" button, left of ">>", and the listener its press asks. Both off at first.
    void setAddButton(int flag) { addButton = flag; }
    void setTabbedPaneListener(zekTabbedPaneListener* listener) { tabListener = listener; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    // A double click is one more press.
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;

    const std::vector<Tab>& getTabs() const { return tabs; }
    int getTabCount() const { return static_cast<int>(tabs.size()); }
    int getSelectedIndex() const { return selected; }
    int getFirstShown() const { return firstShown; }
    int getLastShown() const { return lastShown; }
    const zekRect& getMoreButtonRect() const { return moreButton; }
    const zekRect& getAddButtonRect() const { return addButtonRect; }

private:
    // Lays the tabs out from first on in area (tab height h) and answers the last that fits;
    // first - 1 when none does.
    int layoutFrom(zekDrawable* drawable, int first, const zekRect& area, int h);
    // Sets the font a tab is measured and drawn in.
    void selectTabFont(zekDrawable* drawable, int index);
    void drawTab(zekDrawable* drawable, int index);
    bool tabsHidden() const;
    int tabAt(int px, int py) const;

    std::vector<Tab> tabs;
    int firstShown = 0;
    int lastShown = -1;
    int selected = 0;
    bool scrollToSelection = false;
    zekRect moreButton;
    zekRect addButtonRect;
    int addButton = 0;
    zekTabbedPaneListener* tabListener = nullptr;
};
