#pragma once

#include "ui/windowing/zekContainer.h"

#include <vector>

// The layout container of the whole user interface: every window's content panel is one, and
// every application panel derives from it. A screen sets margins, appends columns and rows of
// fixed pixel sizes or the fill size, and places each child in a cell with spans; the panel
// recomputes every child's bounds at each of its paints from its own bounds. It can draw a frame
// with a title strip and it passes visibility changes down to its children.
//
// The panel does not own its children. Subclasses keep the class name "zekTablePanel": other
// containers recognise table panels, and every application panel, by it.
class zekTablePanel : public zekContainer {
public:
    // The requested size of a fill column or row; any negative size means the same.
    static constexpr int FILL = 2258;

    // A column (or row) of the layout.
    class zekTablePanelColumn {
    public:
        virtual ~zekTablePanelColumn() = default;
        // Left edge (top edge) in the window's client coordinates, written by the layout.
        int position = 0;
        // Width (height) from the last layout; a fixed entry starts with its requested size.
        int size = 0;
        // Pixels, or FILL.
        int requestedSize = 0;
        // For a fill entry: an upper bound on its share; 0 or less means none.
        int maximum = 0;
    };
    class zekTablePanelRow : public zekTablePanelColumn {
    public:
        ~zekTablePanelRow() override = default;
    };

    zekTablePanel();
    zekTablePanel(const zekTablePanel& other) = default;
    zekTablePanel& operator=(const zekTablePanel& other) = default;
    ~zekTablePanel() override;

    // ---- Overrides of zekComponent ----
    int closeWindow() override;
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    // A right press on the title strip opens the label editor for the title.
    void onRightPressed(MouseEvent& event) override;

    // ---- Operations of its own, in slot order ----
    // Called when the panel is made visible; does nothing here.
    virtual void onShown();
    // Stores the flag as the panel's inherited visibility and passes it to each child by the
    // child's class name. Children's own visible flags are never touched. No repaint.
    virtual void setInheritedVisible(int flag);
    // Whether the panel's window may close or its content be replaced; panels with unsaved
    // changes ask and answer 0 to stay.
    virtual int confirmClose();
    // No caller; the panel answers 0 to both.
    virtual int reservedQuery1();
    virtual int reservedQuery2();

    // The same operations under the names the bars and card panels use.
    void propagateVisibility(int flag) { setInheritedVisible(flag); }
    int canLeave() { return confirmClose(); }

    // ---- Building the layout ----
    // No repaint.
    void setMargins(int left, int top, int right, int bottom);
    // A negative size (or FILL) makes a fill entry sharing the space left over.
    void addColumn(int size, int maximum);
    // Answers the new row's index.
    int addRow(int size, int maximum);
    // Places a child in a cell with spans. Null and components already in the panel are
    // ignored; out-of-range cells and spans are clamped at layout time. No repaint.
    void add(zekComponent* component, int column, int row, int columnSpan, int rowSpan);
    // Switches the border on, stores the title and repaints; an empty title leaves a plain frame.
    void setTitle(const zekString& text);
    const zekString& getTitle() const { return title; }

    // Computes the columns, rows and children's bounds inside the inner rectangle; paint runs it.
    void layout(int px, int py, int w, int h);

    int getColumnCount() const { return static_cast<int>(columns.size()); }
    int getRowCount() const { return static_cast<int>(rows.size()); }
    const zekTablePanelColumn& getColumn(int index) const { return columns.at(index); }
    const zekTablePanelRow& getRow(int index) const { return rows.at(index); }
    int getLeftMargin() const { return leftMargin; }
    int getTopMargin() const { return topMargin; }
    int getRightMargin() const { return rightMargin; }
    int getBottomMargin() const { return bottomMargin; }
    // The title strip of the last paint.
    const zekRect& getTitleStrip() const { return titleStrip; }

protected:
    // Fills each visible child's bounds with the panel's background and renders it.
    void paintChildren(zekDrawable* drawable);

    std::vector<zekTablePanelColumn> columns;
    std::vector<zekTablePanelRow> rows;
    int columnGap = 1;
    int rowGap = 1;
    int leftMargin = 0;
    int rightMargin = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    zekRect titleStrip;
    zekString title;
};

// Visibility pass-down of panels that live in other layers (card panel, splitter, horizontal
// accordion): each registers the function that stores the flag as its inherited visibility and
// passes it on. Class names compare without regard to case; registering a name again replaces the
// entry, null removes it.
using zekVisibilityPropagation = void (*)(zekComponent* component, int flag);
void registerVisibilityPropagation(const zekString& className, zekVisibilityPropagation propagation);
zekVisibilityPropagation findVisibilityPropagation(const zekString& className);

// The one dispatch by class name: table panels and the panels deriving from them pass the flag on
// through setInheritedVisible, registered containers run their walk. Answers 0, changing nothing,
// for any other component (and for null).
int propagateContainerVisibility(zekComponent* component, int flag);
// As above, and any other component takes the flag as its inherited visibility. Null is skipped.
void propagateVisibilityTo(zekComponent* child, int flag);
