/*
 * Makes and checks password hashes through libsodium, with the cost taken from the record context
 * when a hash is made. The stored text carries its own salt and limits, so checking needs no
 * setting and hashes of either strength verify alike.
 */
#include "records/core/passwordHash.h"

#include "records/core/recordContext.h"

#include <sodium.h>

#include <string>

namespace {

bool sodiumReady() {
    // The static runs the set-up once, on first use. sodium_init gives 1 when it had already run,
    // so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

int hashPassword(const zekString& password, zekString& hash) {
    hash = zekString();
    if (!sodiumReady()) return 0;
    const bool minimum = getPasswordHashStrength() == PasswordHashStrength::Minimum;
    const unsigned long long opsLimit =
        minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t memLimit = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::string plain = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    int rc = crypto_pwhash_str(out, plain.data(), plain.size(), opsLimit, memLimit);
    // The UTF-8 copy is wiped before the result is tested, so a failed hash clears it too.
    sodium_memzero(plain.data(), plain.size());
    if (rc != 0) return 0;
    hash.assignUtf8(out);
    return 1;
}

int verifyPasswordHash(const zekString& hash, const zekString& password) {
    // Text without the hash prefix is refused before libsodium sees it.
    if (!sodiumReady() || !isPasswordHash(hash)) return 0;
    std::string stored = hash.toUtf8();
    std::string plain = password.toUtf8();
    int rc = crypto_pwhash_str_verify(stored.c_str(), plain.data(), plain.size());
    sodium_memzero(plain.data(), plain.size());
    return rc == 0 ? 1 : 0;
}

bool isPasswordHash(const zekString& text) {
    return text.startsWith(u"$argon2");
}
