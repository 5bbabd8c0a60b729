#pragma once

// Stand-ins for the grid tests: a printer that records the job on an off-screen page, and the
// provider that hands it out while a test runs.

#include "ui/windowing/printerDevice.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/zekDrawable.h"

#include <memory>
#include <string>
#include <vector>

// The steps of one print job, as "open <name>", "area 5 5 5 5", "startDoc", "startPage", ...
struct PrintJob {
    std::vector<std::string> steps;
    int pages() const {
        int n = 0;
        for (const std::string& step : steps) n += step == "startPage" ? 1 : 0;
        return n;
    }
    bool has(const std::string& step) const {
        for (const std::string& s : steps)
            if (s == step) return true;
        return false;
    }
};

class RecordingPrinter : public IPrinterDevice {
public:
    RecordingPrinter(PrintJob& job, int pageWidth, int pageHeight, int failPage, bool refuseOpen)
        : job(job), pageWidth(pageWidth), pageHeight(pageHeight), failPage(failPage), refuseOpen(refuseOpen) {
    }
    int open(const zekString& name) override {
        job.steps.push_back("open " + name.toUtf8());
        if (refuseOpen) return 0;
        pinTestFonts();
        page.getNativeGraphic().createImage(pageWidth, pageHeight);
        return 1;
    }
    int getPrintableArea(zekRect& area, int left, int top, int right, int bottom) override {
        job.steps.push_back("area " + std::to_string(left) + " " + std::to_string(top) + " " +
                            std::to_string(right) + " " + std::to_string(bottom));
        area = zekRect(pageWidth * left / 100, pageHeight * top / 100,
                       pageWidth - pageWidth * (left + right) / 100,
                       pageHeight - pageHeight * (top + bottom) / 100);
        return 1;
    }
    int startDoc() override { return step("startDoc"); }
    int startPage() override {
        job.steps.push_back("startPage");
        return job.pages() == failPage ? 0 : 1;
    }
    int endPage() override { return step("endPage"); }
    int endDoc() override { return step("endDoc"); }
    int abortDoc() override { return step("abortDoc"); }
    zekDrawable* getDrawable() override { return &page; }

private:
    int step(const char* name) {
        job.steps.push_back(name);
        return 1;
    }
    PrintJob& job;
    int pageWidth;
    int pageHeight;
    int failPage;
    bool refuseOpen;
    zekDrawable page;
};

// Installed for its lifetime; every printer it makes records into job.
class RecordingPrinters : public IPrinterDeviceProvider {
public:
    RecordingPrinters() { setPrinterDeviceProvider(this); }
    ~RecordingPrinters() override { setPrinterDeviceProvider(nullptr); }
    std::unique_ptr<IPrinterDevice> createPrinter() override {
        return std::make_unique<RecordingPrinter>(job, pageWidth, pageHeight, failPage, refuseOpen);
    }
    PrintJob job;
    int pageWidth = 850;
    int pageHeight = 1100;
    // The page (1 the first) whose start fails; 0 for none.
    int failPage = 0;
    bool refuseOpen = false;
};
