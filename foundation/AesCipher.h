#pragma once

#include <cstdint>

// The AES block cipher (128, 192 or 256-bit keys), table driven. The tables are computed on the
// object's first key set-up; stored values are short, so each caller builds its own object.
class AesCipher {
public:
    AesCipher();

    // 0 on success, 1 for a key length other than 128, 192 or 256 bits (the key stays unchanged).
    int aesKeySchedule(const unsigned char* key, int bits);

    // One 16-byte block; in and out may be the same buffer.
    void aesEncryptBlock(const unsigned char* in, unsigned char* out) const;
    void aesDecryptBlock(const unsigned char* in, unsigned char* out) const;

private:
    void buildTables();

    bool m_tablesPending = true;
    uint8_t m_sbox[256];
    uint8_t m_invSbox[256];
    uint32_t m_rcon[10];
    uint32_t m_forward[4][256];
    uint32_t m_inverse[4][256];

    int m_rounds = 0;
    // The 256-bit expansion writes a few words past the 60 it uses.
    uint32_t m_encKeys[68];
    uint32_t m_decKeys[68];
};
