#pragma once

#include "foundation/zekString.h"

class IDatabase;

// The stored-value key of an installation is one key for every workstation and every start: the
// database keeps a check value (the key's cipher text of a fixed text) so that a workstation with
// a lost, new or different key is stopped before it reads enciphered values as garbage and stores
// them back that way.

// The check value the database holds: 1 with the text (empty when there is none yet), 0 when it
// cannot be read. Makes the check table when missing.
int readStoredValueKeyCheck(IDatabase& database, zekString& check);
int writeStoredValueKeyCheck(IDatabase& database, const zekString& check);

// Start-up's key step on a connected database, after the settings file's key was read:
// - no key in the settings file and no check value: makes the key, writes it to the settings
//   file, then the check value;
// - no key but a check value: the installation's key is needed, nothing is made;
// - a key and a check value that does not match: stopped;
// - a key and no check value yet: the check value is written.
// False with the text of the error box in problem.
bool settleStoredValueKey(IDatabase& database, const zekString& settingsPath, zekString& problem);
