#include "app/settings/importTargets.h"

#include "app/settings/setupKit.h"
#include "database/zekDatabase.h"
#include "foundation/dates.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/Product.h"
#include "records/core/ProductPart.h"
#include "records/core/Supplier.h"
#include "records/core/recordSupport.h"

#include <algorithm>

namespace {

enum class Stored { Text, Date, Number, Whole, YesNo, Gender, OwnerProduct };

template <class R> struct Target {
    ImportTargetInfo info;
    Stored stored;
    zekString R::*text = nullptr;
    double R::*number = nullptr;
    int R::*flag = nullptr;
};

template <class R>
Target<R> text(const char16_t* caption, const char16_t* column, int required, zekString R::*member,
               Stored stored = Stored::Text, const char16_t* previewColumn = nullptr) {
    return {{caption, column, required, previewColumn}, stored, member, nullptr, nullptr};
}
template <class R> Target<R> date(const char16_t* caption, const char16_t* column, zekString R::*member) {
    return text<R>(caption, column, 0, member, Stored::Date);
}
template <class R> Target<R> number(const char16_t* caption, const char16_t* column, double R::*member) {
    return {{caption, column, 0, nullptr}, Stored::Number, nullptr, member, nullptr};
}
template <class R>
Target<R> flag(const char16_t* caption, const char16_t* column, int R::*member,
               Stored stored = Stored::YesNo) {
    return {{caption, column, 0, nullptr}, stored, nullptr, nullptr, member};
}

using C = Customer;
const std::vector<Target<C>>& customerTargets() {
    static const std::vector<Target<C>> targets = {
        text<C>(u"CUSTOMER NAME", u"Name", 0, &C::Name),
        text<C>(u"FIRST NAME", u"FirstName", 1, &C::FirstName),
        text<C>(u"LAST NAME", u"LastName", 1, &C::LastName),
        text<C>(u"MIDDLE NAME", u"MiddleName", 0, &C::MiddleName),
        text<C>(u"ADDRESS LINE 1", u"AddressLine1", 1, &C::AddressLine1),
        text<C>(u"ADDRESS LINE 2", u"AddressLine2", 1, &C::AddressLine2),
        text<C>(u"SHIP-TO ADDRESS-1", u"ShipToAddressLine1", 0, &C::ShipToAddressLine1),
        text<C>(u"SHIP-TO ADDRESS-2", u"ShipToAddressLine2", 0, &C::ShipToAddressLine2),
        text<C>(u"TELEPHONE", u"Telephone", 0, &C::Telephone),
        text<C>(u"CELLPHONE", u"MobilePhone", 0, &C::MobilePhone),
        text<C>(u"SMS NUMBER", u"SMSNumber", 0, &C::SMSNumber),
        date<C>(u"DATE OF BIRTH", u"DateOfBirth", &C::DateOfBirth),
        date<C>(u"ANNIVERSARY DATE", u"AnniversaryDate", &C::AnniversaryDate),
        text<C>(u"EMAIL ADDRESS", u"Email", 0, &C::Email),
        text<C>(u"WEBSITE", u"Website", 0, &C::Website),
        number<C>(u"INITIAL BALANCE", u"Balance", &C::Balance),
        flag<C>(u"INCLUDE IN MARKETING BALANCE", u"IncludeInMarketing", &C::IncludeInMarketing),
        text<C>(u"MARKETING METHOD", u"MarketingMethod", 0, &C::MarketingMethod),
        date<C>(u"CUSTOMER SINCE", u"EstablishedDate", &C::EstablishedDate),
        // Both notes fill Note; the preview needs a column of its own for each.
        text<C>(u"CUSTOMER NOTE", u"Note", 0, &C::Note, Stored::Text, u"CustomerNote"),
        number<C>(u"CREDIT LIMIT", u"CreditLimit", &C::CreditLimit),
        text<C>(u"CREDIT CARD#", kImportCardNumberColumn, 0, &C::CreditCardNumber),
        text<C>(u"CREDIT CARD TYPE", u"CreditCardType", 0, &C::CreditCardType),
        text<C>(u"CC EXPIRATION DATE", u"CreditCardExpiration", 0, &C::CreditCardExpiration),
        text<C>(u"CREDIT CARD OWNER", u"CreditCardOwnerName", 0, &C::CreditCardOwnerName),
        text<C>(u"NOTE", u"Note", 0, &C::Note),
    };
    return targets;
}

using E = Employee;
const std::vector<Target<E>>& employeeTargets() {
    static const std::vector<Target<E>> targets = {
        text<E>(u"FIRST NAME", u"FirstName", 1, &E::FirstName),
        text<E>(u"LAST NAME", u"LastName", 1, &E::LastName),
        text<E>(u"MIDDLE NAME", u"MiddleName", 0, &E::MiddleName),
        text<E>(u"ADDRESS LINE 1", u"AddressLine1", 1, &E::AddressLine1),
        text<E>(u"ADDRESS LINE 2", u"AddressLine2", 1, &E::AddressLine2),
        text<E>(u"TELEPHONE", u"Telephone", 0, &E::Telephone),
        text<E>(u"CELLPHONE", u"MobilePhone", 0, &E::MobilePhone),
        date<E>(u"DATE OF BIRTH", u"DateOfBirth", &E::DateOfBirth),
        date<E>(u"ANNIVERSARY DATE", u"AnniversaryDate", &E::AnniversaryDate),
        text<E>(u"EMAIL ADDRESS", u"Email", 0, &E::Email),
        text<E>(u"WEBSITE", u"Website", 0, &E::Website),
        date<E>(u"HIRE DATE", u"HireDate", &E::HireDate),
        date<E>(u"TERMINATION DATE", u"TerminationDate", &E::TerminationDate),
        text<E>(u"GENDER", u"Gender", 0, &E::Gender, Stored::Gender),
        text<E>(u"MANAGER", u"ManagerID", 0, &E::ManagerID),
        text<E>(u"DEPARTMENT", u"DepartmentID", 0, &E::DepartmentID),
        text<E>(u"USERNAME", u"UserName", 0, &E::UserName),
        flag<E>(u"IS ADMINISTRATOR", u"IsAdministrator", &E::IsAdministrator),
        text<E>(u"TAX ID", u"TaxID", 0, &E::TaxID),
        number<E>(u"SALARY", u"Salary", &E::Salary),
        text<E>(u"SALARY BASIS", u"SalaryBasis", 0, &E::SalaryBasis),
        number<E>(u"COMMISSION RATE", u"CommissionRate", &E::CommissionRate),
        flag<E>(u"IS SERVICE STAFF", u"IsServiceStaff", &E::IsServiceStaff),
    };
    return targets;
}

using S = Supplier;
const std::vector<Target<S>>& supplierTargets() {
    static const std::vector<Target<S>> targets = {
        text<S>(u"SUPPLIER NAME", u"Name", 1, &S::Name),
        text<S>(u"CONTACT NAME", u"ContactName", 0, &S::ContactName),
        text<S>(u"ADDRESS LINE 1", u"AddressLine1", 1, &S::AddressLine1),
        text<S>(u"ADDRESS LINE 2", u"AddressLine2", 1, &S::AddressLine2),
        text<S>(u"TELEPHONE", u"ContactTelephone", 0, &S::ContactTelephone),
        text<S>(u"EMAIL ADDRESS", u"ContactEmail", 0, &S::ContactEmail),
        text<S>(u"WEBSITE", u"Website", 0, &S::Website),
        text<S>(u"ACCOUNT NUMBER", u"AccountNumber", 0, &S::AccountNumber),
        text<S>(u"PAYMENT TERM", u"PaymentTerm", 0, &S::PaymentTerm),
    };
    return targets;
}

using P = Product;
const std::vector<Target<P>>& productTargets() {
    static const std::vector<Target<P>> targets = {
        text<P>(u"PRODUCT ID", u"ImportedProductID", 1, &P::ImportedProductID),
        text<P>(u"SKU", u"Sku", 1, &P::Sku),
        flag<P>(u"IS SERIALIZED", u"IsSerialized", &P::IsSerialized),
        flag<P>(u"IS SERVICE PRODUCT", u"IsServiceProduct", &P::IsServiceProduct),
        flag<P>(u"IS RENTAL PRODUCT", u"IsRentalProduct", &P::IsRentalProduct),
        text<P>(u"CATEGORY ID", u"CategoryID", 1, &P::CategoryID),
        text<P>(u"DEPARTMENT ID", u"DepartmentID", 0, &P::DepartmentID),
        text<P>(u"MANUFACTURER SKU", u"ManufacturerSku", 0, &P::ManufacturerSku),
        text<P>(u"PRODUCT NAME", u"Name", 1, &P::Name),
        text<P>(u"MAKE", u"Make", 0, &P::Make),
        text<P>(u"STYLE", u"Style", 0, &P::Style),
        text<P>(u"WEIGHT", u"Weight", 0, &P::Weight),
        text<P>(u"COLOR", u"Color", 0, &P::Color),
        text<P>(u"SIZE", u"Size", 0, &P::Size),
        number<P>(u"PRICE", u"Price", &P::Price),
        number<P>(u"WHOLESALE PRICE", u"WholesalePrice", &P::WholesalePrice),
        number<P>(u"RETURN PRICE", u"ReturnPrice", &P::ReturnPrice),
        number<P>(u"PRODDUCT COST", u"ProductCost", &P::ProductCost),
        number<P>(u"QUANTITY", u"InitialInventory", &P::InitialInventory),
        number<P>(u"MINIMUM INVENTORY", u"MinimumInventory", &P::MinimumInventory),
        number<P>(u"MAXIMUM INVENTORY", u"MaximumInventory", &P::MaximumInventory),
        number<P>(u"REORDER LEVEL", u"ReorderLevel", &P::ReorderLevel),
        flag<P>(u"IS COMBO PRODUCT", u"IsCombo", &P::IsCombo),
        flag<P>(u"IS CONSIGNMENT", u"IsConsignment", &P::IsConsignment),
        flag<P>(u"IS TAX EXEMPT", u"IsTaxExempt", &P::IsTaxExempt),
        flag<P>(u"VAT INCLUDED", u"VATIncluded", &P::VATIncluded),
        number<P>(u"VAT AMOUNT", u"VATAmount", &P::VATAmount),
        text<P>(u"RELEASE DATE", u"ReleaseDate", 0, &P::ReleaseDate),
        number<P>(u"COMMISSION RATE", u"CommissionRate", &P::CommissionRate),
        flag<P>(u"RENTAL DURATION LENGTH", u"RentalDurationLength", &P::RentalDurationLength, Stored::Whole),
        text<P>(u"RENTAL DURATION PERIOD", u"RentalDurationPeriod", 0, &P::RentalDurationPeriod),
    };
    return targets;
}

using PP = ProductPart;
const std::vector<Target<PP>>& partTargets() {
    static const std::vector<Target<PP>> targets = {
        text<PP>(u"PRODUCT ID", u"ProductID", 1, &PP::ProductID, Stored::OwnerProduct),
        text<PP>(u"SERIAL NUMBER", u"SerialNumber", 1, &PP::SerialNumber),
        flag<PP>(u"AVAILABLE", u"IsInStock", &PP::IsInStock),
        flag<PP>(u"IS CONSIGNMENT", u"IsConsignment", &PP::IsConsignment),
        text<PP>(u"RENTAL START DATE/TIME", u"RentalStartDateTime", 0, &PP::RentalStartDateTime),
        text<PP>(u"RENTAL LAST RETURN DATE/TIME", u"RentalLastReturnDateTime", 0,
                 &PP::RentalLastReturnDateTime),
        text<PP>(u"RENTED BY CUSTOMER ID", u"RentedByCustomerID", 0, &PP::RentedByCustomerID),
    };
    return targets;
}

template <class R> std::vector<ImportTargetInfo> infos(const std::vector<Target<R>>& targets) {
    std::vector<ImportTargetInfo> out;
    for (const Target<R>& t : targets) out.push_back(t.info);
    return out;
}

int isYes(const zekString& text) {
    const zekString value = trimmed(text);
    return value.equalsNoCase(u"Y") || value.equalsNoCase(u"TRUE") ? 1 : 0;
}

zekString genderLetter(const zekString& text) {
    const zekString value = trimmed(text);
    if (value.length() == 0) return zekString();
    const char16_t first = value.charUpperAt(0);
    if (first == u'M') return u"M";
    if (first == u'F') return u"F";
    return zekString();
}

// The row's values into a fresh record; a field filled twice (the two notes) gets both joined by
// a blank. Answers the owning product's imported id for a part.
template <class R>
void fillRecord(R& record, const std::vector<Target<R>>& targets, const ImportRowValues& row,
                zekString& owner) {
    std::vector<zekString R::*> filledTexts;
    for (size_t i = 0; i < targets.size() && i < row.values.size(); ++i) {
        if (!row.imported[i]) continue;
        const Target<R>& t = targets[i];
        const zekString& value = row.values[i];
        switch (t.stored) {
        case Stored::Text: {
            const bool filled =
                std::find(filledTexts.begin(), filledTexts.end(), t.text) != filledTexts.end();
            if (filled && (record.*t.text).length() > 0) {
                if (value.length() > 0) record.*t.text = record.*t.text + u" " + value;
            } else {
                record.*t.text = value;
            }
            filledTexts.push_back(t.text);
            break;
        }
        case Stored::Date:
            record.*t.text = parseDateToYmd(value);
            break;
        case Stored::Gender:
            record.*t.text = genderLetter(value);
            break;
        case Stored::OwnerProduct:
            owner = trimmed(value);
            break;
        case Stored::Number:
            record.*t.number = trimmed(value).toDouble();
            break;
        case Stored::Whole:
            record.*t.flag = static_cast<int>(trimmed(value).toLong());
            break;
        case Stored::YesNo:
            record.*t.flag = isYes(value);
            break;
        }
    }
}

template <class R>
bool isImported(const std::vector<Target<R>>& targets, const ImportRowValues& row, const char16_t* column) {
    for (size_t i = 0; i < targets.size() && i < row.imported.size(); ++i)
        if (row.imported[i] && zekString(targets[i].info.column).compare(column) == 0) return true;
    return false;
}

zekString lettersAndDigits(const zekString& text) {
    zekString out;
    for (int i = 0; i < text.length(); ++i)
        if (text.isAlphaNumericAt(i)) out.appendChar(text.charAt(i));
    return out;
}

zekString lastDatabaseError() {
    zekString text;
    if (IDatabase* db = getRecordDatabase()) db->getLastError(text);
    return text;
}

// A refusal of the record class, or a failure of the database under it: the database's error
// text changed and is the reason given.
template <class R> ImportOutcome saveRecord(R& record, zekString& reason) {
    const zekString before = lastDatabaseError();
    if (record.save(reason)) return ImportOutcome::Saved;
    const zekString after = lastDatabaseError();
    if (after.length() > 0 && after.compare(before) != 0 && reason.compare(after) == 0)
        return ImportOutcome::DatabaseFailed;
    return ImportOutcome::Refused;
}

// A kind whose rows need nothing beyond their columns.
template <class R, const std::vector<Target<R>>& (*targets)()>
ImportOutcome importPlain(const ImportRowValues& row, zekString& reason) {
    zekString owner;
    R record;
    fillRecord(record, targets(), row, owner);
    return saveRecord(record, reason);
}

ImportOutcome importEmployee(const ImportRowValues& row, zekString& reason) {
    zekString owner;
    Employee employee;
    fillRecord(employee, employeeTargets(), row, owner);
    // The file names no location: an imported employee works at this till's location.
    if (auto* db = dynamic_cast<zekDatabase*>(getRecordDatabase()))
        employee.LocationNumber = db->getLocationId();
    return saveRecord(employee, reason);
}

ImportOutcome importProduct(const ImportRowValues& row, zekString& reason) {
    zekString owner;
    Product product;
    product.CategoryID = u"1";
    fillRecord(product, productTargets(), row, owner);
    if (trimmed(product.CategoryID).length() == 0) product.CategoryID = u"1";
    if (isImported(productTargets(), row, u"DepartmentID") && trimmed(product.DepartmentID).length() == 0)
        product.DepartmentID = u"--";
    if (trimmed(product.Sku).length() == 0 && product.Name.length() > 0)
        product.Sku = lettersAndDigits(product.Name);
    return saveRecord(product, reason);
}

ImportOutcome importPart(const ImportRowValues& row, zekString& reason) {
    zekString owner;
    ProductPart part;
    fillRecord(part, partTargets(), row, owner);
    if (owner.length() == 0) {
        reason = u"Product ID is not set";
        return ImportOutcome::Refused;
    }
    Product product;
    if (!product.loadByImportedProductID(owner)) {
        reason = u"Unknown product id: " + owner;
        return ImportOutcome::Refused;
    }
    part.ProductID = product.zekuid;
    return saveRecord(part, reason);
}

// Each kind of import once: its key, its window title, its columns and how a row is stored.
struct ImportKind {
    const char16_t* kind;
    const char16_t* title;
    std::vector<ImportTargetInfo> (*targets)();
    ImportOutcome (*import)(const ImportRowValues& row, zekString& reason);
};

const ImportKind kImportKinds[] = {
    {u"CUSTOMERS", u"Import Customers", [] { return infos(customerTargets()); },
     importPlain<Customer, customerTargets>},
    {u"EMPLOYEES", u"Import Employees", [] { return infos(employeeTargets()); }, importEmployee},
    {u"SUPPLIERS", u"Import Suppliers", [] { return infos(supplierTargets()); },
     importPlain<Supplier, supplierTargets>},
    {u"PRODUCTS", u"Import Products", [] { return infos(productTargets()); }, importProduct},
    {u"PRODUCTPARTS", u"Import Product Parts", [] { return infos(partTargets()); }, importPart},
};

const ImportKind* importKindOf(const zekString& kind) {
    for (const ImportKind& k : kImportKinds)
        if (kind.compare(k.kind) == 0) return &k;
    return nullptr;
}

} // namespace

const std::vector<zekString>& importKinds() {
    static const std::vector<zekString> kinds = [] {
        std::vector<zekString> keys;
        for (const ImportKind& k : kImportKinds) keys.push_back(k.kind);
        return keys;
    }();
    return kinds;
}

zekString importKindTitle(const zekString& kind) {
    const ImportKind* k = importKindOf(kind);
    return k ? zekString(k->title) : zekString();
}

std::vector<ImportTargetInfo> importTargets(const zekString& kind) {
    const ImportKind* k = importKindOf(kind);
    return k ? k->targets() : std::vector<ImportTargetInfo>{};
}

ImportOutcome importRecord(const zekString& kind, const ImportRowValues& row, zekString& reason) {
    if (const ImportKind* k = importKindOf(kind)) return k->import(row, reason);
    reason = u"Nothing Imported!";
    return ImportOutcome::Refused;
}
