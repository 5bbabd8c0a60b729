// The employee editor over a schema-built SQLite file: its lists, a stored employee brought back
// by "Find Employee" and saved again, the Permissions page, the "+" buttons through the shell's
// screens, the services performed by the employee, and where the default password comes from.
#include "app/employees/EmployeeDialog.h"
#include "app/employees/employeeDefaults.h"
#include "app/shell/App_LoginPanel.h"
#include "editorFixture.h"
#include "foundation/cipher.h"
#include "foundation/dates.h"
#include "records/core/Department.h"
#include "records/core/Product.h"
#include "records/operations/EmployeeService.h"
#include "records/operations/GenericType.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"

namespace {

using shelltest::utf8;

// Flattens a list into one string so a single comparison checks its items, their order and their
// values. An item whose value equals its text prints as the text alone, any other as text=value,
// with a bar between items. Hourly with value Hourly gives "Hourly", while Daily with value DAILY
// gives "Daily=DAILY". A blank first item prints as nothing, which is why expected strings for
// such lists begin with a bar.
std::string items(const zekComboBox& list) {
    std::string out;
    for (int i = 0; i < list.getItemCount(); ++i) {
        zekString text, value;
        list.getItem(i, text, value);
        out += (i ? "|" : "") + utf8(text) + (value == text ? "" : "=" + utf8(value));
    }
    return out;
}

// Gives the value behind the selection, not the text on show. The tests read an empty result as
// "nothing selected" or as the empty item, so the two look the same here.
std::string selected(const zekComboBox& list) {
    zekString value;
    list.getSelectedValue(value);
    return utf8(value);
}

// The add helpers write through the record classes straight into the test's database and return
// the new row's zekuid as UTF-8, ready to be compared with what items() prints. Call them before
// the dialog is constructed when its lists should hold the new rows.
class EmployeeEditor : public editortest::EditorTest {
protected:
    std::string addDepartment(const char16_t* name) {
        Department department;
        department.Name = name;
        zekString message;
        // EXPECT rather than ASSERT, because a Google Test ASSERT returns without a value and so
        // cannot stand in a function that returns a string. A failed save is reported and the
        // helper goes on.
        EXPECT_EQ(department.validateAndSave(message), 1) << utf8(message);
        return utf8(department.zekuid);
    }
    // The list argument becomes the row's TypeName, which decides the list a title belongs to.
    // Passing another name makes a row that the job title box must leave out.
    std::string addJobTitle(const char16_t* text, const char16_t* list = u"JobTitleType") {
        GenericType type;
        type.TypeName = list;
        type.TypeText = text;
        zekString message;
        EXPECT_EQ(type.save(message), 1) << utf8(message);
        return utf8(type.zekuid);
    }
    std::string addService(const char16_t* name, const char16_t* sku) {
        Product product;
        product.Name = name;
        product.Sku = sku;
        // The tests choose these rows in the picker behind the add-service button, so the product
        // is saved both in the services category and with the service flag.
        product.CategoryID = u"services";
        product.IsServiceProduct = 1;
        zekString message;
        EXPECT_EQ(product.save(message), 1) << utf8(message);
        return utf8(product.zekuid);
    }
    // A stored employee with every input set.
    Employee storedEmployee() {
        // Returned by value after the save, so the caller also gets what the tests use later, such
        // as zekuid and NativeID. Several tests compare against these literals: a changed salary
        // or date here must be changed in their expected strings too.
        Employee e;
        e.FirstName = u"Rosa";
        e.LastName = u"Diaz";
        e.MiddleName = u"M";
        e.AddressLine1 = u"1 Main St";
        e.Telephone = u"5551234567";
        e.Email = u"rosa@example.com";
        e.Website = u"rosa.example.com";
        e.Gender = u"F";
        e.LocationNumber = u"1";
        e.UserName = u"rdiaz";
        e.Password = u"Rosa-1";
        e.DateOfBirth = u"19900215";
        e.HireDate = u"20200101";
        e.SalaryBasis = u"Hourly";
        e.Salary = 15.5;
        e.CommissionRate = 2.25;
        zekString message;
        EXPECT_EQ(e.save(message), 1) << utf8(message);
        return e;
    }
    // The next picker that opens chooses the row of that zekuid.
    void pick(const zekString& id) {
        // Only queues the step, since the picker does not exist yet. It must therefore be called
        // before the action that opens the picker. The lambda copies the id because it runs after
        // this call has returned.
        scope.platform.next([this, id] {
            auto* picker = top<zekIncrementalSearchDialog>();
            // Leaves just the lambda when it fails, not the test that queued it.
            ASSERT_NE(picker, nullptr);
            picker->showAllRecords();
            for (std::int64_t row = 0; row < picker->grid.getRowCount(); ++row) {
                zekString key;
                picker->grid.getValue(row, u"zekuid", key);
                if (key == id) picker->grid.selectRow(row);
            }
            picker->selectCurrentRow();
        });
    }
    // "Find Employee" picking the employee.
    void find(EmployeeDialog& dialog, const zekString& id) {
        // The pick has to be queued first: the button opens the picker, and the queued step
        // answers it while the button's action is still running. When find returns, the dialog
        // already holds the employee, so callers read its fields on the next line.
        pick(id);
        dialog.findButton.fireAction();
    }
    // Runs the step inside the open editor, then closes it.
    void withEditor(EmployeeDialog& dialog, std::function<void()> step) {
        // Queued before showModal because that call does not return until the dialog is closed,
        // which the queued lambda does after the step. Steps may capture the test's locals by
        // reference, as those outlive the modal loop. Results are mostly copied out and checked
        // once the editor is closed.
        then([&dialog, step] {
            step();
            dialog.closeDialog();
        });
        dialog.showModal(&owner);
    }
};

TEST_F(EmployeeEditor, ListsHoldActiveRowsSortedUnderAnEmptyItem) {
    {
        // This dialog is built on a database without departments or job titles and is never shown,
        // so what its lists hold was put there by construction alone.
        EmployeeDialog empty;
        EXPECT_EQ(items(empty.department), "") << "no department: not even the empty item";
        EXPECT_EQ(items(empty.jobTitle), "");
        // Gender is the list without an empty item, unlike the salary basis below.
        EXPECT_EQ(items(empty.gender), "Female=F|Male=M");
        // Hourly is the one basis whose value is spelled like its text; the others carry
        // upper-case values. The test of stored values further down depends on that difference.
        EXPECT_EQ(items(empty.salaryBasis),
                  "|Hourly|Daily=DAILY|Weekly=WEEKLY|Bi-Weekly=BIWEEKLY|Semi-Monthly="
                  "SEMIMONTHLY|Monthly=MONTHLY|Quarterly=QUARTERLY|Semi-Annually="
                  "SEMIANNUALLY|Annually=ANNUALLY");
    }
    // Added in the reverse of the expected order, and with mixed case on purpose: by character
    // code "Sales" would come before "accounts", so accounts coming first shows that the sort
    // ignores case.
    const std::string sales = addDepartment(u"Sales");
    const std::string accounts = addDepartment(u"accounts");
    // A deactivated row stays in the table, so its absence from the list below proves the filter
    // on active rows.
    ASSERT_EQ(Department::deactivate(zekString::utf8ToWide(addDepartment(u"Old"))), 1);
    const std::string cashier = addJobTitle(u"Cashier");
    const std::string tech = addJobTitle(u"technician");
    // Same table, other TypeName: it must not turn up among the job titles.
    addJobTitle(u"Not a title", u"OtherType");
    // Stored before the dialog is built so that the manager list can offer her. Her middle name M
    // is not part of the item's text, "Rosa Diaz".
    const Employee rosa = storedEmployee();

    EmployeeDialog dialog;
    std::string locations;
    // Store locations are read while the editor is open; the other lists are read from the closed
    // dialog object, which keeps its items.
    withEditor(dialog, [&] { locations = items(dialog.storeLocation); });
    EXPECT_EQ(items(dialog.department), "|accounts=" + accounts + "|Sales=" + sales);
    EXPECT_EQ(items(dialog.jobTitle), "|Cashier=" + cashier + "|technician=" + tech);
    EXPECT_EQ(items(dialog.manager), "|Rosa Diaz=" + utf8(rosa.zekuid));
    EXPECT_EQ(locations, "1 - Main Location=1");
}

TEST_F(EmployeeEditor, AFoundEmployeeIsShownWithoutItsPasswordAndSavedAgainAsItWas) {
    Employee rosa = storedEmployee();
    // An older row whose password was stored enciphered.
    zekString enciphered = u"Old-Secret";
    // Works in place, so from here on the variable holds the enciphered text. It is written with
    // plain SQL to bypass Employee's own save, which would otherwise decide how the password is
    // stored.
    encryptString(enciphered);
    sql("UPDATE Employee SET Password = '" + utf8(enciphered) + "', TerminationDate = '' WHERE zekuid = '" +
        utf8(rosa.zekuid) + "'");
    setRights(rosa.zekuid, {u"EditProducts", u"ShipOrders"});
    // Taken before the editor opens, so that the later count shows whether saving an existing
    // employee added schedule rows.
    const std::string schedulesBefore = scalar("SELECT COUNT(*) FROM EmployeeSchedule");

    EmployeeDialog dialog;
    std::string shown, stored;
    withEditor(dialog, [&] {
        find(dialog, rosa.zekuid);
        zekString birth, termination;
        dialog.birthDate.getDate(birth);
        dialog.terminationDate.getDate(termination);
        std::string rights;
        // Header rows only title a group and carry no right. The rights come out in the order of
        // the page, so ShipOrders precedes EditProducts although they were granted the other way
        // round.
        for (const OptionRow& row : dialog.permissions.getRows())
            if (!row.isHeader && row.selected) rights += utf8(row.key) + " ";
        shown = utf8(dialog.firstName.getText()) + "|" + utf8(dialog.userName.getText()) + "|" +
                utf8(dialog.password.getText()) + "|" + utf8(dialog.telephone.getValue()) + "|" +
                selected(dialog.salaryBasis) + "|" + selected(dialog.gender) + "|" +
                utf8(dialog.salary.getValue()) + "|" + utf8(dialog.commissionRate.getValue()) + "|" +
                utf8(birth) + "|" + utf8(termination) + "|" + rights + "|" +
                utf8(dialog.picture.getPicturePath());
        // Saved with no field touched, the password field still being empty. Whatever differs in
        // the row afterwards was changed by loading and saving alone.
        dialog.saveButton.fireAction();
    });
    // The two bars after rdiaz enclose the empty password field. The salary 15.5 is shown as
    // 15.50, and the empty termination date as 19700101, the date that stands for "not
    // terminated".
    EXPECT_EQ(shown,
              "Rosa|rdiaz||5551234567|Hourly|F|15.50|2.25|19900215|19700101|ShipOrders EditProducts |" +
                  folder.path() + "/images/employee_" + utf8(rosa.NativeID) + ".gif");
    // The text of the first box is streamed only when the expectation fails, which means that a
    // box exists, so the index is valid.
    EXPECT_TRUE(messages.boxes.empty()) << messages.boxes[0].text;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EmployeeSchedule"), schedulesBefore)
        << "a stored employee gets no week";
    // The empty termination date set above has become 19700101, because the save writes back what
    // the date field showed.
    EXPECT_EQ(
        scalar(
            "SELECT Website || '|' || TerminationDate || '|' || SalaryBasis FROM Employee WHERE zekuid = '" +
            utf8(rosa.zekuid) + "'"),
        "rosa.example.com|19700101|Hourly");
    // The two granted rights survive as Y, and EditEmployees, which was not granted, is written as
    // N.
    EXPECT_EQ(scalar("SELECT EditProducts || ShipOrders || EditEmployees FROM EmployeePermissions WHERE "
                     "EmployeeID = '" +
                     utf8(rosa.zekuid) + "'"),
              "YYN");
    // The enciphered password is kept, now as a hash.
    EXPECT_NE(scalar("SELECT Password FROM Employee WHERE zekuid = '" + utf8(rosa.zekuid) + "'"),
              utf8(enciphered));
    Employee loggedIn;
    // Shows that the empty password field neither cleared the password nor replaced it with the
    // default one: the secret from the older row still logs rdiaz in, although the stored text has
    // changed.
    EXPECT_EQ(verifyUserPassword(u"rdiaz", u"Old-Secret", loggedIn), 1);
}

TEST_F(EmployeeEditor, ANewEmployeeWithUntouchedDatesIsBornAndHiredTodayAndNeverTerminated) {
    EmployeeDialog dialog;
    withEditor(dialog, [&] {
        // Only the names and the location are filled in. The user name is left to the save, which
        // builds ALee from the first letter of Ann and the last name; the query below finds the
        // row by it.
        dialog.firstName.setText(u"Ann");
        dialog.lastName.setText(u"Lee");
        dialog.storeLocation.selectValue(u"1");
        dialog.saveButton.fireAction();
    });
    zekString today;
    todayYmd(today);
    // The three dates are joined without a separator, so the expected text is today's date three
    // times. The final bar is followed by nothing because no salary basis was selected.
    EXPECT_EQ(scalar("SELECT DateOfBirth || AnniversaryDate || HireDate || '|' || TerminationDate || '|' || "
                     "SalaryBasis FROM Employee WHERE UserName = 'ALee'"),
              utf8(today) + utf8(today) + utf8(today) + "|19700101|");
}

TEST_F(EmployeeEditor, AStoredValueSelectsOnlyTheItemOfExactlyThatValue) {
    EmployeeDialog dialog;
    std::vector<std::string> shown;
    withEditor(dialog, [&] {
        // The order matters, since all values go through the same dialog. HOURLY directly after
        // Hourly shows that a value without a match clears the earlier selection instead of
        // leaving it, and that matching respects case. Fortnightly does the same after values that
        // were found or empty.
        for (const char16_t* basis : {u"Hourly", u"HOURLY", u"WEEKLY", u"", u"Fortnightly"}) {
            dialog.employee.SalaryBasis = basis;
            // Copies the employee record into the inputs again, so each value is shown without a
            // round trip through the database.
            dialog.loadForm();
            shown.push_back(selected(dialog.salaryBasis));
        }
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"Hourly", "", "WEEKLY", "", ""}));
}

