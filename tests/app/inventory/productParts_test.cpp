// Serial-numbered parts over a schema-built SQLite file: adding, renaming a serial number in the
// part and in the product's order lines, returns and fulfilments, and deleting a part with or
// without them; a failing statement rolls the whole change back.
#include "app/inventory/ProductConsignmentDialog.h"
#include "app/inventory/ProductPartsDialog.h"
#include "app/shell/support/anotherTill.h"
#include "productFixture.h"
#include "records/core/OrderHeader.h"
#include "records/core/ProductPart.h"

#include <memory>

namespace {

using producttest::utf8;

// Another workstation holds the file's write lock on its own connection until this program next
// waits for it. That wait stands for the busy wait, shortened: it runs out at once (the lock held
// past it) or ends as the lock is let go in time; the other workstation lets go then either way.
class HeldLock {
public:
    HeldLock(const std::string& file, zekDatabase& program, bool letGoInTime)
        : program(program), inTime(letGoInTime) {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_busy_handler(program.getNativeConnection()->getSqliteHandle(), &HeldLock::wait, this);
    }
    ~HeldLock() {
        letGo();
        program.setBusyTimeoutMilliseconds(5000);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    // How often the program waited for the lock.
    int waits = 0;

private:
    static int wait(void* self, int) {
        auto* lock = static_cast<HeldLock*>(self);
        ++lock->waits;
        lock->letGo();
        return lock->inTime ? 1 : 0;
    }
    void letGo() {
        if (!holder) return;
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        holder = nullptr;
    }

    zekDatabase& program;
    bool inTime;
    sqlite3* holder = nullptr;
};

class ProductParts : public producttest::ProductTest {
protected:
    void SetUp() override {
        ProductTest::SetUp();
        phone = addProduct(u"PH1", u"Phone One");
        other = addProduct(u"PH2", u"Phone Two");
        part = addPart(phone, u"SN-1");
        addPart(phone, u"SN-2");
        addSales();
    }
    // The other product sold a unit under the same serial number text.
    void addSales() {
        for (const char* table : {"OrderDetail", "Returns", "OrderFullfilment"}) {
            sql(std::string("DELETE FROM ") + table);
            sale(table, "A", phone, "SN-1");
            sale(table, "B", other, "SN-1");
            sale(table, "C", phone, "SN-2");
        }
    }
    zekString addPart(const zekString& productId, const zekString& serial) {
        ProductPart p;
        p.ProductID = productId;
        p.SerialNumber = serial;
        zekString message;
        EXPECT_EQ(p.save(message), 1) << utf8(message);
        return p.zekuid;
    }
    void sale(const std::string& table, const std::string& key, const zekString& productId,
              const std::string& serial) {
        sql("INSERT INTO " + table + " (zekuid, isactive, ProductID, SerialNumber) VALUES ('" + table + key +
            "', 'Y', '" + utf8(productId) + "', '" + serial + "')");
    }
    // "A:SN-1,B:SN-1,..." of one table's rows.
    std::string serials(const std::string& table) {
        return scalar("SELECT COALESCE(group_concat(k, ','), '') FROM (SELECT substr(zekuid, length('" +
                      table + "') + 1) || ':' || SerialNumber AS k FROM " + table + " ORDER BY zekuid)");
    }
    std::string allSerials() {
        return serials("OrderDetail") + " " + serials("Returns") + " " + serials("OrderFullfilment");
    }
    // The open consignment editor: on consignment to Ann Lee, ID-7, at 20 at least.
    ProductConsignmentDialog* fillConsignment() {
        auto* consignment = top<ProductConsignmentDialog>();
        EXPECT_NE(consignment, nullptr) << "the consignment editor is open";
        if (consignment == nullptr) return nullptr;
        consignment->getConsignmentCheck().setChecked(1);
        consignment->getOwnerNameField().setText(u"Ann Lee");
        consignment->getOwnerIdentificationField().setText(u"ID-7");
        consignment->getPriceField().setValue(u"20");
        return consignment;
    }
    // That unit (SN-1 unless named) selected on the open dialog.
    static void selectFirstPart(ProductPartsDialog& dialog, const zekString& unit = u"SN-1") {
        for (std::int64_t row = 0; row < dialog.parts.getRowCount(); ++row) {
            zekString serial;
            dialog.parts.getValue(row, u"SerialNumber", serial);
            if (serial == unit) dialog.parts.selectRow(row);
        }
    }
    // The next step selects that unit on the open dialog and presses that command.
    void thenPress(ProductPartsDialog& dialog, zekButton& button, const zekString& unit = u"SN-1") {
        then([&dialog, &button, unit] {
            selectFirstPart(dialog, unit);
            button.fireAction();
        });
    }
    // The next step answers the rename's prompt with SN-9, once what happens meanwhile has.
    void thenRenameToSn9(std::function<void()> meanwhile) {
        then([this, meanwhile] {
            meanwhile();
            auto* prompt = top<zekGetStringDialog>();
            ASSERT_NE(prompt, nullptr) << "the text prompt is open";
            prompt->getTextField().setText(u"SN-9");
            prompt->getOkButton().fireAction();
        });
    }
    // The statement run on another workstation's own connection to the file, <phone> and <part>
    // standing for their keys; 0 when it wrote.
    int anotherWorkstationWrites(std::string statement) {
        for (const auto& [mark, key] :
             {std::pair<std::string, zekString>{"<phone>", phone}, {"<part>", part}})
            for (size_t at = statement.find(mark); at != std::string::npos; at = statement.find(mark))
                statement.replace(at, mark.size(), utf8(key));
        return shelltest::anotherTillWrites(folder.file("QuvoCellular.db"), statement, 2000);
    }
    // Presses "Edit Part", answered SN-9, or "Delete Part" on SN-1, then closes the dialog. What
    // happens meanwhile runs at the last moment before the command's transaction: as the prompt is
    // answered, or while the delete's last question stands.
    void renameOrDeleteSn1(bool rename, const std::function<void()>& meanwhile) {
        box.whileShown = [&](const apptest::MessageLog::Box& shown) {
            if (!rename && shown.question && shown.text.rfind("Are you sure you want to delete", 0) == 0)
                meanwhile();
        };
        ProductPartsDialog dialog(phone);
        thenPress(dialog, rename ? dialog.editButton : dialog.deleteButton);
        if (rename) thenRenameToSn9(meanwhile);
        then([&] { dialog.cancelAction(); });
        dialog.showModal(&owner);
        box.whileShown = nullptr;
    }
    // "caption|text" of the last box that is not a question; "" when there is none.
    std::string lastBox() const {
        std::string last;
        for (const auto& shown : box.boxes)
            if (!shown.question) last = shown.caption + "|" + shown.text;
        return last;
    }
    std::string partRow() {
        return scalar("SELECT SerialNumber || ' ' || isactive FROM ProductPart WHERE zekuid = '" +
                      utf8(part) + "'");
    }
    // Runs the step on the open dialog with the first part selected; answers what the list shows.
    // A typed text answers the prompt the step opens ("" cancels it); null opens none.
    std::string run(std::function<void(ProductPartsDialog&)> step, const char* typed = nullptr,
                    const zekString* productId = nullptr) {
        ProductPartsDialog dialog(productId ? *productId : phone);
        std::string shown;
        then([&] {
            selectFirstPart(dialog);
            step(dialog);
        });
        if (typed) thenString(typed);
        then([&] {
            for (std::int64_t row = 0; row < dialog.parts.getRowCount(); ++row) {
                zekString serial, stock, consignment;
                dialog.parts.getValue(row, u"SerialNumber", serial);
                dialog.parts.getValue(row, u"IsInStock", stock);
                dialog.parts.getValue(row, u"IsConsignment", consignment);
                shown += (row ? "," : "") + utf8(serial) + " " + utf8(stock) + utf8(consignment);
            }
            dialog.cancelAction();
        });
        dialog.showModal(&owner);
        return shown;
    }

