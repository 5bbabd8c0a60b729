#include "records/core/lineTaxes.h"

void computeLineTaxes(double quantity, double unitPrice, double extras, int isTaxExempt, int vatIncluded,
                      double vatAmountPerUnit, double tax1Rate, double tax2Rate, double tax3Rate,
                      double discountRate, double& tax1, double& tax2, double& tax3, double& discount) {
    tax1 = tax2 = tax3 = discount = 0;
    const double amount = quantity * unitPrice + extras;
    if (amount <= 0) return;
    if (!isTaxExempt) {
        if (vatIncluded) {
            tax1 = quantity * vatAmountPerUnit;
        } else {
            tax1 = amount * tax1Rate / 100;
            tax2 = amount * tax2Rate / 100;
            tax3 = amount * tax3Rate / 100;
        }
    }
    discount = amount * discountRate / 100;
}
