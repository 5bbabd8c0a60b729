#pragma once

#include "foundation/zekString.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/zekDialog.h"

#include <vector>

// The history lists of the administration page: one table's rows narrowed to a customer and to a
// range of days, newest change first, with the deletion of the selected row. Nothing is read
// until a filter is set; every change of the filters loads the list again.
class FilteredHistoryDialog : public zekDialog {
public:
    // The texts and sizes that tell one history list from another.
    struct Look {
        const char16_t* windowTitle;
        const char16_t* gridTitle;
        const char16_t* deleteCaption;
        int firstColumnWidth;
        int lastColumnWidth;
        // 1: the rows of every business location, 0: of this one.
        int everyLocation;
    };

    explicit FilteredHistoryDialog(const Look& look);
    ~FilteredHistoryDialog() override;

    void onOpening(WindowEvent& event) override;
    // Enter closes with result 1, Escape and Close with 0.
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    int getResult() const { return result; }
    const zekString& getCustomerFilter() const { return customerFilter; }
    const zekString& getFromDate() const { return fromDate; }
    const zekString& getToDate() const { return toDate; }
    zekGridDatabase& getGrid() { return grid; }
    zekLabel& getCustomerValue() { return customerValue; }
    zekLabel& getFromValue() { return fromValue; }
    zekLabel& getToValue() { return toValue; }
    zekButton& getCloseButton() { return closeButton; }
    zekButton& getCustomerButton() { return customerButton; }
    zekButton& getDateButton() { return dateButton; }
    zekButton& getClearButton() { return clearButton; }
    zekButton& getDeleteButton() { return deleteButton; }

    // The picked customer and range, as the two buttons set them after their pickers.
    void setCustomerFilter(const zekString& customerId, const zekString& name);
    void setDateFilter(const zekString& from, const zekString& to);
    void clearFilters();

protected:
    // Rebuilds the grid's columns and loads it with the filters on these columns.
    void reloadGrid(const zekString& table, const zekString& customerColumn, const zekString& dateColumn);
    // Builds the list again after a change of the filters.
    virtual void reload() = 0;
    virtual void deleteSelected() = 0;
    // The subclass's columns, added to the reset grid before it loads.
    virtual void addColumns() = 0;

    // Who picked them: the customer and date buttons, cleared by Clear Filters.
    zekString customerFilter;
    zekString fromDate;
    zekString toDate;
    zekGridDatabase grid;

private:
    void pickCustomer();
    void pickDates();
    void close(int value);

    Look look;
    zekLabel customerCaption;
    zekLabel fromCaption;
    zekLabel toCaption;
    zekLabel customerValue;
    zekLabel fromValue;
    zekLabel toValue;
    zekButton closeButton;
    zekButton customerButton;
    zekButton dateButton;
    zekButton clearButton;
    zekButton deleteButton;
    // 1 when closed by Enter; nobody reads it but the tests.
    int result = 0;
};
