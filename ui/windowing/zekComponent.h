#pragma once

#include "foundation/Event.h"
#include "foundation/zekColor.h"
#include "foundation/zekPoint.h"
#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/events.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekScrollBar.h"

#include <cstdint>

class zekDrawable;
class zekWindow;

// The root of every visual object: labels, fields, buttons, grids, panels, bars, windows and
// dialogs. It owns no native window; it carries an id, a rectangle in its window's client
// coordinates (not relative to the parent; right and bottom edges inclusive), flags, colours, a
// font, a text alignment, the handlers through which application code hears about it, and a fixed
// set of virtual operations for painting, input, focus, window steps and scrolling. The window and
// the window procedure turn native input into calls of these operations.
//
// A component never owns its parent, its window or its handlers. Copying one copies every field,
// the id included: the copy stands for the same component (vectors of widgets relocate this way).
// User-interface thread only.
class zekComponent {
public:
    zekComponent();
    zekComponent(const zekComponent& other) = default;
    zekComponent& operator=(const zekComponent& other) = default;

    // ---- The fixed virtual operations, in slot order ----
    virtual ~zekComponent();
    virtual int isContainer();
    // The drawable to paint into: the parent's answer, and a window's back buffer.
    virtual zekDrawable* getGraphics(zekComponent* component);
    // Asks the parent; 0 without one.
    virtual int closeWindow();
    // The top-level window, found through the parents on first use and then cached.
    virtual zekWindow* getWindow();
    virtual int isWindow();
    // The pointer position in the window's client coordinates; 0, 0 without a window.
    virtual void getCursorPos(int& x, int& y);
    virtual void showTooltip(int x, int y, const zekString& text);
    virtual void hideTooltip();
    // 1; input widgets answer 0 when a required value is missing.
    virtual int validate();
    // Converted in place by the window; unchanged without one.
    virtual void clientToScreen(zekPoint& point);
    virtual void screenToClient(zekPoint& point);
    // Both edges included: x..x+width and y..y+height.
    virtual bool contains(int px, int py);
    // Draws the content into rect; only render calls it.
    virtual void paint(zekDrawable* drawable, const zekRect& rect);
    virtual void onMousePressed(MouseEvent& event);
    virtual void onMouseReleased(MouseEvent& event);
    virtual void onDoubleClick(MouseEvent& event);
    virtual void onRightPressed(MouseEvent& event);
    virtual void onMouseMoved(MouseEvent& event);
    virtual void onMouseWheel(MouseEvent& event);
    // Key operations answer 1 when the component used the key.
    virtual int onChar(KeyEvent& event);
    virtual int onUp(KeyEvent& event);
    virtual int onDown(KeyEvent& event);
    virtual int onPageUp(KeyEvent& event);
    virtual int onPageDown(KeyEvent& event);
    virtual int onLeft(KeyEvent& event);
    virtual int onRight(KeyEvent& event);
    virtual int onHome(KeyEvent& event);
    virtual int onEnd(KeyEvent& event);
    virtual int onInsert(KeyEvent& event);
    virtual int onDelete(KeyEvent& event);
    virtual int onBackspace(KeyEvent& event);
    virtual int onEnter(KeyEvent& event);
    // 0 lets the window move the focus on (Shift+Tab backwards).
    virtual int onTab(KeyEvent& event);
    virtual int onEscape(KeyEvent& event);
    // Shows the tooltip text, when there is one, just below the component.
    virtual int onF1(KeyEvent& event);
    virtual int onF2(KeyEvent& event);
    virtual int onF3(KeyEvent& event);
    virtual int onF4(KeyEvent& event);
    virtual int onF5(KeyEvent& event);
    virtual int onF6(KeyEvent& event);
    virtual int onF7(KeyEvent& event);
    virtual int onF8(KeyEvent& event);
    virtual int onF9(KeyEvent& event);
    virtual int onF10(KeyEvent& event);
    virtual int onF11(KeyEvent& event);
    virtual int onF12(KeyEvent& event);
    virtual void onFocusGained(FocusEvent& event);
    virtual void onFocusLost(FocusEvent& event);
    virtual void onOpening(WindowEvent& event);
    virtual void onOpened(WindowEvent& event);
    // 1 lets the window close.
    virtual int canClose(WindowEvent& event);
    virtual void onClosed(WindowEvent& event);
    virtual void onResized();
    virtual void onDestroyed();
    virtual void onCloseRequested();
    // A scrollable component gets the built-in vertical scroll bar (zekScrollBar).
    virtual int isScrollable();
    virtual std::int64_t getScrollRange();
    virtual std::int64_t getScrollPos();
    virtual int getPageSize();
    virtual void setScrollPos(std::int64_t position);

