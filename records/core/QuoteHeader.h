#pragma once

#include "records/core/QuoteDetail.h"
#include "records/core/recordSupport.h"

#include <vector>

// A priced offer to a customer that may later become an order: the header row and, by value, its
// lines with their add-ons. Header, lines and add-ons are saved and deleted together in one
// transaction.
class QuoteHeader {
public:
    QuoteHeader() { clear(); }

    static const RecordTable<QuoteHeader>& recordTable();
    static zekString tableName() { return recordTable().name; }
    // The header, line and add-on tables, in that order.
    static int createSchema(IDatabase* db);

    // Today's date, no lines.
    int clear();
    int clearLines();
    // Returns the new line's index.
    int addLine(const zekString& productId, const zekString& sku, const zekString& categoryId,
                const zekString& name, double quantity, double unitPrice, const zekString& employeeId);
    int getLineCount() const { return static_cast<int>(lines.size()); }
    int getLine(int index, QuoteDetail& line) const;
    double getLineTotal(int index) const;
    // Sets the rate on the header and every line; returns the number of lines.
    int setDiscountPercent(double rate);
    double getDiscountPercent() const { return DiscountPercent; }
    // surcharge receives SurchargeAmount; 0 (other outputs untouched) for a quote without lines.
    int computeTotals(double& subtotal, double& discountTotal, double& surcharge, double& total) const;

    // Header, lines in the order they were entered, and add-ons. 0 when the header is not found,
    // or when the lines cannot be read (the header stays loaded).
    int loadByZekuid(const zekString& id);
    // By the quote number; 0 with the record as it was when no quote has it.
    int loadByNativeId(const zekString& nativeId);
    int loadLineAddOns();
    // Header, lines and add-ons in one transaction; the stored lines and add-ons are replaced.
    // The record takes its new keys only when everything was written.
    int saveWithLines(zekString& message);
    // Replaces the stored add-ons of the quote by those of the record's lines.
    int saveQuoteDetailAddOns(const zekString& quoteId, zekString& message);
    static int deleteRow(const zekString& id);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    std::vector<QuoteDetail> lines;
    double DiscountAmount = 0;
    double DiscountPercent = 0;
    zekString QuoteDate;
    zekString CustomerID;
    zekString EmployeeID;
    int IsConverted = 0;
    zekString QuoteNote;
    double SurchargeAmount = 0;
    double QuoteTotal = 0;
};
