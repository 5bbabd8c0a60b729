#pragma once

#include "foundation/zekString.h"

// Login passwords are kept as salted slow hashes (Argon2id through libsodium), never in a form that
// can be turned back. Passwords are compared without regard to case, so the ASCII-lower-cased text
// is what gets hashed and verified.

// Hashes the password at the configured strength (setPasswordHashStrength); 0 when the hash cannot
// be made (out of memory), with hash left empty.
int hashPassword(const zekString& password, zekString& hash);

// 1 when the password, in any letter case, is the one the hash was made from.
int verifyPasswordHash(const zekString& hash, const zekString& password);

// True for a text that hashPassword made (as opposed to an older enciphered password).
bool isPasswordHash(const zekString& text);
