#pragma once

#include "app/sales/FilteredHistoryDialog.h"

// "Returns History": the returned items of every location by customer and return date, and the
// deletion of one row; orders, payments, balances and stock are left as they are.
class App_ReturnsHistoryDialog : public FilteredHistoryDialog {
public:
    App_ReturnsHistoryDialog();
    ~App_ReturnsHistoryDialog() override;

    void loadReturns();

protected:
    void reload() override { loadReturns(); }
    void addColumns() override;
    void deleteSelected() override;
};
