// The whole schema built in a fresh SQLite file, checked against the tables the system defines.
#include "database/ReadOnlyCursor.h"
#include "foundation/cipher.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/DatabaseVersion.h"
#include "records/operations/schemaBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every table with its own columns ("name type" joined by ", ", in column order) and its own
// indexes (joined by blanks; a "!" marks a unique one), in the order of the build.
struct TableSpec {
    // Serves twice: it is matched against the names found in sqlite_master, and it is the prefix
    // of each index name, as in AdminLogin_UserName.
    std::string name;
    // Split at comma plus blank, so the comma inside decimal(30,2), which has no blank after it,
    // stays within its column. A pair written here without the blank after its comma would melt
    // into the next one. The standard columns are left out and put in front by the test.
    std::string columns;
    // Split at single blanks, so the columns of a compound index are joined by commas with no
    // blank, as in EventDate,EventTime. The order inside such a group is the column order of the
    // index. An empty string still leaves the three standard indexes to be expected.
    std::string indexes;
};

// Cuts the text at each occurrence of the separator and drops the separators. An empty text gives
// an empty list rather than one empty part, which lets a table without own indexes pass through
// the callers' loops untouched. The separator must not be empty, or start would never move on.
std::vector<std::string> splitText(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < text.size()) {
        // For "UserName varchar(100), Password varchar(100)" and a separator of comma plus blank,
        // the first hit is at 21; the part is characters 0 to 20 and the next search starts at 23.
        size_t end = text.find(separator, start);
        // The last part has no separator behind it, so it runs to the end of the text. The step
        // below then moves start past the size, which ends the loop.
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return parts;
}

