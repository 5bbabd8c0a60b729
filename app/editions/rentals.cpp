#include "app/editions/rentals.h"

#include "foundation/dates.h"
#include "records/core/ProductPart.h"
#include "records/core/ProductRentalHistory.h"
#include "ui/dialogs/zekGetNumberDialog.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

namespace {

const char16_t* const kReturnError = u"Error returning this rental product";

int isOutOnRental(const ProductPart& part) {
    return part.RentalStartDateTime.compareNoCase(part.RentalLastReturnDateTime) > 0;
}

} // namespace

int checkRentalLine(zekComponent* owner, int isRental, const zekString& productId,
                    const zekString& serialNumber, const zekString& customerId, zekString& warning) {
    warning = zekString();
    if (!isRental) return 1;
    zekString walkIn;
    getApplication().getWalkInCustomerId(walkIn);
    if (customerId.length() > 0 && customerId.equalsNoCase(walkIn))
        warning = u"Rental products cannot be rented to walk-in customers, you will not be able to save this "
                  u"order unless you select/enter a non-walkin customer";
    ProductPart part;
    if (part.loadByProductAndSerialNumber(productId, serialNumber) && isOutOnRental(part) &&
        showQuestionMessage(owner,
                            u"This rental product you are adding to this order appears to have never been "
                            u"returned by the previous renter, are you sure you want to add it anyway?",
                            u"Warning: Attempting to rent out an un-returned rental",
                            kQuestionYesNo) != kAnswerYes)
        return 0;
    return 1;
}

zekString rentalTimeOutQuestion(const zekString& start, const zekString& end) {
    int hours = 0, minutes = 0, seconds = 0;
    timeBetween(start.substring(0, 8), start.substring(8, 6), end.substring(0, 8), end.substring(8, 6), hours,
                minutes, seconds);
    return zekString(u"This rental has been out for ") + zekString::fromInt(hours / 24) + u" days, " +
           zekString::fromInt(hours % 24) + u"hours, and " + zekString::fromInt(minutes) +
           u" minutes. Would you like to apply any late fees charges?";
}

int returnRental(zekComponent* owner, const zekString& productId, const zekString& serialNumber,
                 const zekString& moment) {
    ProductPart part;
    if (!part.loadByProductAndSerialNumber(productId, serialNumber)) {
        showErrorMessage(owner, u"The SKU you have entered is invalid", zekString());
        return 0;
    }
    if (!isOutOnRental(part)) {
        showErrorMessage(owner, u"This product does not appear to have been rented out", kReturnError);
        return 0;
    }
    zekString returnedAt = moment;
    if (returnedAt.length() == 0) nowYmdHhmmss(returnedAt);
    ProductRentalHistory history;
    history.SerialNumber = serialNumber;
    history.RentedByCustomerID = part.RentedByCustomerID;
    history.RentalDateTime = part.RentalStartDateTime;
    history.RentalReturnDateTime = returnedAt;
    history.RentalLateFeeAmount = 0;

    part.RentalLastReturnDateTime = returnedAt;
    part.IsInStock = 1;
    zekString message;
    if (!part.save(message)) {
        showErrorMessage(owner, message, kReturnError);
        return 0;
    }
    if (showQuestionMessage(owner, rentalTimeOutQuestion(part.RentalStartDateTime, returnedAt),
                            u"Late Fee Warning", kQuestionYesNo) == kAnswerYes) {
        zekString fee;
        if (zekGetNumberDialog::getNumber(owner, 0, 99999, 2, u"Late fee amount", fee,
                                          u"Enter late fee amount"))
            history.RentalLateFeeAmount = fee.toDouble();
    }
    // The part stays returned, but a late fee that was not recorded must not pass unseen.
    if (!history.save(message)) {
        showErrorMessage(owner, message, kReturnError);
        return 0;
    }
    showInformationMessage(owner, u"This product is now available for rental", u"Returned successfully");
    return 1;
}
