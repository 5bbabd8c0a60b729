#pragma once

#include "ui/windowing/dialogServices.h"

#include <string>
#include <vector>

namespace settingstest {

// Installed while it lives: answers each file choice with the next path (none left: cancelled)
// and notes the titles asked with.
class ScriptedFiles : public IDialogServices {
public:
    ScriptedFiles() { setDialogServices(this); }
    ~ScriptedFiles() override { setDialogServices(nullptr); }
    ScriptedFiles(const ScriptedFiles&) = delete;
    ScriptedFiles& operator=(const ScriptedFiles&) = delete;
    int chooseFile(zekComponent*, bool, const zekString& title, const zekString&, const zekString&,
                   const zekString&, zekString& path) override {
        titles.push_back(title.toUtf8());
        if (paths.empty()) return 0;
        path = zekString::utf8ToWide(paths.front());
        paths.erase(paths.begin());
        return 1;
    }
    std::vector<std::string> paths;
    std::vector<std::string> titles;
};

} // namespace settingstest
