// The printer peers: pages on a Cairo PDF surface in the private temporary folder, delivered to a
// CUPS queue, to the printer or file chosen in the GTK print dialog, or to a given PDF path.

#include "output/printerPeer.h"

#include "foundation/zekFile.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Letter, when the print system does not say.
constexpr int kLetterWidth = 5100;
// Fixed dot counts, 8.5 by 11 inches at 600 dots per inch; they do not follow kPrinterDotsPerInch.
constexpr int kLetterHeight = 6600;

// An inch has 2540 hundredths of a millimetre, and adding half of that rounds to the nearest dot.
// At 600 dots per inch a width of 21000 gives 4961. The product is formed in long long so that it
// cannot overflow int.
int hundredthsOfMmToDots(int value) {
    return static_cast<int>((static_cast<long long>(value) * kPrinterDotsPerInch + 1270) / 2540);
}

int pointsToDots(double value) {
    return static_cast<int>(value * kPrinterDotsPerInch / 72.0 + 0.5);
}

// Called by cairo whenever it has PDF bytes to store. A short write is reported as an error, which
// stays on the surface until finish checks it.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
    std::FILE* file = static_cast<std::FILE*>(closure);
    return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// One document being drawn: its temporary PDF file, surface and context.
class PdfDocument {
public:
    ~PdfDocument() { drop(); }

    int begin(int pageWidth, int pageHeight) {
        drop();
        // The name is joined without a separator, so the folder text has to end with one.
        std::string path = zekFile::getTempFolder().toUtf8() + "zekPrintJob-XXXXXX.pdf";
        std::vector<char> name(path.begin(), path.end());
        name.push_back('\0');
        // mkstemps replaces the six X's in place, hence the writable copy. The 4 is the length of
        // ".pdf", which has to stay behind them.
        int descriptor = mkstemps(name.data(), 4);
        if (descriptor < 0) return 0;
        // Set before anything else can fail, so that drop can delete the file that now exists.
        m_path = name.data();
        m_file = fdopen(descriptor, "wb");
        if (!m_file) {
            // A failed fdopen leaves the descriptor with us; after a successful one, fclose closes
            // it.
            close(descriptor);
            drop();
            return 0;
        }
        double scale = 72.0 / kPrinterDotsPerInch;
        m_surface =
            cairo_pdf_surface_create_for_stream(writeToFile, m_file, pageWidth * scale, pageHeight * scale);
        m_context = cairo_create(m_surface);
        // cairo_create on a failed surface returns a context in an error state, so this one check
        // covers both objects.
        if (cairo_status(m_context) != CAIRO_STATUS_SUCCESS) {
            drop();
            return 0;
        }
        // PDF surfaces measure in points. The scale lets callers draw in printer dots, the unit of
        // the page size.
        cairo_scale(m_context, scale, scale);
        return 1;
    }

    int showPage() {
        if (!m_context) return 0;
        cairo_show_page(m_context);
        return cairo_status(m_context) == CAIRO_STATUS_SUCCESS ? 1 : 0;
    }

    // Completes the file; its path stays for the caller to deliver, then drop.
    int finish() {
        if (!m_surface) return 0;
        cairo_destroy(m_context);
        m_context = nullptr;
        // Finishing writes the rest of the PDF through writeToFile, so the file has to stay open
        // until after this.
        cairo_surface_finish(m_surface);
        int ok = cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
        // Buffered bytes may reach the disk only now, so a failed close counts as a failed
        // document.
        if (std::fclose(m_file) != 0) ok = 0;
        m_file = nullptr;
        return ok;
    }

    // Works in any state, including half-way through begin, and does nothing when called twice.
    // The surface goes before the file because finishing it still writes there. If delivery has
    // moved the file away, unlink just finds nothing.
    void drop() {
        if (m_context) cairo_destroy(m_context);
        if (m_surface) {
            cairo_surface_finish(m_surface);
            cairo_surface_destroy(m_surface);
        }
        if (m_file) std::fclose(m_file);
        if (!m_path.empty()) unlink(m_path.c_str());
        m_context = nullptr;
        m_surface = nullptr;
        m_file = nullptr;
        m_path.clear();
    }

