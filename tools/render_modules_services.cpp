// The cellular store's repair and airtime entries, the general repair entry, the payment
// calculator and the salon's appointment request form and waiting list, over a seeded customer,
// carrier, stylists and records.

#include "app/editions/App_AirtimePaymentDialog.h"
#include "app/editions/App_GeneralRepair.h"
#include "app/editions/App_RepairOrderDialog.h"
#include "app/editions/AppointmentRequestDialog.h"
#include "app/editions/LoanCalculator.h"
#include "app/editions/RequestedAppointmentsDialog.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/Product.h"
#include "records/core/Supplier.h"
#include "records/operations/AirtimePayment.h"
#include "records/operations/AppointmentRequest.h"
#include "records/operations/RepairOrder.h"
#include "tools/renderModules.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"
#include "ui/windowing/events.h"

#include <string>

namespace {

// Paints the repair, airtime, loan calculator and appointment request dialogs over one seed of
// linked records. The customer, carrier and stylists are saved first, because the repair order,
// the airtime payment and the requests store their ids. The struct passes those ids on to the
// painters, along with the numbers under which the repair and the payment are reopened. Each of
// the two painters seeds for itself, stops if that failed, and then renders its dialogs one after
// another without stopping at a failed picture.
struct ServicesSeed {
    zekString customer;
    zekString carrier;
    zekString stylist;
    // This and paymentNumber hold NativeID values, unlike the three ids above, which are zekuid
    // values.
    zekString repairNumber;
    zekString paymentNumber;
    // Set at the very end of seed, so a struct returned early still says false.
    bool ok = false;
};

ServicesSeed seed(RenderedProgram& program) {
    ServicesSeed s;
    zekString message;
    Customer customer;
    customer.FirstName = u"Priya";
    customer.LastName = u"Raman";
    customer.Name = u"Priya Raman";
    customer.Telephone = u"5557778888";
    if (!program.saved(customer.save(message), message, "a customer")) return s;
    s.customer = customer.zekuid;
    Supplier carrier;
    carrier.Name = u"Northstar Cellular";
    if (!program.saved(carrier.save(message), message, "a carrier")) return s;
    s.carrier = carrier.zekuid;
    for (const char16_t* name : {u"Ana", u"Ben"}) {
        Employee stylist;
        stylist.FirstName = name;
        stylist.LastName = u"Moreau";
        stylist.UserName = name;
        stylist.Password = u"render-stylist-1";
        stylist.LocationNumber = u"1";
        stylist.IsServiceStaff = 1;
        if (!program.saved(stylist.save(message), message, "a stylist")) return s;
        // Keeps the first stylist, Ana, who is named on both requests below; Ben is saved but not
        // referred to by id.
        if (s.stylist.length() == 0) s.stylist = stylist.zekuid;
    }
    Product service;
    service.Name = u"Colour and cut";
    service.Sku = u"SVC-COLOUR";
    service.CategoryID = u"salon";
    service.IsServiceProduct = 1;
    if (!program.saved(service.save(message), message, "a service")) return s;

    RepairOrder repair;
    repair.CarrierID = s.carrier;
    repair.CustomerID = s.customer;
    repair.EmployeeID = u"0";
    repair.IMEI = u"861536030196002";
    repair.Telephone = u"5557778888";
    repair.Password = u"9137";
    repair.Description = u"Charging port loose; replace the port and clean the contacts.";
    // Dates are eight-digit year, month and day text. They are fixed, so these values do not
    // depend on the day of the run.
    repair.EntryDate = u"20261201";
    repair.RepairStatus = u"In Progress";
    // With 20 already paid, 69 of the estimate is still open.
    repair.EstimatedRepairAmount = 89;
    repair.PaymentAmount = 20;
    repair.ReturnedToOwnerDate = u"20261208";
    if (!program.saved(repair.save(message), message, "a repair order")) return s;
    // Read after the save has succeeded, since the repair dialog is opened by this number.
    s.repairNumber = repair.NativeID;
    AirtimePayment payment;
    payment.CarrierID = s.carrier;
    payment.CustomerID = s.customer;
    payment.EmployeeID = u"0";
    payment.IMEI = u"861536030196001";
    payment.Telephone = u"5557778888";
    payment.Description = u"Unlimited talk and text, one month";
    payment.ReferenceNumber = u"NS-448120";
    payment.EntryDate = u"20261203";
    payment.PaymentAmount = 25;
    if (!program.saved(payment.save(message), message, "an airtime payment")) return s;
    s.paymentNumber = payment.NativeID;
    // The second element is the first day and the third the last, so from must not be later than
    // to. The two ranges overlap by three days.
    for (const auto& [name, from, to] : {std::tuple{u"Priya Raman", u"20261207", u"20261211"},
                                         std::tuple{u"Lena Ortiz", u"20261209", u"20261218"}}) {
        AppointmentRequest request;
        request.CustomerID = s.customer;
        request.CustomerName = name;
        request.StylistID = s.stylist;
        // Written out by hand, so it has to match the first and last name of the stylist whose id
        // is stored above.
        request.StylistName = u"Ana Moreau";
        request.Telephone = u"5557778888";
        request.Note = u"Colour and cut";
        request.FromDate = from;
        request.ToDate = to;
        // The window from 0930 to 1400 is 270 minutes long, so a 90-minute appointment fits in it
        // with room to move.
        request.FromTime = u"0930";
        request.ToTime = u"1400";
        request.AppointmentLengthInMinutes = 90;
        if (!program.saved(request.save(message), message, "an appointment request")) return s;
    }
    s.ok = true;
    return s;
}

bool paintRepairsAndAirtime(RenderedProgram& program, const std::string& folder) {
    const ServicesSeed s = seed(program);
    if (!s.ok) return false;
    bool ok = true;
    // Opened with the seeded order's number, in contrast to the new-order form below, which gets
    // an empty one.
    App_RepairOrderDialog repair(s.repairNumber);
    ok = renderDialog(repair, folder + "/repair-order.png") && ok;
    // The braces are needed: with round brackets around zekString() the line would declare a
    // function and not a dialog.
    App_RepairOrderDialog newRepair{zekString()};
    ok = renderDialog(newRepair, folder + "/repair-order-new.png") && ok;
    // Only the customer is passed on; the first argument is an empty string.
    App_GeneralRepair general(zekString(), s.customer);
    ok = renderDialog(general, folder + "/general-repair.png") && ok;
    App_AirtimePaymentDialog payment(s.paymentNumber);
    ok = renderDialog(payment, folder + "/airtime-payment.png") && ok;
    return ok;
}

bool paintCalculatorAndRequests(RenderedProgram& program, const std::string& folder) {
    const ServicesSeed s = seed(program);
    if (!s.ok) return false;
    bool ok = true;
    LoanCalculator calculator;
    WindowEvent opening;
    // Opened by hand before the fields are filled, so opening cannot overwrite them, and rendered
    // with false for the same reason as the dialog is already open.
    calculator.onOpening(opening);
    calculator.amountField.setText(u"10000");
    calculator.paymentsField.setText(u"12");
    calculator.rateField.setText(u"6");
    // Called directly in place of a button press. It must follow the three fields, or it would
    // work without these inputs.
    calculator.calculate();
    ok = renderDialog(calculator, folder + "/loan-calculator.png", false) && ok;
    AppointmentRequestDialog request;
    // The form's values are filled in memory. Days, times and length repeat the first seeded
    // request, while the service and the note are separate fields here.
    request.values.customerId = s.customer;
    request.values.customerName = u"Priya Raman";
    request.values.telephone = u"5557778888";
    request.values.stylistId = s.stylist;
    request.values.requestedService = u"Colour and cut";
    request.values.note = u"Prefers a late morning";
    request.values.fromDate = u"20261207";
    request.values.toDate = u"20261211";
    request.values.fromTime = u"0930";
    request.values.toTime = u"1400";
    request.values.lengthInMinutes = 90;
    ok = renderDialog(request, folder + "/appointment-request.png") && ok;
    // Given no values at all, unlike the request form; the two requests saved by seed are there
    // for it to list.
    RequestedAppointmentsDialog list;
    ok = renderDialog(list, folder + "/requested-appointments.png") && ok;
    return ok;
}

// Registration happens through the initialisers, so renaming a painter means changing these lines
// as well.
const bool repairsAdded = addModulesScreenPainter("repairs-and-airtime", paintRepairsAndAirtime);
const bool requestsAdded = addModulesScreenPainter("calculator-and-requests", paintCalculatorAndRequests);

} // namespace
