#pragma once

#include "records/core/recordSupport.h"

// An item that the business sells, rents or books as a service, found at the counter by its SKU.
class Product {
public:
    Product() { clear(); }

    static const RecordTable<Product>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<Product>(db); }

    int clear();
    int loadFromRecordset(int handle);
    int loadFromRow(RecordRowReader& row);
    int loadByZekuid(const zekString& id) { return recordFindBy(*this, {{u"zekuid", id}}); }
    int loadBySku(const zekString& sku) { return recordFindBy(*this, {{u"Sku", sku}}); }
    int loadByImportedProductID(const zekString& id) {
        return recordFindBy(*this, {{u"ImportedProductID", id}});
    }
    int loadByName(const zekString& name) { return recordFindBy(*this, {{u"Name", name}}); }
    // Checks, then inserts or updates. An existing row's stock moves by what this record changed.
    int save(zekString& message);

    // Renames the SKU of one product; refuses a SKU that another active product holds.
    static int changeSku(const zekString& productId, const zekString& oldSku, const zekString& newSku,
                         zekString& message);
    // A stock change in units (negative when units leave): the part's in-stock flag for a serial
    // number, otherwise CurrentInventory. 0 changes nothing and succeeds; a refused statement gives
    // 0 with the database's error and moves nothing else.
    static int adjustStock(const zekString& productId, const zekString& serialNumber, int quantity,
                           zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    zekString ImportedProductID;
    zekString Sku;
    zekString SkuType;
    int IsSerialized = 0;
    zekString CategoryID;
    zekString DepartmentID;
    int IsServiceProduct = 0;
    int IsRentalProduct = 0;
    int IsCombo = 0;
    int IsTaxExempt = 0;
    int VATIncluded = 0;
    int ServiceDuration = 0;
    double CommissionRate = 0;
    double VATAmount = 0;
    double ProductCost = 0;
    double Price = 0;
    double WholesalePrice = 0;
    double ReturnPrice = 0;
    double InitialInventory = 0;
    double CurrentInventory = 0;
    double MinimumInventory = 0;
    double MaximumInventory = 0;
    double ReorderLevel = 0;
    zekString Name;
    zekString ManufacturerSku;
    zekString Size;
    zekString Color;
    zekString Make;
    zekString Weight;
    zekString Style;
    zekString ReleaseDate;
    zekColor BackgroundColor;
    zekColor ForegroundColor;
    zekString ProductAddOn;
    zekString Picture;
    zekString CustomField1Label;
    zekString CustomField1Value;
    zekString CustomField2Label;
    zekString CustomField2Value;
    zekString CustomField3Label;
    zekString CustomField3Value;
    zekString CustomField4Label;
    zekString CustomField4Value;
    int IsConsignment = 0;
    int SortOrder = 0;
    int RentalDurationLength = 0;
    zekString RentalDurationPeriod;

    // CurrentInventory as the row held it when loaded (or last saved). Sales, returns and receiving
    // move the stored count while a product screen has the record open, so a save moves the stored
    // count only by what was changed in this record, never back to a stale figure.
    double loadedCurrentInventory = 0;
};
