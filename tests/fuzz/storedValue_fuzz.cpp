// Base64 and the stored-value decipher: any text decodes, and what is encoded comes back.
#include "foundation/base64.h"
#include "foundation/cipher.h"
#include "support/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool keyed = [] {
        const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        setStoredValueKey(key);
        return true;
    }();
    (void)keyed;

    const std::string bytes = fuzz::text(data, size);
    const zekString text = fuzz::wide(bytes);

    int count = -1;
    std::vector<unsigned char> decoded = base64Decode(text, count);
    fuzz::check(count == static_cast<int>(decoded.size()), "the count is the number of bytes");
    fuzz::check(decoded.size() <= static_cast<std::size_t>(text.length()) * 3 / 4 + 2,
                "no more bytes than text");

    // The raw input as bytes through Base64 and back.
    zekString encoded = base64Encode(data, static_cast<int>(size));
    std::vector<unsigned char> back = base64Decode(encoded, count);
    fuzz::check(back == std::vector<unsigned char>(data, data + size), "Base64 gives back the bytes");

    zekString cipher = text;
    decryptString(cipher);

    // A text without zero units and whose UTF-8 is the input itself comes back whole.
    if (bytes.find('\0') == std::string::npos && text.toUtf8() == bytes) {
        zekString sealed = text;
        encryptString(sealed);
        fuzz::check(size == 0 || sealed.length() > 0, "a keyed text enciphers");
        decryptString(sealed);
        fuzz::check(sealed == text, "the decipher gives back the text");
    }
    return 0;
}