    int isOpen() const { return m_context != nullptr; }
    cairo_t* context() const { return m_context; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_context = nullptr;
};

// The document and page sequence shared by the peers; each says where the finished file goes.
class PdfPeer : public IPrinterPeer {
public:
    int startDoc(const zekString& jobName) override {
        // Needs a successful open first and allows one document at a time.
        if (!m_open || m_document.isOpen()) return 0;
        m_jobName = jobName.toUtf8();
        m_inPage = 0;
        return m_document.begin(m_pageWidth, m_pageHeight);
    }
    int startPage() override {
        if (!m_document.isOpen() || m_inPage) return 0;
        m_inPage = 1;
        return 1;
    }
    int endPage() override {
        if (!m_inPage) return 0;
        m_inPage = 0;
        return m_document.showPage();
    }
    int endDoc() override {
        if (!m_document.isOpen()) return 0;
        // A page left open is ended here, so its drawing is not lost.
        if (m_inPage) endPage();
        // Delivery is skipped when the file could not be completed. The temporary file is deleted
        // right after, so deliver must not return before its contents have been handed over.
        int ok = m_document.finish() && deliver(m_document.path());
        m_document.drop();
        return ok;
    }
    int abortDoc() override {
        if (!m_document.isOpen()) return 0;
        m_inPage = 0;
        m_document.drop();
        return 1;
    }
    cairo_t* getContext() override { return m_document.context(); }
    int getPageWidth() const override { return m_pageWidth; }
    int getPageHeight() const override { return m_pageHeight; }
    int getOffsetX() const override { return m_offsetX; }
    int getOffsetY() const override { return m_offsetY; }

protected:
    // Gets the path of the finished PDF and returns 1 on success. It may move the file but must
    // not rely on it afterwards.
    virtual int deliver(const std::string& pdfPath) = 0;

    int m_open = 0;
    int m_inPage = 0;
    int m_pageWidth = kLetterWidth;
    int m_pageHeight = kLetterHeight;
    int m_offsetX = 0;
    int m_offsetY = 0;
    std::string m_jobName;
    PdfDocument m_document;
};

class PdfFilePeer : public PdfPeer {
public:
    PdfFilePeer(const zekString& path, int width, int height) : m_target(path) {
        m_pageWidth = width > 0 ? width : kLetterWidth;
        m_pageHeight = height > 0 ? height : kLetterHeight;
    }
    int open(const zekString&) override {
        // Opening again discards a document still being drawn. The printer name is ignored, as the
        // target path was fixed at construction.
        m_document.drop();
        m_open = 1;
        return 1;
    }

protected:
    int deliver(const std::string& pdfPath) override {
        zekString source = zekString::utf8ToWide(pdfPath);
        // Renaming fails when the target lies on another file system, so copying is the fallback;
        // endDoc then removes the original.
        if (zekFile::renameFile(source, m_target)) return 1;
        return zekFile::copyFile(source, m_target, false) ? 1 : 0;
    }

private:
    zekString m_target;
};

// Lives on deliver's stack while the job runs, which works because deliver waits in the loop until
// jobFinished has been called.
struct JobResult {
    GMainLoop* loop = nullptr;
    int ok = 0;
};

void jobFinished(GtkPrintJob*, gpointer data, const GError* error) {
    JobResult* result = static_cast<JobResult*>(data);
    result->ok = error ? 0 : 1;
    g_main_loop_quit(result->loop);
}

class SpoolerPeer : public PdfPeer {
public:
    ~SpoolerPeer() override { releaseDialogChoice(); }