TEST_F(EmployeeEditor, TickingIsAdministratorSelectsEveryRightAndClearingItTakesNoneAway) {
    EmployeeDialog dialog;
    // Counts ticked rights afresh on each call; a row adds 1 when it is no header and is selected,
    // otherwise 0.
    auto count = [&] {
        int n = 0;
        for (const OptionRow& row : dialog.permissions.getRows()) n += !row.isHeader && row.selected;
        return n;
    };
    int options = 0, afterTick = 0, afterClear = 0;
    std::string captions;
    withEditor(dialog, [&] {
        for (const OptionRow& row : dialog.permissions.getRows())
            if (!row.isHeader) {
                ++options;
                if (row.key == zekString(u"SendMarketingMaterial") ||
                    row.key == zekString(u"EditSMSCarriers"))
                    captions += utf8(row.text) + "|";
            }
        EXPECT_EQ(count(), 0);
        // The box is toggled twice. The first toggle selects all 22 rights, the second clears the
        // administrator mark but leaves the 22 ticks, so both counts are equal.
        dialog.administrator.toggle();
        afterTick = count();
        dialog.administrator.toggle();
        afterClear = count();
        dialog.firstName.setText(u"Ann");
        dialog.lastName.setText(u"Lee");
        dialog.storeLocation.selectValue(u"1");
        dialog.saveButton.fireAction();
    });
    EXPECT_EQ(options, 22);
    // The captions follow the order of the page, not that of the comparison above. The key
    // SendMarketingMaterial is shown under a caption worded differently from the key.
    EXPECT_EQ(captions, "Edit SMS Carriers|Send Marketing Notifications|");
    EXPECT_EQ(afterTick, 22);
    EXPECT_EQ(afterClear, 22);
    const std::string id = scalar("SELECT zekuid FROM Employee WHERE UserName = 'ALee'");
    EXPECT_EQ(scalar("SELECT IsAdministrator FROM Employee WHERE zekuid = '" + id + "'"), "N");
    // N for the administrator mark and Y for two of the rights left ticked: the cleared box and
    // the remaining rights are stored independently.
    EXPECT_EQ(scalar("SELECT IsAdministrator || EditBusinessSettings || MakeInventoryAdjustments FROM "
                     "EmployeePermissions WHERE EmployeeID = '" +
                     id + "'"),
              "NYY");
}

