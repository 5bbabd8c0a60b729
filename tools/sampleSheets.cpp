#include "tools/sampleSheets.h"

#include "database/zekDatabase.h"
#include "output/barcodes.h"
#include "output/printerPeer.h"
#include "output/zekGenericReport.h"
#include "output/zekMailingLabels.h"
#include "output/zekReportViewer.h"
#include "ui/windowing/zekApplication.h"

#include <filesystem>

namespace {

const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);
const zekColor kBand(229, 229, 229);

struct SampleProduct {
    const char16_t* sku;
    const char16_t* skuType;
    const char16_t* name;
    int quantity;
    const char16_t* price;
};

const SampleProduct kProducts[] = {
    {u"4006381333931", u"EAN13", u"USB-C charger 20 W", 14, u"19.99"},
    {u"96385074", u"EAN8", u"Screen protector", 40, u"7.50"},
    {u"036000291452", u"UPCA", u"Phone case, black", 22, u"12.00"},
    {u"01234565", u"UPCE", u"Car mount", 6, u"15.25"},
    {u"SKU-0042", u"128A", u"Braided cable 2 m", 31, u"9.99"},
    {u"CASE-77", u"CODE39", u"Folio case", 9, u"24.00"},
    {u"Mixed-93", u"CODE93", u"Earbuds", 12, u"39.90"},
    {u"A40156B", u"CODABAR", u"Gift box", 3, u"4.00"},
    {u"1234567", u"I25", u"SIM starter kit", 50, u"0.99"},
    {u"https://shop.example/p/42", u"QRCODE", u"Smart watch", 2, u"199.00"},
    {u"DM-4711", u"DATAMATRIX", u"Power bank", 8, u"29.95"},
    {u"1A2F", u"PLESSEY_UK", u"Stylus", 17, u"5.45"},
};

class PdfDestination {
public:
    explicit PdfDestination(const std::string& path) {
        const zekString target = zekString::utf8ToWide(path);
        setPrinterPeerFactory([target] { return makePdfFilePrinterPeer(target); });
    }
    ~PdfDestination() { setPrinterPeerFactory({}); }
};

bool written(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::file_size(path, ignored) > 0;
}

} // namespace

int printSampleReport(const std::string& pdfPath, const std::string& scratchFolder) {
    zekDatabase db;
    const std::string file = scratchFolder + "/sample-report.db";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (!db.createDatabase(zekString::utf8ToWide(file), u"", u"", u"", u"", u"", 0)) return 0;
    db.executeSql(u"CREATE TABLE Product (Sku TEXT, Name TEXT, Qty INTEGER, Price REAL, Received TEXT)");
    for (int copy = 0; copy < 8; ++copy)
        for (const SampleProduct& p : kProducts)
            db.executeSql(zekString(u"INSERT INTO Product VALUES ('") + p.sku + u"', '" + p.name + u"', " +
                          zekString::fromInt(p.quantity + copy) + u", " + p.price + u", '2026122" +
                          zekString::fromInt(copy % 10) + u"')");
    getApplication().setDatabase(&db);
    int ok = 0;
    {
        PdfDestination destination(pdfPath);
        zekReportViewer viewer;
        viewer.clear();
        viewer.addHeaderLine(0, 0, 0);
        viewer.addHeaderCell(u"Inventory on Hand", 100, 4, 1, kWhite, kBlack, u"Arial", 12, 1, 0, 0, 0);
        viewer.addHeaderLine(0, 0, 0);
        viewer.addHeaderCell(u"December 2026", 100, 4, 1, kWhite, kBlack, u"Arial", 9, 0, 0, 0, 0);
        viewer.addHeaderLine(0, 0, 1);
        viewer.addHeaderLine(0, 0, 0);
        const struct {
            const char16_t* caption;
            int width;
            int alignment;
        } columns[] = {
            {u"SKU", 3, 0}, {u"Product", 4, 0}, {u"Qty", 1, 2}, {u"Price", 1, 2}, {u"Received", 2, 4}};
        for (const auto& c : columns)
            viewer.addHeaderCell(c.caption, c.width, c.alignment, 1, kBand, kBlack, u"Arial", 9, 1, 0, 1, 0);
        viewer.setQuery(u"SELECT Sku, Name, Qty, Price, Received FROM Product ORDER BY Name, Qty");
        viewer.beginLine(0, 0, 0);
        viewer.addCell(u"Sku", 3, 0, 1, kWhite, kBlack, u"ARIAL", 9, 0, 0, 0, 1, 0);
        viewer.addCell(u"Name", 4, 0, 1, kWhite, kBlack, u"ARIAL", 9, 0, 0, 0, 1, 0);
        viewer.addCell(u"Qty", 1, 2, 1, kWhite, kBlack, u"ARIAL", 9, 0, 0, 0, 1, 1);
        viewer.addCell(u"Price", 1, 2, 6, kWhite, kBlack, u"ARIAL", 9, 0, 0, 0, 1, 0);
        viewer.addCell(u"Received", 2, 4, 7, kWhite, kBlack, u"ARIAL", 9, 0, 0, 0, 1, 0);
        zekString error;
        if (viewer.showPreview(error)) {
            viewer.print();
            ok = written(pdfPath) ? 1 : 0;
        }
    }
    getApplication().setDatabase(nullptr);
    return ok;
}

int printSampleLabelSheet(const std::string& pdfPath) {
    PdfDestination destination(pdfPath);
    {
        zekMailingLabels sheet;
        sheet.setDefaultLayout();
        for (const SampleProduct& p : kProducts)
            sheet.addBarcodeLabel(p.sku, symbologyForSkuType(p.skuType), 1, p.name);
        sheet.addBarcodeLabel(u"4006381333931", kBarcodeEan13, 6, u"USB-C charger 20 W (six copies)");
        if (!sheet.beginPrint()) return 0;
        sheet.print();
        sheet.endPrint();
    }
    return written(pdfPath) ? 1 : 0;
}

int printSampleTableReport(const std::string& pdfPath) {
    PdfDestination destination(pdfPath);
    {
        zekGenericReport report;
        report.setTitles(u"12/27/2026", u"Customer List", u"Printed from the customer table");
        report.setHeaderText(1, u"Main Street Cellular");
        report.setHeaderText(2, u"12 Main Street");
        report.setHeaderText(3, u"Springfield");
        report.setHeaderText(4, u"(555) 010-2000");
        report.addColumn(u"Customer", 3, 4);
        report.addColumn(u"Phone", 2, 4);
        report.addColumn(u"Balance", 1, 4);
        for (int n = 1; n <= 80; ++n) {
            report.setCell(u"Customer", zekString(u"Customer ") + zekString::fromInt(n));
            report.setCell(u"Phone", zekString(u"(555) 010-") + zekString::fromInt(1000 + n));
            report.setCell(u"Balance", zekString::fromDouble(n * 1.75, 2));
            report.printRow();
        }
        report.finish();
    }
    return written(pdfPath) ? 1 : 0;
}
