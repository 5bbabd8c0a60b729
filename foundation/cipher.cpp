#include "foundation/cipher.h"

#include "foundation/AesCipher.h"
#include "foundation/base64.h"
#include "foundation/zekIniFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/random.h>
#include <vector>

namespace {

struct StoredValueKey {
    unsigned char bytes[16] = {};
    bool set = false;
};

StoredValueKey& storedKey() {
    static StoredValueKey key;
    return key;
}

const char16_t keySection[] = u"Security";
const char16_t keyName[] = u"StoredValueKey";

int hexDigit(char16_t unit) {
    if (unit >= u'0' && unit <= u'9') return unit - u'0';
    if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
    return -1;
}

bool parseKey(const zekString& text, unsigned char* key16) {
    if (text.length() != 32) return false;
    for (int i = 0; i < 16; ++i) {
        int high = hexDigit(text.charAt(2 * i));
        int low = hexDigit(text.charAt(2 * i + 1));
        if (high < 0 || low < 0) return false;
        key16[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

zekString keyText(const unsigned char* key16) {
    static const char16_t digits[] = u"0123456789ABCDEF";
    zekString text;
    for (int i = 0; i < 16; ++i) {
        text.appendChar(digits[key16[i] >> 4]);
        text.appendChar(digits[key16[i] & 15]);
    }
    return text;
}

bool randomKey(unsigned char* key16) {
    size_t got = 0;
    while (got < 16) {
        ssize_t n = getrandom(key16 + got, 16 - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

void setStoredValueKey(const unsigned char* key16) {
    if (!key16) {
        clearStoredValueKey();
        return;
    }
    std::memcpy(storedKey().bytes, key16, 16);
    storedKey().set = true;
}

void clearStoredValueKey() {
    std::memset(storedKey().bytes, 0, 16);
    storedKey().set = false;
}

bool hasStoredValueKey() {
    return storedKey().set;
}

StoredValueKeyState readStoredValueKey(const zekString& settingsPath, zekString& problem) {
    problem = zekString();
    if (settingsPath.length() == 0) {
        problem = u"No settings file";
        return StoredValueKeyState::Failed;
    }
    const std::filesystem::path file(settingsPath.toUtf8());
    std::error_code error;
    const bool present = std::filesystem::exists(file, error);
    zekIniFile ini;
    if (!ini.load(settingsPath)) {
        if (!present) return StoredValueKeyState::Missing;
        problem = u"The settings file " + settingsPath + u" cannot be read";
        return StoredValueKeyState::Failed;
    }
    zekString stored = ini.getValue(keySection, keyName);
    if (stored.length() == 0) return StoredValueKeyState::Missing;
    unsigned char key[16];
    if (!parseKey(stored, key)) {
        problem = u"The \"StoredValueKey\" of the settings file " + settingsPath +
                  u" is not a key of 32 hexadecimal digits";
        return StoredValueKeyState::Failed;
    }
    // The key must not stay readable by others; a failure here is not worth stopping for.
    const auto perms = std::filesystem::status(file, error).permissions();
    if (!error && (perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)) !=
                      std::filesystem::perms::none)
        std::filesystem::permissions(file,
                                     std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                     std::filesystem::perm_options::remove, error);
    setStoredValueKey(key);
    return StoredValueKeyState::Loaded;
}

bool createStoredValueKey(const zekString& settingsPath, zekString& problem) {
    problem = zekString();
    const std::filesystem::path file(settingsPath.toUtf8());
    std::error_code error;
    zekIniFile ini;
    if (!ini.load(settingsPath) && std::filesystem::exists(file, error)) {
        problem = u"The settings file " + settingsPath + u" cannot be read";
        return false;
    }
    unsigned char key[16];
    if (!randomKey(key)) {
        problem = u"No random key could be made";
        return false;
    }
    ini.setValue(keySection, keyName, keyText(key));
    // Only a key that was written down may encipher anything, or this run's values would be lost.
    if (!ini.saveAs(settingsPath, true, zekFile::kPrivateMode)) {
        problem = u"The stored-value key cannot be written to the settings file " + settingsPath + u": " +
                  zekFile::lastSaveError();
        return false;
    }
    setStoredValueKey(key);
    return true;
}

bool loadStoredValueKey(const zekString& settingsPath) {
    zekString problem;
    switch (readStoredValueKey(settingsPath, problem)) {
    case StoredValueKeyState::Loaded:
        return true;
    case StoredValueKeyState::Missing:
        return createStoredValueKey(settingsPath, problem);
    case StoredValueKeyState::Failed:
        break;
    }
    return false;
}

zekString storedValueKeyCheck() {
    zekString text(u"Quvo stored-value key check");
    return encryptString(text);
}

bool encipherForStorage(const zekString& plain, zekString& cipherText) {
    cipherText = plain;
    encryptString(cipherText);
    // Without the key even an empty value is refused: it may stand for a stored value that could
    // not be deciphered when the record was loaded.
    return hasStoredValueKey();
}

zekString encryptString(zekString& text) {
    if (!hasStoredValueKey()) {
        text = zekString();
        return text;
    }
    std::string plain = text.toUtf8();
    if (plain.empty()) {
        text = zekString();
        return text;
    }
    size_t padded = (plain.size() + 15) / 16 * 16;
    std::vector<unsigned char> bytes(padded, 0);
    std::memcpy(bytes.data(), plain.data(), plain.size());

    AesCipher aes;
    aes.aesKeySchedule(storedKey().bytes, 128);
    for (size_t i = 0; i < padded; i += 16) aes.aesEncryptBlock(bytes.data() + i, bytes.data() + i);

    text = base64Encode(bytes.data(), static_cast<int>(padded));
    return text;
}

zekString decryptString(zekString& text) {
    if (!hasStoredValueKey()) {
        text = zekString();
        return text;
    }
    int count = 0;
    std::vector<unsigned char> bytes = base64Decode(text, count);
    size_t padded = (static_cast<size_t>(count) + 15) / 16 * 16;
    bytes.resize(padded, 0);

    AesCipher aes;
    aes.aesKeySchedule(storedKey().bytes, 128);
    for (size_t i = 0; i < padded; i += 16) aes.aesDecryptBlock(bytes.data() + i, bytes.data() + i);

    // The conversion ends at the first zero byte, which drops the padding.
    text = zekString::utf8ToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), padded));
    return text;
}
