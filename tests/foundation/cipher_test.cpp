#include "foundation/AesCipher.h"
#include "foundation/base64.h"
#include "foundation/cipher.h"

#include "foundation/support/fileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> fromHex(const std::string& hex) {
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string toHex(const unsigned char* bytes, int count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

const unsigned char testKey[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Each test sets the key it needs and leaves none behind.
class StoredValueCipher : public ::testing::Test {
protected:
    void SetUp() override { setStoredValueKey(testKey); }
    void TearDown() override { clearStoredValueKey(); }
};

// A private folder per test, and no key left behind.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        clearStoredValueKey();
        ASSERT_FALSE(m_folder.path().empty());
    }
    void TearDown() override { clearStoredValueKey(); }

    std::string at(const std::string& name) const { return m_folder.file(name); }
    static zekString pathText(const std::string& path) { return zekString::utf8ToWide(path); }

    TestFolder m_folder;
};

using StoredValueKeyFile = TempFolder;
using PictureFile = TempFolder;

} // namespace

TEST(AesCipher, MatchesFips197Vectors) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const std::vector<Case> cases = {
        // Appendix B
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
         "3925841d02dc09fbdc118597196a0b32"},
        // Appendix C.1 to C.3
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
         "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<unsigned char> key = fromHex(c.key);
        std::vector<unsigned char> plain = fromHex(c.plain);
        AesCipher aes;
        ASSERT_EQ(aes.aesKeySchedule(key.data(), static_cast<int>(key.size() * 8)), 0);

        unsigned char out[16];
        aes.aesEncryptBlock(plain.data(), out);
        EXPECT_EQ(toHex(out, 16), c.cipher);
        aes.aesDecryptBlock(out, out); // in place
        EXPECT_EQ(toHex(out, 16), c.plain);

        unsigned char block[16];
        std::copy(plain.begin(), plain.end(), block);
        aes.aesEncryptBlock(block, block);
        EXPECT_EQ(toHex(block, 16), c.cipher);
    }
}

TEST(AesCipher, RefusesOtherKeyLengthsAndKeepsTheKey) {
    std::vector<unsigned char> key = fromHex("000102030405060708090a0b0c0d0e0f1011121314151617");
    std::vector<unsigned char> plain = fromHex("00112233445566778899aabbccddeeff");
    AesCipher aes;
    ASSERT_EQ(aes.aesKeySchedule(key.data(), 128), 0);
    for (int bits : {64, 0, 127, 129, 512}) EXPECT_EQ(aes.aesKeySchedule(key.data(), bits), 1) << bits;

    unsigned char out[16];
    aes.aesEncryptBlock(plain.data(), out);
    EXPECT_EQ(toHex(out, 16), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"", u""},
        {"f", u"Zg=="},
        {"fo", u"Zm8="},
        {"foo", u"Zm9v"},
        {"foob", u"Zm9vYg=="},
        {"fooba", u"Zm9vYmE="},
        {"foobar", u"Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        zekString text = base64Encode(reinterpret_cast<const unsigned char*>(plain.data()),
                                      static_cast<int>(plain.size()));
        EXPECT_EQ(std::u16string(text.cStr()), encoded);

        int count = -1;
        std::vector<unsigned char> bytes = base64Decode(zekString(encoded.c_str()), count);
        EXPECT_EQ(count, static_cast<int>(plain.size()));
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + count), plain);
    }
}

TEST(Base64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
    const std::vector<std::pair<std::u16string, std::string>> cases = {
        {u"YWJj", "abc"}, {u"YWJj=", "abc"}, {u"YWJj!xyz", "abc"},       {u"YWJj\nYWJj", "abc"},
        {u"YW=Jj", "a"},  {u"YWJjZ", "abc"}, {u"YWJjZA", "abcd"},        {u"Zm9vYmE", "fooba"},
        {u"=YWJj", ""},   {u"Z", ""},        {u"YWJj\u00e9YWJj", "abc"},
    };
    for (const auto& [encoded, plain] : cases) {
        int count = -1;
        std::vector<unsigned char> bytes = base64Decode(zekString(encoded.c_str()), count);
        ASSERT_EQ(count, static_cast<int>(plain.size())) << std::string(encoded.begin(), encoded.end());
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + count), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<unsigned char> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<unsigned char>(255 - i);
    zekString text = base64Encode(all.data(), 256);
    EXPECT_EQ(text.length(), 4 * ((256 + 2) / 3));
    int count = 0;
    EXPECT_EQ(base64Decode(text, count), all);
    EXPECT_EQ(count, 256);
}

