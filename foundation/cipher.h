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

// The key lives in the settings file (section "Security", key "StoredValueKey", 32 hex digits).
enum class StoredValueKeyState { Loaded, Missing, Failed };

// Sets the key from the settings file without ever writing the key. Missing when the file has no
// key (or does not exist); Failed, with what is wrong in problem, when a key is there but
// malformed or the file exists but cannot be read. A file that holds the key and can be read by
// others is made private (mode 0600).
StoredValueKeyState readStoredValueKey(const zekString& settingsPath, zekString& problem);

// Makes a random key, adds it to the settings file (saved whole and private) and sets it. False,
// with the reason in problem and no key set, when the file cannot be read or written: a key that
// was not written down must never encipher anything.
bool createStoredValueKey(const zekString& settingsPath, zekString& problem);

// readStoredValueKey, then createStoredValueKey when the file has no key. True when the key is set.
bool loadStoredValueKey(const zekString& settingsPath);

// The cipher text of a fixed text under the key: stored beside enciphered data, it tells whether
// a key is the one the data was enciphered with. Empty without a key.
zekString storedValueKeyCheck();

// The cipher text of a value that is to be stored, in cipherText. False without a key, even for
// an empty value (a record loaded without the key holds "" for what it could not decipher): the
// caller must then refuse the save rather than store "".
bool encipherForStorage(const zekString& plain, zekString& cipherText);

// Replaces the argument by its cipher text and returns it; empty without a key.
zekString encryptString(zekString& text);
// Replaces the argument by its plain text and returns it; empty without a key.
zekString decryptString(zekString& text);
