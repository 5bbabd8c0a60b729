#pragma once

#include "ui/grids/zekMultiGrid.h"
#include "ui/windowing/zekTablePanel.h"

// One customer's most recent transactions of each kind, ten per table, in one multi grid, with a
// summary of what the shown rows add up to. The edition decides which of the tables exist.
class App_CustomerHistoryPanel : public zekTablePanel, public zekMultiGridListener, public zekActionHandler {
public:
    App_CustomerHistoryPanel();
    ~App_CustomerHistoryPanel() override;

    // Clears every table and fills them for the customer; the walk-in customer and a key that
    // finds no customer leave them empty.
    void showHistory(const zekString& customerId);

    void onTableAction(int, const zekString&, const zekString&, int, int) override {}
    void onCellAction(int, const zekString&, const zekString&, int, int) override {}
    void actionPerformed(ActionEvent*) override {}

    // The tables' ids; -1 for a table the edition does not show.
    struct Tables {
        int rentals = -1, summary = -1, purchases = -1, payments = -1, returns = -1, refunds = -1,
            delivered = -1, layawayPurchases = -1, layawayPayments = -1, repairs = -1, appointments = -1;
    };
    const Tables& getTables() const { return tables; }

    zekMultiGrid grid;

private:
    void buildContents();
    void fillPayments();
    void fillReturns();
    void fillRefunds();
    void fillPurchases();
    void fillDelivered();
    void fillLayaways();
    void fillRentals();
    void fillRepairs();
    void fillAppointments();
    void fillSummary();

    zekString customerId; // the customer of the history shown; written by showHistory
    Tables tables;
    // Sums of the rows shown, reset by each showHistory.
    double purchasesTotal = 0, paymentsTotal = 0, returnsTotal = 0, refundsTotal = 0;
    int rowLimit = 10;
};