TEST_F(StoredValueCipher, MatchesAesEcbWithZeroPaddingInBase64) {
    // Independent reference: openssl enc -aes-128-ecb -nopad over the zero-padded UTF-8 bytes.
    zekString text(u"abc");
    EXPECT_EQ(std::u16string(encryptString(text).cStr()), u"dRay6X1+zcP/2cR7acKRdA==");
    EXPECT_EQ(std::u16string(text.cStr()), u"dRay6X1+zcP/2cR7acKRdA==")
        << "the argument holds the cipher text";

    zekString twoBlocks(u"ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(std::u16string(encryptString(twoBlocks).cStr()),
              u"nN2F3oW0i+2JLwLYpcvaywNaHNh44hblYoNIkQeSy6E=");

    zekString stored(u"dRay6X1+zcP/2cR7acKRdA==");
    EXPECT_EQ(std::u16string(decryptString(stored).cStr()), u"abc");
    EXPECT_EQ(std::u16string(stored.cStr()), u"abc");
}

TEST_F(StoredValueCipher, RoundTripsTextsOfEveryBlockShape) {
    struct Case {
        std::u16string plain;
        int cipherLength;
    };
    const std::vector<Case> cases = {
        {u"", 0},
        {u"x", 24},
        {u"123456789012345", 24},                                  // 15 bytes: one block
        {u"1234567890123456", 24},                                 // 16 bytes: exactly one block, no extra
        {u"12345678901234567", 44},                                // 17 bytes: two blocks
        {u"Caf\u00e9 M\u00fcller", 24},                            // two-byte UTF-8 characters
        {u"\u041c\u0438\u0440 \u4e16\u754c", 24},                  // Cyrillic and CJK
        {u"card \U0001F642 ok", 24},                               // a surrogate pair travels as four bytes
        {u"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 24}, // 16 UTF-8 bytes from 8 characters
        {u"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9!", 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.plain.begin(), c.plain.end()));
        zekString text(c.plain.c_str());
        zekString cipher = encryptString(text);
        EXPECT_EQ(cipher.length(), c.cipherLength);
        EXPECT_TRUE(c.cipherLength == 0 || cipher.compare(c.plain.c_str()) != 0);
        decryptString(text);
        EXPECT_EQ(std::u16string(text.cStr()), c.plain);
    }
}

TEST_F(StoredValueCipher, EqualTextsGiveEqualCipherTexts) {
    zekString a(u"4111111111111111"), b(u"4111111111111111");
    EXPECT_EQ(encryptString(a).compare(encryptString(b)), 0);
}

TEST_F(StoredValueCipher, AnotherKeyDoesNotGiveThePlainTextBack) {
    zekString text(u"secret password");
    encryptString(text);
    const unsigned char otherKey[16] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    setStoredValueKey(otherKey);
    decryptString(text);
    EXPECT_NE(std::u16string(text.cStr()), u"secret password");
}

TEST_F(StoredValueCipher, GarbageDeciphersWithoutHarm) {
    for (const char16_t* junk : {u"!!!", u"abc", u"A", u"not base64 at all \u00e9"}) {
        zekString text(junk);
        decryptString(text); // any result, but no crash and no read past the buffers
        EXPECT_LE(text.length(), 16);
    }
}

TEST(StoredValueCipherWithoutKey, StoresNothingAndRevealsNothing) {
    clearStoredValueKey();
    ASSERT_FALSE(hasStoredValueKey());
    zekString text(u"plain password");
    EXPECT_EQ(encryptString(text).length(), 0);
    EXPECT_EQ(text.length(), 0) << "the plain text must not stay in the argument";

    zekString stored(u"dRay6X1+zcP/2cR7acKRdA==");
    EXPECT_EQ(decryptString(stored).length(), 0);
    EXPECT_EQ(stored.length(), 0);
}

