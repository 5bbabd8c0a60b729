#pragma once

#include "foundation/zekString.h"

// Track 1 of a magnetic card as a card reader types it: "%B", the card number, "^", the holder's
// name (surname "/" given names), "^", the expiry (YYMM) and further data. 1 with the number, the
// expiry as it stands on the track and the name with each "/" made a blank; 0 otherwise, the outs
// then not to be used.
int parseCardSwipe(const zekString& swipe, zekString& cardNumber, zekString& expiration,
                   zekString& holderName);

// The track's YYMM expiry as the MMYY the gateway reads; any other text as it stands.
zekString trackExpiryToMonthYear(const zekString& expiration);

// A card number for the screen: a mask character per digit but the last four.
zekString maskCardNumber(const zekString& cardNumber);
