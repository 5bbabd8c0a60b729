#pragma once

#include "ui/windowing/zekComponent.h"

// A gift certificate: a coloured card with the business's logo and name, the amount, purchaser,
// recipient, number, expiration date and issuer; painted on screen and printed on the report
// printer in the top third of a page.
class zekGiftCertificate : public zekComponent {
public:
    zekGiftCertificate();
    ~zekGiftCertificate() override;

    void setCertificate(const zekString& logoPath, const zekString& businessName,
                        const zekString& certificateNumber, const zekString& purchasedFor,
                        const zekString& purchasedBy, const zekString& issuedBy,
                        const zekString& expirationDate, const zekString& issueDate, const zekString& amount);
    void drawCertificate(zekDrawable* drawable, const zekRect& rect);
    void paint(zekDrawable* drawable, const zekRect& rect) override;
    // 1 when the certificate reached the printer.
    int print();

private:
    zekString m_certificateNumber;
    zekString m_issuedBy;
    zekString m_purchasedFor;
    zekString m_purchasedBy;
    zekString m_expirationDate;
    zekString m_issueDate;
    zekString m_amount;
    zekString m_logoPath;
    zekString m_businessName;
};
