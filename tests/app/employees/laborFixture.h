#pragma once

// The record lists of the time clock and pay over the shell's schema-built SQLite file: seeded
// rows, the window on top, scripted calendar picks and the texts a list shows.

#include "app/employees/RecordListPanel.h"
#include "app/shell/shellFixture.h"
#include "database/ReadOnlyCursor.h"
#include "foundation/dates.h"
#include "ui/dialogs/zekCalendarDialog.h"
#include "ui/windowing/zekFrame.h"

#include <algorithm>
#include <functional>
#include <string>

namespace labortest {

inline zekString wide(const std::string& text) {
    return zekString::utf8ToWide(text);
}

inline std::string today() {
    zekString text;
    todayYmd(text);
    return text.toUtf8();
}

class LaborTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        getApplication().setCurrentUser(u"0", u"TOLVE");
        ann = addEmployee(u"Ann", u"secret", u"1");
        bob = addEmployee(u"Bob", u"secret", u"1");
    }

    // The window opened last that is still there, as the wanted kind (null when it is another).
    template <class T> T* top() {
        if (scope.platform.live.empty()) return nullptr;
        return dynamic_cast<T*>(scope.platform.live.back()->getUserData());
    }
    void then(std::function<void()> step) { scope.platform.then(std::move(step)); }
    // Runs the steps inside the dialog's modal loop, then closes it.
    template <class Dialog> void runShown(Dialog& dialog, std::function<void()> steps) {
        then([&dialog, steps] {
            steps();
            dialog.closeWindow();
        });
        dialog.showModal(&owner);
    }
    // The next calendar that opens picks the day (cancels for an empty one).
    void pickInCalendar(const std::string& day) {
        then([this, day] {
            auto* calendar = top<zekCalendarDialog>();
            ASSERT_NE(calendar, nullptr);
            if (day.empty()) {
                calendar->cancelAction();
                return;
            }
            calendar->getCalendar().setSelectedDate(wide(day));
            calendar->getOkButton().fireAction();
        });
    }
    // The next form of the kind that opens gets the step (which ends it).
    template <class Form> void inForm(std::function<void(Form&)> step) {
        then([this, step] {
            Form* form = top<Form>();
            ASSERT_NE(form, nullptr);
            step(*form);
        });
    }

    // One shown column of every row, trimmed, joined by "|"; sorted for rows without a fixed order.
    static std::string shown(RecordListPanel& panel, const char16_t* column, bool sorted = false) {
        std::vector<std::string> texts;
        const int index = panel.list.findColumnIndex(column);
        for (std::int64_t row = 0; row < panel.list.getRowCount(); ++row) {
            zekString text;
            panel.list.formatCellValue(row, index, false, text);
            text.trim();
            texts.push_back(text.toUtf8());
        }
        if (sorted) std::sort(texts.begin(), texts.end());
        std::string joined;
        for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? "|" : "") + texts[i];
        return joined;
    }
    // The first column of the first row the query gives, "" for none.
    std::string scalar(const std::string& query) { return ShellTest::scalar(query, ""); }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const apptest::MessageLog::Box& box : messages.boxes) out.push_back(box.text);
        return out;
    }

    zekFrame owner;
    zekString ann;
    zekString bob;
};

} // namespace labortest
