/*
 * Passes print operations to a platform peer and keeps the inherited drawing surface attached to
 * the peer's current context. Opening, starting and finishing a document each rebind that surface,
 * so ordinary drawing calls reach the job. While m_open is 1 the peer exists, which is why the
 * other operations test only that flag.
 */
#include "output/zekPrinter.h"

namespace {

constexpr char16_t kJobName[] = u"zekPrintJob";

} // namespace

zekPrinter::zekPrinter() = default;

// A job not ended by now is aborted.
zekPrinter::~zekPrinter() {
    if (m_peer) m_peer->abortDoc();
    getNativeGraphic().releaseOffscreen();
}

void zekPrinter::bindContext() {
    Win32Graphic& graphic = getNativeGraphic();
    cairo_t* context = m_peer ? m_peer->getContext() : nullptr;
    if (context) {
        graphic.attachDeviceContext(context, kPrinterDotsPerInch, kPrinterDotsPerInch);
        // The font is kept by the drawable; the new page's context starts without it.
        const zekFont& font = getFont();
        graphic.setFont(font);
    } else {
        graphic.releaseOffscreen();
    }
}

int zekPrinter::open(const zekString& printerName) {
    // Reopening abandons the previous peer's job before that peer is replaced.
    if (m_peer) m_peer->abortDoc();
    m_open = 0;
    bindContext();
    m_peer = makePrinterPeer();
    if (!m_peer->open(printerName)) {
        // Without a peer and with m_open at 0, later calls return 0 until an open succeeds.
        m_peer.reset();
        return 0;
    }
    m_open = 1;
    return 1;
}

int zekPrinter::startDoc() {
    return startDoc(kJobName);
}

int zekPrinter::startDoc(const zekString& jobName) {
    if (!m_open || !m_peer->startDoc(jobName)) return 0;
    bindContext();
    return 1;
}

int zekPrinter::startPage() {
    return m_open && m_peer->startPage() ? 1 : 0;
}

int zekPrinter::endPage() {
    return m_open && m_peer->endPage() ? 1 : 0;
}

int zekPrinter::endDoc() {
    return finishDocument(&IPrinterPeer::endDoc);
}

int zekPrinter::abortDoc() {
    return finishDocument(&IPrinterPeer::abortDoc);
}

// Shared by endDoc and abortDoc, which differ only in the peer method passed in.
int zekPrinter::finishDocument(int (IPrinterPeer::*finish)()) {
    if (!m_open) return 0;
    // The document's context goes with it.
    getNativeGraphic().releaseOffscreen();
    int ok = ((*m_peer).*finish)();
    bindContext();
    return ok ? 1 : 0;
}

int zekPrinter::getPageSize(zekRect& out) {
    if (!m_open) return 0;
    out.set(0, 0, m_peer->getPageWidth(), m_peer->getPageHeight());
    return 1;
}

int zekPrinter::getPrintableArea(zekRect& out, int left, int top, int right, int bottom) {
    if (!m_open) return 0;
    int width = m_peer->getPageWidth();
    int height = m_peer->getPageHeight();
    // Margins of 5 percent left and right on a width of 5100 give x = 255 and a width of 4590.
    out.set(width * left / 100, height * top / 100, width - width * (left + right) / 100,
            height - height * (top + bottom) / 100);
    return 1;
}

int zekPrinter::getPhysicalOffset(int& x, int& y) {
    if (!m_open) return 0;
    x = m_peer->getOffsetX();
    y = m_peer->getOffsetY();
    return 1;
}