    // ---- Identity ----
    int getId() const { return id; }
    zekString getClassName() const { return className; }
    zekComponent* getParent() const { return parent; }
    void setParent(zekComponent* component) { parent = component; }
    int getContainerId() const { return containerId; }
    void setContainerId(int value) { containerId = value; }

    // ---- Geometry and flags (none of these repaints) ----
    void setSize(int w, int h);
    void setLocation(int px, int py);
    int getX() const { return x; }
    int getY() const { return y; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    zekRect getBounds() const { return zekRect(x, y, width, height); }
    void setBounds(int px, int py, int w, int h);

    // Own and inherited visibility both set.
    bool isVisible() const { return visible != 0 && inheritedVisible != 0; }
    int getOwnVisible() const { return visible; }
    int getInheritedVisible() const { return inheritedVisible; }
    // Set by containers when they hide or show their children; no repaint.
    void setInheritedVisibleFlag(int flag) { inheritedVisible = flag; }
    bool isEnabled() const { return enabled != 0; }
    bool isRequired() const { return required != 0; }
    void setRequired(int flag) { required = flag; }
    bool isFocusable() const { return focusable != 0; }
    void setFocusable(int flag) { focusable = flag; }
    // The application's focused-component id is this id.
    bool hasFocus() const;
    int hasBorder() const { return border; }
    int hasInnerBorder() const { return innerBorder; }
    void setBorder(int flag) { border = flag; }
    // Both border flags.
    void setBorders(int flag);
    int isValidationShown() const { return validationShown; }
    void setValidationShown(int flag) { validationShown = flag; }
    int isPaintedOnce() const { return paintedOnce; }
    int isRepaintEnabled() const { return repaintEnabled; }
    int isThemeFace() const { return themeFace; }
    const zekString& getTooltipText() const { return tooltipText; }
    void setTooltipText(const zekString& text) { tooltipText = text; }

    // Passes the cursor kind to the window; nothing without one.
    void setCursor(int kind);
    // Gives the focus to component through this component's window; 0 for null or no window.
    int requestFocus(zekComponent* component);

    // Placement in a table panel: as requested, and as clamped by the panel's last layout.
    void setCell(int column, int row, int columnSpan, int rowSpan);
    void setEffectiveCell(int column, int row, int columnSpan, int rowSpan);
    int getRequestedColumn() const { return requestedColumn; }
    int getRequestedRow() const { return requestedRow; }
    int getRequestedColumnSpan() const { return requestedColumnSpan; }
    int getRequestedRowSpan() const { return requestedRowSpan; }
    int getCellColumn() const { return cellColumn; }
    int getCellRow() const { return cellRow; }
    int getColumnSpan() const { return columnSpan; }
    int getRowSpan() const { return rowSpan; }

    // ---- Appearance: each setter stores the value and draws the component at once when it can ----
    void setBackgroundColor(const zekColor& color);
    void setForegroundColor(const zekColor& color);
    void setEnabled(int flag);
    void setAlignment(int code);
    int getAlignment() const { return alignment; }
    void setFont(const zekString& name, int size, int isBold, int isItalic);
    const zekString& getFontName() const { return fontName; }
    int getFontSize() const { return fontSize; }
    int isBold() const { return bold; }
    int isItalic() const { return italic; }
    // Screens switch painting off while refilling and on afterwards, which draws at once.
    void setRepaintEnabled(int flag);
    // The colour given to the setter, else the theme's control text (background) colour, read at
    // each call so that a theme change shows at the next paint.
    zekColor getForegroundColor() const;
    zekColor getBackgroundColor() const;
    // The colours given to the setters, else the theme's face and text colours. Answers 1.
    int getPanelColors(zekColor& background, zekColor& text) const;
    int isForegroundSet() const { return foregroundSet; }
    int isBackgroundSet() const { return backgroundSet; }

    // Changes the own visibility, passes it down through panels by class name and repaints.
    void setVisible(int flag);

    // ---- Painting ----
    // Draws the component now into its window's back buffer (getGraphics) and shows it.
    void repaint();
    // Fills the bounds, paints the content (left of the scroll bar), the bar and the border, and
    // asks the window to show the rectangle. 0 when nothing was drawn.
    int render(zekDrawable* drawable);
    // Whether render would draw: painting on, visible and a non-empty size.
    bool canRender() const;

    // ---- Handlers (not owned; null removes) ----
    void setActionHandler(zekActionHandler* handler) { actionHandler = handler; }
    zekDataChangeHandler* setDataChangeHandler(zekDataChangeHandler* handler);
    zekSelectionHandler* setSelectionHandler(zekSelectionHandler* handler);
    zekMouseHandler* setMouseHandler(zekMouseHandler* handler);
    zekActionHandler* getActionHandler() const { return actionHandler; }
    zekDataChangeHandler* getDataChangeHandler() const { return dataChangeHandler; }
    zekSelectionHandler* getSelectionHandler() const { return selectionHandler; }
    zekMouseHandler* getMouseHandler() const { return mouseHandler; }
    // A further listener slot for widgets that need one (the combo box's add button).
    void setExtraListener(void* listener) { extraListener = listener; }
    void* getExtraListener() const { return extraListener; }
    // Pass the event to the stored handler; nothing without one or without an event.
    void fireActionEvent(ActionEvent* event);
    void fireDataChangeEvent(ChangeEvent* event);
    void fireSelectionEvent(SelectionEvent* event);
    void fireMouseEvent(MouseEvent* event);

    // ---- Messages to the user, owned by the component's window ----
    void showInformationMessage(const zekString& text, const zekString& caption);
    void showWarningMessage(const zekString& text, const zekString& caption);
    void showErrorMessage(const zekString& text, const zekString& caption);
    // kind 5 yes-no, 6 yes-no-cancel, 7 OK-cancel; answers 1 yes, 2 no, 3 OK, 4 anything else.
    int showQuestionMessage(const zekString& text, const zekString& caption, int kind);

    // ---- Mouse entry points called by the window; they operate the scroll bar first ----
    void dispatchMousePressed(MouseEvent& event);
    void dispatchMouseReleased(MouseEvent& event);
    void dispatchMouseMoved(MouseEvent& event);
    void dispatchDoubleClick(MouseEvent& event);

    zekScrollBar& getScrollBar() { return scrollBar; }
    const zekScrollBar& getScrollBar() const { return scrollBar; }

protected:
    int required = 0;
    int visible = 1;
    int enabled = 1;
    int focusable = 1;
    zekColor foreground;
    zekColor background;
    int foregroundSet = 0;
    int backgroundSet = 0;
    zekScrollBar scrollBar;
    zekString tooltipText;
    int repaintEnabled = 1;
    int paintedOnce = 0;
    int validationShown = 0;
    int border = 0;
    int innerBorder = 0;
    zekString fontName;
    int fontSize = 10;
    int bold = 0;
    int italic = 0;
    // Every subclass's constructor overwrites it; containers and the modal loop compare it.
    zekString className;
    int themeFace = 1;
    int alignment = 0;
    void* extraListener = nullptr;
    zekActionHandler* actionHandler = nullptr;
    zekDataChangeHandler* dataChangeHandler = nullptr;
    zekSelectionHandler* selectionHandler = nullptr;
    zekMouseHandler* mouseHandler = nullptr;
    zekComponent* parent = nullptr;
    zekWindow* window = nullptr;
    int inheritedVisible = 1;
    int requestedColumn = 0;
    int requestedRow = 0;
    int requestedColumnSpan = 0;
    int requestedRowSpan = 0;
    int cellColumn = 0;
    int cellRow = 0;
    int columnSpan = 0;
    int rowSpan = 0;
    int x = 0;
    int y = 0;
    int width = 100;
    int height = 20;
    int id = 0;
    int containerId = -1;

private:
    // The component as an owner for message boxes: its window, or none.
    zekComponent* messageOwner();
};
