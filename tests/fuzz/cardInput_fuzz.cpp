// What a card reader types and what the card gateway answers: the swipe parser and the reply
// splitter on any bytes.
#include "app/sales/cardSwipe.h"
#include "app/sales/zekAuthorizeNet.h"
#include "support/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::text(data, size);
    zekString number, expiry, name;
    // A refused swipe has nothing more to check; it just has to return. The checks inside hold for
    // accepted swipes.
    if (parseCardSwipe(fuzz::wide(bytes), number, expiry, name)) {
        fuzz::check(expiry.length() == 4, "an accepted swipe has a four-character expiry");
        fuzz::check(number.length() > 0 && name.length() > 0, "an accepted swipe has a number and a name");
        fuzz::check(name.indexOf(u"/") < 0 && name.indexOf(u"^") < 0, "the name holds no separator");
        fuzz::check(maskCardNumber(number).length() == number.length(), "the mask keeps the length");
        // The conversion is fed the expiry checked above, so its input has four characters.
        fuzz::check(trackExpiryToMonthYear(expiry).length() == 4, "the expiry stays four characters");
    }
    std::vector<zekString> fields;
    splitGatewayReply(bytes, fields);
    int bars = 0;
    for (char c : bytes) bars += c == '|';
    // Empty fields count: "a||" has two bars and gives three fields. An empty reply is the
    // exception and gives no field, not one empty one.
    fuzz::check(bytes.empty() ? fields.empty() : fields.size() == static_cast<std::size_t>(bars) + 1,
                "one field more than there are bars");
    return 0;
}
