#pragma once

// The tax and discount arithmetic of one line, shared by the order cart, the stored order and
// quote lines and the layaway screen.
//
// amount = quantity x unitPrice + extras. A line whose amount is 0 or less has no tax and no
// discount. Unless the line is tax-exempt, tax 1 is quantity x vatAmountPerUnit in per-unit mode
// (vatIncluded set; taxes 2 and 3 stay 0), otherwise each tax is amount x its rate / 100. The
// discount is amount x discountRate / 100, tax-exempt or not. Taxes are taken on the amount before
// discount; nothing is rounded.
void computeLineTaxes(double quantity, double unitPrice, double extras, int isTaxExempt, int vatIncluded,
                      double vatAmountPerUnit, double tax1Rate, double tax2Rate, double tax3Rate,
                      double discountRate, double& tax1, double& tax2, double& tax3, double& discount);
