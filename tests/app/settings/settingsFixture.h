#pragma once

// The settings screens over the shell's schema-built SQLite file, with the built-in administrator
// logged in, recorded boxes and file choices answered by the test.

#include "app/inventory/purchasingFixture.h"
#include "support/scriptedFiles.h"

namespace settingstest {

using shelltest::utf8;

class SettingsTest : public purchasingtest::PurchasingTest {
protected:
    ScriptedFiles files;
};

} // namespace settingstest