    zekString phone, other, part;
};

const std::string kUntouched = "A:SN-1,B:SN-1,C:SN-2 A:SN-1,B:SN-1,C:SN-2 A:SN-1,B:SN-1,C:SN-2";

TEST_F(ProductParts, ListsTheProductsActivePartsAndAddsOnlyNewSerialNumbers) {
    struct Case {
        const char* serial;
        std::string boxes;
        std::string shown;
    };
    const Case cases[] = {
        {"SN-3", "", "SN-2 YN,SN-1 YN,SN-3 YN"},
        {"SN-2", "Duplicate serial number|The serial number you have entered already exists for this product",
         "SN-2 YN,SN-1 YN"},
        {"", "", "SN-2 YN,SN-1 YN"},
    };
    for (const Case& c : cases) {
        box.boxes.clear();
        EXPECT_EQ(run([&](ProductPartsDialog& d) { d.addButton.fireAction(); }, c.serial), c.shown)
            << c.serial;
        EXPECT_EQ(box.joined(), c.boxes) << c.serial;
        sql("UPDATE ProductPart SET isactive = 'N' WHERE SerialNumber = 'SN-3'");
    }
    addPart(other, u"OT-1");
    run([&](ProductPartsDialog& d) { d.addButton.fireAction(); }, "OT-1");
    EXPECT_EQ(box.joined(), "|This Serial Number is assigned to another product")
        << "another product's serial number is refused by the part's own save";
}

TEST_F(ProductParts, RenameCarriesTheSerialNumberIntoThisProductsRowsOnly) {
    EXPECT_EQ(run([&](ProductPartsDialog& d) { d.editButton.fireAction(); }, "SN-9"), "SN-2 YN,SN-9 YN");
    EXPECT_EQ(partRow(), "SN-9 Y");
    EXPECT_EQ(allSerials(), "A:SN-9,B:SN-1,C:SN-2 A:SN-9,B:SN-1,C:SN-2 A:SN-9,B:SN-1,C:SN-2");
    EXPECT_EQ(box.joined(), "Confirm renaming of the part serial number|Are you sure you want to rename the "
                            "serial number of this part to SN-9? This action cannot be reversed!");
}

TEST_F(ProductParts, RenameThatIsRefusedOrFailsChangesNothing) {
    struct Case {
        const char* name;
        std::string typed;
        int answer;
        const char* trigger;
        std::string boxes;
    };
    const std::string question =
        "Confirm renaming of the part serial number|Are you sure you want to rename the "
        "serial number of this part to ";
    const Case cases[] = {
        {"same text in other case", "sn-1", kAnswerYes, nullptr, ""},
        {"cancelled prompt", "", kAnswerYes, nullptr, ""},
        {"No to the question", "SN-9", kAnswerNo, nullptr,
         question + "SN-9? This action cannot be reversed!"},
        {"serial of another part", "SN-2", kAnswerYes, nullptr,
         question +
             "SN-2? This action cannot be reversed! / Duplicate serial number|The serial number you have "
             "entered already exists for this product"},
        {"fulfilment update refused", "SN-9", kAnswerYes,
         "CREATE TRIGGER refuse BEFORE UPDATE ON OrderFullfilment BEGIN SELECT RAISE(ABORT, 'fulfilment "
         "locked'); END",
         question + "SN-9? This action cannot be reversed! / |fulfilment locked"},
    };
    for (const Case& c : cases) {
        box.boxes.clear();
        box.answers = {c.answer};
        if (c.trigger) sql(c.trigger);
        EXPECT_EQ(run([&](ProductPartsDialog& d) { d.editButton.fireAction(); }, c.typed.c_str()),
                  "SN-2 YN,SN-1 YN")
            << c.name;
        EXPECT_EQ(box.joined(), c.boxes) << c.name;
        EXPECT_EQ(partRow(), "SN-1 Y") << c.name;
        EXPECT_EQ(allSerials(), kUntouched) << c.name;
    }
}

TEST_F(ProductParts, DeleteRemovesThePartAndOnYesItsSalesOfThisProduct) {
    struct Case {
        const char* name;
        std::deque<int> answers;
        const char* trigger;
        std::string shown;
        std::string part;
        std::string serials;
        std::string lastBox;
    };
    const Case cases[] = {
        {"part only", {kAnswerNo, kAnswerYes}, nullptr, "SN-2 YN", "SN-1 N", kUntouched, ""},
        {"with its sales",
         {kAnswerYes, kAnswerYes},
         nullptr,
         "SN-2 YN",
         "SN-1 N",
         "B:SN-1,C:SN-2 B:SN-1,C:SN-2 B:SN-1,C:SN-2",
         ""},
        {"No to the second question",
         {kAnswerYes, kAnswerNo},
         nullptr,
         "SN-2 YN,SN-1 YN",
         "SN-1 Y",
         kUntouched,
         ""},
        {"a return's delete refused",
         {kAnswerYes, kAnswerYes},
         "CREATE TRIGGER refuse BEFORE DELETE ON Returns BEGIN SELECT RAISE(ABORT, 'returns locked'); END",
         "SN-2 YN,SN-1 YN",
         "SN-1 Y",
         kUntouched,
         "|returns locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DROP TRIGGER IF EXISTS refuse");
        sql("UPDATE ProductPart SET isactive = 'Y'");
        addSales();
        box.boxes.clear();
        box.answers = c.answers;
        if (c.trigger) sql(c.trigger);
        EXPECT_EQ(run([&](ProductPartsDialog& d) { d.deleteButton.fireAction(); }), c.shown);
        EXPECT_EQ(partRow(), c.part);
        EXPECT_EQ(allSerials(), c.serials);
        ASSERT_GE(box.boxes.size(), 2u);
        const auto& last = box.boxes.back();
        EXPECT_EQ(last.question ? "" : last.caption + "|" + last.text, c.lastBox);
    }
}

TEST_F(ProductParts, CommandsWithoutAProductOrASelectedPartAreRefused) {
    struct Case {
        zekButton ProductPartsDialog::*button;
        std::string boxes;
    };
    const Case cases[] = {
        {&ProductPartsDialog::editButton, "|Please select the part you wish to edit"},
        {&ProductPartsDialog::deleteButton, "|Please select the part you wish to delete"},
        {&ProductPartsDialog::consignmentButton, "|Please select a part first"},
    };
    for (const Case& c : cases) {
        box.boxes.clear();
        // The other product has no parts, so no row can be selected.
        run([&](ProductPartsDialog& d) { (d.*c.button).fireAction(); }, nullptr, &other);
        EXPECT_EQ(box.joined(), c.boxes);
    }
    ProductPartsDialog unsaved{zekString()};
    then([&] {
        unsaved.addButton.fireAction();
        unsaved.editButton.fireAction();
        unsaved.deleteButton.fireAction();
        unsaved.cancelAction();
    });
    box.boxes.clear();
    unsaved.showModal(&owner);
    EXPECT_EQ(box.joined(), "|Product ID not set / No product is currently selected|You must select an "
                            "existing product in order to edit a part / No product is currently selected|You "
                            "must select an existing product in order to delete a part");
}

} // namespace

namespace {

TEST_F(ProductParts, IsConsignmentMarksThePartsRowByWhatWasStored) {
    ProductPartsDialog dialog(phone);
    std::string shown;
    thenPress(dialog, dialog.consignmentButton);
    then([&] {
        if (auto* consignment = fillConsignment()) consignment->getOkButton().fireAction();
    });
    then([&] {
        zekString mark;
        dialog.parts.getValue(dialog.parts.getSelectedRow(), u"IsConsignment", mark);
        shown = utf8(mark);
        dialog.cancelAction();
    });
    dialog.showModal(&owner);
    EXPECT_EQ(box.joined(), "");
    EXPECT_EQ(shown, "Y");
    EXPECT_EQ(scalar("SELECT IsConsignment FROM ProductPart WHERE zekuid = '" + utf8(part) + "'"), "Y");
}

} // namespace

namespace {

// A till writes a unit's in-stock flag by its own conditional write while the rename's prompt or
// the consignment form stands open; the command then sets only what it changes, on the unit as the
// till left it. A unit gone meanwhile ends the command with the read's box, nothing changed.
TEST_F(ProductParts, AUnitATillMovedWhileAPromptStoodOpenKeepsWhatTheTillWrote) {
    enum Command { Rename, Consignment };
    struct Case {
        const char* name;
        Command command;
        const char* flag;      // SN-1's in-stock flag before
        const char* meanwhile; // the other till's statement; null: none
        std::string part;      // SN-1's row after: serial, in stock, on consignment
        std::string lines;     // the serial of the till's sale line after
        std::string lastBox;
    };
    const std::string sells =
        "INSERT INTO OrderDetail (zekuid, isactive, ProductID, SerialNumber, ItemType) "
        "VALUES ('OrderDetailT', 'Y', '<phone>', 'SN-1', 'SALE'); UPDATE ProductPart "
        "SET IsInStock = 'N' WHERE zekuid = '<part>' AND COALESCE(IsInStock, 'Y') <> 'N'";
    const std::string takesBack =
        "INSERT INTO OrderDetail (zekuid, isactive, ProductID, SerialNumber, ItemType) "
        "VALUES ('OrderDetailT', 'Y', '<phone>', 'SN-1', 'RETURN'); UPDATE "
        "ProductPart SET IsInStock = 'Y' WHERE zekuid = '<part>' AND "
        "COALESCE(IsInStock, 'N') <> 'Y'";
    const std::string gone = "DELETE FROM ProductPart WHERE zekuid = '<part>'";
    const std::string question =
        "Confirm renaming of the part serial number|Are you sure you want to rename the "
        "serial number of this part to SN-9? This action cannot be reversed!";
    const std::string readError = "|Error retrieving the selected part record from the database";
    const Case cases[] = {
        {"renamed while a till sells it", Rename, "Y", sells.c_str(), "SN-9 N N", "SN-9", question},
        {"renamed while a till takes it back", Rename, "N", takesBack.c_str(), "SN-9 Y N", "SN-9", question},
        {"marked while a till sells it", Consignment, "Y", sells.c_str(), "SN-1 N Y", "SN-1", ""},
        {"renamed after it was deleted", Rename, "Y", gone.c_str(), "", "", readError},
        {"guard: renamed, no till meanwhile", Rename, "Y", nullptr, "SN-9 Y N", "", question},
        {"guard: marked, no till meanwhile", Consignment, "N", nullptr, "SN-1 N Y", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM ProductPart WHERE zekuid <> '" + utf8(part) + "'");
        sql("DELETE FROM Consignment");
        addSales();
        if (scalar("SELECT COUNT(*) FROM ProductPart") == "0") part = addPart(phone, u"SN-1");
        sql("UPDATE ProductPart SET SerialNumber = 'SN-1', IsConsignment = 'N', IsInStock = '" +
            std::string(c.flag) + "'");
        box.boxes.clear();
        const auto tillWrites = [&] {
            if (!c.meanwhile) return;
            EXPECT_EQ(anotherWorkstationWrites(c.meanwhile), 0) << "the other till wrote";
        };
        ProductPartsDialog dialog(phone);
        thenPress(dialog, c.command == Rename ? dialog.editButton : dialog.consignmentButton);
        if (c.command == Rename) {
            thenRenameToSn9(tillWrites);
        } else {
            then([&] {
                ProductConsignmentDialog* consignment = fillConsignment();
                tillWrites();
                if (consignment) consignment->getOkButton().fireAction();
            });
        }
        then([&] { dialog.cancelAction(); });
        dialog.showModal(&owner);
        EXPECT_EQ(scalar("SELECT COALESCE(group_concat(SerialNumber || ' ' || IsInStock || ' ' || "
                         "IsConsignment), '') FROM ProductPart"),
                  c.part);
        EXPECT_EQ(scalar("SELECT COALESCE(group_concat(SerialNumber), '') FROM OrderDetail WHERE zekuid = "
                         "'OrderDetailT'"),
                  c.lines);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Consignment"), c.command == Consignment ? "1" : "0");
        if (c.part.empty()) {
            EXPECT_EQ(allSerials(), kUntouched) << "no line renamed";
        }
        EXPECT_EQ(box.boxes.empty() ? "" : box.boxes.back().caption + "|" + box.boxes.back().text, c.lastBox);
    }
}

} // namespace

namespace {

// Another workstation renames the unit with its rows while the rename's prompt or the delete's
// questions stand: the command changes the rows by the serial number the unit holds inside its
// transaction, so none is left behind under the new name. A unit gone before the delete's
// transaction ends it with the read's box, nothing changed.
TEST_F(ProductParts, RowsGoByTheSerialNumberTheUnitHoldsWhenTheCommandWrites) {
    enum Command { Rename, Delete };
    struct Case {
        const char* name;
        Command command;
        const char* meanwhile; // the other workstation's statement; null: none
        std::string part;      // SN-1's row after: serial, isactive; "<none>" when gone
        std::string serials;
        std::string lastBox; // the last box that is not a question
    };
    const std::string renames =
        "UPDATE ProductPart SET SerialNumber = 'SN-5' WHERE zekuid = '<part>'; "
        "UPDATE OrderDetail SET SerialNumber = 'SN-5' WHERE ProductID = '<phone>' AND SerialNumber = 'SN-1'; "
        "UPDATE Returns SET SerialNumber = 'SN-5' WHERE ProductID = '<phone>' AND SerialNumber = 'SN-1'; "
        "UPDATE OrderFullfilment SET SerialNumber = 'SN-5' WHERE ProductID = '<phone>' AND SerialNumber = "
        "'SN-1'";
    const std::string gone = "DELETE FROM ProductPart WHERE zekuid = '<part>'";
    const std::string renamedRows = "A:SN-9,B:SN-1,C:SN-2 A:SN-9,B:SN-1,C:SN-2 A:SN-9,B:SN-1,C:SN-2";
    const std::string deletedRows = "B:SN-1,C:SN-2 B:SN-1,C:SN-2 B:SN-1,C:SN-2";
    const Case cases[] = {
        {"renamed while another workstation renamed it", Rename, renames.c_str(), "SN-9 Y", renamedRows, ""},
        {"deleted while another workstation renamed it", Delete, renames.c_str(), "SN-5 N", deletedRows, ""},
        {"deleted after another workstation deleted it", Delete, gone.c_str(), "<none>", kUntouched,
         "|Error retrieving the selected part record from the database"},
        {"guard: renamed, nothing meanwhile", Rename, nullptr, "SN-9 Y", renamedRows, ""},
        {"guard: deleted, nothing meanwhile", Delete, nullptr, "SN-1 N", deletedRows, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (partRow() == "<none>") part = addPart(phone, u"SN-1");
        sql("UPDATE ProductPart SET SerialNumber = 'SN-1', isactive = 'Y' WHERE zekuid = '" + utf8(part) +
            "'");
        addSales();
        box.boxes.clear();
        box.answers = {kAnswerYes, kAnswerYes};
        int written = c.meanwhile ? -1 : 0;
        const auto otherWorkstationWrites = [&] {
            if (!c.meanwhile) return;
            written = anotherWorkstationWrites(c.meanwhile);
        };
        renameOrDeleteSn1(c.command == Rename, otherWorkstationWrites);
        EXPECT_EQ(written, 0) << "the other workstation wrote";
        EXPECT_EQ(partRow(), c.part);
        EXPECT_EQ(allSerials(), c.serials);
        EXPECT_EQ(lastBox(), c.lastBox);
    }
}

} // namespace

namespace {

// The rename, and the delete with its sales, begin their transaction as another workstation holds
// the file's write lock: held past the wait, the command stops with the database's box before it
// writes anything, however the lock goes afterwards; let go in time, it goes on as usual.
TEST_F(ProductParts, ABusyFileStopsTheRenameAndTheFullDeleteBeforeTheyWrite) {
    enum Command { Rename, Delete };
    enum Lock { Free, HeldPastTheWait, LetGoInTime };
    struct Case {
        const char* name;
        Command command;
        Lock lock;
        const char* trigger;
        std::string part; // SN-1's row after: serial, isactive
        std::string serials;
        std::string lastBox; // the last box that is not a question
    };
    const std::string busy = "|The database is in use at another workstation and did not become free in time "
                             "(database is locked)";
    const char* linesRefused = "CREATE TRIGGER refuse BEFORE UPDATE ON OrderDetail BEGIN SELECT RAISE(ABORT, "
                               "'order lines locked'); END";
    const std::string renamedRows = "A:SN-9,B:SN-1,C:SN-2 A:SN-9,B:SN-1,C:SN-2 A:SN-9,B:SN-1,C:SN-2";
    const std::string deletedRows = "B:SN-1,C:SN-2 B:SN-1,C:SN-2 B:SN-1,C:SN-2";
    const Case cases[] = {
        {"renamed, the lock held past the wait", Rename, HeldPastTheWait, nullptr, "SN-1 Y", kUntouched,
         busy},
        {"renamed, the lock held past the wait, the order lines' statement refused", Rename, HeldPastTheWait,
         linesRefused, "SN-1 Y", kUntouched, busy},
        {"deleted with its sales, the lock held past the wait", Delete, HeldPastTheWait, nullptr, "SN-1 Y",
         kUntouched, busy},
        {"guard: renamed, the lock let go in time", Rename, LetGoInTime, nullptr, "SN-9 Y", renamedRows, ""},
        {"guard: deleted with its sales, the lock let go in time", Delete, LetGoInTime, nullptr, "SN-1 N",
         deletedRows, ""},
        {"guard: renamed, the order lines' statement refused, no lock", Rename, Free, linesRefused, "SN-1 Y",
         kUntouched, "|order lines locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DROP TRIGGER IF EXISTS refuse");
        sql("UPDATE ProductPart SET SerialNumber = 'SN-1', isactive = 'Y' WHERE zekuid = '" + utf8(part) +
            "'");
        addSales();
        if (c.trigger) sql(c.trigger);
        box.boxes.clear();
        box.answers = {kAnswerYes, kAnswerYes};
        std::unique_ptr<HeldLock> lock;
        const auto lockTaken = [&] {
            if (c.lock != Free)
                lock = std::make_unique<HeldLock>(folder.file("QuvoCellular.db"), db, c.lock == LetGoInTime);
        };
        renameOrDeleteSn1(c.command == Rename, lockTaken);
        if (c.lock != Free) {
            ASSERT_NE(lock, nullptr) << "the lock was taken";
            EXPECT_EQ(lock->waits, 1) << "the command waited for the lock";
            lock.reset();
        }
        EXPECT_EQ(partRow(), c.part);
        EXPECT_EQ(allSerials(), c.serials);
        EXPECT_EQ(lastBox(), c.lastBox);
    }
    sql("DROP TRIGGER IF EXISTS refuse");
}

} // namespace

namespace {

// A unit on consignment keeps its owner's row through a rename: the form on its new serial opens
// marked, taking the mark off deletes the row, and the unit given the old serial next has none.
TEST_F(ProductParts, ARenamedUnitTakesItsConsignmentRowAlong) {
    enum Command { Mark, Unmark, Look, Rename };
    struct Step {
        const char* name;
        const char16_t* unit; // the unit the command is pressed on
        Command command;
        const char* renamedTo;
        std::string offered; // the consignment form as it opens: checked|owner
        std::string flags;   // the units' IsConsignment after
        std::string rows;    // the Consignment rows after: serial:owner
    };
    const Step steps[] = {
        {"SN-1 marked for Ann Lee", u"SN-1", Mark, nullptr, "0|", "SN-1=Y,SN-2=N", "SN-1:Ann Lee"},
        {"SN-1 renamed to SN-9", u"SN-1", Rename, "SN-9", "", "SN-2=N,SN-9=Y", "SN-9:Ann Lee"},
        {"SN-9's form opens marked; the mark taken off", u"SN-9", Unmark, nullptr, "1|Ann Lee",
         "SN-2=N,SN-9=N", ""},
        {"SN-2 renamed to SN-1", u"SN-2", Rename, "SN-1", "", "SN-1=N,SN-9=N", ""},
        {"SN-1's form opens unmarked", u"SN-1", Look, nullptr, "0|", "SN-1=N,SN-9=N", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        box.boxes.clear();
        std::string offered;
        ProductPartsDialog dialog(phone);
        thenPress(dialog, step.command == Rename ? dialog.editButton : dialog.consignmentButton, step.unit);
        if (step.command == Rename) {
            thenString(step.renamedTo);
        } else {
            then([&] {
                auto* form = top<ProductConsignmentDialog>();
                ASSERT_NE(form, nullptr) << "the consignment form is open";
                offered = std::to_string(form->getConsignmentCheck().isChecked()) + "|" +
                          utf8(form->getOwnerNameField().getText());
                if (step.command == Look) return form->cancelAction();
                if (step.command == Mark) fillConsignment();
                form->getConsignmentCheck().setChecked(step.command == Mark ? 1 : 0);
                form->getOkButton().fireAction();
            });
        }
        then([&] { dialog.cancelAction(); });
        dialog.showModal(&owner);
        EXPECT_EQ(offered, step.offered);
        EXPECT_EQ(scalar("SELECT COALESCE(group_concat(x, ','), '') FROM (SELECT SerialNumber || '=' || "
                         "IsConsignment AS x FROM ProductPart ORDER BY SerialNumber)"),
                  step.flags);
        EXPECT_EQ(scalar("SELECT COALESCE(group_concat(x, ','), '') FROM (SELECT SerialNumber || ':' || "
                         "OwnerName AS x FROM Consignment ORDER BY SerialNumber)"),
                  step.rows);
        for (const auto& shown : box.boxes) EXPECT_TRUE(shown.question) << shown.caption << "|" << shown.text;
    }
}

} // namespace

namespace {

// A unit's lines go with a full delete only once no order that stands holds one: deleting a line
// of a sale that stands would leave its total, payments and the customer's balance charging for a
// phone that is no longer on it.
TEST_F(ProductParts, AFullDeleteIsRefusedWhileASaleOfTheUnitStands) {
    enum Sale { Paid, Held, PaidThenVoided };
    struct Case {
        const char* name;
        Sale sale;
        std::deque<int> answers;
        bool refused;      // the box naming the sale
        std::string unit;  // 359001's row after: serial, isactive, in stock
        std::string lines; // the sale's lines after
        std::string annOwes;
    };
    const std::string both = "Charger,Phone Nine";
    const Case cases[] = {
        {"a paid sale stands", Paid, {kAnswerYes, kAnswerYes}, true, "359001 Y N", both, "0.00"},
        {"a held sale stands", Held, {kAnswerYes, kAnswerYes}, true, "359001 Y N", both, "208.99"},
        {"guard: the paid sale voided first",
         PaidThenVoided,
         {kAnswerYes, kAnswerYes},
         false,
         "359001 N Y",
         "Charger",
         "-208.99"},
        {"guard: No to its sales", Paid, {kAnswerNo, kAnswerYes}, false, "359001 N N", both, "0.00"},
    };
    const zekString phoneNine = addProduct(u"PH-9", u"Phone Nine", 120, 199);
    sql("UPDATE Product SET IsSerialized = 'Y' WHERE zekuid = '" + utf8(phoneNine) + "'");
    const zekString charger = addProduct(u"CH-1", u"Charger", 3, 9.99);
    const zekString unit = addPart(phoneNine, u"359001");
    const zekString ann = addCustomer(u"Ann", u"Lee");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"OrderHeader", "OrderDetail", "OrderPayment"})
            sql(std::string("DELETE FROM ") + table);
        sql("UPDATE Customer SET Balance = 0");
        sql("UPDATE ProductPart SET isactive = 'Y', IsInStock = 'Y' WHERE zekuid = '" + utf8(unit) + "'");
        OrderHeader order;
        order.CustomerID = ann;
        order.addLine(phoneNine, u"PH-9", u"359001", phones, u"Phone Nine", 1, 199, zekString(), 0, 0, 0, 0,
                      u"1", 0, 0, zekString(), u"SALE");
        order.addLine(charger, u"CH-1", zekString(), phones, u"Charger", 1, 9.99, zekString(), 0, 0, 0, 0,
                      u"1", 0, 0, zekString(), u"SALE");
        std::vector<PaymentLine> payments;
        if (c.sale != Held) {
            order.OrderStatus = u"Settled";
            PaymentLine cash;
            cash.PaymentType = u"Cash";
            cash.PaymentAmount = 208.99;
            payments.push_back(cash);
        }
        zekString message;
        ASSERT_EQ(order.saveWithLines(payments, payments.empty() ? 0 : 1, message), 1) << utf8(message);
        if (c.sale == PaidThenVoided) ASSERT_EQ(OrderHeader::voidOrder(order.zekuid), 1);
        box.boxes.clear();
        box.answers = c.answers;
        ProductPartsDialog dialog(phoneNine);
        thenPress(dialog, dialog.deleteButton, u"359001");
        then([&] { dialog.cancelAction(); });
        dialog.showModal(&owner);
        EXPECT_EQ(lastBox(), c.refused
                                 ? "Part Not Deleted|The unit with serial number [359001] is on sale [" +
                                       utf8(order.NativeID) +
                                       "], which stands. Nothing was deleted: take it off that sale, or "
                                       "void the sale, first."
                                 : "");
        EXPECT_EQ(scalar("SELECT SerialNumber || ' ' || isactive || ' ' || IsInStock FROM ProductPart WHERE "
                         "zekuid = '" +
                         utf8(unit) + "'"),
                  c.unit);
        EXPECT_EQ(
            scalar("SELECT COALESCE(group_concat(Name, ','), '') FROM (SELECT Name FROM OrderDetail WHERE "
                   "OrderID = '" +
                   utf8(order.zekuid) + "' ORDER BY Name)"),
            c.lines);
        EXPECT_EQ(scalar("SELECT printf('%.2f', Balance) FROM Customer WHERE zekuid = '" + utf8(ann) + "'"),
                  c.annOwes);
    }
}

} // namespace
