#pragma once

// The shell over a real SQLite file with the report screens' scripted folder choice, menus and
// answers; a dialog is driven from inside its modal run.

#include "app/shell/shellFixture.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/zekDialog.h"
#include "ui/windowing/zekFrame.h"

#include <functional>

namespace reportstest {

class FolderChoice : public IDialogServices {
public:
    FolderChoice() { setDialogServices(this); }
    ~FolderChoice() override { setDialogServices(nullptr); }
    int chooseFolder(zekComponent*, zekString& chosen) override {
        if (folder.length() == 0) return 0;
        chosen = folder;
        return 1;
    }
    zekString folder;
};

class QueriesTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        messages.answer = kAnswerNo; // never open an exported file
    }

    // Shows the dialog and runs the steps while it is open, then closes it.
    void whileOpen(zekDialog& dialog, const std::function<void()>& steps) {
        scope.platform.then([&] {
            steps();
            dialog.closeWindow();
        });
        dialog.showModal(&owner);
    }

    zekFrame owner;
    FolderChoice folders;
    shelltest::ScriptedMenus menus;
};

} // namespace reportstest
