#pragma once

// Stand-ins for the bar and pane tests: a dialog over the fake native layer whose content panel
// holds one component (so menus have an owner window and repaints draw with real text metrics
// into the dialog's back buffer), a scripted context-menu presenter, recorders of the events the
// bars fire, and label services that record translation edits.

#include "FakeNativeWindow.h"
#include "FontConfig.h"
#include "componentFixtures.h"
#include "ui/windowing/events.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/zekPopupMenu.h"
#include "ui/windowing/zekTablePanel.h"
#include "windowRecorders.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// A dialog of w x h whose content panel lays one component out over its whole area, less the
// margins given.
class WindowHost {
public:
    WindowHost(zekComponent& component, int w, int h, int leftMargin = 0, int topMargin = 0) : dialog(log) {
        pinTestFonts();
        native = &dialog.attach(w, h);
        zekTablePanel* content = dialog.getContentPanel();
        content->setBounds(0, 0, w, h);
        content->setMargins(leftMargin, topMargin, 0, 0);
        content->addColumn(zekTablePanel::FILL, 0);
        content->addRow(zekTablePanel::FILL, 0);
        content->add(&component, 0, 0, 1, 1);
        // The pointer rests outside the window, so nothing shows a hover look.
        scope.platform.pointerX = -1000;
        scope.platform.pointerY = -1000;
    }
    // Lays the content out and draws the whole dialog into its back buffer.
    void paint() { dialog.getContentPanel()->repaint(); }
    zekDrawable* buffer() { return dialog.getGraphics(nullptr); }
    zekColor pixel(int px, int py) {
        zekColor color;
        buffer()->getNativeGraphic().getPixel(px, py, color);
        return color;
    }

    FakePlatformScope scope;
    CallLog log;
    RecordingDialog dialog;
    FakeNativeWindow* native = nullptr;
};

// Answers each shown menu with the next scripted command id (0, dismissed, when the script is
// empty) and records what was shown where.
class ScriptedMenus : public IPopupMenuPresenter {
public:
    ScriptedMenus() { previous = setPopupMenuPresenter(this); }
    ~ScriptedMenus() override { setPopupMenuPresenter(previous); }
    int present(const std::vector<zekPopupMenuItem>& items, int screenX, int screenY, zekWindow*) override {
        shown.push_back(items);
        points.push_back(zekPoint(screenX, screenY));
        if (answers.empty()) return 0;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The texts and ids of the last menu, "text=id" joined by blanks.
    std::string lastMenu() const {
        std::string text;
        if (shown.empty()) return text;
        for (const zekPopupMenuItem& item : shown.back()) {
            if (!text.empty()) text += " ";
            text += item.text.toUtf8() + "=" + std::to_string(item.commandId);
        }
        return text;
    }

    std::deque<int> answers;
    std::vector<std::vector<zekPopupMenuItem>> shown;
    std::vector<zekPoint> points;

private:
    IPopupMenuPresenter* previous = nullptr;
};

class ActionRecorder : public zekActionHandler {
public:
    void actionPerformed(ActionEvent* event) override { events.push_back(*event); }
    std::vector<ActionEvent> events;
};

class SelectionRecorder : public zekSelectionHandler {
public:
    void selectionPerformed(SelectionEvent* event) override { events.push_back(*event); }
    std::vector<SelectionEvent> events;
};

// Translates from a table and records every translation edit, answering with a fixed result.
class RecordingLabels : public ILabelServices {
public:
    RecordingLabels() { setLabelServices(this); }
    ~RecordingLabels() override { setLabelServices(nullptr); }
    zekString translateLabel(const zekString& text) override {
        auto found = translations.find(text.toUtf8());
        return found != translations.end() ? zekString(found->second.c_str()) : text;
    }
    bool isRightToLeftLanguage() override { return false; }
    int editLabelTranslation(zekComponent*, const zekPoint& point, const zekString& text,
                             int askFirst) override {
        edits.push_back(text.toUtf8());
        editPoints.push_back(point);
        editAskFirst.push_back(askFirst);
        return editAnswer;
    }

    std::map<std::string, std::u16string> translations;
    std::vector<std::string> edits;
    std::vector<zekPoint> editPoints;
    std::vector<int> editAskFirst;
    int editAnswer = 0;
};

inline MouseEvent mouseAt(int px, int py, int clicks = 1) {
    MouseEvent event;
    event.x = px;
    event.y = py;
    event.screenX = px + 1000;
    event.screenY = py + 2000;
    event.clickCount = clicks;
    event.leftButton = 1;
    return event;
}
