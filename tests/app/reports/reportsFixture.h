#pragma once

// A schema-built SQLite file with rows written by plain SQL, and a report generator run over it
// by the report viewer: natively (the parameter false) or by the SQLite ODBC driver (true).

#include "app/shell/shellFixture.h"
#include "database/support/OdbcTestDriver.h"
#include "output/zekReportViewer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace reporttest {

using Row = std::map<std::string, std::string>;

// What a report showed: every stored row as its detail cells' values joined by "|" (numbers with
// two decimals, so that both drivers' number texts compare; dates as stored), the totals, the header texts.
struct ReportRun {
    int previewed = 0;
    zekString error;
    std::vector<std::string> rows;
    std::string totals;              // flagged cells' totals, "|"-joined; "" without any
    std::vector<std::string> header; // each header line's cell texts, "|"-joined
};

inline std::string normalised(const zekString& value) {
    const std::string text = value.toUtf8();
    bool number = !text.empty();
    for (std::size_t i = 0; i < text.size(); ++i)
        number =
            number && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.' || (text[i] == '-' && i == 0));
    return number ? zekString::fromDouble(value.toDouble(-1), 2).toUtf8() : text;
}

// The SQLite driver behind ODBC pages the SQLite way; the statements and their binding are the
// ODBC ones.
class OdbcSqliteDatabase : public zekDatabase {
public:
    void usePagingOfSqlite() { m_sqlDialect = kDialectSqlite; }
};

class ReportsTest : public shelltest::ShellTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        shelltest::ShellTest::SetUp();
        if (GetParam() && !registerOdbcTestDriver()) GTEST_SKIP() << "SQLite ODBC driver not installed";
    }
    void TearDown() override {
        if (odbcOpen) {
            getApplication().setDatabase(&db);
            odbc.close();
        }
        shelltest::ShellTest::TearDown();
    }

    // A row of the location "1" unless the values say otherwise; its zekuid (made up unless given).
    std::string row(const std::string& table, Row values) {
        if (!values.count("zekuid")) values["zekuid"] = table + "-" + std::to_string(++rowCount);
        if (!values.count("locationid")) values["locationid"] = "1";
        if (!values.count("isactive")) values["isactive"] = "Y";
        std::string columns, texts;
        for (const auto& [column, value] : values) {
            columns += (columns.empty() ? "" : ",") + column;
            std::string quoted;
            for (char c : value) quoted += c == '\'' ? std::string("''") : std::string(1, c);
            texts += (texts.empty() ? "'" : ",'") + quoted + "'";
        }
        sql("INSERT INTO " + table + " (" + columns + ") VALUES (" + texts + ")");
        return values["zekuid"];
    }

    // Switches the application to the ODBC connection of the same file when the parameter asks.
    void useDriver() {
        if (!GetParam() || odbcOpen) return;
        odbc.SetConnectionType(kConnectionSqlServer);
        ASSERT_EQ(odbc.connect(db.getDatabasePath(), u"ZekSQLite3", u"127.0.0.1", u"1433", u"sa", u"pw", 0),
                  1);
        odbc.usePagingOfSqlite();
        getApplication().setDatabase(&odbc);
        odbcOpen = true;
    }

    ReportRun run(const std::function<void(zekReportViewer&)>& generator) {
        useDriver();
        zekReportViewer viewer;
        viewer.clear();
        generator(viewer);
        ReportRun result;
        result.previewed = viewer.showPreview(result.error);
        for (const ReportLine& line : viewer.getHeaderLines()) {
            std::string text;
            for (const ReportCell& cell : line.cells) text += (text.empty() ? "" : "|") + cell.text.toUtf8();
            result.header.push_back(text);
        }
        zekString stored;
        for (std::int64_t n = 0; n < static_cast<std::int64_t>(viewer.getStoredRowCount()); ++n) {
            if (!viewer.readStoredRow(n, stored)) continue;
            std::string text;
            bool first = true;
            for (const ReportCell& cell : viewer.getDetailLine().cells) {
                const zekString value = extractTagValue(stored, cell.fieldName);
                const bool date = cell.columnType == 7 || cell.columnType == 8;
                text += (first ? "" : "|") + (date ? value.toUtf8() : normalised(value));
                first = false;
            }
            result.rows.push_back(text);
        }
        bool first = true;
        for (const ReportCell& cell : viewer.getDetailLine().cells)
            if (cell.total) {
                result.totals += (first ? "" : "|") + zekString::fromDouble(cell.runningTotal, 2).toUtf8();
                first = false;
            }
        return result;
    }

    // A settled order of the customer with its lines: each {product, item type, quantity, price,
    // discount rate, tax 1..3 amounts, date}; more columns through extra.
    std::string order(const std::string& customer, const std::string& status, const std::string& date,
                      const std::string& gratuity = "0") {
        return row("OrderHeader", {{"CustomerID", customer},
                                   {"OrderStatus", status},
                                   {"GratuityAmount", gratuity},
                                   {"lastupdatedate", date}});
    }
    void line(const std::string& orderId, const std::string& customer, const std::string& product,
              const std::string& type, const std::string& quantity, const std::string& price,
              const std::string& date, Row extra = {}) {
        extra["OrderID"] = orderId;
        extra["CustomerID"] = customer;
        extra["ProductID"] = product;
        extra["ItemType"] = type;
        extra["OrderQuantity"] = quantity;
        extra["UnitPrice"] = price;
        extra["lastupdatedate"] = date;
        row("OrderDetail", extra);
    }

    OdbcSqliteDatabase odbc;
    bool odbcOpen = false;
    int rowCount = 0;
};

inline std::string driverName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Odbc" : "Native";
}

} // namespace reporttest