    int open(const zekString& printerName) override {
        m_document.drop();
        m_open = 0;
        m_queue.clear();
        releaseDialogChoice();
        // A name that CUPS does not know falls through to the dialog, as an empty name does.
        if (printerName.length() > 0 && openQueue(printerName.toUtf8())) return m_open = 1;
        return m_open = runDialog();
    }

protected:
    int deliver(const std::string& pdfPath) override {
        // A non-empty queue name marks the direct CUPS route; otherwise the objects kept from the
        // dialog are used.
        if (!m_queue.empty()) {
            // Returns the job's number, or 0 on failure.
            int job = cupsPrintFile(m_queue.c_str(), pdfPath.c_str(), m_jobName.c_str(), 0, nullptr);
            return job > 0 ? 1 : 0;
        }
        if (!m_printer) return 0;
        GtkPrintJob* job = gtk_print_job_new(m_jobName.c_str(), m_printer, m_settings, m_pageSetup);
        GError* error = nullptr;
        if (!gtk_print_job_set_source_file(job, pdfPath.c_str(), &error)) {
            if (error) g_error_free(error);
            g_object_unref(job);
            return 0;
        }
        JobResult result;
        result.loop = g_main_loop_new(nullptr, FALSE);
        gtk_print_job_send(job, jobFinished, &result, nullptr);
        // Blocks until jobFinished quits the loop. Other GTK events are still dispatched
        // meanwhile, so the program's handlers can run during this call.
        g_main_loop_run(result.loop);
        g_main_loop_unref(result.loop);
        g_object_unref(job);
        return result.ok;
    }

private:
    int openQueue(const std::string& name) {
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
        if (!dest) return 0;
        m_queue = name;
        // Set before asking CUPS, so a queue without usable media data gets Letter with no margins
        // instead of the previous printer's values.
        m_pageWidth = kLetterWidth;
        m_pageHeight = kLetterHeight;
        m_offsetX = m_offsetY = 0;
        if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
            cups_size_t size;
            if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) && size.width > 0 &&
                size.length > 0) {
                m_pageWidth = hundredthsOfMmToDots(size.width);
                m_pageHeight = hundredthsOfMmToDots(size.length);
                m_offsetX = hundredthsOfMmToDots(size.left);
                m_offsetY = hundredthsOfMmToDots(size.top);
            }
            cupsFreeDestInfo(info);
        }
        // Reached with or without media data, so the destination is freed either way; m_queue
        // holds its own copy of the name.
        cupsFreeDests(1, dest);
        return 1;
    }

    int runDialog() {
        // Unlike gtk_init, this returns false when there is no display instead of ending the
        // program, so open can report failure.
        if (!gtk_init_check(nullptr, nullptr)) return 0;
        GtkWidget* dialog = gtk_print_unix_dialog_new("Print", nullptr);
        GtkPrintUnixDialog* print = GTK_PRINT_UNIX_DIALOG(dialog);
        gtk_print_unix_dialog_set_manual_capabilities(
            print,
            static_cast<GtkPrintCapabilities>(GTK_PRINT_CAPABILITY_GENERATE_PDF |
                                              GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_COLLATE));
        gtk_print_unix_dialog_set_embed_page_setup(print, TRUE);
        int chosen = 0;
        if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK) {
            GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(print);
            if (printer) {
                // The dialog is destroyed below, so what is needed later must outlive it: the
                // printer gets its own reference, the settings come as a new object and the page
                // setup is copied. releaseDialogChoice frees all three.
                m_printer = GTK_PRINTER(g_object_ref(printer));
                m_settings = gtk_print_unix_dialog_get_settings(print);
                m_pageSetup = gtk_page_setup_copy(gtk_print_unix_dialog_get_page_setup(print));
                m_pageWidth = pointsToDots(gtk_page_setup_get_paper_width(m_pageSetup, GTK_UNIT_POINTS));
                m_pageHeight = pointsToDots(gtk_page_setup_get_paper_height(m_pageSetup, GTK_UNIT_POINTS));
                m_offsetX = pointsToDots(gtk_page_setup_get_left_margin(m_pageSetup, GTK_UNIT_POINTS));
                m_offsetY = pointsToDots(gtk_page_setup_get_top_margin(m_pageSetup, GTK_UNIT_POINTS));
                if (m_pageWidth <= 0 || m_pageHeight <= 0) {
                    m_pageWidth = kLetterWidth;
                    m_pageHeight = kLetterHeight;
                }
                chosen = 1;
            }
        }
        // The pending events are run afterwards so that the dialog leaves the screen before
        // drawing and printing begin.
        gtk_widget_destroy(dialog);
        while (gtk_events_pending()) gtk_main_iteration();
        return chosen;
    }

    void releaseDialogChoice() {
        if (m_printer) g_object_unref(m_printer);
        if (m_settings) g_object_unref(m_settings);
        if (m_pageSetup) g_object_unref(m_pageSetup);
        // Cleared so that a second call, from open or the destructor, does not release them twice.
        m_printer = nullptr;
        m_settings = nullptr;
        m_pageSetup = nullptr;
    }

    std::string m_queue;
    GtkPrinter* m_printer = nullptr;
    GtkPrintSettings* m_settings = nullptr;
    GtkPageSetup* m_pageSetup = nullptr;
};

PrinterPeerFactory& peerFactory() {
    // Created on first use, so a factory can be set even while other static objects are being
    // initialised.
    static PrinterPeerFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<IPrinterPeer> makeSpoolerPrinterPeer() {
    return std::make_unique<SpoolerPeer>();
}

std::unique_ptr<IPrinterPeer> makePdfFilePrinterPeer(const zekString& path, int pageWidth, int pageHeight) {
    return std::make_unique<PdfFilePeer>(path, pageWidth, pageHeight);
}

void setPrinterPeerFactory(PrinterPeerFactory factory) {
    // An empty factory brings back the default spooler peer.
    peerFactory() = std::move(factory);
}

std::unique_ptr<IPrinterPeer> makePrinterPeer() {
    if (peerFactory()) {
        // A factory may return null to decline, and the spooler peer is then made instead.
        if (std::unique_ptr<IPrinterPeer> peer = peerFactory()()) return peer;
    }
    return makeSpoolerPrinterPeer();
}

void listPrintDestinations(std::vector<zekString>& names) {
    names.clear();
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
        zekString name = zekString::utf8ToWide(dests[i].name);
        bool seen = false;
        // CUPS lists each saved instance of a printer as a destination of its own with the same
        // name, so repeats are dropped while the order is kept.
        for (const zekString& known : names) seen = seen || known == name;
        if (!seen) names.push_back(name);
    }
    cupsFreeDests(count, dests);
}