// Gives the one shared list that the tests read. Its order is part of the expectation, because the
// fresh build test compares it with the order of creation, and its size is the number of CREATE
// TABLE statements the server test looks for. A table added to the build needs its entry here at
// the same place.
const std::vector<TableSpec>& expectedTables() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // reference handed out stays valid for every caller.
    static const std::vector<TableSpec> tables{
        // clang-format off
        {"AdminLogin",
         "UserName varchar(100), Password varchar(100)",
         "UserName"},
        {"BusinessSettings",
         "SundayStartHour varchar(3), SundayStartMinute varchar(3), SundayEndHour varchar(3), "
         "SundayEndMinute varchar(3), MondayStartHour varchar(3), MondayStartMinute varchar(3), "
         "MondayEndHour varchar(3), MondayEndMinute varchar(3), TuesdayStartHour varchar(3), "
         "TuesdayStartMinute varchar(3), TuesdayEndHour varchar(3), TuesdayEndMinute varchar(3), "
         "WednesdayStartHour varchar(3), WednesdayStartMinute varchar(3), "
         "WednesdayEndHour varchar(3), WednesdayEndMinute varchar(3), "
         "ThursdayStartHour varchar(3), ThursdayStartMinute varchar(3), "
         "ThursdayEndHour varchar(3), ThursdayEndMinute varchar(3), FridayStartHour varchar(3), "
         "FridayStartMinute varchar(3), FridayEndHour varchar(3), FridayEndMinute varchar(3), "
         "SaturdayStartHour varchar(3), SaturdayStartMinute varchar(3), "
         "SaturdayEndHour varchar(3), SaturdayEndMinute varchar(3), InvoiceNote varchar(1024), "
         "DateFormatPartOne varchar(10), DateFormatPartTwo varchar(10), "
         "DateFormatPartThree varchar(10), TelephoneMask varchar(30), CurrencyName varchar(40), "
         "CurrencySymbol varchar(10), PrinterMarginLeft varchar(5), PrinterMarginTop varchar(5), "
         "PrinterMarginRight varchar(5), PrinterMarginBottom varchar(5), WeightUnit varchar(30), "
         "SizeUnit varchar(30), VolumeUnit varchar(30), IsReservationSystemEnabled varchar(1), "
         "IsWaitingListEnabled varchar(1)",
         ""},
        {"GenericType",
         "TypeName varchar(40), TypeText varchar(255)",
         "TypeName"},
        {"CurrencyDenominations",
         "Denomination1 varchar(10), Denomination2 varchar(10), Denomination3 varchar(10), "
         "Denomination4 varchar(10), Denomination5 varchar(10), Denomination6 varchar(10), "
         "Denomination7 varchar(10), Denomination8 varchar(10), Denomination9 varchar(10), "
         "Denomination10 varchar(10), Denomination11 varchar(10), Denomination12 varchar(10)",
         ""},
        {"CurrencyType",
         "Name varchar(40), Description varchar(80)",
         ""},
        {"Employee",
         "FirstName varchar(40), LastName varchar(40), MiddleName varchar(30), "
         "TitleID varchar(40), DateOfBirth varchar(10), AddressLine1 varchar(70), "
         "AddressLine2 varchar(70), Telephone varchar(20), MobilePhone varchar(20), "
         "Email varchar(60), Website varchar(100), HireDate varchar(10), "
         "TerminationDate varchar(10), MarketingMethod varchar(20), AnniversaryDate varchar(10), "
         "Gender varchar(1), ManagerID varchar(40), DepartmentID varchar(40), "
         "LocationNumber varchar(20), UserName varchar(40), Password varchar(40), "
         "IsAdministrator varchar(2), TaxID varchar(30), CommissionRate decimal(30,2), "
         "Salary decimal(30,2), SalaryBasis varchar(20), Picture varchar(40), "
         "IsServiceStaff varchar(1), BackgroundColor varchar(15), ForegroundColor varchar(15), "
         "Active varchar(1)",
         "FirstName LastName DateOfBirth Telephone Email"},
        {"EmployeePermissions",
         "EmployeeID varchar(40), IsAdministrator varchar(1), EditBusinessSettings varchar(1), "
         "EditEmailSetup varchar(1), EditPaymentGateway varchar(1), EditSMSCarriers varchar(1), "
         "EditTaxRates varchar(1), EditPaymentMethods varchar(1), EditLaborHours varchar(1), "
         "EditPayrollEntries varchar(1), EditEmployees varchar(1), EditSuppliers varchar(1), "
         "EditRefunds varchar(1), EditPayments varchar(1), DeleteCustomers varchar(1), "
         "EditGiftCards varchar(1), DiscountOrders varchar(1), ShipOrders varchar(1), "
         "CreatePurchaseOrders varchar(1), ReceiveInventory varchar(1), "
         "SendMarketingMaterial varchar(1), EditSalesCostBase varchar(1), "
         "EditProducts varchar(1), MakeInventoryAdjustments varchar(1)",
         "EmployeeID"},
        {"Customer",
         "Name varchar(80), FirstName varchar(40), LastName varchar(40), MiddleName varchar(30), "
         "DateOfBirth varchar(10), AnniversaryDate varchar(10), AddressLine1 varchar(70), "
         "AddressLine2 varchar(70), ShipToAddressLine1 varchar(70), "
         "ShipToAddressLine2 varchar(70), Telephone varchar(20), MobilePhone varchar(20), "
         "SMSNumber varchar(20), SMSCarrierID varchar(40), Email varchar(60), "
         "Website varchar(100), Balance decimal(30,2), CreditLimit decimal(30,2), "
         "CreditCardNumber varchar(30), CreditCardType varchar(20), "
         "CreditCardExpiration varchar(10), CreditCardOwnerName varchar(40), Note varchar(255), "
         "IncludeInMarketing varchar(1), ChargeWholesalePrices varchar(1), "
         "MarketingMethod varchar(20), EstablishedDate varchar(10), LastActivityDate varchar(10), "
         "Picture varchar(40), Active varchar(1)",
         "Name FirstName LastName DateOfBirth Telephone Email"},
        {"Supplier",
         "Name varchar(40), ContactName varchar(40), ContactTelephone varchar(20), "
         "ContactEmail varchar(60), AddressLine1 varchar(70), AddressLine2 varchar(70), "
         "Website varchar(100), AccountNumber varchar(40), PaymentTerm varchar(10)",
         "Name AccountNumber"},
        {"OrderHeader",
         "OrderDate varchar(10), CustomerID varchar(40), EmployeeID varchar(40), "
         "ShipToName varchar(50), ShipToAddressLine1 varchar(60), ShipToAddressLine2 varchar(60), "
         "ShipToTelephone varchar(20), ShippingMethod varchar(40), OrderStatus varchar(12), "
         "OrderType varchar(15), OrderNote varchar(255), GratuityAmount decimal(30,2), "
         "SurchargeAmount decimal(30,2), GratuityPercent decimal(30,2), "
         "GratuityPaidToEmployeeNo varchar(40), OrderTotal decimal(30,2), "
         "PaymentsTotal decimal(30,2), ReferenceID varchar(40), ReferenceType varchar(25)",
         "CustomerID EmployeeID ShipToName ShipToTelephone"},
        {"OrderDetail",
         "ItemType varchar(20), CustomerID varchar(40), EmployeeID varchar(40), "
         "OrderID varchar(40), ProductID varchar(40), Sku varchar(40), SerialNumber varchar(30), "
         "CategoryID varchar(40), Name varchar(60), OrderQuantity decimal(30,2), "
         "ShippedQuantity decimal(30,2), FullfilledQuantity decimal(30,2), "
         "OrderQuantityPrintedToKitchen decimal(30,2), UnitPrice decimal(30,2), "
         "AddOnsPricePerUnit decimal(30,2), VATAmountPerUnit decimal(30,2), "
         "Tax1Amount decimal(30,2), Tax1Rate decimal(30,2), Tax2Amount decimal(30,2), "
         "Tax2Rate decimal(30,2), Tax3Amount decimal(30,2), Tax3Rate decimal(30,2), "
         "DiscountRate decimal(30,2), SeatOrCheckNo varchar(10), IsTaxExempt varchar(1), "
         "VATIncluded varchar(1), ProductCost decimal(30,2), CommissionRate decimal(30,2), "
         "RentalStartDateTime varchar(20), GiftCertificateID varchar(40), PromotionID varchar(40)",
         "ItemType OrderID ProductID Sku SerialNumber Name CustomerID,locationid,updatedatetime,ProductID"},
        {"OrderDetailAddOn",
         "OrderID varchar(40), OrderDetailID varchar(40), Description varchar(60), "
         "Price decimal(30,2)",
         "OrderDetailID OrderID"},
        {"QuoteHeader",
         "QuoteDate varchar(10), CustomerID varchar(40), EmployeeID varchar(40), "
         "IsConverted varchar(1), QuoteNote varchar(255), SurchargeAmount decimal(30,2), "
         "DiscountAmount decimal(30,2), DiscountPercent decimal(30,2), QuoteTotal decimal(30,2)",
         ""},
        {"QuoteDetail",
         "CustomerID varchar(40), EmployeeID varchar(40), QuoteID varchar(40), "
         "ProductID varchar(40), Sku varchar(40), CategoryID varchar(40), Name varchar(60), "
         "QuoteQuantity decimal(30,2), UnitPrice decimal(30,2), AddOnsPricePerUnit decimal(30,2), "
         "DiscountRate decimal(30,2)",
         "QuoteID Sku"},
        {"QuoteDetailAddOn",
         "OrderID varchar(40), OrderDetailID varchar(40), Description varchar(60), "
         "Price decimal(30,2)",
         ""},
        {"Returns",
         "CustomerID varchar(40), EmployeeID varchar(40), ProductID varchar(40), "
         "SerialNumber varchar(40), InvoiceItemID varchar(40), ReturnsBatchID varchar(40), "
         "Quantity decimal(30,2), UnitPrice decimal(30,2), AddOnsPricePerUnit decimal(30,2), "
         "VATAmountPerUnit decimal(30,2), Tax1Rate decimal(30,2), Tax2Rate decimal(30,2), "
         "Tax3Rate decimal(30,2), DiscountRate decimal(30,2), IsTaxExempt varchar(1), "
         "VATIncluded varchar(1)",
         "CustomerID EmployeeID ProductID SerialNumber InvoiceItemID ReturnsBatchID"},
        {"OrderFullfilment",
         "CustomerID varchar(40), EmployeeID varchar(40), OrderID varchar(40), "
         "ProductID varchar(40), SerialNumber varchar(40), Quantity decimal(30,2)",
         "CustomerID OrderID ProductID SerialNumber"},
        {"Category",
         "CategoryType varchar(20), Name varchar(80), BackgroundColor varchar(15), "
         "ForegroundColor varchar(15), SortOrder decimal(30,2)",
         "Name SortOrder"},
        {"Department",
         "Location varchar(80), Name varchar(80)",
         "Name"},
        {"Product",
         "Sku varchar(40), SkuType varchar(40), IsSerialized varchar(1), "
         "ImportedProductID varchar(40), CategoryID varchar(40), DepartmentID varchar(40), "
         "IsServiceProduct varchar(1), IsRentalProduct varchar(1), IsCombo varchar(1), "
         "CommissionRate decimal(30,2), IsTaxExempt varchar(1), VATIncluded varchar(1), "
         "VATAmount decimal(30,2), ServiceDuration decimal(30,2), ProductCost decimal(30,2), "
         "Price decimal(30,2), WholesalePrice decimal(30,2), ReturnPrice decimal(30,2), "
         "InitialInventory decimal(30,2), CurrentInventory decimal(30,2), "
         "MinimumInventory decimal(30,2), MaximumInventory decimal(30,2), "
         "ReorderLevel decimal(30,2), Name varchar(50), ManufacturerSku varchar(30), "
         "Size varchar(10), Color varchar(20), Make varchar(20), Weight varchar(20), "
         "Style varchar(20), ReleaseDate varchar(10), BackgroundColor varchar(15), "
         "ForegroundColor varchar(15), ProductAddOn varchar(40), Picture varchar(40), "
         "CustomField1Label varchar(40), CustomField1Value varchar(80), "
         "CustomField2Label varchar(40), CustomField2Value varchar(80), "
         "CustomField3Label varchar(40), CustomField3Value varchar(80), "
         "CustomField4Label varchar(40), CustomField4Value varchar(80), IsConsignment varchar(1), "
         "SortOrder decimal(30,2), RentalDurationLength decimal(30,2), "
         "RentalDurationPeriod varchar(10)",
         "Name Sku CategoryID DepartmentID SortOrder"},
        {"ProductPart",
         "ProductID varchar(40), SerialNumber varchar(30), IsInStock varchar(1), "
         "IsConsignment varchar(1), RentalStartDateTime varchar(20), "
         "RentalLastReturnDateTime varchar(20), RentedByCustomerID varchar(40)",
         "ProductID SerialNumber"},
        {"ProductInventory",
         "ProductID varchar(40), PurchaseOrderID varchar(40), SupplierID varchar(40), "
         "SupplierInvoiceNo varchar(40), ShipmentDate varchar(10), Cost decimal(30,2), "
         "Quantity decimal(30,2)",
         "ProductID SupplierID"},
        {"ProductAddOn",
         "ProductAddOnName varchar(30), GroupName varchar(40), AddOnName varchar(30), "
         "AddOnDescription varchar(50), AddOnPrice decimal(30,2), IsMultiSelect varchar(1), "
         "IsDefaultSelection varchar(1)",
         ""},
        {"ProductComboItem",
         "ProductID varchar(40), SubProductID varchar(40), Quantity decimal(30,2)",
         ""},
        {"ProductCosting",
         "ProductID varchar(40), Description varchar(80), Quantity decimal(30,2), "
         "Cost decimal(30,2)",
         "ProductID"},
        {"Modifier",
         "CategoryID varchar(40), Name varchar(60), Price decimal(30,2)",
         ""},
        {"InventoryAdjustment",
         "ProductID varchar(40), EnteredBy varchar(40), AdjustmentReason varchar(80), "
         "AdjustmentQuantity decimal(30,2)",
         "ProductID"},
        {"ProductRentalHistory",
         "SerialNumber varchar(40), RentedByCustomerID varchar(40), RentalDateTime varchar(20), "
         "RentalReturnDateTime varchar(20), RentalLateFeeAmount decimal(30,2)",
         "SerialNumber RentedByCustomerID RentalDateTime RentalReturnDateTime"},
        {"Consignment",
         "ProductID varchar(40), SerialNumber varchar(30), OwnerName varchar(50), "
         "OwnerIdentification varchar(40), MinimumSellingPrice decimal(30,2)",
         "ProductID SerialNumber OwnerName"},
        {"TaxRate",
         "TaxEffectiveDate varchar(10), TaxEndDate varchar(10), Tax1Rate decimal(30,2), "
         "Tax2Rate decimal(30,2), Tax3Rate decimal(30,2)",
         ""},
        {"Appointment",
         "CustomerID varchar(40), Name varchar(50), Telephone varchar(20), "
         "RequestedService varchar(60), Description varchar(60), ServiceID varchar(40), "
         "ServiceName varchar(60), AppointmentDate varchar(10), AppointmentTime varchar(10), "
         "AppointmentLengthInMinutes decimal(30,2), AppointmentStatus varchar(15), "
         "ScheduleeID varchar(40), EmployeeID varchar(40), LinkedToAppointmentID varchar(40), "
         "IsCheckedOut varchar(1)",
         "CustomerID Name Telephone ScheduleeID"},
        {"AppointmentRequest",
         "CustomerID varchar(40), CustomerName varchar(50), StylistID varchar(40), "
         "StylistName varchar(50), Telephone varchar(20), RequestedService varchar(60), "
         "Note varchar(60), FromDate varchar(10), FromTime varchar(10), ToDate varchar(10), "
         "ToTime varchar(10), AppointmentLengthInMinutes decimal(30,2), EmployeeID varchar(40)",
         "CustomerID StylistID StylistName CustomerName"},
        {"EmployeeSchedule",
         "EmployeeID varchar(40), DayNumber decimal(30,2), DayName varchar(10), "
         "StartTime varchar(5), EndTime varchar(5)",
         "EmployeeID"},
        {"PaymentMethod",
         "Code varchar(80), Name varchar(80), PaymentType varchar(30)",
         ""},
        {"OrderPayment",
         "OrderID varchar(40), LayawayItemID varchar(40), CustomerID varchar(40), "
         "EmployeeID varchar(40), PaymentType varchar(40), PaymentMethodName varchar(40), "
         "PaymentReferenceNo varchar(100), PaymentDate varchar(10), "
         "GatewayTransactionID varchar(100), GatewayAuthorizationCode varchar(100), "
         "GatewayCancelAuthorizationCode varchar(100), GatewayStatusCode varchar(50), "
         "GatewayErrorText varchar(150), GatewayAuthorizationType varchar(50), "
         "GatewayID varchar(40), PaymentAmount decimal(30,2)",
         "OrderID CustomerID PaymentDate PaymentReferenceNo"},
        {"Refund",
         "CustomerID varchar(40), EmployeeID varchar(40), OrderID varchar(40), "
         "ReturnsBatchID varchar(40), Note varchar(80), RefundDate varchar(10), "
         "PaymentType varchar(40), RefundAmount decimal(30,2)",
         "CustomerID OrderID ReturnsBatchID"},
        {"PurchaseOrderHeader",
         "OrderDate varchar(10), SupplierID varchar(40), PaymentTerm varchar(10), "
         "OrderNote varchar(255)",
         "SupplierID"},
        {"PurchaseOrderDetail",
         "OrderID varchar(40), Sku varchar(40), SupplierSku varchar(30), ProductID varchar(40), "
         "Name varchar(60), OrderQuantity decimal(30,2), ReceivedQuantity decimal(30,2), "
         "UnitCost decimal(30,2)",
         "OrderID Name Sku"},
        {"Reservation",
         "ReservationDate varchar(10), ReservationTime varchar(10), ReservationName varchar(40), "
         "ReservationTelephone varchar(20), ReservationCount decimal(30,2), "
         "ReservedObject varchar(20), ReservedOn varchar(10), ReservedBy varchar(40), "
         "ReservationStatus varchar(20)",
         "ReservationName ReservationDate"},
        {"DatabaseVersion",
         "VersionNo varchar(20)",
         ""},
        {"FloorLayoutItem",
         "Name varchar(30), ActionName varchar(30), ImagePath varchar(255), "
         "BackgroundColor varchar(15), ForegroundColor varchar(15), StartRow decimal(30,2), "
         "StartColumn decimal(30,2), RowSpan decimal(30,2), ColumnSpan decimal(30,2), "
         "Status varchar(30), GuestCount decimal(30,2), GuestName varchar(30), OrderID varchar(40)",
         ""},
        {"Expense",
         "PaidToID varchar(40), PaidToName varchar(40), InvoiceNo varchar(40), "
         "PaidByID varchar(40), PaymentType varchar(40), PaymentDate varchar(10), "
         "PaymentNumber varchar(25), Description varchar(50), PaymentAmount decimal(30,2)",
         "PaidToID PaidToName InvoiceNo"},
        {"FuelType",
         "Code varchar(40), Name varchar(40), IsBlended varchar(1), Blend1ID varchar(40), "
         "Blend1Percent decimal(30,2), Blend2ID varchar(40), Blend2Percent decimal(30,2), "
         "FuelCategory varchar(20), MappedFuelGradeID varchar(20)",
         ""},
        {"FuelTank",
         "TankNo varchar(20), Description varchar(50), InitialInventory decimal(30,2), "
         "FuelTypeID varchar(40), TankType varchar(30), TankVolume varchar(20), "
         "DealerDailyPercentage varchar(20), DealerDailyVolume varchar(20), "
         "FederalDailyPercentage varchar(20), FederalDailyVolume varchar(20), "
         "LocalDailyPercentage varchar(20), LocalDailyVolume varchar(20), "
         "MaximumWater varchar(20), OilDailyPercentage varchar(20), OilDailyVolume varchar(20), "
         "Position varchar(40), Depth varchar(20)",
         ""},
        {"FuelPump",
         "PumpNo varchar(20), Description varchar(60), Location varchar(40)",
         ""},
        {"FuelSale",
         "PositionID varchar(40), FuelTypeID varchar(40), EntryDate varchar(10), "
         "EventDate varchar(10), EventTime varchar(10), Amount decimal(30,2), "
         "Gallons decimal(30,2), StickReading decimal(30,2)",
         "FuelTypeID EntryDate EventDate,EventTime"},
        {"FuelPurchase",
         "SupplierID varchar(40), InvoiceNo varchar(20), InvoiceDate varchar(10), "
         "FuelTypeID varchar(40), GrossVolume decimal(30,6), Volume decimal(30,6), "
         "CostPerGallon decimal(30,6), FederalExciseTax decimal(30,6), "
         "StateExciseTax decimal(30,6), OtherStateTax decimal(30,6), SalesTax decimal(30,6), "
         "TaxAmount decimal(30,6), TotalCostPerGallon decimal(30,6)",
         "SupplierID InvoiceNo InvoiceDate FuelTypeID"},
        {"GasStationPollingSettings",
         "UseFileMonitor varchar(1), MoveFilesAfterProcessing varchar(1), IsFtp varchar(1), "
         "FtpUserName varchar(100), FtpPassword varchar(255), InputFolderPath varchar(512), "
         "ErrorFolderPath varchar(512), SuccessFolderPath varchar(512), "
         "PollingIntervalInSeconds decimal(30,2)",
         ""},
        {"GasStationStoreSale",
         "EntryDate varchar(10), EventDate varchar(10), EventTime varchar(10), "
         "TransactionID varchar(40), CashierID varchar(40), RegisterID varchar(40), "
         "POSCode varchar(30), POSCodeFormat varchar(30), Description varchar(50), "
         "RegularPrice decimal(30,2), SalePrice decimal(30,2), Amount decimal(30,2), "
         "Quantity decimal(30,2), AdjustmentAmount decimal(30,2)",
         "EntryDate EventDate,EventTime"},
        {"GasStationStorePurchase",
         "SupplierID varchar(40), InvoiceNo varchar(20), InvoiceDate varchar(10), "
         "POSCode varchar(30), Description varchar(50), Quantity decimal(30,2), "
         "Amount decimal(30,2)",
         "SupplierID InvoiceNo POSCode"},
        {"TenderInfo",
         "EntryDate varchar(10), EventDate varchar(10), EventTime varchar(10), "
         "TransactionID varchar(40), CashierID varchar(40), RegisterID varchar(40), "
         "TenderName varchar(30), Amount decimal(30,2), CardType varchar(30), "
         "AuthorizationResponseCode varchar(30), ApprovalReferenceCode varchar(30), "
         "ApprovalDate varchar(10), ApprovalTime varchar(10), AccountNumber varchar(30), "
         "AccountFirstName varchar(30), AccountLastName varchar(30)",
         "TenderName EntryDate EventDate,EventTime"},
        {"CollectedTax",
         "TransactionID varchar(40), CashierID varchar(40), RegisterID varchar(40), "
         "TaxID varchar(30), EntryDate varchar(10), EventDate varchar(10), EventTime varchar(10), "
         "TaxableAmount decimal(30,2), CollectedTaxAmount decimal(30,2)",
         "EntryDate EventDate,EventTime"},
        {"AirtimePayment",
         "CarrierID varchar(40), CustomerID varchar(40), EmployeeID varchar(40), "
         "IMEI varchar(30), Telephone varchar(20), Description varchar(60), "
         "ReferenceNumber varchar(40), EntryDate varchar(10), PaymentAmount decimal(30,2)",
         "CarrierID CustomerID IMEI Telephone ReferenceNumber"},
        {"RepairOrder",
         "CarrierID varchar(40), CustomerID varchar(40), EmployeeID varchar(40), "
         "IMEI varchar(30), Telephone varchar(20), Password varchar(40), "
         "Description varchar(255), RepairStatus varchar(40), EntryDate varchar(10), "
         "EstimatedRepairAmount decimal(30,2), PaymentAmount decimal(30,2), "
         "ReturnedToOwner varchar(1), ReturnedToOwnerDate varchar(10)",
         "CarrierID CustomerID IMEI Telephone"},
        {"CashierShift",
         "EntryDate varchar(10), InDateTime varchar(20), OutDateTime varchar(20), "
         "EmployeeID varchar(40), IsCheckedOut varchar(1), InDenomination1 varchar(10), "
         "InDenomination2 varchar(10), InDenomination3 varchar(10), InDenomination4 varchar(10), "
         "InDenomination5 varchar(10), InDenomination6 varchar(10), InDenomination7 varchar(10), "
         "InDenomination8 varchar(10), InDenomination9 varchar(10), InDenomination10 varchar(10), "
         "InDenomination11 varchar(10), InDenomination12 varchar(10), "
         "InDenomination1Count varchar(10), InDenomination2Count varchar(10), "
         "InDenomination3Count varchar(10), InDenomination4Count varchar(10), "
         "InDenomination5Count varchar(10), InDenomination6Count varchar(10), "
         "InDenomination7Count varchar(10), InDenomination8Count varchar(10), "
         "InDenomination9Count varchar(10), InDenomination10Count varchar(10), "
         "InDenomination11Count varchar(10), InDenomination12Count varchar(10), "
         "InAdditionalAmount decimal(30,2), OutDenomination1 varchar(10), "
         "OutDenomination2 varchar(10), OutDenomination3 varchar(10), "
         "OutDenomination4 varchar(10), OutDenomination5 varchar(10), "
         "OutDenomination6 varchar(10), OutDenomination7 varchar(10), "
         "OutDenomination8 varchar(10), OutDenomination9 varchar(10), "
         "OutDenomination10 varchar(10), OutDenomination11 varchar(10), "
         "OutDenomination12 varchar(10), OutDenomination1Count varchar(10), "
         "OutDenomination2Count varchar(10), OutDenomination3Count varchar(10), "
         "OutDenomination4Count varchar(10), OutDenomination5Count varchar(10), "
         "OutDenomination6Count varchar(10), OutDenomination7Count varchar(10), "
         "OutDenomination8Count varchar(10), OutDenomination9Count varchar(10), "
         "OutDenomination10Count varchar(10), OutDenomination11Count varchar(10), "
         "OutDenomination12Count varchar(10), OutAmountOther decimal(30,2), "
         "OutAmountCreditCards decimal(30,2), OutAmountChecks decimal(30,2), "
         "OutAmountNonCash decimal(30,2), OutCreditCardPayments decimal(30,2), "
         "OutOtherNonCashPayments decimal(30,2), OutCashPayments decimal(30,2), "
         "OutCashRefunds decimal(30,2), OutCashPaidouts decimal(30,2), OutTips decimal(30,2), "
         "OutNote varchar(255)",
         "EntryDate EmployeeID IsCheckedOut"},
        {"ClockInOutRecord",
         "ClockedInEmployeeID varchar(40), ClockedOutEmployeeID varchar(40), "
         "ClockInDate varchar(10), ClockOutDate varchar(10), ClockInTime varchar(10), "
         "ClockOutTime varchar(10)",
         "ClockedInEmployeeID ClockedOutEmployeeID"},
        {"SMSCarrier",
         "CarrierName varchar(60), Prefix varchar(10), EmailDomain varchar(120)",
         ""},
        {"PayrollRecord",
         "EmployeeID varchar(40), PaymentDate varchar(10), ReferenceNumber varchar(30), "
         "GrossPay decimal(30,2), NetPay decimal(30,2), Deduction1Name varchar(30), "
         "Deduction1Amount decimal(30,2), Deduction2Name varchar(30), "
         "Deduction2Amount decimal(30,2), Deduction3Name varchar(30), "
         "Deduction3Amount decimal(30,2), Deduction4Name varchar(30), "
         "Deduction4Amount decimal(30,2), Deduction5Name varchar(30), "
         "Deduction5Amount decimal(30,2), Deduction6Name varchar(30), "
         "Deduction6Amount decimal(30,2), Deduction7Name varchar(30), "
         "Deduction7Amount decimal(30,2), Deduction8Name varchar(30), "
         "Deduction8Amount decimal(30,2), Deduction9Name varchar(30), "
         "Deduction9Amount decimal(30,2)",
         "PaymentDate EmployeeID ReferenceNumber"},
        {"Layaway",
         "CustomerID varchar(40), EmployeeID varchar(40), ProductID varchar(40), Sku varchar(40), "
         "CategoryID varchar(40), Name varchar(60), OrderQuantity decimal(30,2), "
         "UnitPrice decimal(30,2), DiscountRate decimal(30,2), VATAmountPerUnit decimal(30,2), "
         "Tax1Amount decimal(30,2), Tax1Rate decimal(30,2), Tax2Amount decimal(30,2), "
         "Tax2Rate decimal(30,2), Tax3Amount decimal(30,2), Tax3Rate decimal(30,2), "
         "IsTaxExempt varchar(1), VATIncluded varchar(1), PaymentsTotal decimal(30,2), "
         "ItemTotal decimal(30,2)",
         "CustomerID Sku ProductID Name"},
        {"CashTip",
         "ReportedByID varchar(40), TippedEmployeeID varchar(40), ReportedDate varchar(10), "
         "Amount decimal(30,2)",
         "TippedEmployeeID ReportedDate"},
        {"GiftCertificate",
         "CertificateNumber varchar(40), CustomerID varchar(40), IssuedToName varchar(50), "
         "ExpirationDate varchar(10), IssuedDate varchar(10), IssuedByEmployeeID varchar(40), "
         "PurchaseValue decimal(30,2), Value decimal(30,2)",
         "CustomerID"},
        {"EmployeeTimeOff",
         "EmployeeID varchar(40), StartDate varchar(10), ReturnDate varchar(10), "
         "VacationDays decimal(30,2), IsTaken varchar(1), Note varchar(256)",
         "EmployeeID StartDate ReturnDate IsTaken"},
        {"PaymentGateway",
         "Code varchar(80), AccessTokenId varchar(255), AccessPassword varchar(255), "
         "IsDefault varchar(1), IsTestAccount varchar(1)",
         ""},
        {"Promotion",
         "ProductID varchar(40), PromotionNumber varchar(40), PromotionName varchar(40), "
         "EffectiveDate varchar(10), ExpirationDate varchar(10), DiscountRate decimal(30,2), "
         "DiscountRateIsPercentagePoint varchar(1)",
         "PromotionNumber!"},
        {"EmployeeService",
         "EmployeeID varchar(40), ProductID varchar(40), Price decimal(30,2)",
         "EmployeeID"},
        {"TaxPayment",
         "PaymentDate varchar(10), TaxType_1_2_or3 varchar(2), PaidByEmployeeID varchar(40), "
         "ReferenceNumber varchar(40), Note varchar(100), PaymentAmount decimal(30,2)",
         ""},
        {"CommissionsPayment",
         "PaymentDate varchar(10), PaidByEmployeeID varchar(40), ReferenceNumber varchar(40), "
         "Note varchar(100), PaymentAmount decimal(30,2)",
         ""},
        {"language_settings",
         "language_name varchar(40), is_right_to_left varchar(1), date_format varchar(20)",
         ""},
        {"language_dictionary",
         "label varchar(255), translation varchar(255), english varchar(255), "
         "spanish varchar(255), french varchar(255), italian varchar(255), german varchar(255), "
         "arabic varchar(255), persian varchar(255), turkish varchar(255), chinese varchar(255), "
         "russian varchar(255), other varchar(255)",
         "label"},
        // clang-format on
    };
    return tables;
}

