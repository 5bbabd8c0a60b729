#pragma once

#include "foundation/zekString.h"

// The folder that holds the running program's executable; empty when it cannot be told.
zekString programFolder();

// The separator between folder and file names: "/".
zekString pathSeparator();
char16_t pathSeparatorChar();

// Copies a file to a target that must not exist yet; 1 on success, 0 when the target exists or
// the copy fails.
int copyFile(const zekString& sourcePath, const zekString& targetPath);
