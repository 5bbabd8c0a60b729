#include "foundation/base64.h"

#include "foundation/zekFile.h"

#include <climits>

namespace {

const char16_t alphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextetOf(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') return unit - u'A';
    if (unit >= u'a' && unit <= u'z') return unit - u'a' + 26;
    if (unit >= u'0' && unit <= u'9') return unit - u'0' + 52;
    if (unit == u'+') return 62;
    if (unit == u'/') return 63;
    return -1;
}

} // namespace

zekString base64Encode(const unsigned char* bytes, int count) {
    if (!bytes || count <= 0) return zekString();
    std::u16string out;
    out.reserve(static_cast<size_t>((count + 2) / 3) * 4);
    int i = 0;
    for (; i + 2 < count; i += 3) {
        unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    if (count - i == 1) {
        unsigned v = bytes[i] << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += u"==";
    } else if (count - i == 2) {
        unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += u'=';
    }
    return zekString(std::u16string_view(out));
}

std::vector<unsigned char> base64Decode(const zekString& text, int& count) {
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<size_t>(text.length()) * 3 / 4 + 3);
    unsigned group = 0;
    int inGroup = 0;
    for (int i = 0; i < text.length(); ++i) {
        int s = sextetOf(text.charAt(i));
        if (s < 0) break;
        group = (group << 6) | static_cast<unsigned>(s);
        if (++inGroup == 4) {
            bytes.push_back(static_cast<unsigned char>(group >> 16));
            bytes.push_back(static_cast<unsigned char>(group >> 8));
            bytes.push_back(static_cast<unsigned char>(group));
            group = 0;
            inGroup = 0;
        }
    }
    // Two or three leftover characters carry one or two bytes; a single one carries none.
    if (inGroup == 2) {
        bytes.push_back(static_cast<unsigned char>(group >> 4));
    } else if (inGroup == 3) {
        bytes.push_back(static_cast<unsigned char>(group >> 10));
        bytes.push_back(static_cast<unsigned char>(group >> 2));
    }
    count = static_cast<int>(bytes.size());
    return bytes;
}

bool base64EncodeFile(const zekString& path, zekString& text) {
    zekFile file;
    if (!file.open(path, false)) return false;
    std::int64_t size = file.getSize();
    // Four characters for every three bytes must still fit an int count.
    if (size <= 0 || size > INT_MAX / 4 * 3) return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    if (!file.read(bytes.data(), bytes.size())) return false;
    file.close();
    text = base64Encode(bytes.data(), static_cast<int>(bytes.size()));
    return true;
}

bool htmlImageTag(const zekString& path, zekString& text) {
    zekString extension = zekFile::getExtension(path);
    if (extension.length() == 0) return false;
    zekString data;
    if (!base64EncodeFile(path, data)) return false;
    text = zekString(u"<img src=\"data:image/") + extension + u";base64," + data + u"\" alt=\"Image\" />";
    return true;
}
