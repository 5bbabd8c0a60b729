#pragma once

#include "ui/windowing/INativeWindow.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekTooltip.h"

#include <memory>
#include <vector>

class zekTablePanel;
class zekMenuBar;

// The top-level component: one native window. It owns its content panel, in which every screen
// lays out its components, and routes the input that the window procedure hands it: mouse input
// to the component under the pointer, keys to the component that has the keyboard focus (an id
// held by the application object), Enter and Escape optionally to the default and cancel actions,
// Tab through the visible components in pre-order. Abstract: zekDialog and zekFrame are the
// concrete windows. User-interface thread only.
class zekWindow : public zekComponent, public zekActionHandler {
public:
    zekWindow();
    ~zekWindow() override;
    zekWindow(const zekWindow&) = delete;
    zekWindow& operator=(const zekWindow&) = delete;

    // ---- Operations added after those of zekComponent, in slot order ----
    // Run by Enter when defaultActionOnEnter is set; dialogs override it.
    virtual void defaultAction();
    // Run by Escape when cancelActionOnEscape is set; dialogs override it.
    virtual void cancelAction();
    virtual zekWindow* asWindow() = 0;
    // Copies a rectangle of the back buffer to the screen.
    virtual void flushRect(int px, int py, int w, int h);
    // Attaches the menu bar (null removes it); 0 when asWindow answers null.
    virtual int setMenu(zekMenuBar* bar);
    // Nothing calls it.
    virtual void onShortcutKey(int key, int shift, int ctrl);

    void actionPerformed(ActionEvent* event) override = 0;

    // ---- Overrides of zekComponent ----
    int isWindow() override;
    void getCursorPos(int& px, int& py) override;
    void showTooltip(int px, int py, const zekString& text) override;
    void hideTooltip() override;
    void clientToScreen(zekPoint& point) override;
    void screenToClient(zekPoint& point) override;
    void onMousePressed(MouseEvent& event) override;
    void onMouseReleased(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    void onMouseMoved(MouseEvent& event) override;
    void onMouseWheel(MouseEvent& event) override;
    int onChar(KeyEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onPageUp(KeyEvent& event) override;
    int onPageDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;
    int onHome(KeyEvent& event) override;
    int onEnd(KeyEvent& event) override;
    int onInsert(KeyEvent& event) override;
    int onDelete(KeyEvent& event) override;
    int onBackspace(KeyEvent& event) override;
    int onEnter(KeyEvent& event) override;
    // Tab traversal; always 1.
    int onTab(KeyEvent& event) override;
    int onEscape(KeyEvent& event) override;
    int onF1(KeyEvent& event) override;
    int onF2(KeyEvent& event) override;
    int onF3(KeyEvent& event) override;
    int onF4(KeyEvent& event) override;
    int onF5(KeyEvent& event) override;
    int onF6(KeyEvent& event) override;
    int onF7(KeyEvent& event) override;
    int onF8(KeyEvent& event) override;
    int onF9(KeyEvent& event) override;
    int onF10(KeyEvent& event) override;
    int onF11(KeyEvent& event) override;
    int onF12(KeyEvent& event) override;
    // The native window gained or lost the keyboard focus.
    void onFocusGained(FocusEvent& event) override;
    void onFocusLost(FocusEvent& event) override;
    void onResized() override;

    // ---- Content and flags ----
    zekTablePanel* getContentPanel() { return contentPanel.get(); }
    void setDefaultActionOnEnter(int flag) { defaultActionOnEnter = flag; }
    void setCancelActionOnEscape(int flag) { cancelActionOnEscape = flag; }
    int isDefaultActionOnEnter() const { return defaultActionOnEnter; }
    int isCancelActionOnEscape() const { return cancelActionOnEscape; }
    // Set by inputs when the user changes their value; stays until the application clears it.
    void setModified(int flag) { modified = flag; }
    int isModified() const { return modified; }
    void setCentered(int flag) { centred = flag; }
    int isCentered() const { return centred; }
    // There is no way back: a full-screen window stays one.
    void setFullScreen() { fullScreen = 1; }
    int isFullScreen() const { return fullScreen; }

    // Stores the title; shows it at once when the native window exists and is visible.
    void setTitle(const zekString& text);
    zekString getTitle() const { return title; }
    void setIconPath(const zekString& path) { iconPath = path; }
    zekString getIconPath() const { return iconPath; }
    zekMenuBar* getMenuBar() const { return menuBar; }
    int getHasMenu() const { return hasMenu; }

    // ---- Native window ----
    INativeWindow& getNativeWindow() { return *nativePeer; }
    zekNativeWindow getHandle() const { return nativePeer->getHandle(); }
    // Cursor kinds: 2 move, 3 hand, 4 wait, 5/9 and 7/11 diagonal, 6/10 vertical, 8/12
    // horizontal resize, anything else the arrow. Answers the previous kind.
    int setCursor(int kind);
    void hideCaret();
    // The client area with right and bottom taken as inclusive: one more than the native size.
    int getClientWidth();
    int getClientHeight();
    // 0, and the rectangle unchanged, when the native window does not exist.
    int getClientRect(zekRect& rect);

    // ---- Focus ----
    // Moves the keyboard focus to the component (old holder told first); 0 for null.
    int setFocus(zekComponent* component);
    // The component of this window whose id the application holds as focused, or null.
    zekComponent* findFocusedComponent();

    // The last tooltip request (the tooltip box itself is drawn by the tooltip).
    const zekString& getTooltipRequestText() const { return tooltipRequestText; }
    zekRect getTooltipRequestRect() const { return tooltipRequestRect; }

    zekComponent* getHoveredComponent() const { return hoveredComponent; }
    zekComponent* getPressedComponent() const { return pressedComponent; }
    // A window that deletes a component it shows clears the pointers that may name it.
    void forgetComponent(const zekComponent* component);

protected:
    // Puts the focus on the first focusable, enabled and visible component, without telling
    // the old holder.
    void giveFirstFocus();
    void collectVisible(std::vector<zekComponent*>& list);

    // Declared before the peer so that it is destroyed after it.
    zekTooltip tooltip;
    std::unique_ptr<INativeWindow> nativePeer;
    int defaultActionOnEnter = 0;
    int cancelActionOnEscape = 0;
    zekComponent* hoveredComponent = nullptr;
    zekComponent* pressedComponent = nullptr;
    int modified = 0;
    std::unique_ptr<zekTablePanel> contentPanel;
    int fullScreen = 0;
    int centred = 1;
    zekMenuBar* menuBar = nullptr;
    int hasMenu = 0;
    zekString iconPath;
    zekString title;
    zekString tooltipRequestText;
    zekRect tooltipRequestRect;
};
