#pragma once

#include "foundation/zekString.h"

// Login passwords are kept as salted slow hashes (Argon2id through libsodium), never in a form that
// can be turned back. Employees' passwords are compared without regard to case, so for them the
// ASCII-lower-cased text is what gets hashed and verified; the built-in administrator's password
// is compared exactly. A hash does not tell which rule made it: verify with the rule it was made
// with.
enum class PasswordCase { Ignored, Exact };

// Hashes the password at the configured strength (setPasswordHashStrength); 0 when the hash cannot
// be made (out of memory), with hash left empty.
int hashPassword(const zekString& password, zekString& hash, PasswordCase rule = PasswordCase::Ignored);

// 1 when the password is the one the hash was made from: in any letter case under
// PasswordCase::Ignored, character for character under PasswordCase::Exact.
int verifyPasswordHash(const zekString& hash, const zekString& password,
                       PasswordCase rule = PasswordCase::Ignored);

// True for a text that hashPassword made (as opposed to an older enciphered password).
bool isPasswordHash(const zekString& text);
