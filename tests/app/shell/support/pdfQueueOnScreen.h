#pragma once

// The program on a display with a private print server whose one cups-pdf queue is the default
// printer (and, when asked, the station's receipt and report printer): the printouts it makes are
// read back as text.

#include "output/support/pdfFolderLock.h"
#include "output/support/pdfOutput.h"
#include "output/zekPrinterRecordManager.h"
#include "programOnScreen.h"
#include "ui/windowing/printerServices.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pwd.h>

class PdfQueueOnScreen : public ProgramOnScreen {
protected:
    static constexpr char kQueue[] = "QuvoScreenPDF";

    void SetUp() override {
        pdfFolderLock = std::make_unique<outputtest::PdfFolderLock>();
        ProgramOnScreen::SetUp();
        if (HasFatalFailure()) return;
        // The server's filters run as another user and must reach the spool inside.
        std::filesystem::permissions(base, std::filesystem::perms(0755));
        const std::string socket = onscreen::run("bash " + onscreen::quoted(script()) + " start " +
                                                 onscreen::quoted(base + "/cups") + " " + kQueue + " 2>" +
                                                 onscreen::quoted(base + "/cups-start.log"));
        if (socket.empty()) {
            // cups-pdf's backend runs only under a cupsd started by root.
            printFailure = onscreen::readFile(base + "/cups-start.log");
            return;
        }
        setenv("CUPS_SERVER", socket.c_str(), 1);
        // The print dialog offers the default printer first.
        onscreen::run(std::string("lpadmin -d ") + kQueue);
        serverUp = true;
        lastPrintout = std::filesystem::file_time_type::clock::now();
    }
    void TearDown() override {
        for (const std::string& file : ownPrintouts) std::filesystem::remove(file);
        if (serverUp) {
            onscreen::run("bash " + onscreen::quoted(script()) + " stop " + onscreen::quoted(base + "/cups"));
            unsetenv("CUPS_SERVER");
        }
        ProgramOnScreen::TearDown();
        pdfFolderLock.reset();
    }

    // The text of the program's next printout, once its PDF has come (cups-pdf names it after
    // the job's title, so a later printout can replace an earlier one); "<none>" when none came.
    std::string nextPrintout() {
        if (!serverUp) return "<none>";
        for (int tries = 0; tries < 200; ++tries) {
            std::error_code ignored;
            for (const auto& entry : std::filesystem::directory_iterator(pdfFolder(), ignored)) {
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
    // Answers the program's print dialog with its default printer, the private queue, and
    // waits for the printout; its text, "<no print dialog>" or "<none>" when nothing came.
    // Without a print server the dialog is cancelled.
    std::string printedFromDialog() {
        const std::string dialog = visibleWindow("Print");
        if (dialog.empty()) return "<no print dialog>";
        onscreen::pause(1500); // the printer list is filled
        const std::string answer = printFailure.empty() ? "Return" : "Escape";
        for (int attempt = 0; attempt < 10; ++attempt) {
            onscreen::run("xdotool windowactivate --sync " + dialog + " key " + answer + " 2>/dev/null");
            if (windowGone("Print")) break;
        }
        return printFailure.empty() ? nextPrintout() : "<no print server>";
    }

    // The station's receipt and report printers are the queue (no print server: left alone).
    void usePdfPrinters() {
        if (!serverUp) return;
        std::vector<PrinterRecord> printers(2);
        for (PrinterRecord& printer : printers) {
            printer.printerName = zekString::utf8ToWide(kQueue);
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

    // Why the print server did not start; empty when it runs.
    std::string printFailure;

private:
    static std::string script() { return std::string(ZEK_SOURCE_DIR) + "/tests/output/cupsd-pdf.sh"; }
    // cups-pdf's packaged settings put the PDF in ~/PDF of the user who printed.
    static std::filesystem::path pdfFolder() {
        const passwd* user = getpwuid(getuid());
        return std::filesystem::path(user ? user->pw_dir : "/") / "PDF";
    }

    bool serverUp = false;
    std::unique_ptr<outputtest::PdfFolderLock> pdfFolderLock;
    std::filesystem::file_time_type lastPrintout;
    std::vector<std::string> ownPrintouts;
};
