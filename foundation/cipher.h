#pragma once

#include "foundation/zekString.h"

// The stored-value cipher: AES-128 in ECB mode over the UTF-8 bytes, zero padded, stored as
// Base64. Equal texts give equal cipher texts, so enciphered columns can be compared.
//
// The key is an installation setting held for the whole process. Until one is set both
// directions give the empty text, so nothing is ever stored in the clear by mistake.
void setStoredValueKey(const unsigned char* key16);
void clearStoredValueKey();
bool hasStoredValueKey();

// Sets the key from the settings file (section "Security", key "StoredValueKey", 32 hex digits).
// When the file has no key yet, a random one is made and written back, the file kept private
// (mode 0600). A key that is present but malformed, or a file that exists but cannot be read, is
// left alone and gives false: replacing it would make every stored value unreadable.
// True when the key is set afterwards.
bool loadStoredValueKey(const zekString& settingsPath);

// Replaces the argument by its cipher text and returns it; empty without a key.
zekString encryptString(zekString& text);
// Replaces the argument by its plain text and returns it; empty without a key.
zekString decryptString(zekString& text);
