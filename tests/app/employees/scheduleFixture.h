#pragma once

// The schedule, time-off and clock-card screens over the shell's fixture: a schema-built SQLite
// file, the fake native layer and recorded boxes, with the administrator logged in.

#include "app/shell/shellFixture.h"
#include "database/ReadOnlyCursor.h"
#include "records/core/Department.h"
#include "records/core/Employee.h"
#include "records/core/recordSupport.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekFrame.h"
#include "ui/windowing/zekWindow.h"

#include <functional>
#include <string>

namespace scheduletest {

using shelltest::utf8;

class ScheduleTest : public shelltest::ShellTest {
protected:
    // An active employee with that name and department; its zekuid.
    zekString addPerson(const zekString& first, const zekString& last,
                        const zekString& departmentId = zekString(), const zekString& userName = zekString(),
                        const zekString& password = zekString()) {
        Employee employee;
        employee.FirstName = first;
        employee.LastName = last;
        employee.UserName = userName.length() > 0 ? userName : first + last;
        employee.Password = password.length() > 0 ? password : zekString(u"secret-1");
        employee.DepartmentID = departmentId;
        employee.LocationNumber = u"1";
        zekString message;
        EXPECT_EQ(employee.save(message), 1) << utf8(message);
        return employee.zekuid;
    }
    zekString addDepartment(const zekString& name) {
        Department department;
        department.Name = name;
        zekString message;
        EXPECT_EQ(department.validateAndSave(message), 1) << utf8(message);
        return department.zekuid;
    }
    // Stamps the row as updated at that time, so the default order (newest update first) is known.
    void stamp(const std::string& table, const zekString& zekuid, const std::string& when) {
        sql("UPDATE " + table + " SET updatedatetime = '" + when + "' WHERE zekuid = '" + utf8(zekuid) + "'");
    }
    // The first column of the query's first row, read past the record sets (every location).
    std::string scalar(const std::string& query) {
        ReadOnlyCursor cursor;
        if (!cursor.open(recordNativeConnection(), kConnectionSqlite, zekString::utf8ToWide(query)))
            return "?";
        if (!cursor.moveNext()) return "";
        return utf8(cursor.getFieldValueAt(0));
    }

    template <class T> T* top() {
        if (scope.platform.live.empty()) return nullptr;
        return dynamic_cast<T*>(scope.platform.live.back()->getUserData());
    }
    bool isOpen(zekWindow* window) {
        for (auto* peer : scope.platform.live)
            if (peer->getUserData() == window) return true;
        return false;
    }
    // Runs the step once the next modal loop pumps.
    void then(std::function<void()> step) { scope.platform.then(std::move(step)); }
    // The next step picks this employee in the employee picker that the step before opened.
    void thenPickEmployee(const zekString& employeeId) {
        then([this, employeeId] {
            auto* picker = top<zekIncrementalSearchDialog>();
            ASSERT_NE(picker, nullptr) << "the employee picker is open";
            picker->showAllRecords();
            for (std::int64_t row = 0; row < picker->grid.getRowCount(); ++row) {
                zekString id;
                picker->grid.getValue(row, u"zekuid", id);
                if (id != employeeId) continue;
                picker->grid.selectRow(row);
                picker->selectCurrentRow();
                return;
            }
            ADD_FAILURE() << "employee not listed in the picker";
            picker->cancelAction();
        });
    }

    // One column of every row the grid shows, joined by "|".
    template <class Rows> static std::string column(Rows& grid, const zekString& name) {
        std::string joined;
        for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
            zekString value;
            grid.getValue(row, name, value);
            joined += (row ? "|" : "") + utf8(value);
        }
        return joined;
    }
    // "text|caption" of every box so far, joined by "; ".
    std::string boxes() const {
        std::string joined;
        for (const auto& box : messages.boxes)
            joined += (joined.empty() ? "" : "; ") + box.text + "|" + box.caption;
        return joined;
    }

    // A left click in the middle of the rectangle, as the window procedure hands it on.
    static MouseEvent clickAt(const zekRect& rect) {
        MouseEvent event;
        event.x = rect.x + rect.width / 2;
        event.y = rect.y + rect.height / 2;
        event.screenX = event.x;
        event.screenY = event.y;
        event.clickCount = 1;
        event.leftButton = 1;
        return event;
    }

    // The window the dialogs open over.
    zekFrame owner;
};

} // namespace scheduletest
