#pragma once

#include "app/shell/screenServices.h"

// The mail account of every sender, kept in "emailsetup.dat" in the data folder: one record of
// 1382 UTF-16LE code units, six text slots and two 'Y'/'N' flags, the password enciphered.
namespace emailSettingsLayout {
inline constexpr int kUnits = 1382;
inline constexpr int kBytes = 2 * kUnits;
inline constexpr int kFromEmail = 0;
inline constexpr int kServerHost = 256;
inline constexpr int kPortNo = 512;
inline constexpr int kEmailAddress = 612;
inline constexpr int kPassword = 868;
inline constexpr int kMapiProfile = 1124;
inline constexpr int kUseMapi = 1380;
inline constexpr int kUseSsl = 1381;
inline constexpr int kTextWidth = 256;
inline constexpr int kPortWidth = 100;
} // namespace emailSettingsLayout

// The slots of the record in the settings record's order of texts (sender, server, port, user,
// password, mail profile).
enum EmailSettingsText { kFromEmailText, kServerText, kPortText, kUserText, kPasswordText, kProfileText };

zekString emailSettingsPath();
// 1 with the settings, the password in clear, when the whole file could be read; 0 leaves the
// record unchanged.
int loadEmailSettings(EmailSettingsRecord& settings);
// Writes the record whole (the password enciphered, private to the user). 0 with the reason in
// problem, nothing written, when a text does not fit its slot or the file cannot be written; the
// reason never holds the password.
int saveEmailSettings(const EmailSettingsRecord& settings, zekString& problem);
