#pragma once

#include "foundation/zekString.h"

#include <vector>

// Base64 of RFC 4648, standard alphabet with "=" padding, no line breaks.
zekString base64Encode(const unsigned char* bytes, int count);

// Decodes up to the first "=" or the first character outside the alphabet; the rest is ignored,
// so this never fails. The decoded bytes are returned and their number stored in count.
std::vector<unsigned char> base64Decode(const zekString& text, int& count);

// The Base64 text of a whole file; false when it cannot be opened or is empty.
bool base64EncodeFile(const zekString& path, zekString& text);

// An HTML img element with the picture inlined as a data URI, typed by the path's extension;
// false, and the text untouched, without an extension or when the file cannot be read.
bool htmlImageTag(const zekString& path, zekString& text);
