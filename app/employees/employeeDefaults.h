#pragma once

#include "foundation/zekString.h"

// The password a new employee gets when saved with none: key "DefaultPassword" of section
// "Employee", from the settings file when it sets one, else from the shipped defaults file.
// Empty when neither does. It is a secret like any password: never shown, logged or put into a
// field.
zekString defaultEmployeePassword();
