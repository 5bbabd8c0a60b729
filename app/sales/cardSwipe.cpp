#include "app/sales/cardSwipe.h"

int parseCardSwipe(const zekString& swipe, zekString& cardNumber, zekString& expiration,
                   zekString& holderName) {
    cardNumber = zekString();
    expiration = zekString();
    holderName = zekString();
    if (swipe.length() < 2 || swipe.charAt(0) != u'%' || swipe.charAt(1) != u'B') return 0;
    enum class Field { Number, Name, Expiry, None };
    Field field = Field::Number;
    int separators = 0;
    for (int i = 2; i < swipe.length(); ++i) {
        const char16_t c = swipe.charAt(i);
        if (c == u'^') {
            ++separators;
            field = separators == 1 ? Field::Name : separators == 2 ? Field::Expiry : Field::None;
            continue;
        }
        if (field == Field::Number)
            cardNumber.appendChar(c);
        else if (field == Field::Name)
            holderName.appendChar(c);
        else if (field == Field::Expiry) {
            expiration.appendChar(c);
            if (expiration.length() == 4) break;
        }
    }
    cardNumber.trim();
    holderName.trim();
    expiration.trim();
    if (expiration.length() != 4 || cardNumber.length() == 0 || holderName.length() == 0) return 0;
    holderName.replaceAll(u"/", u" ");
    return 1;
}

zekString trackExpiryToMonthYear(const zekString& expiration) {
    if (expiration.length() != 4) return expiration;
    return expiration.substring(2, 2) + expiration.substring(0, 2);
}

zekString maskCardNumber(const zekString& cardNumber) {
    zekString shown;
    const int keep = cardNumber.length() > 4 ? cardNumber.length() - 4 : 0;
    for (int i = 0; i < cardNumber.length(); ++i) shown.appendChar(i < keep ? u'*' : cardNumber.charAt(i));
    return shown;
}
