#pragma once

// The settings screens over the shell's schema-built SQLite file, with the built-in administrator
// logged in, recorded boxes and file choices answered by the test.

#include "app/inventory/purchasingFixture.h"
#include "ui/windowing/dialogServices.h"

#include <string>
#include <vector>

namespace settingstest {

using shelltest::utf8;

// Answers each file choice with the next path (none left: cancelled) and notes the titles.
class ScriptedFiles : public IDialogServices {
public:
    ScriptedFiles() { setDialogServices(this); }
    ~ScriptedFiles() override { setDialogServices(nullptr); }
    int chooseFile(zekComponent*, bool, const zekString& title, const zekString&, const zekString&,
                   const zekString&, zekString& path) override {
        titles.push_back(utf8(title));
        if (paths.empty()) return 0;
        path = zekString::utf8ToWide(paths.front());
        paths.erase(paths.begin());
        return 1;
    }
    std::vector<std::string> paths;
    std::vector<std::string> titles;
};

class SettingsTest : public purchasingtest::PurchasingTest {
protected:
    ScriptedFiles files;
};

} // namespace settingstest
