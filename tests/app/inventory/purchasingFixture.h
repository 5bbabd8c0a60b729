#pragma once

// The category, department, supplier and purchase order screens over the shell's schema-built
// SQLite file: the built-in administrator logged in, recorded boxes, and the windows opened on top
// reachable from scripted steps.

#include "app/shell/SearchDialog.h"
#include "app/shell/shellFixture.h"
#include "database/ReadOnlyCursor.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekFrame.h"

#include <functional>
#include <string>

namespace purchasingtest {

using shelltest::utf8;

class PurchasingTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        getApplication().setCurrentUser(u"0", u"TOLVE");
        reloadCurrentUserPermissions();
    }

    // The window opened last that is still there, as the wanted kind (null when it is another).
    template <class T> T* top() {
        if (scope.platform.live.empty()) return nullptr;
        return dynamic_cast<T*>(scope.platform.live.back()->getUserData());
    }
    void then(std::function<void()> step) { scope.platform.then(std::move(step)); }

    // Shows the dialog, runs the step inside it and closes it when the step left it open.
    template <class D> void inDialog(D& dialog, std::function<void()> step) {
        then([this, &dialog, step] {
            step();
            if (top<D>() == &dialog) dialog.closeWindow();
        });
        dialog.showModal(&owner);
    }

    // The next picker that opens (search-as-you-type or classic) chooses that key; an empty key
    // cancels it.
    void pick(const zekString& key) {
        scope.platform.next([this, key] {
            if (auto* picker = top<zekIncrementalSearchDialog>()) {
                picker->showAllRecords();
                bool found = false;
                for (std::int64_t row = 0; row < picker->grid.getRowCount(); ++row) {
                    zekString id;
                    picker->grid.getValue(row, u"zekuid", id);
                    if (id == key) {
                        picker->grid.selectRow(row);
                        found = true;
                    }
                }
                if (found)
                    picker->selectCurrentRow();
                else
                    picker->cancelAction();
            } else if (auto* search = top<SearchDialog>()) {
                if (key.length() > 0)
                    search->setResultAndClose(1, key, key);
                else
                    search->cancelAction();
            } else {
                ADD_FAILURE() << "no picker is open";
            }
        });
    }
    // The next text prompt is answered with the text (OK), or cancelled when answer is 0.
    void answerPrompt(const zekString& text, int answer = 1) {
        scope.platform.next([this, text, answer] {
            auto* prompt = top<zekGetStringDialog>();
            ASSERT_NE(prompt, nullptr) << "a text prompt is open";
            prompt->getTextField().setText(text);
            if (answer)
                prompt->defaultAction();
            else
                prompt->cancelAction();
        });
    }

    // The first column of the first row as text; "<none>" without a row.
    // Every box so far as "text|caption", joined by "; ".
    std::string boxes() const {
        std::string out;
        for (const apptest::MessageLog::Box& box : messages.boxes)
            out += (out.empty() ? "" : "; ") + box.text + "|" + box.caption;
        return out;
    }

    static std::string caption(const zekButton& button) {
        zekString text;
        return utf8(button.getText(text));
    }
    static std::string rgb(const zekColor& c) {
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    }

    zekFrame owner;
};

} // namespace purchasingtest
