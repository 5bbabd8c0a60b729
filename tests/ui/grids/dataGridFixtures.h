/*
 * Feeds a grid simulated native mouse and key messages and turns what it reports into text a test
 * can compare. Input enters at the fake native window of a dialog whose content panel holds the
 * grid, so it takes the window's message route instead of calling the grid directly. Construct the
 * window, pass the grid to hold, then send input; click positions can be looked up from the cells
 * the grid has painted.
 */
#pragma once

// A dialog over the fake native layer holding the grid under test, recorders of the grid's
// events, and scripted stand-ins for the dialogs, menus, message boxes and the document opener.

#include "foundation/support/recordingOpener.h"
#include "ui/grids/zekGrid.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/events.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/support/windowRecorders.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPopupMenu.h"

#include <string>
#include <vector>

namespace gridtest {

// The grid's events, one line each: "select 3", "change 2,1 12.5>7", "action ADDROW/ADDROW",
// "mouse 2".
class GridEventLog : public zekSelectionHandler,
                     public zekDataChangeHandler,
                     public zekActionHandler,
                     public zekMouseHandler {
public:
    // The grid receives this object's address four times, so the log must outlive any event the
    // grid can raise. One log may watch several grids, but its lines do not tell them apart.
    void watch(zekGrid& grid) {
        grid.setSelectionHandler(this);
        grid.setDataChangeHandler(this);
        grid.setActionHandler(this);
        grid.setMouseHandler(this);
    }
    void selectionPerformed(SelectionEvent* e) override {
        lines.push_back("select " + std::to_string(e->selectedRow));
    }
    void dataChanged(ChangeEvent* e) override {
        lines.push_back("change " + std::to_string(e->row) + "," + std::to_string(e->column) + " " +
                        e->oldText.toUtf8() + ">" + e->newText.toUtf8());
    }
    void actionPerformed(ActionEvent* e) override {
        lines.push_back("action " + e->commandText.toUtf8() + "/" + e->secondText.toUtf8());
    }
    void mousePerformed(MouseEvent* e) override { lines.push_back("mouse " + std::to_string(e->clickCount)); }
    // Swapping empties the log, so each call returns only the events since the previous one, in
    // order.
    std::vector<std::string> take() {
        std::vector<std::string> seen;
        seen.swap(lines);
        return seen;
    }
    std::vector<std::string> lines;
};

class ScriptedDialogs : public IDialogServices {
public:
    ScriptedDialogs() { setDialogServices(this); }
    ~ScriptedDialogs() override { setDialogServices(nullptr); }
    int getTime(zekComponent*, const zekString& title, const zekString& prompt, zekString& time) override {
        // Recorded before the answer is written, so the last part is the time the grid proposed.
        timeRequests.push_back(title.toUtf8() + "|" + prompt.toUtf8() + "|" + time.toUtf8());
        // An empty answer plays the dismissed dialog: the result is 0 and the caller's time stays
        // as it was.
        if (timeAnswer.length() == 0) return 0;
        time = timeAnswer;
        return 1;
    }
    int chooseFolder(zekComponent*, zekString& chosen) override {
        // Counted before the answer is looked at, so dismissed requests are included.
        ++folderRequests;
        if (folder.length() == 0) return 0;
        chosen = folder;
        return 1;
    }
    std::vector<std::string> timeRequests;
    zekString timeAnswer;
    int folderRequests = 0;
    zekString folder;
};

// Gives the same answer to each menu until the test changes it. The earlier presenter is put back
// on destruction, so nested presenters must end in reverse order of creation.
class GridScriptedMenus : public IPopupMenuPresenter {
public:
    GridScriptedMenus() { previous = setPopupMenuPresenter(this); }
    ~GridScriptedMenus() override { setPopupMenuPresenter(previous); }
    int present(const std::vector<zekPopupMenuItem>& items, int, int, zekWindow*) override {
        std::string texts;
        // Texts Copy and Paste are recorded as "Copy/Paste". An empty text in the middle shows as
        // a double slash, but one at the start leaves no trace, because the slash is skipped while
        // the string is still empty.
        for (const zekPopupMenuItem& item : items) texts += (texts.empty() ? "" : "/") + item.text.toUtf8();
        shown.push_back(texts);
        return answer;
    }
    IPopupMenuPresenter* previous = nullptr;
    std::vector<std::string> shown;
    int answer = 0;
};

// Client area 800 x 600; the grid is focused and placed at (0, 0) with the given size.
class GridWindow {
public:
    GridWindow() : dialog(log) {
        pinTestFonts();
        native = &dialog.attach(800, 600);
        dialog.getContentPanel()->setBounds(0, 0, 800, 600);
    }
    // The panel is given the address of the caller's grid, so the grid must stay alive while the
    // window uses it.
    void hold(zekGrid& grid, int width = 600, int height = 400) {
        static_cast<zekContainer*>(dialog.getContentPanel())->add(&grid);
        grid.setParent(dialog.getContentPanel());
        grid.setBounds(0, 0, width, height);
        getApplication().setFocusedComponentId(grid.getId());
        // Cell places come from painting, so a paint is requested before any input is aimed at a
        // cell.
        grid.repaint();
    }
    void press(int x, int y) { native->mouse(NativeMessageKind::LeftButtonDown, x, y); }
    void release(int x, int y) { native->mouse(NativeMessageKind::LeftButtonUp, x, y); }
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    void doubleClick(int x, int y) {
        click(x, y);
        // The double-click message takes the place of the second button-down, as in Windows: down,
        // up, double-click, up. The grid therefore sees an ordinary click first.
        native->mouse(NativeMessageKind::LeftDoubleClick, x, y);
        release(x, y);
    }
    void rightClick(int x, int y) { native->mouse(NativeMessageKind::RightButtonDown, x, y); }
    void key(int code, bool shift = false, bool ctrl = false) { native->key(code, shift, ctrl); }
    void type(const std::string& text) {
        // Sends one message per byte. The cast keeps bytes above 127 positive: 0xE9 arrives as
        // 233, not -23 where char is signed.
        for (char c : text) native->typed(static_cast<unsigned char>(c));
    }

    // Members are built in this order and destroyed in reverse: the platform scope exists before
    // the dialog, and so does the log that the dialog's constructor takes.
    FakePlatformScope scope;
    CallLog log;
    RecordingDialog dialog;
    FakeNativeWindow* native = nullptr;
    apptest::MessageLog messages;
};

// The centre of a cell place of the last paint.
inline zekPoint cellCentre(const zekGrid& grid, std::int64_t row, int column) {
    for (const zekGridCellRect& cell : grid.getCellRects())
        if (cell.row == row && cell.column == column)
            return zekPoint(cell.rect.x + cell.rect.width / 2, cell.rect.y + cell.rect.height / 2);
    // No painted cell matches, for instance when the row is scrolled out of view. The point lies
    // outside the client area, so check for it before clicking.
    return zekPoint(-1, -1);
}

} // namespace gridtest