TEST_F(EmployeeEditor, PlusButtonsOpenTheShellsScreensAndRefillTheirLists) {
    editortest::RecordingInventory inventory;
    editortest::RecordingSettings settings;
    setInventoryScreens(&inventory);
    setSettingsScreens(&settings);
    addDepartment(u"Sales");
    std::string added;
    // Adds Repairs on the first call only. That call answers 0, so the row exists while the list
    // still lacks it; the second call answers 1 and adds nothing, so what it changes in the list
    // comes from the refill.
    inventory.onCall = [&] {
        if (added.empty()) added = addDepartment(u"Repairs");
    };
    // The settings recorder answers 0, yet the new title is expected in the list: job titles are
    // refilled whatever the screen returns, unlike departments.
    settings.onCall = [&] { addJobTitle(u"Manager"); };
    EmployeeDialog dialog;
    std::vector<std::string> departments, selections;
    std::string titles, sales;
    // The combo boxes' "+" presses reach the editor.
    for (zekComboBox* list : {&dialog.department, &dialog.jobTitle})
        EXPECT_EQ(static_cast<zekListHandler*>(list->getExtraListener()),
                  static_cast<zekListHandler*>(&dialog));
    withEditor(dialog, [&] {
        dialog.department.selectText(u"Sales");
        sales = selected(dialog.department);
        inventory.answer = 0; // closed without its save-and-close
        // Calls the handler directly, as the listener check above has already tied the buttons to
        // it.
        dialog.onAddItem(&dialog.department);
        departments.push_back(items(dialog.department));
        selections.push_back(selected(dialog.department));
        inventory.answer = 1;
        dialog.onAddItem(&dialog.department);
        departments.push_back(items(dialog.department));
        selections.push_back(selected(dialog.department));
        dialog.onAddItem(&dialog.jobTitle);
        titles = items(dialog.jobTitle);
    });
    // The recorders are locals of this test, so the global pointers must be reset before it ends.
    // This stands ahead of the ASSERT below, which could leave the function early and skip it.
    setInventoryScreens(nullptr);
    setSettingsScreens(nullptr);
    ASSERT_EQ(departments.size(), 2u);
    EXPECT_EQ(departments[0], "|Sales=" + sales) << "no refill without a save-and-close";
    EXPECT_EQ(selections[0], sales);
    EXPECT_EQ(departments[1], "|Repairs=" + added + "|Sales=" + sales);
    EXPECT_EQ(selections[1], "") << "a refilled list selects nothing";
    EXPECT_NE(titles.find("Manager="), std::string::npos);
    EXPECT_EQ(inventory.calls, (std::vector<std::string>{"departments 0 0", "departments 0 0"}));
    EXPECT_EQ(settings.calls, (std::vector<std::string>{"JobTitleType|Job Titles|Title|600x400"}));
}

