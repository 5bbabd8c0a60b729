#include "foundation/AesCipher.h"

#include <cstring>

namespace {

inline uint32_t rotl8(uint32_t x) {
    return (x << 8) | (x >> 24);
}

inline uint8_t xtime(uint32_t x) {
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00));
}

inline uint32_t loadLe(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline void storeLe(uint32_t v, unsigned char* p) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

inline uint32_t byteOf(uint32_t w, int n) {
    return (w >> (8 * n)) & 0xFF;
}

} // namespace

AesCipher::AesCipher() {
    std::memset(m_encKeys, 0, sizeof m_encKeys);
    std::memset(m_decKeys, 0, sizeof m_decKeys);
}

// Words hold the state columns little-endian: byte 0 of a column is the low byte.
void AesCipher::buildTables() {
    int pow[256];
    int log[256] = {};
    for (int i = 0, x = 1; i < 256; ++i) {
        pow[i] = x;
        log[x] = i;
        x = (x ^ xtime(x)) & 0xFF; // multiply by the generator 3
    }
    for (int i = 0, x = 1; i < 10; ++i) {
        m_rcon[i] = static_cast<uint32_t>(x);
        x = xtime(x);
    }

    m_sbox[0x00] = 0x63;
    m_invSbox[0x63] = 0x00;
    for (int i = 1; i < 256; ++i) {
        int x = pow[255 - log[i]]; // multiplicative inverse
        int y = x;
        for (int k = 0; k < 4; ++k) {
            y = ((y << 1) | (y >> 7)) & 0xFF;
            x ^= y;
        }
        x ^= 0x63;
        m_sbox[i] = static_cast<uint8_t>(x);
        m_invSbox[x] = static_cast<uint8_t>(i);
    }

    auto mul = [&](int a, int b) -> uint32_t {
        return (a && b) ? static_cast<uint32_t>(pow[(log[a] + log[b]) % 255]) : 0u;
    };

    for (int i = 0; i < 256; ++i) {
        uint32_t x = m_sbox[i];
        uint32_t y = xtime(x);
        uint32_t z = (y ^ x) & 0xFF;
        m_forward[0][i] = y ^ (x << 8) ^ (x << 16) ^ (z << 24);
        m_forward[1][i] = rotl8(m_forward[0][i]);
        m_forward[2][i] = rotl8(m_forward[1][i]);
        m_forward[3][i] = rotl8(m_forward[2][i]);

        int s = m_invSbox[i];
        m_inverse[0][i] = mul(0x0E, s) ^ (mul(0x09, s) << 8) ^ (mul(0x0D, s) << 16) ^ (mul(0x0B, s) << 24);
        m_inverse[1][i] = rotl8(m_inverse[0][i]);
        m_inverse[2][i] = rotl8(m_inverse[1][i]);
        m_inverse[3][i] = rotl8(m_inverse[2][i]);
    }
    m_tablesPending = false;
}

int AesCipher::aesKeySchedule(const unsigned char* key, int bits) {
    int rounds = 0;
    switch (bits) {
    case 128:
        rounds = 10;
        break;
    case 192:
        rounds = 12;
        break;
    case 256:
        rounds = 14;
        break;
    default:
        return 1;
    }
    if (!key) return 1;
    if (m_tablesPending) buildTables();

    auto subWord = [this](uint32_t w) {
        return static_cast<uint32_t>(m_sbox[byteOf(w, 0)]) |
               (static_cast<uint32_t>(m_sbox[byteOf(w, 1)]) << 8) |
               (static_cast<uint32_t>(m_sbox[byteOf(w, 2)]) << 16) |
               (static_cast<uint32_t>(m_sbox[byteOf(w, 3)]) << 24);
    };
    // RotWord in little-endian words is a right rotation by one byte.
    auto rotWord = [](uint32_t w) { return (w >> 8) | (w << 24); };

    const int nk = bits / 32;
    const int total = 4 * (rounds + 1);
    uint32_t* rk = m_encKeys;
    for (int i = 0; i < nk; ++i) rk[i] = loadLe(key + 4 * i);
    for (int i = nk; i < total; ++i) {
        uint32_t t = rk[i - 1];
        if (i % nk == 0)
            t = subWord(rotWord(t)) ^ m_rcon[i / nk - 1];
        else if (nk > 6 && i % nk == 4)
            t = subWord(t);
        rk[i] = rk[i - nk] ^ t;
    }
    m_rounds = rounds;

    // Equivalent inverse cipher: round keys in reverse order, the middle ones through InvMixColumns.
    uint32_t* sk = m_decKeys;
    const uint32_t* src = m_encKeys + 4 * rounds;
    for (int j = 0; j < 4; ++j) *sk++ = src[j];
    for (int r = rounds - 1; r > 0; --r) {
        src = m_encKeys + 4 * r;
        for (int j = 0; j < 4; ++j) {
            uint32_t w = src[j];
            *sk++ = m_inverse[0][m_sbox[byteOf(w, 0)]] ^ m_inverse[1][m_sbox[byteOf(w, 1)]] ^
                    m_inverse[2][m_sbox[byteOf(w, 2)]] ^ m_inverse[3][m_sbox[byteOf(w, 3)]];
        }
    }
    for (int j = 0; j < 4; ++j) *sk++ = m_encKeys[j];
    return 0;
}

