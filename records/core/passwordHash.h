#pragma once

#include "foundation/zekString.h"

// Login passwords are kept as salted slow hashes (Argon2id through libsodium), never in a form that
// can be turned back. Every password, the employees' and the built-in administrator's, is hashed
// and verified from the exact text, letter case included.

// Hashes the password at the configured strength (setPasswordHashStrength); 0 when the hash cannot
// be made (out of memory), with hash left empty.
int hashPassword(const zekString& password, zekString& hash);

// 1 when the password is, character for character, the one the hash was made from.
int verifyPasswordHash(const zekString& hash, const zekString& password);

// True for a text that hashPassword made (as opposed to an older enciphered password).
bool isPasswordHash(const zekString& text);
