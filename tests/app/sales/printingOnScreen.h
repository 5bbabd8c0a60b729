#pragma once

// The program on a display (programOnScreen.h) whose printouts go to a cups-pdf queue of a private
// print server, read back as text; with the typing and window helpers the sales walks share.

#include "app/shell/support/programOnScreen.h"
#include "output/support/pdfOutput.h"
#include "output/zekPrinterRecordManager.h"
#include "ui/windowing/printerServices.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <pwd.h>

namespace printwalk {

inline constexpr char kQueue[] = "QuvoWalkPDF";

// cups-pdf's packaged settings put the PDF in ~/PDF of the user who printed.
inline std::filesystem::path pdfFolder() {
    const passwd* user = getpwuid(getuid());
    return std::filesystem::path(user ? user->pw_dir : "/") / "PDF";
}

} // namespace printwalk

class PrintingProgramOnScreen : public ProgramOnScreen {
protected:
    void SetUp() override {
        ProgramOnScreen::SetUp();
        if (HasFatalFailure()) return;
        // The server's filters run as another user and must reach the spool inside.
        std::filesystem::permissions(base, std::filesystem::perms(0755));
        const std::string script = std::string(ZEK_SOURCE_DIR) + "/tests/output/cupsd-pdf.sh";
        std::string socket =
            onscreen::run("bash " + onscreen::quoted(script) + " start " + onscreen::quoted(base + "/cups") +
                          " " + printwalk::kQueue + " 2>" + onscreen::quoted(base + "/cups-start.log"));
        if (socket.empty())
            printFailure = onscreen::readFile(base + "/cups-start.log");
        else
            setenv("CUPS_SERVER", socket.c_str(), 1);
        lastPrintout = std::filesystem::file_time_type::clock::now();
    }
    void TearDown() override {
        if (printFailure.empty()) {
            for (const std::string& file : ownPrintouts) std::filesystem::remove(file);
            onscreen::run("bash " +
                          onscreen::quoted(std::string(ZEK_SOURCE_DIR) + "/tests/output/cupsd-pdf.sh") +
                          " stop " + onscreen::quoted(base + "/cups"));
            unsetenv("CUPS_SERVER");
        }
        ProgramOnScreen::TearDown();
    }

    // The text of the program's next printout, once its PDF has come (cups-pdf names it after
    // the job's title, so a later printout can replace an earlier one); "<none>" when none came.
    std::string nextPrintout() {
        if (!printFailure.empty()) return "<none>";
        for (int tries = 0; tries < 200; ++tries) {
            std::error_code ignored;
            for (const auto& entry : std::filesystem::directory_iterator(printwalk::pdfFolder(), ignored)) {
                if (entry.path().extension() != ".pdf" || entry.last_write_time(ignored) <= lastPrintout)
                    continue;
                onscreen::pause(500); // written whole
                lastPrintout = entry.last_write_time(ignored);
                ownPrintouts.push_back(entry.path().string());
                return outputtest::pdfText(entry.path().string());
            }
            onscreen::pause(100);
        }
        return "<none>";
    }

    // Clicks into a field of the window and types over what it holds.
    void typeInto(const std::string& window, int x, int y, const std::string& text) {
        focus(window);
        click(window, x, y);
        key("ctrl+a");
        type(text);
    }
    // The window of that title once it is up and painted; empty when it did not come.
    std::string opened(const std::string& title) {
        const std::string window = visibleWindow(title);
        if (!window.empty()) onscreen::pause(700);
        return window;
    }
    // The station's receipt and report printers are the PDF queue (no print server: left alone).
    void usePdfPrinters() {
        if (!printFailure.empty()) return;
        std::vector<PrinterRecord> printers(2);
        for (PrinterRecord& printer : printers) {
            printer.printerName = zekString::utf8ToWide(printwalk::kQueue);
            printer.fontName = u"Arial";
            printer.fontSize = 10;
            printer.marginLeft = printer.marginTop = printer.marginRight = printer.marginBottom = 5;
        }
        printers[0].printerType = kStationPrinterRole;
        printers[1].printerType = kReportPrinterRole;
        ASSERT_EQ(
            zekPrinterRecordManager(zekString::utf8ToWide(data + "/zekPrinters.dat")).savePrinters(printers),
            1);
    }

    std::string printFailure;
    std::filesystem::file_time_type lastPrintout;
    std::vector<std::string> ownPrintouts;
};
