#pragma once

#include "app/shell/dashboards/App_ProfileDashboard.h"
#include "records/core/Customer.h"
#include "ui/grids/zekGridDatabase.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekTextArea.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/zekTablePanel.h"

// The customer block of the retail, wholesale, jewelry and title-rental dashboards: the customer's
// name, address, telephone, e-mail and note with their commands above, and the account below (the
// summary with its detail lists, the order history and the edition's third grid).
class App_CustomerProfilePanel : public zekTablePanel,
                                 public zekGridComputedColumnListener,
                                 public ICustomerProfilePanel,
                                 public zekMouseHandler,
                                 public zekActionHandler {
public:
    App_CustomerProfilePanel();
    ~App_CustomerProfilePanel() override;

    zekComponent* getComponent() override { return this; }
    // 0 while no customer is shown; else the key and the "Customer Name:" text as it stands.
    int getSelectedCustomer(zekString& customerId, zekString& customerName) override;
    // Reloads the account views for the panel's customer.
    void refresh() override;
    // Another customer (the front screen's or the panel's own pick): shown, then refreshed.
    void customerChanged(const zekString& customerId, const zekString& name, int walkIn) override;

    zekString getComputedValue(int gridId, std::int64_t row, const zekString& columnName) override;
    void mousePerformed(MouseEvent* event) override;
    void actionPerformed(ActionEvent* event) override;

    void saveNote();
    void selectCustomer();
    void editCustomer();
    void saveCustomer();
    void addPayment();
    void issueRefund();
    void showDetail();
    void showRepairDetails();

    const zekString& getCustomerId() const { return customerId; }

    zekLabel nameCaption, addressCaption, address2Caption, telephoneCaption, emailCaption, noteCaption;
    zekTextField nameField, address1Field, address2Field, telephoneField, emailField;
    zekTextArea noteArea;
    zekButton saveNoteButton, selectButton, editButton, saveButton, paymentButton, refundButton;

    zekTablePanel accountViews;
    zekGridMemory summaryGrid;
    zekGridMemory repairsGrid;
    zekGridDatabase unshippedGrid;
    zekGridDatabase orderHistoryGrid;
    zekGridDatabase rentedGrid;

private:
    void buildAccountViews();
    // Shows the stored customer in the fields and sets the commands for it.
    void showCustomer(const Customer& customer);
    // The wait cursor around telling the panel's own listener, when a customer is shown.
    void refreshAfterChange();
    void setFieldsEnabled(int flag);
    void loadSummary();
    void loadRepairs();

    zekString customerId; // the zekuid of the customer shown; written by showCustomer
};
