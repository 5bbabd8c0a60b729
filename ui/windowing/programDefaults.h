#pragma once
// Built-in configuration values (default passwords and the like) live in a defaults file that
// ships beside the program, never in the code. The settings file overrides each of them.
#include "foundation/zekString.h"

// The defaults file in use; start-up sets it to "defaults.ini" beside the executable
// (QUVO_DEFAULTS_FILE overrides it).
void setProgramDefaultsFile(const zekString& path);
zekString getProgramDefaultsFile();

// The defaults file beside the running executable, or $QUVO_DEFAULTS_FILE when set.
zekString locateProgramDefaultsFile();

// The value of a key in the defaults file; empty when the file or the key is missing.
zekString getProgramDefault(const zekString& section, const zekString& key);
