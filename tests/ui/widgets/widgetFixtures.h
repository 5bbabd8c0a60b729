#pragma once

// Stand-ins shared by the widget tests: a main frame (menus shown over "the main window" need
// one), a recorder of change events, and dialog services that record each keyboard request and
// answer it as scripted.

#include "ui/windowing/dialogServices.h"
#include "ui/windowing/events.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/zekFrame.h"

#include <string>
#include <vector>

class MainFrame : public zekFrame {
public:
    void actionPerformed(ActionEvent*) override {}
};

class ChangeRecorder : public zekDataChangeHandler {
public:
    void dataChanged(ChangeEvent* event) override { events.push_back(*event); }
    // "old>new" of each event, joined by blanks.
    std::string trail() const {
        std::string text;
        for (const ChangeEvent& e : events)
            text += (text.empty() ? "" : " ") + e.oldText.toUtf8() + ">" + e.newText.toUtf8();
        return text;
    }
    std::vector<ChangeEvent> events;
};

class RecordingKeyboard : public IDialogServices {
public:
    RecordingKeyboard() { setDialogServices(this); }
    ~RecordingKeyboard() override { setDialogServices(nullptr); }
    int showKeyboard(zekComponent*, int mode, const zekString& mask, double maximum, int places,
                     const zekString& title, zekString& text) override {
        requests.push_back({mode, mask.toUtf8(), maximum, places, title.toUtf8(), text.toUtf8()});
        if (!accept) return 0;
        text = answer;
        return 1;
    }
    struct Request {
        int mode;
        std::string mask;
        double maximum;
        int places;
        std::string title;
        std::string text;
    };
    std::vector<Request> requests;
    int accept = 0;
    zekString answer;
};