TEST_F(StoredValueKeyFile, MakesAPrivateKeyFileOnceAndReusesItsKey) {
    const std::string settings = at("QuvoCellular.ini");
    ASSERT_TRUE(loadStoredValueKey(pathText(settings)));
    ASSERT_TRUE(hasStoredValueKey());
    EXPECT_EQ(fileMode(settings), 0600);

    const std::string written = readRaw(settings);
    ASSERT_EQ(written.rfind("[Security]\r\nStoredValueKey=", 0), 0u) << written;
    EXPECT_EQ(written.size(), std::string("[Security]\r\nStoredValueKey=\r\n").size() + 32);

    zekString text(u"s\u00e9cret");
    encryptString(text);

    // A later start reads the same key back and leaves the file as it was.
    clearStoredValueKey();
    ASSERT_TRUE(loadStoredValueKey(pathText(settings)));
    EXPECT_EQ(std::u16string(decryptString(text).cStr()), u"s\u00e9cret");
    EXPECT_EQ(readRaw(settings), written);

    // Another installation gets a key of its own.
    ASSERT_TRUE(loadStoredValueKey(pathText(at("other.ini"))));
    EXPECT_NE(readRaw(at("other.ini")), written);
}

TEST_F(StoredValueKeyFile, AddsTheKeyToExistingSettingsAndMakesThemPrivate) {
    const std::string settings = at("QuvoCellular.ini");
    writeRaw(settings, "[Connection]\r\nDatabase=shop.db\r\nPassword=x\r\n");
    std::filesystem::permissions(settings, static_cast<std::filesystem::perms>(0644));
    ASSERT_TRUE(loadStoredValueKey(pathText(settings)));
    EXPECT_EQ(fileMode(settings), 0600);
    const std::string written = readRaw(settings);
    EXPECT_EQ(
        written.rfind("[Connection]\r\nDatabase=shop.db\r\nPassword=x\r\n[Security]\r\nStoredValueKey=", 0),
        0u)
        << written;
}

TEST_F(StoredValueKeyFile, UsesTheKeyOfTheFileInEitherLetterCase) {
    for (const char* hex : {"000102030405060708090a0b0c0d0e0f", "000102030405060708090A0B0C0D0E0F"}) {
        const std::string settings = at("given.ini");
        writeRaw(settings, std::string("[security]\r\nstoredvaluekey = ") + hex + "\r\n");
        clearStoredValueKey();
        ASSERT_TRUE(loadStoredValueKey(pathText(settings))) << hex;
        zekString text(u"abc");
        EXPECT_EQ(std::u16string(encryptString(text).cStr()), u"dRay6X1+zcP/2cR7acKRdA==");
    }
}

TEST_F(StoredValueKeyFile, LeavesAMalformedKeyAloneAndSetsNone) {
    for (const char* bad : {"000102030405060708090a0b0c0d0e0", "000102030405060708090a0b0c0d0e0f00",
                            "zz0102030405060708090a0b0c0d0e0f"}) {
        const std::string settings = at("bad.ini");
        const std::string content = std::string("[Security]\r\nStoredValueKey=") + bad + "\r\n";
        writeRaw(settings, content);
        EXPECT_FALSE(loadStoredValueKey(pathText(settings))) << bad;
        EXPECT_FALSE(hasStoredValueKey());
        EXPECT_EQ(readRaw(settings), content);
    }
    EXPECT_FALSE(loadStoredValueKey(zekString()));
    EXPECT_FALSE(loadStoredValueKey(pathText(at("no-such-folder/QuvoCellular.ini"))));
    EXPECT_FALSE(hasStoredValueKey()) << "a key that could not be written down is not used";
}

TEST_F(PictureFile, InlinesAPictureAsADataUri) {
    writeRaw(at("Logo.GIF"), "GIF89a");
    zekString tag;
    ASSERT_TRUE(htmlImageTag(pathText(at("Logo.GIF")), tag));
    EXPECT_EQ(std::u16string(tag.cStr()), u"<img src=\"data:image/GIF;base64,R0lGODlh\" alt=\"Image\" />");

    zekString text;
    ASSERT_TRUE(base64EncodeFile(pathText(at("Logo.GIF")), text));
    EXPECT_EQ(std::u16string(text.cStr()), u"R0lGODlh");
}

TEST_F(PictureFile, FailsWithoutExtensionOrContentAndLeavesTheTextAlone) {
    writeRaw(at("logo"), "GIF89a");
    writeRaw(at("empty.gif"), "");
    for (const std::string& path : {at("logo"), at("empty.gif"), at("missing.gif")}) {
        zekString tag(u"unchanged");
        EXPECT_FALSE(htmlImageTag(pathText(path), tag)) << path;
        EXPECT_EQ(std::u16string(tag.cStr()), u"unchanged");
    }
    zekString text(u"unchanged");
    EXPECT_FALSE(base64EncodeFile(pathText(at("empty.gif")), text));
    EXPECT_EQ(std::u16string(text.cStr()), u"unchanged");
}

