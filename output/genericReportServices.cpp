/*
 * Adapts zekGenericReport to the report interface of the lower layer: the provider hands out a new
 * adapter per report, and each adapter forwards its calls to the report it owns.
 */
#include "output/genericReportServices.h"

#include "output/zekGenericReport.h"

namespace {

class GenericReport : public IGenericReport {
public:
    void setTitle(const zekString& date, const zekString& title, const zekString& subtitle) override {
        m_report.setTitles(date, title, subtitle);
    }
    void setHeaderLine(int line, const zekString& text) override { m_report.setHeaderText(line, text); }
    void addColumn(const zekString& caption, int weight, int alignment) override {
        m_report.addColumn(caption, weight, alignment);
    }
    void setCell(const zekString& caption, const zekString& text) override {
        m_report.setCell(caption, text);
    }
    void endRow() override { m_report.printRow(); }
    int printReport() override {
        // Read before finish, so the result tells whether the report was printing up to then,
        // whatever state finish leaves.
        const int printed = m_report.isPrinting();
        m_report.finish();
        return printed;
    }

private:
    zekGenericReport m_report;
};

class GenericReports : public IGenericReportProvider {
public:
    std::unique_ptr<IGenericReport> createReport() override { return std::make_unique<GenericReport>(); }
};

} // namespace

IGenericReportProvider& zekGenericReports() {
    // Built on the first call; later calls return the same object.
    static GenericReports provider;
    return provider;
}
