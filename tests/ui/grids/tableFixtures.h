#pragma once

// Stand-ins for the data table tests: the application database as a fresh SQLite file built by
// the schema builder, customers saved through their record, and a dialog over the fake native
// layer that holds the table, with scripted menus, dialogs, translations and opener and recorded
// message boxes. In a namespace of their own: the grid tests of the same program have stand-ins of
// the same names.

#include "dataGridFixtures.h"
#include "foundation/documentOpener.h"
#include "records/core/Customer.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/schemaBuilder.h"
#include "ui/grids/zekTable.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/support/componentFixtures.h"
#include "ui/windowing/support/windowRecorders.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekPopupMenu.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tabletest {

// The table laid out over a whole dialog, and the scripted menus, as the bar tests have them.
using TableHost = WindowHost;
using Menus = ScriptedMenus;

// Records the translation edits asked for, answering with a fixed result.
class Labels : public ILabelServices {
public:
    Labels() { setLabelServices(this); }
    ~Labels() override { setLabelServices(nullptr); }
    zekString translateLabel(const zekString& text) override { return text; }
    bool isRightToLeftLanguage() override { return false; }
    int editLabelTranslation(zekComponent*, const zekPoint&, const zekString& text, int askFirst) override {
        edits.push_back(text.toUtf8() + (askFirst ? " asked" : ""));
        return answer;
    }
    std::vector<std::string> edits;
    int answer = 0;
};

// The calendar answers with a fixed date, the folder choice with the folder set (none: cancelled).
class Dialogs : public IDialogServices {
public:
    Dialogs() { setDialogServices(this); }
    ~Dialogs() override { setDialogServices(nullptr); }
    int getDate(zekComponent*, zekString& date) override {
        dates.push_back(date.toUtf8());
        date = u"19991231";
        return 1;
    }
    int chooseFolder(zekComponent*, zekString& chosen) override {
        ++folderRequests;
        if (folder.length() == 0) return 0;
        chosen = folder;
        return 1;
    }
    std::vector<std::string> dates;
    int folderRequests = 0;
    zekString folder;
};

using Opener = RecordingOpener;

// The schema builder's tables in a private SQLite file, installed as the application database.
class TableDatabase {
public:
    TableDatabase() {
        zekString message;
        built = createDatabaseSchema(&records.db, message);
        getApplication().setDatabase(&records.db);
    }
    ~TableDatabase() { getApplication().setDatabase(nullptr); }
    TableDatabase(const TableDatabase&) = delete;
    TableDatabase& operator=(const TableDatabase&) = delete;

    // Saves an active customer of the current location; its zekuid.
    zekString addCustomer(const zekString& first, const zekString& last, const zekString& telephone = u"",
                          const zekString& note = u"") {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = last;
        customer.Telephone = telephone;
        customer.Note = note;
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << message.toUtf8();
        return customer.zekuid;
    }
    // count more customers "First<n>" "Last<n>", n from 1, the highest n updated last (so shown
    // first), in one statement.
    void addManyCustomers(int count) {
        const zekString seed = addCustomer(u"Seed", u"Row");
        ASSERT_TRUE(
            records.exec("INSERT INTO Customer (zekuid, FirstName, LastName, Name, locationid, isactive, "
                         "updatedatetime) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < " +
                         std::to_string(count) +
                         ") SELECT 'C' || i, 'First' || i, 'Last' || i, 'First' || i, (SELECT locationid "
                         "FROM Customer LIMIT 1), 'Y', printf('%017d', i) FROM n"))
            << records.lastError();
        ASSERT_TRUE(records.exec("DELETE FROM Customer WHERE zekuid = '" + seed.toUtf8() + "'"));
    }

    RecordTestDatabase records;
    int built = 0;
};

// Adds a column with the arguments a screen passes; only those that matter are named.
inline int addTableColumn(zekTable& table, const zekString& name, const zekString& caption, int weight,
                          int type, int editable = 0, int visible = 1, int alignment = 0,
                          const zekString& mask = u"", int totals = 0) {
    return table.addColumn(name, caption, weight, alignment, editable, type, mask, 9, 2,
                           zekColor(255, 255, 255), zekColor(0, 0, 0), visible, 0, 0, 1, totals, u"", u"",
                           255);
}

// A table of w x h filling a dialog over the fake native layer, on the test database.
class TableTest : public ::testing::Test {
protected:
    explicit TableTest(int w = 600, int h = 400) : host(table, w, h) {}

    // Lays out and draws; the table's geometry is then that of this paint.
    void paint() { host.paint(); }
    void press(int px, int py) {
        host.native->mouse(NativeMessageKind::LeftButtonDown, px, py);
        host.native->mouse(NativeMessageKind::LeftButtonUp, px, py);
    }
    void doubleClick(int px, int py) {
        press(px, py);
        host.native->mouse(NativeMessageKind::LeftDoubleClick, px, py);
        host.native->mouse(NativeMessageKind::LeftButtonUp, px, py);
    }
    void key(int code, bool shift = false, bool ctrl = false) { host.native->key(code, shift, ctrl); }
    // The middle of a shown column's cell in a visible row.
    zekPoint cellPoint(std::int64_t row, int column) {
        const zekRect& r = table.getRowRects()[static_cast<size_t>(row - table.getFirstVisibleRow())];
        const zekRect& c = table.getColumn(column).cellRect;
        return zekPoint(c.x + c.width / 2, r.y + r.height / 2);
    }
    void pressCell(std::int64_t row, int column) {
        const zekPoint p = cellPoint(row, column);
        press(p.x, p.y);
    }
    std::string value(std::int64_t row, const zekString& column) {
        zekString text;
        table.getValue(row, column, text);
        return text.toUtf8();
    }

    TableDatabase db;
    zekTable table;
    TableHost host;
    RecordingMessages messages;
    Menus menus;
};

} // namespace tabletest