TEST_F(EmployeeEditor, ServicesAreAddedAndDeletedAtOnceForAStoredEmployeeOnly) {
    const std::string repair = addService(u"Screen repair", u"SR-1");
    const std::string unlock = addService(u"Unlocking", u"UN-1");
    Employee rosa = storedEmployee();
    // A pairing with a product deactivated since.
    EmployeeService old;
    // The pairing is saved while the product is still active, and the product is deactivated
    // afterwards, so the employee keeps a service that is no longer offered.
    old.EmployeeID = rosa.zekuid;
    old.ProductID = zekString::utf8ToWide(unlock);
    zekString message;
    ASSERT_EQ(old.save(message), 1);
    sql("UPDATE Product SET IsActive = 'N' WHERE zekuid = '" + unlock + "'");

    auto pickService = [this](const std::string& id) { pick(zekString::utf8ToWide(id)); };
    // Prints each row as name=product id, so a service whose name cannot be shown is still
    // recognised by its id.
    auto listed = [](zekGridMemory& list) {
        std::string out;
        for (std::int64_t row = 0; row < list.getRowCount(); ++row) {
            zekString name, product;
            list.getValue(row, u"ProductName", name);
            list.getValue(row, u"ProductID", product);
            out += (row ? "|" : "") + utf8(name) + "=" + utf8(product);
        }
        return out;
    };
    EmployeeDialog dialog;
    std::vector<std::string> lists;
    withEditor(dialog, [&] {
        // No pick is queued for this press: it is refused with a message before a picker opens.
        // The same dialog then loads Rosa, and from there the button works.
        dialog.addServiceButton.fireAction();    // a new employee
        dialog.deleteServiceButton.fireAction(); // nothing listed, nothing selected
        find(dialog, rosa.zekuid);
        lists.push_back(listed(dialog.services));
        pickService(repair);
        dialog.addServiceButton.fireAction();
        lists.push_back(listed(dialog.services));
        // The duplicate is detected after the choice, so the picker opens once more and needs its
        // own queued step.
        pickService(repair);
        dialog.addServiceButton.fireAction(); // again
        // Row 0 is the deactivated Unlocking. It stays selected through the refused deletion, so
        // the second press asks about the same row.
        dialog.services.selectRow(0);
        messages.answer = kAnswerNo;
        dialog.deleteServiceButton.fireAction();
        lists.push_back(listed(dialog.services));
        messages.answer = kAnswerYes;
        dialog.deleteServiceButton.fireAction();
        lists.push_back(listed(dialog.services));
    });
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0], "=" + unlock) << "a deactivated service keeps an empty name";
    EXPECT_EQ(lists[1], "=" + unlock + "|Screen repair=" + repair);
    // One comparison covers two steps, the duplicate that was not added and the deletion answered
    // with No.
    EXPECT_EQ(lists[2], lists[1]);
    EXPECT_EQ(lists[3], "Screen repair=" + repair);
    std::vector<std::string> texts;
    for (const auto& box : messages.boxes) texts.push_back(box.caption + "|" + box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"|Services can ONLY be added to an exiting employee",
                                               "|Please select the service you wish to delete",
                                               "|Selected service has already been added to this employee",
                                               "Confirm Deletion|Delete the service ?",
                                               "Confirm Deletion|Delete the service ?"}));
    // Save was never pressed, yet the table holds just the repair service: adding and deleting
    // reach the database at once.
    EXPECT_EQ(scalar("SELECT group_concat(ProductID) FROM EmployeeService WHERE EmployeeID = '" +
                     utf8(rosa.zekuid) + "'"),
              repair);
}

