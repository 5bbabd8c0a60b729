#include "app/settings/emailSettings.h"

#include "app/settings/unitRecord.h"
#include "foundation/cipher.h"
#include "foundation/paths.h"
#include "foundation/zekFile.h"
#include "ui/windowing/zekApplication.h"

namespace {

namespace layout = emailSettingsLayout;

struct TextSlot {
    EmailSettingsText text;
    int offset;
    int width;
    const char16_t* name;
};

constexpr TextSlot kSlots[] = {
    {kFromEmailText, layout::kFromEmail, layout::kTextWidth, u"From Email"},
    {kServerText, layout::kServerHost, layout::kTextWidth, u"Server/Host"},
    {kPortText, layout::kPortNo, layout::kPortWidth, u"Port No"},
    {kUserText, layout::kEmailAddress, layout::kTextWidth, u"Email Address"},
    {kPasswordText, layout::kPassword, layout::kTextWidth, u"Password"},
    {kProfileText, layout::kMapiProfile, layout::kTextWidth, u"Mail profile"},
};

} // namespace

zekString emailSettingsPath() {
    return getApplication().getDataFolder() + pathSeparator() + u"emailsetup.dat";
}

int loadEmailSettings(EmailSettingsRecord& settings) {
    UnitRecord record(layout::kUnits);
    if (!zekFile::readBytes(emailSettingsPath(), record.data().data(), record.data().size())) return 0;
    EmailSettingsRecord loaded;
    for (const TextSlot& slot : kSlots)
        loaded.texts[slot.text] =
            record.textAt(static_cast<std::size_t>(slot.offset), static_cast<std::size_t>(slot.width));
    if (loaded.texts[kPasswordText].length() > 0) decryptString(loaded.texts[kPasswordText]);
    loaded.useMapi = zekString::fromChar(record.unitAt(layout::kUseMapi));
    loaded.useSsl = zekString::fromChar(record.unitAt(layout::kUseSsl));
    settings = loaded;
    return 1;
}

int saveEmailSettings(const EmailSettingsRecord& settings, zekString& problem) {
    UnitRecord record(layout::kUnits);
    EmailSettingsRecord stored = settings;
    zekString& password = stored.texts[kPasswordText];
    if (password.length() > 0 && !encipherForStorage(settings.texts[kPasswordText], password)) {
        problem = u"The stored-value key is not loaded, so the password cannot be enciphered.";
        return 0;
    }
    for (const TextSlot& slot : kSlots) {
        if (!record.putText(static_cast<std::size_t>(slot.offset), static_cast<std::size_t>(slot.width),
                            stored.texts[slot.text])) {
            problem = slot.text == kPasswordText ? zekString(u"The password is too long to be stored; please "
                                                             u"choose a shorter one.")
                                                 : zekString(slot.name) + u" is too long to be stored.";
            return 0;
        }
    }
    record.putUnit(layout::kUseMapi, settings.useMapi.equalsNoCase(u"Y") ? u'Y' : u'N');
    record.putUnit(layout::kUseSsl, settings.useSsl.equalsNoCase(u"Y") ? u'Y' : u'N');
    // Whole or not at all: a short file would read as "no account".
    if (!zekFile::saveWhole(emailSettingsPath(), record.data().data(), record.data().size(),
                            zekFile::kPrivateMode, zekFile::kPrivateMode)) {
        problem = zekFile::lastSaveError();
        return 0;
    }
    return 1;
}