void AesCipher::aesEncryptBlock(const unsigned char* in, unsigned char* out) const {
    if (m_rounds == 0) {
        // No key: never hand the plain block back.
        std::memset(out, 0, 16);
        return;
    }
    const uint32_t* rk = m_encKeys;
    uint32_t x[4], y[4];
    for (int j = 0; j < 4; ++j) x[j] = loadLe(in + 4 * j) ^ *rk++;

    for (int r = 1; r < m_rounds; ++r) {
        for (int j = 0; j < 4; ++j)
            y[j] = *rk++ ^ m_forward[0][byteOf(x[j], 0)] ^ m_forward[1][byteOf(x[(j + 1) & 3], 1)] ^
                   m_forward[2][byteOf(x[(j + 2) & 3], 2)] ^ m_forward[3][byteOf(x[(j + 3) & 3], 3)];
        for (int j = 0; j < 4; ++j) x[j] = y[j];
    }
    for (int j = 0; j < 4; ++j) {
        y[j] = *rk++ ^ static_cast<uint32_t>(m_sbox[byteOf(x[j], 0)]) ^
               (static_cast<uint32_t>(m_sbox[byteOf(x[(j + 1) & 3], 1)]) << 8) ^
               (static_cast<uint32_t>(m_sbox[byteOf(x[(j + 2) & 3], 2)]) << 16) ^
               (static_cast<uint32_t>(m_sbox[byteOf(x[(j + 3) & 3], 3)]) << 24);
    }
    for (int j = 0; j < 4; ++j) storeLe(y[j], out + 4 * j);
}

void AesCipher::aesDecryptBlock(const unsigned char* in, unsigned char* out) const {
    if (m_rounds == 0) {
        std::memset(out, 0, 16);
        return;
    }
    const uint32_t* rk = m_decKeys;
    uint32_t x[4], y[4];
    for (int j = 0; j < 4; ++j) x[j] = loadLe(in + 4 * j) ^ *rk++;

    for (int r = 1; r < m_rounds; ++r) {
        for (int j = 0; j < 4; ++j)
            y[j] = *rk++ ^ m_inverse[0][byteOf(x[j], 0)] ^ m_inverse[1][byteOf(x[(j + 3) & 3], 1)] ^
                   m_inverse[2][byteOf(x[(j + 2) & 3], 2)] ^ m_inverse[3][byteOf(x[(j + 1) & 3], 3)];
        for (int j = 0; j < 4; ++j) x[j] = y[j];
    }
    for (int j = 0; j < 4; ++j) {
        y[j] = *rk++ ^ static_cast<uint32_t>(m_invSbox[byteOf(x[j], 0)]) ^
               (static_cast<uint32_t>(m_invSbox[byteOf(x[(j + 3) & 3], 1)]) << 8) ^
               (static_cast<uint32_t>(m_invSbox[byteOf(x[(j + 2) & 3], 2)]) << 16) ^
               (static_cast<uint32_t>(m_invSbox[byteOf(x[(j + 1) & 3], 3)]) << 24);
    }
    for (int j = 0; j < 4; ++j) storeLe(y[j], out + 4 * j);
}