TEST_F(StoredValueKeyFile, ReadingNeverWritesAKey) {
    struct Case {
        const char* name;
        const char* content; // null: no file
        StoredValueKeyState state;
        const char* problem;
    };
    const Case cases[] = {
        {"no file", nullptr, StoredValueKeyState::Missing, ""},
        {"no key", "[Connection]\r\nDatabaseName=shop.db\r\n", StoredValueKeyState::Missing, ""},
        {"empty key", "[Security]\r\nStoredValueKey=\r\n", StoredValueKeyState::Missing, ""},
        {"cut key", "[Security]\r\nStoredValueKey=0001020304\r\n", StoredValueKeyState::Failed,
         "is not a key of 32 hexadecimal digits"},
        {"key", "[Security]\r\nStoredValueKey=000102030405060708090a0b0c0d0e0f\r\n",
         StoredValueKeyState::Loaded, ""},
    };
    for (const Case& c : cases) {
        clearStoredValueKey();
        const std::string settings = at(std::string(c.name) + ".ini");
        if (c.content) writeRaw(settings, c.content);
        zekString problem;
        EXPECT_EQ(readStoredValueKey(pathText(settings), problem), c.state) << c.name;
        EXPECT_NE(problem.toUtf8().find(c.problem), std::string::npos) << c.name << ": " << problem.toUtf8();
        if (c.state == StoredValueKeyState::Failed) {
            EXPECT_NE(problem.toUtf8().find(settings), std::string::npos) << "names the file";
        }
        EXPECT_EQ(hasStoredValueKey(), c.state == StoredValueKeyState::Loaded) << c.name;
        EXPECT_EQ(c.content ? readRaw(settings) : std::string(), c.content ? c.content : "") << c.name;
        EXPECT_EQ(std::filesystem::exists(settings), c.content != nullptr) << c.name;
    }
}

TEST_F(StoredValueKeyFile, AKeyReadableByOthersIsTightenedAndAReadOnlyFileNeverRewritten) {
    const std::string settings = at("QuvoCellular.ini");
    const std::string content = "[Security]\r\nStoredValueKey=000102030405060708090a0b0c0d0e0f\r\n";
    writeRaw(settings, content);
    std::filesystem::permissions(settings, std::filesystem::perms(0644));
    zekString problem;
    ASSERT_EQ(readStoredValueKey(pathText(settings), problem), StoredValueKeyState::Loaded);
    EXPECT_EQ(fileMode(settings), 0600);
    EXPECT_EQ(readRaw(settings), content);

    // A read-only file without a key gets none: no key is used that could not be written down.
    const std::string readOnly = at("readonly.ini");
    writeRaw(readOnly, "[Connection]\r\nDatabaseName=shop.db\r\n");
    std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
    clearStoredValueKey();
    EXPECT_FALSE(createStoredValueKey(pathText(readOnly), problem));
    EXPECT_NE(problem.toUtf8().find("read-only"), std::string::npos) << problem.toUtf8();
    EXPECT_FALSE(hasStoredValueKey());
    EXPECT_EQ(readRaw(readOnly), "[Connection]\r\nDatabaseName=shop.db\r\n");
    EXPECT_EQ(fileMode(readOnly), 0444);
}

TEST(StoredValueForStorage, RefusesToStandInEmptyTextForAValue) {
    clearStoredValueKey();
    zekString stored(u"left over");
    EXPECT_FALSE(encipherForStorage(u"4111111111111111", stored));
    EXPECT_EQ(stored.length(), 0);
    EXPECT_FALSE(encipherForStorage(u"", stored)) << "a value loaded without the key reads as empty";
    EXPECT_EQ(storedValueKeyCheck().length(), 0);

    setStoredValueKey(testKey);
    EXPECT_TRUE(encipherForStorage(u"", stored));
    EXPECT_EQ(stored.length(), 0);
    ASSERT_TRUE(encipherForStorage(u"abc", stored));
    EXPECT_EQ(std::u16string(stored.cStr()), u"dRay6X1+zcP/2cR7acKRdA==");
    const zekString check = storedValueKeyCheck();
    EXPECT_GT(check.length(), 0);
    const unsigned char otherKey[16] = {1};
    setStoredValueKey(otherKey);
    EXPECT_FALSE(storedValueKeyCheck() == check) << "the check tells keys apart";
    clearStoredValueKey();
}