// Standard columns that every table starts with.
const std::vector<std::string> kStandardColumns{"NativeID INTEGER",           "zekuid VARCHAR(40)",
                                                "lastupdatedate VARCHAR(20)", "lastupdatetime VARCHAR(20)",
                                                "updatedatetime VARCHAR(17)", "locationid VARCHAR(20)",
                                                "isactive VARCHAR(1)",        "CreatedDate VARCHAR(10)"};

// Runs one query through the program's own cursor and hands back each field as UTF-8 text, row by
// row. The values are strings whatever the column type, so callers that need a number convert it
// themselves. The SQL is taken as it stands, with names already spliced in by the caller.
std::vector<std::vector<std::string>> rows(RecordTestDatabase& db, const std::string& sql) {
    zekString text;
    text.assignUtf8(sql);
    ReadOnlyCursor cursor;
    std::vector<std::vector<std::string>> result;
    // A query that cannot be opened gives an empty list, the same as a query without rows. A
    // caller that goes on to index into the result therefore has to check its size first.
    if (!cursor.open(db.db.getNativeConnection(), db.db.GetConnectionType(), SqlStatement(text)))
        return result;
    // The cursor has to be moved once before the first read, so the loop condition both fetches
    // the first row and ends at the last.
    while (cursor.moveNext()) {
        std::vector<std::string> row;
        // Fields are taken by position, in the order of the SELECT list; the callers rely on this
        // when they use row[0], row[1] and so on.
        for (int i = 0; i < cursor.getColumnCount(); ++i) row.push_back(utf8(cursor.getFieldValueAt(i)));
        result.push_back(row);
    }
    return result;
}

