// Prints sample printouts to PDF files for a person to look at: an invoice, a kitchen ticket, a
// gift certificate, a report, a table printout and a label sheet, each through the same code that
// prints them on paper.
//
//   print_samples [folder]
//
// folder: where the PDFs go (default: the current folder). Files: sample-invoice.pdf,
// sample-kitchen-ticket.pdf, sample-gift-certificate.pdf, report.pdf, table-report.pdf,
// labels.pdf.
#include "output/printerPeer.h"
#include "output/zekGiftCertificate.h"
#include "output/zekRestaurantSalesReceipt.h"
#include "tools/sampleSheets.h"

#include <cstdio>
#include <string>

namespace {

std::string g_target;

void printTo(const std::string& path) {
    g_target = path;
    setPrinterPeerFactory([] { return makePdfFilePrinterPeer(zekString::utf8ToWide(g_target)); });
}

void fillOrder(zekRestaurantSalesReceipt& cart) {
    cart.setOrderNumber(u"100245");
    cart.setOrderType(u"PICK-UP");
    cart.setCashier(u"3", u"Sam Cashier");
    cart.setCustomer(u"17", u"Dana Ruiz", u"Dana", u"Ruiz", u"", u"", u"", u"", u"", u"");
    cart.addHeaderLine(u"Cell Corner", 4);
    cart.addHeaderLine(u"12 Market Street", 4);
    cart.addFooterLine(u"Please Keep Your Receipt", 4);
    cart.addFooterLine(u"Thank you for shopping with us", 4);
    int phone = cart.addLine(u"SALE", 1, u"Smartphone X2 128 GB", 349.00, 0);
    cart.setSerialNumber(phone, u"356938035643809");
    cart.setEmployee(phone, u"4", u"Ana");
    cart.setTaxes(phone, 0, 0, 0, 8.25, 0, 0);
    int caseLine = cart.addLine(u"SALE", 2, u"Phone case", 19.99, 0);
    cart.setTaxes(caseLine, 0, 0, 0, 8.25, 0, 0);
    cart.addAddOn(u"Engraving", u"5.00", cart.getLineId(caseLine), 0, 0);
    cart.addAddOn(u"Gift wrap", u"1.50", cart.getLineId(caseLine), 0, 0);
    int cable = cart.addLine(u"RETURN", 1, u"Charging cable", 4.50, 0);
    cart.setTaxes(cable, 0, 0, 0, 8.25, 0, 0);
    cart.setDiscountRateForAllLines(5);
    cart.setTip(2, 0, u"4");
    cart.setSurcharge(1.25);
    cart.setPaymentsTotal(u"450.00");
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : ".";
    int failures = 0;

    zekRestaurantSalesReceipt invoice;
    fillOrder(invoice);
    printTo(folder + "/sample-invoice.pdf");
    failures += !invoice.printInvoice();

    zekRestaurantSalesReceipt kitchen;
    fillOrder(kitchen);
    printTo(folder + "/sample-kitchen-ticket.pdf");
    failures += !kitchen.printKitchenTicket();

    zekGiftCertificate certificate;
    certificate.setCertificate(u"", u"Cell Corner", u"GC-1001", u"Lee Park", u"Dana Ruiz", u"Sam Cashier",
                               u"20271231", u"20261227", u"25");
    printTo(folder + "/sample-gift-certificate.pdf");
    failures += !certificate.print();

    setPrinterPeerFactory(nullptr);
    failures += !printSampleReport(folder + "/report.pdf", folder);
    failures += !printSampleTableReport(folder + "/table-report.pdf");
    failures += !printSampleLabelSheet(folder + "/labels.pdf");
    std::printf("%s\n", failures ? "some samples could not be printed" : "samples printed");
    return failures ? 1 : 0;
}
