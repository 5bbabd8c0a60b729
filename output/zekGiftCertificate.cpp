#include "output/zekGiftCertificate.h"

#include "foundation/dates.h"
#include "output/zekPrinter.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"

namespace {

const zekColor kNavy(0, 64, 96);
const zekColor kGreen(145, 188, 14);
const zekColor kOrange(237, 125, 49);
const zekColor kYellow(255, 255, 0);
const zekColor kWhite(255, 255, 255);
const zekColor kBlack(0, 0, 0);
const zekColor kGray(128, 128, 128);

} // namespace

zekGiftCertificate::zekGiftCertificate() {
    className = u"zekGiftCertificate";
}

zekGiftCertificate::~zekGiftCertificate() = default;

void zekGiftCertificate::setCertificate(const zekString& logoPath, const zekString& businessName,
                                        const zekString& certificateNumber, const zekString& purchasedFor,
                                        const zekString& purchasedBy, const zekString& issuedBy,
                                        const zekString& expirationDate, const zekString& issueDate,
                                        const zekString& amount) {
    m_logoPath = logoPath;
    m_businessName = businessName;
    m_certificateNumber = certificateNumber;
    m_purchasedFor = purchasedFor;
    m_purchasedBy = purchasedBy;
    m_issuedBy = issuedBy;
    m_expirationDate = expirationDate;
    m_issueDate = issueDate;
    m_amount = amount;
    repaint();
}

void zekGiftCertificate::drawCertificate(zekDrawable* drawable, const zekRect& r) {
    if (!drawable) return;
    zekDrawable& d = *drawable;
    d.setTransparent(1);
    d.setFont(u"Arial", 16, 1, 0, 0);
    const int L16 = d.getLineHeight();
    d.setFont(u"Arial", 10, 1, 0, 0);
    const int L10 = d.getLineHeight();

    const zekRect left(r.x, r.y, r.width / 2, r.height * 80 / 100);
    const zekRect right(left.x + left.width, r.y, r.x + r.width - (left.x + left.width), left.height);
    const int stripTop = left.y + left.height - 1;
    const zekRect strip(r.x, stripTop, r.width, r.y + r.height - 1 - stripTop);
    // Fills leave out their box's last column and row; each area is filled whole.
    auto fillWhole = [&](const zekRect& area, const zekColor& color) {
        d.fillRect(zekRect(area.x, area.y, area.width + 1, area.height + 1), color);
    };
    fillWhole(left, kNavy);
    fillWhole(right, kWhite);
    fillWhole(strip, kGreen);

    const int mL = left.width / 20;
    const int nL = left.height / 20;
    d.setFont(u"Arial", 16, 1, 0, 0);
    const zekRect logo(left.x + mL, left.y + nL, L16, L16);
    zekRect placed;
    if (m_logoPath.length() > 0) d.drawImageFile(m_logoPath, logo, 1, placed, 4);
    d.drawRectColored(logo, kGray);
    const int textX = logo.x + logo.width + mL;
    const int textWidth = left.x + left.width - 2 * mL - textX;
    d.setTextColor(kWhite);
    d.drawText(m_businessName, zekRect(textX, logo.y, textWidth, L16), 0, 1, 1);
    const zekString dollars = u"$" + zekString::fromDouble(m_amount.toDouble(-1), 2);
    const int amountY = logo.y + L16 + 10;
    d.setTextColor(kGreen);
    d.drawText(dollars, zekRect(textX, amountY, textWidth, L16), 0, 1, 1);
    d.setFont(u"Arial", 10, 1, 0, 0);
    d.setTextColor(kYellow);
    d.drawMultilineText(u"This certificate entitles the bearer to " + dollars +
                            u" in complementary services and purchases.",
                        zekRect(left.x + mL, amountY + L16, left.width - 2 * mL, 3 * L10), 0);

    const int mR = right.width / 20;
    const int nR = right.height / 20;
    d.setFont(u"Arial", 16, 1, 0, 0);
    const zekRect title(right.x + 2 * mR, right.y + 2 * nR, right.width - 4 * mR, L16);
    d.setTextColor(kOrange);
    d.drawText(u"Gift ", title, 0, 1, 1);
    const int gift = d.getTextWidth(u"Gift ");
    d.setTextColor(kNavy);
    d.drawText(u"Certificate", zekRect(title.x + gift, title.y, title.width - gift, L16), 0, 1, 1);

    d.setFont(u"Arial", 10, 1, 0, 0);
    struct Row {
        zekString text;
        zekColor color;
        bool underline;
    };
    const Row rows[] = {
        {u"PURCHASED FOR: " + m_purchasedFor, kOrange, true},
        {u"PURCHASED  BY: " + m_purchasedBy, kOrange, true},
        {u"CERTIFICATE No.: " + m_certificateNumber, kNavy, false},
        {u"EXPIRATION DATE: " + formatDateForDisplay(m_expirationDate), kNavy, true},
        {u"ISSUED BY: " + m_issuedBy, kNavy, true},
    };
    int y = title.y + title.height + nR;
    const int rowX = right.x + 3 * mR;
    const int rowWidth = right.width - 5 * mR;
    for (const Row& row : rows) {
        d.setTextColor(row.color);
        d.drawText(row.text, zekRect(rowX, y, rowWidth, L10), 0, 1, 1);
        if (row.underline) d.drawLineColored(rowX, y + L10 - 1, rowX + rowWidth, y + L10 - 1, kGray);
        y += L10 + 10;
    }

    d.setTextColor(kBlack);
    d.drawText(u"Approved By ___________________________  Signature: ____________________", strip, 4, 1, 1);
}

void zekGiftCertificate::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable) return;
    drawable->fillFace(rect);
    if (!isVisible()) return;
    drawable->fillRect(rect, getBackgroundColor());
    drawable->setFont(u"Arial", 10, 1, 0, 0);
    drawCertificate(drawable, rect);
    drawable->drawGrayBorder(rect);
}

int zekGiftCertificate::print() {
    PrinterRecord record;
    getApplication().getReportPrinter(record);
    zekPrinter printer;
    if (!printer.open(record.printerName)) return 0;
    zekRect area;
    printer.getPrintableArea(area, static_cast<int>(record.marginLeft), static_cast<int>(record.marginTop),
                             static_cast<int>(record.marginRight), static_cast<int>(record.marginBottom));
    if (!printer.startDoc()) return 0;
    if (!printer.startPage()) {
        printer.abortDoc();
        return 0;
    }
    drawCertificate(&printer, zekRect(area.x, area.y, area.width, area.height / 3));
    if (!printer.endPage()) {
        printer.abortDoc();
        return 0;
    }
    return printer.endDoc();
}