// Lists the tables in the order they were made, as sqlite_master gains a row for each new object.
// Views are left out by the type test. SQLite's own tables, such as the sqlite_sequence that
// AUTOINCREMENT brings along, are left out by name, since no build statement names them.
std::vector<std::string> tableNames(RecordTestDatabase& db) {
    std::vector<std::string> names;
    for (const auto& row : rows(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite_%' ORDER BY rowid"))
        names.push_back(row[0]);
    return names;
}

// "name type" of each column in order.
std::vector<std::string> columnsOf(RecordTestDatabase& db, const std::string& table) {
    std::vector<std::string> columns;
    // The cid is the position of the column in the table, so sorting by it keeps the column order,
    // which the comparison depends on. The table name sits inside a quoted SQL literal and so must
    // hold no single quote.
    for (const auto& row : rows(db, "SELECT name, type FROM pragma_table_info('" + table + "') ORDER BY cid"))
        columns.push_back(row[0] + " " + row[1]);
    return columns;
}

// Where the made columns differ from the expected ones: name, order and kind must match; a text
// column may be wider than asked (cipher texts and hashes need the room), never narrower.
std::vector<std::string> columnDifferences(const std::vector<std::string>& made,
                                           const std::vector<std::string>& expected) {
    // Takes "Name varchar(80)" apart into the name Name, the kind varchar and the width 80.
    // "Balance decimal(30,2)" gives decimal and 0, "NativeID INTEGER" gives integer and 0. The
    // text must hold a blank; columnsOf puts one in even when a column has no declared type.
    auto split = [](const std::string& column, std::string& name, std::string& kind, int& width) {
        size_t blank = column.find(' ');
        name = column.substr(0, blank);
        std::string type = column.substr(blank + 1);
        // The standard columns are declared as VARCHAR and the others as varchar, so the type is
        // compared in lower case. The name keeps its case and has to match exactly. The cast to
        // unsigned char is needed because tolower is undefined for negative values.
        for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t open = type.find('(');
        // Without a bracket, open is npos and substr takes the whole type, so "integer" stays
        // whole.
        kind = type.substr(0, open);
        // stoi stops at the closing bracket, so "40)" reads as 40. Only varchar gets a width; the
        // digits of a decimal take no part in the comparison, and every other kind counts as 0 on
        // both sides.
        width = kind == "varchar" && open != std::string::npos ? std::stoi(type.substr(open + 1)) : 0;
    };
    std::vector<std::string> differences;
    // Runs to the end of the longer list, so that surplus columns on either side are reported and
    // not cut off. The two checks below keep each index inside its own list.
    for (size_t i = 0; i < std::max(made.size(), expected.size()); ++i) {
        if (i >= made.size()) {
            // The comparison goes by position. If the second of three expected columns is absent,
            // the third one is reported "in place of" the second, and then the third as missing:
            // one gap can give several lines, and the first of them shows where it is.
            differences.push_back("missing " + expected[i]);
            continue;
        }
        if (i >= expected.size()) {
            differences.push_back("extra " + made[i]);
            continue;
        }
        std::string madeName, madeKind, expectedName, expectedKind;
        int madeWidth = 0, expectedWidth = 0;
        split(made[i], madeName, madeKind, madeWidth);
        split(expected[i], expectedName, expectedKind, expectedWidth);
        // A made varchar(120) passes for an expected varchar(40), while a made varchar(30) does
        // not. For kinds other than varchar both widths are 0, so the last test never decides
        // there.
        if (madeName != expectedName || madeKind != expectedKind || madeWidth < expectedWidth)
            differences.push_back(made[i] + " in place of " + expected[i]);
    }
    return differences;
}

// Index name -> "column" or "column!" for a unique one.
std::map<std::string, std::string> indexesOf(RecordTestDatabase& db, const std::string& table) {
    // Keyed by index name, so the order in which SQLite lists the indexes has no effect on a
    // comparison. An unknown table gives an empty map.
    std::map<std::string, std::string> indexes;
    for (const auto& row : rows(db, "SELECT name, \"unique\" FROM pragma_index_list('" + table + "')")) {
        // rfind with position 0 tests only the start of the name. Names that begin with sqlite_
        // belong to indexes SQLite makes by itself for a UNIQUE or PRIMARY KEY constraint; the
        // build does not name those, so they are not part of the expectation.
        if (row[0].rfind("sqlite_", 0) == 0) continue;
        auto column = rows(db, "SELECT name FROM pragma_index_info('" + row[0] + "')");
        std::string columns;
        // Joins the columns with bare commas, the same form the table list uses. An index on
        // EventDate and EventTime becomes "EventDate,EventTime", and so also differs from one with
        // the columns the other way round.
        for (const auto& name : column) columns += (columns.empty() ? "" : ",") + name[0];
        // The mark goes after the last column, so a unique index over two columns would read
        // "A,B!", with a single mark for the whole index.
        indexes[row[0]] = columns + (row[1] == "1" ? "!" : "");
    }
    return indexes;
}

// Everything a second build could change: the schema text and every row of every table.
std::string snapshot(RecordTestDatabase& db) {
    // Puts the database into one string, so that two states can be compared with a single
    // equality. The stamps, such as updatedatetime, are included through SELECT *, so a row
    // written again with a new stamp shows up even if its other values are the same.
    std::string text;
    // Holds the SQL text of tables, indexes and views alike, so an added column or index changes
    // the string as well. Sorting by rowid makes the order repeatable.
    for (const auto& row : rows(db, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid"))
        text += row[0] + " " + row[1] + " " + row[2] + "\n";
    // Works on the list from tableNames, so the counters in sqlite_sequence are not part of the
    // result. NativeID gives the rows a fixed order; each table queried here must therefore have
    // that column.
    for (const std::string& table : tableNames(db))
        for (const auto& row : rows(db, "SELECT * FROM " + table + " ORDER BY NativeID")) {
            text += table + ":";
            // The bar after each value keeps neighbours apart: "1" and "23" do not read the same
            // as "12" and "3".
            for (const std::string& value : row) text += value + "|";
            text += "\n";
        }
    return text;
}

// One message as the version check would have shown it to the user, already turned into UTF-8 so
// that it compares with plain literals.
struct Warning {
    std::string text;
    std::string title;
};

// The hook set by setSchemaWarningFunction is a plain function without a context argument, so it
// can reach no fixture object. This static list is the meeting point between recordWarning, which
// fills it, and the tests, which read it. It outlives each test and has to be cleared between
// uses.
std::vector<Warning>& warnings() {
    static std::vector<Warning> shown;
    return shown;
}

// Stands in for the message box: it stores the message and returns at once, so a test can count
// the warnings and read them afterwards in the order they came.
void recordWarning(const zekString& text, const zekString& title) {
    warnings().push_back({utf8(text), utf8(title)});
}

// Gives each test its own database, since the framework makes a new fixture object per test, and
// catches the warnings of the version check. Nothing is built in SetUp: a test first puts the
// database into the state it wants, then calls build(), and may call it again to try a rebuild.
class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is shared by the whole process, so messages of an earlier test would otherwise
        // be counted in this one.
        warnings().clear();
        setSchemaWarningFunction(&recordWarning);
        // The address appears in the text of the warning about older software, which the version
        // test compares letter by letter.
        setSchemaWebAddress(u"www.example.test");
    }
    void TearDown() override {
        // The hook and the address are global to the program. Putting both back keeps later tests
        // from writing into this list or seeing this address.
        setSchemaWarningFunction(nullptr);
        setSchemaWebAddress(zekString());
    }

    // Runs a whole build on the fixture's database and returns the result of createDatabaseSchema:
    // 1 when all went well, 0 when some part failed. The failure text goes to lastMessage, so that
    // an assertion can print why a build did not succeed.
    int build() {
        zekString message;
        int result = createDatabaseSchema(&db.db, message);
        // Written on success too, so after a good build it holds an empty string and not the text
        // of an earlier failure.
        lastMessage = utf8(message);
        return result;
    }

    // The inner db.db is the database object the build works on; exec, scalar and count on the
    // outer one let a test prepare and inspect the same file with plain SQL.
    RecordTestDatabase db;
    // Has a meaning only after build() and always speaks of the latest call.
    std::string lastMessage;
};

TEST_F(SchemaTest, FreshBuildMakesEveryTableWithItsColumnsAndIndexesInOrder) {
    // Taken before the build, so that tables the test database may already hold are not mistaken
    // for tables the build made.
    std::vector<std::string> before = tableNames(db);
    ASSERT_EQ(build(), 1) << lastMessage;
    EXPECT_EQ(lastMessage, "");

    // Keeps the order from tableNames while taking out the earlier tables; the order is what the
    // comparison below is about.
    std::vector<std::string> made;
    for (const std::string& name : tableNames(db))
        if (std::find(before.begin(), before.end(), name) == before.end()) made.push_back(name);
    std::vector<std::string> expectedOrder;
    for (const TableSpec& table : expectedTables()) expectedOrder.push_back(table.name);
    // Comparing the two vectors checks three things at once: no table is absent, none is there
    // beyond the list, and they were made in the listed order.
    EXPECT_EQ(made, expectedOrder);

    for (const TableSpec& table : expectedTables()) {
        SCOPED_TRACE(table.name);
        // A copy, because the table's own columns are appended to it; the shared list must stay at
        // the standard columns for the next table in the loop.
        std::vector<std::string> columns = kStandardColumns;
        for (const std::string& column : splitText(table.columns, ", ")) columns.push_back(column);
        // Compares a list of differences with an empty list instead of using a plain true or
        // false, so a failure prints which columns are wrong.
        EXPECT_EQ(columnDifferences(columnsOf(db, table.name), columns), std::vector<std::string>{});

        // These three indexes are expected on every table, on top of those in the list. The third
        // covers four columns but is named after updatedatetime alone, by the same naming rule as
        // the other compound ones.
        std::map<std::string, std::string> indexes{
            {table.name + "_zekuid", "zekuid!"},
            {table.name + "_lastupdatedate", "lastupdatedate"},
            {table.name + "_updatedatetime", "updatedatetime,NativeID,locationid,isactive"}};
        // "PromotionNumber!" on Promotion becomes the key Promotion_PromotionNumber with the mark
        // kept in the value. "CustomerID,locationid,updatedatetime,ProductID" on OrderDetail
        // becomes OrderDetail_CustomerID with the full column list as its value. Calling back() is
        // sound because splitText gives no part at all for an empty text.
        for (const std::string& index : splitText(table.indexes, " ")) {
            std::string column = index.back() == '!' ? index.substr(0, index.size() - 1) : index;
            // A compound index is named after its first column.
            indexes[table.name + "_" + column.substr(0, column.find(','))] = index;
        }
        // Map equality works both ways: an index the list does not know fails the test just as an
        // absent one does, and so does a changed column order or uniqueness.
        EXPECT_EQ(indexesOf(db, table.name), indexes);
    }
}

// A cipher text is longer than the text it was made from, so a column as wide as the input field
// would be too narrow for it. The test fills each field to its full typed width, enciphers the
// text and checks that the made column has room for the outcome.
TEST_F(SchemaTest, EncipheredColumnsHoldTheCipherTextOfTheLongestTypedValue) {
    ASSERT_EQ(build(), 1) << lastMessage;
    struct Case {
        const char* table;
        const char* column;
        int typedCharacters; // the width the value is typed in
    };
    // The numbers are the widths a user may type, the same as in the table list, not the widths of
    // the made columns. That difference is why columnDifferences accepts a wider text column.
    for (const Case& c : std::vector<Case>{{"RepairOrder", "Password", 40},
                                           {"GasStationPollingSettings", "FtpPassword", 255}}) {
        auto type = rows(db, std::string("SELECT type FROM pragma_table_info('") + c.table +
                                 "') WHERE name = '" + c.column + "'");
        // Has to stop the test on failure, since the next line reads the first row. An absent
        // table or a misspelt column would give no row.
        ASSERT_EQ(type.size(), 1u) << c.table;
        // For a type such as varchar(N) the part after the bracket is "N)", and stoul reads the
        // digits up to the closing bracket.
        const size_t width = std::stoul(type[0][0].substr(type[0][0].find('(') + 1));
        // Three UTF-8 bytes a character is the most a typed text takes.
        for (const char16_t* unit : {u"x", u"\u00e9", u"\u20ac"}) {
            zekString typed;
            // Repeats the character up to the full width. With the euro sign, 40 characters make
            // 120 bytes of UTF-8 and 255 make 765, against 40 and 255 bytes with the letter x.
            for (int i = 0; i < c.typedCharacters; ++i) typed.append(unit);
            // Works in place: from here on typed holds the cipher text, and its length is the one
            // to compare with the column.
            encryptString(typed);
            // An empty result would fit into any column and let the check below pass without
            // proving anything. It also makes sure the length is positive before the cast to
            // size_t.
            ASSERT_GT(typed.length(), 0);
            EXPECT_LE(static_cast<size_t>(typed.length()), width) << c.table << "." << c.column;
        }
    }
}

// Checks the rows a fresh build writes, not only the tables: one version row and a floor of ten by
// ten cells. It ends with the version check, which has to accept what the build has just written.
TEST_F(SchemaTest, FreshBuildWritesTheFloorGridAndTheVersionRow) {
    ASSERT_EQ(build(), 1) << lastMessage;

    // Comparing the whole result set also proves that there is exactly one version row.
    EXPECT_EQ(rows(db, "SELECT versionno, isactive FROM DatabaseVersion"),
              (std::vector<std::vector<std::string>>{{"2.46", "Y"}}));

    // Sorting by NativeID returns the cells in the order they were written, which the index
    // numbers below rely on.
    auto items =
        rows(db, "SELECT Name, ActionName, StartRow, StartColumn, RowSpan, ColumnSpan, BackgroundColor, "
                 "ForegroundColor, Status, isactive FROM FloorLayoutItem ORDER BY NativeID");
    // Stops the test if the count is off, because the samples below reach up to items[99].
    ASSERT_EQ(items.size(), 100u);
    struct Cell {
        // Counts from 0 in writing order, while the cell's name counts from 1. The row is index /
        // 10 and the column index % 10: index 54 is named "55" and lies in row 5, column 4.
        size_t index;
        const char* name;
        const char* row;
        const char* column;
    };
    // The samples are the first and the last cell, the two on either side of the first row change
    // (index 9 ends row 0, index 10 begins row 1), and one from the middle, where a mix-up of row
    // and column would show.
    for (const Cell& cell : std::vector<Cell>{{0, "1", "0", "0"},
                                              {9, "10", "0", "9"},
                                              {10, "11", "1", "0"},
                                              {54, "55", "5", "4"},
                                              {99, "100", "9", "9"}}) {
        const auto& item = items[cell.index];
        EXPECT_EQ(item[0], cell.name);
        // The action name of a seeded cell equals its label.
        EXPECT_EQ(item[1], cell.name);
        // Compared as numbers, because these columns are decimals and the text form is not fixed:
        // "5" and "5.00" are both right.
        EXPECT_DOUBLE_EQ(std::stod(item[2]), std::stod(cell.row)) << cell.name;
        EXPECT_DOUBLE_EQ(std::stod(item[3]), std::stod(cell.column)) << cell.name;
        EXPECT_DOUBLE_EQ(std::stod(item[4]), 1);
        EXPECT_DOUBLE_EQ(std::stod(item[5]), 1);
        EXPECT_EQ(item[6], "255,255,255");
        EXPECT_EQ(item[7], "0,0,0");
        EXPECT_EQ(item[8], "Available");
        EXPECT_EQ(item[9], "Y");
    }

    // The fault this mends: the version check used to find no row and ask for a rebuild again.
    EXPECT_EQ(checkDatabaseVersion(kProgramVersion), 1);
    // A result of 1 alone is not enough here, as the check also returns 1, along with a warning,
    // when the database is newer than the program.
    EXPECT_TRUE(warnings().empty());
}

// A build has to be repeatable: on a complete database it finds its tables, columns, indexes,
// floor and version row in place and leaves them as they are. Comparing snapshots catches a second
// seeding of the floor as well as a changed schema text.
TEST_F(SchemaTest, SecondBuildChangesNothing) {
    ASSERT_EQ(build(), 1) << lastMessage;
    std::string first = snapshot(db);
    ASSERT_EQ(build(), 1) << lastMessage;
    EXPECT_EQ(snapshot(db), first);
}

// Lays out a database by hand as an earlier build could have left it, then runs the build over it.
// The old rows must survive, the lacking columns and indexes must appear, and the version row must
// be changed and not doubled.
TEST_F(SchemaTest, RebuildAddsWhatAnOlderDatabaseLacksAndKeepsItsRows) {
    // Tables of an older build: the standard columns, but not every column of today.
    const std::string standard =
        "NativeID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, zekuid VARCHAR(40), "
        "lastupdatedate VARCHAR(20), lastupdatetime VARCHAR(20), updatedatetime "
        "VARCHAR(17), locationid VARCHAR(20), isactive VARCHAR(1), CreatedDate VARCHAR(10)";
    // Has the Name column but not the other ones of today, such as AccountNumber, so the build
    // must extend this table and not make it.
    ASSERT_TRUE(db.exec("CREATE TABLE Supplier(" + standard + ", Name varchar(40))")) << db.lastError();
    ASSERT_TRUE(
        db.exec("INSERT INTO Supplier(zekuid, isactive, locationid, Name) VALUES ('S1', 'Y', '1', 'Acme')"));
    // Holds just the two own columns that the compound index on CustomerID needs; its other two,
    // locationid and updatedatetime, are standard columns. The index itself is absent and must
    // come from the build.
    ASSERT_TRUE(
        db.exec("CREATE TABLE OrderDetail(" + standard + ", CustomerID varchar(40), ProductID varchar(40))"));
    ASSERT_TRUE(db.exec("CREATE TABLE DatabaseVersion(" + standard + ", VersionNo varchar(20))"));
    // The zekuid V1 marks this row, so the test can tell an update of it from a new row put in its
    // place.
    ASSERT_TRUE(db.exec(
        "INSERT INTO DatabaseVersion(zekuid, isactive, locationid, VersionNo) VALUES ('V1', 'Y', '1', "
        "'2.10')"));
    // Shows that the starting point really counts as outdated: 2.10 lies below 2.46. This call
    // also leaves a warning in the list, which is cleared before the last check.
    EXPECT_EQ(checkDatabaseVersion(kProgramVersion), 0);

    ASSERT_EQ(build(), 1) << lastMessage;
    // Both the name and the zekuid are read back, so a table dropped and made anew would be
    // noticed.
    EXPECT_EQ(db.scalar("SELECT Name || '/' || zekuid FROM Supplier"), "Acme/S1");
    std::vector<std::string> supplierColumns = columnsOf(db, "Supplier");
    // An exact text search, so here the type must be spelt in lower case and be 40 wide, with none
    // of the leeway columnDifferences gives.
    EXPECT_NE(std::find(supplierColumns.begin(), supplierColumns.end(), "AccountNumber varchar(40)"),
              supplierColumns.end());
    // Indexes of today on a table of an older build, such as the one the customer histories read.
    EXPECT_EQ(indexesOf(db, "OrderDetail")["OrderDetail_CustomerID"],
              "CustomerID,locationid,updatedatetime,ProductID");
    // The old version row is brought up to date rather than joined by a second one.
    EXPECT_EQ(
        db.scalar("SELECT count(*) || ':' || max(VersionNo) || ':' || max(zekuid) FROM DatabaseVersion"),
        "1:2.46:V1");
    // Takes away the warning from the check made before the build, so that the last line speaks
    // only of the check after it.
    warnings().clear();
    EXPECT_EQ(checkDatabaseVersion(kProgramVersion), 1);
    EXPECT_TRUE(warnings().empty());
}

// A database of this version built before the newer indexes gains them at start-up, without a
// rebuild; a second start changes nothing.
TEST_F(SchemaTest, AStartAddsTheNewerIndexesToADatabaseOfThisVersion) {
    // Starts from a complete build and drops three indexes, one over four columns and two over a
    // single column, to get the state of a database with the right version number but without
    // them. No second build is run; addMissingIndexes alone has to bring them back.
    ASSERT_EQ(build(), 1) << lastMessage;
    ASSERT_TRUE(db.exec("DROP INDEX OrderDetail_CustomerID"));
    ASSERT_TRUE(db.exec("DROP INDEX OrderDetailAddOn_OrderID"));
    ASSERT_TRUE(db.exec("DROP INDEX OrderPayment_PaymentReferenceNo"));
    addMissingIndexes(&db.db);
    EXPECT_EQ(indexesOf(db, "OrderDetail")["OrderDetail_CustomerID"],
              "CustomerID,locationid,updatedatetime,ProductID");
    EXPECT_EQ(indexesOf(db, "OrderDetailAddOn")["OrderDetailAddOn_OrderID"], "OrderID");
    EXPECT_EQ(indexesOf(db, "OrderPayment")["OrderPayment_PaymentReferenceNo"], "PaymentReferenceNo");
    // Taken after the first repair and not before the drops: an index made again may stand at
    // another place in sqlite_master, so its order need not be that of the original build. What
    // must hold is that a further call changes nothing.
    const std::string first = snapshot(db);
    addMissingIndexes(&db.db);
    EXPECT_EQ(snapshot(db), first);
}

// The build seeds the floor when it finds no active cell, not when the table is empty. With all
// 100 cells set to N, the next build writes 100 new ones and leaves the old ones in place, hence
// 200 rows of which 100 are active.
TEST_F(SchemaTest, DeactivatedFloorIsSeededAgain) {
    ASSERT_EQ(build(), 1) << lastMessage;
    ASSERT_TRUE(db.exec("UPDATE FloorLayoutItem SET isactive = 'N'"));
    ASSERT_EQ(build(), 1) << lastMessage;
    EXPECT_EQ(db.count("FloorLayoutItem"), 200);
    // The names are text, where "99" sorts after "100"; the cast makes min and max go by number.
    // Count, lowest and highest together show that the new cells again run from 1 to 100.
    EXPECT_EQ(
        db.scalar("SELECT count(*) || ':' || min(CAST(Name AS INTEGER)) || ':' || max(CAST(Name AS INTEGER)) "
                  "FROM FloorLayoutItem WHERE isactive = 'Y'"),
        "100:1:100");
}

// One table that cannot be built must not stop the others, but it must keep the version from being
// recorded. Otherwise the next start would take the incomplete database for a finished one.
TEST_F(SchemaTest, FailedBuildIsReportedAndLeavesNoVersionRow) {
    // A view under a table's name: the table cannot be made nor given its columns.
    ASSERT_TRUE(db.exec("CREATE VIEW Supplier AS SELECT 1 AS Name"));
    EXPECT_EQ(build(), 0);
    // Searches for a part of the message, since the text also names the columns concerned and the
    // test does not depend on which ones.
    EXPECT_NE(lastMessage.find("of table Supplier could not be added"), std::string::npos) << lastMessage;
    // The table itself exists at this point and is only without rows, so the check below finds no
    // version and returns 0.
    EXPECT_EQ(db.count("DatabaseVersion"), 0);
    // Everything else was built all the same.
    EXPECT_EQ(db.count("FloorLayoutItem"), 100);
    EXPECT_EQ(checkDatabaseVersion(kProgramVersion), 0);
}

// With query_only switched on, SQLite refuses each write with its read-only error, so the build
// fails from its first table on.
TEST_F(SchemaTest, AFailedBuildGivesTheEnginesReasonWithEachTable) {
    ASSERT_TRUE(db.exec("PRAGMA query_only = 1"));
    EXPECT_EQ(build(), 0);
    // Supplier comes ninth in the build order. Finding it in the message shows that the build went
    // on after the earlier failures and gathered the reason for this table too.
    EXPECT_NE(lastMessage.find("Table Supplier could not be created: attempt to write a readonly database"),
              std::string::npos)
        << lastMessage;
}

// A null database is answered with 0 and a message instead of a crash. The build() helper is not
// used, as it always passes the fixture's database.
TEST_F(SchemaTest, NoDatabaseIsAFailedBuild) {
    zekString message;
    EXPECT_EQ(createDatabaseSchema(nullptr, message), 0);
    EXPECT_GT(message.length(), 0);
}

// ---- Version check ----

TEST_F(SchemaTest, VersionCheckComparesWithinNineThousandths) {
    // The program's version is 2.46 here, and a stored version may lie up to 0.009 below it. So
    // 2.451 passes and 2.45, which is 0.010 below, is outdated. A higher one such as 2.47 is
    // accepted with a warning that the program is the older side. Empty or non-numeric text, an
    // inactive row and an absent table count as outdated.
    struct Case {
        const char* stored; // nullptr: no table at all
        bool active;
        int result;
        const char* title; // nullptr: no warning
    };
    // These two pointers also serve as marks: further down, c.title is compared with outdated by
    // address and not by content. New cases must therefore use the variables and not spell the
    // title out again.
    const char* outdated = "Warning";
    const char* older = "You are running an older version of the software";
    const std::vector<Case> cases{
        {"2.46", true, 1, nullptr},   {"2.455", true, 1, nullptr}, {"2.451", true, 1, nullptr},
        {"2.45", true, 0, outdated},  {"1.9", true, 0, outdated},  {"2.47", true, 1, older},
        {"", true, 0, outdated},      {"abc", true, 0, outdated},  {"2.46", false, 0, outdated},
        {nullptr, true, 0, outdated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(no table)");
        // A new database for each case, so the version row or the absence of the table cannot
        // carry over. The version check takes no database argument and works on this one, as the
        // differing results show.
        RecordTestDatabase fresh;
        if (c.stored) {
            // Makes this one table alone, which is all the check reads; a full build would also
            // write a version row of its own.
            DatabaseVersion::createSchema(&fresh.db);
            // The stored text goes into the statement between single quotes, so a case must not
            // contain one. The empty string is stored as an empty version, which differs from the
            // case without a table.
            ASSERT_TRUE(fresh.exec(std::string("INSERT INTO DatabaseVersion(zekuid, isactive, locationid, "
                                               "updatedatetime, VersionNo) VALUES ('V', '") +
                                   (c.active ? "Y" : "N") + "', '1', '20240101000000000', '" + c.stored +
                                   "')"));
        }
        // Needed inside the loop, because the count below speaks of one case and earlier cases
        // have left their own warnings.
        warnings().clear();
        EXPECT_EQ(checkDatabaseVersion(kProgramVersion), c.result);
        if (!c.title) {
            EXPECT_TRUE(warnings().empty());
            // Cases without a title end here, since there is no message whose text could be
            // compared.
            continue;
        }
        // Stops before warnings()[0] is read if nothing was shown, and also fails if the check
        // warned twice.
        ASSERT_EQ(warnings().size(), 1u);
        EXPECT_EQ(warnings()[0].title, c.title);
        if (c.title == outdated)
            EXPECT_EQ(warnings()[0].text, "Your database is outdated. Click OK to rebuild the database.");
        else
            EXPECT_EQ(warnings()[0].text,
                      "You are using an older version of the software, please download the "
                      "latest update from\nour website at www.example.test");
    }
}

// The version belongs to the database and not to one business location. The row written under the
// first location must be found after switching to location 7, and a rebuild there must not add a
// second row for that location.
TEST_F(SchemaTest, VersionRowServesEveryBusinessLocation) {
    ASSERT_EQ(build(), 1) << lastMessage;
    ASSERT_TRUE(db.useLocation("7"));
    EXPECT_EQ(checkDatabaseVersion(kProgramVersion), 1);
    EXPECT_TRUE(warnings().empty());
    // A rebuild from there updates the same row.
    ASSERT_EQ(build(), 1) << lastMessage;
    // Together with the build just before it, this shows that the existing row was found again
    // across locations.
    EXPECT_EQ(db.count("DatabaseVersion"), 1);
}

// ---- SQL Server forms ----

// A database object of the SQL Server kind that keeps the statements instead of sending them.
class RecordingServerDatabase : public zekDatabase {
public:
    // Sets the kind only and opens no connection. The kind decides what GetSqlDialect returns, and
    // with it the SQL form that the overrides below get from the statement builders.
    RecordingServerDatabase() { SetConnectionType(kConnectionSqlServer); }

    // Takes the place of the base method, so it has to ask for the indexes on zekuid and
    // lastupdatedate itself. The statement text still comes from sqlCreateTable, which is what the
    // test is after. It returns 1 on success and 0 when no statement could be formed, and in that
    // case nothing is recorded.
    int createTable(const zekString& table) override {
        zekString statement, error;
        if (!sqlCreateTable(GetSqlDialect(), table, statement, error)) return 0;
        statements.push_back(utf8(statement));
        // Goes through the override below, so these index statements land in the same list, behind
        // their table.
        createIndex(table, u"zekuid", 1);
        createIndex(table, u"lastupdatedate", 0);
        return 1;
    }
    // Uses just the name, the type and the length; the unnamed parameters have no effect on the
    // recorded text. For UserName with varchar and 100 on AdminLogin it keeps "ALTER TABLE
    // AdminLogin add UserName NVARCHAR(100)".
    int addColumn(const zekString& table, const zekString& column, const zekString& typeName, int, int length,
                  int, int, int, int, int, const zekString&) override {
        zekString statement, error;
        if (!sqlAddColumn(GetSqlDialect(), table, column, typeName, length, statement, error)) return 0;
        statements.push_back(utf8(statement));
        return 1;
    }
    // Takes no dialect, unlike the two methods above: the CREATE INDEX text is formed from the
    // table, the column and the unique flag alone.
    int createIndex(const zekString& table, const zekString& column, int unique) override {
        zekString statement, error;
        if (!sqlCreateIndex(table, column, unique, statement, error)) return 0;
        statements.push_back(utf8(statement));
        return 1;
    }
    // Counts the call and reports success, so a build that did open a transaction would run on
    // normally and be found out by the counter afterwards.
    int beginTransaction() override {
        ++transactions;
        return 1;
    }
    int commitTransaction() override {
        ++transactions;
        return 1;
    }

    // Keeps the statements in the order they were asked for, repeats included; the test removes
    // the repeats itself.
    std::vector<std::string> statements;
    // One shared count of begins and commits. The test only wants it to be 0, so it does not
    // matter which of the two was called.
    int transactions = 0;
};

// Runs the build against the recording object and looks at the statements it would send to SQL
// Server, without a server. It samples a few statements word by word and counts the tables.
TEST(SchemaServerTest, BuildEmitsTheSqlServerFormsWithoutATransaction) {
    // The record layer keeps its database in a global setting, so one set by an earlier test is
    // taken out first. The build gets its database as an argument.
    setRecordDatabase(nullptr);
    RecordingServerDatabase server;
    // The result is left unread, because the recorder holds no real tables for the build to find;
    // the recorded statements are what counts.
    createDatabaseSchema(&server);

    EXPECT_EQ(server.transactions, 0);
    // A set makes the check independent of order and of repeats, so the count of an expected
    // statement is either 0 or 1.
    const std::set<std::string> emitted(server.statements.begin(), server.statements.end());
    // The samples show the forms side by side: standard text columns become NCHAR, a table's own
    // varchar columns become NVARCHAR, decimal stays as it is, and NativeID is an IDENTITY column.
    // They come from the start of the build and from its end, so a build that broke off early
    // would be noticed.
    for (const char* statement : {
             "CREATE TABLE AdminLogin(NativeID INT IDENTITY(1,1) NOT NULL,zekuid NCHAR(40), lastupdatedate "
             "NCHAR(20), lastupdatetime NCHAR(20),updatedatetime NCHAR(17), locationid NCHAR(20), isactive "
             "NCHAR(1), CreatedDate NCHAR(10))",
             "CREATE UNIQUE INDEX AdminLogin_zekuid ON AdminLogin(zekuid)",
             "ALTER TABLE AdminLogin add UserName NVARCHAR(100)",
             "CREATE INDEX AdminLogin_UserName ON AdminLogin(UserName)",
             "ALTER TABLE CommissionsPayment add PaymentAmount decimal(30,2)",
             "CREATE TABLE language_dictionary(NativeID INT IDENTITY(1,1) NOT NULL,zekuid NCHAR(40), "
             "lastupdatedate NCHAR(20), lastupdatetime NCHAR(20),updatedatetime NCHAR(17), locationid "
             "NCHAR(20), "
             "isactive NCHAR(1), CreatedDate NCHAR(10))",
         })
        EXPECT_EQ(emitted.count(statement), 1u) << statement;
    // Each table once (the recorder keeps none, so a missing table is asked for once more).
    std::set<std::string> creates;
    // rfind at position 0 picks the statements that begin with these words, which leaves out ALTER
    // TABLE and CREATE INDEX. The set folds a repeated request for the same table into one entry.
    for (const std::string& statement : server.statements)
        if (statement.rfind("CREATE TABLE ", 0) == 0) creates.insert(statement);
    // Each statement contains its table name, so the number of different statements is the number
    // of different tables. Only the number is compared with the list, not the names.
    EXPECT_EQ(creates.size(), expectedTables().size());
}

} // namespace