TEST_F(EmployeeEditor, TheDefaultPasswordComesFromTheSettingsFileElseTheDefaultsFile) {
    struct Case {
        const char* settings; // the settings file's text, nullptr for none
        std::string expected;
    };
    // Four cases: no settings file, a password in it, the key present but empty, and a file
    // without the section. Only the second one overrides the defaults file, so an empty value
    // counts as not set.
    for (const Case& c :
         std::vector<Case>{{nullptr, utf8(editortest::kDefaultPassword)},
                           {"[Employee]\nDefaultPassword=Local-3\n", "Local-3"},
                           {"[Employee]\nDefaultPassword=\n", utf8(editortest::kDefaultPassword)},
                           {"[Connection]\nDatabaseName=x.db\n", utf8(editortest::kDefaultPassword)}}) {
        // Removes the file left by the previous case, so that the nullptr case really runs without
        // one. Removing a file that does not exist merely returns an error, which is ignored.
        std::remove(folder.file("QuvoCellular.ini").c_str());
        if (c.settings) apptest::writeFile(folder.file("QuvoCellular.ini"), c.settings);
        EXPECT_EQ(utf8(defaultEmployeePassword()), c.expected) << (c.settings ? c.settings : "none");
    }
    EmployeeDialog dialog;
    withEditor(dialog, [] {});
    EXPECT_EQ(dialog.password.isPassword(), 1);
}

} // namespace
