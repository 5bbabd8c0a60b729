// emailsetup.dat: any bytes load as the mail account or not; what loads is saved (or refused
// with a reason) and loads back the same.
#include "app/settings/emailSettings.h"
#include "support/FuzzShop.h"
#include "support/FuzzSupport.h"

namespace {

bool isYes(const zekString& flag) {
    return flag.equalsNoCase(u"Y");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::openShop();
    fuzz::writeFile(emailSettingsPath().toUtf8(), data, size);

    EmailSettingsRecord settings;
    const int loaded = loadEmailSettings(settings);
    fuzz::check(loaded == (size >= static_cast<std::size_t>(emailSettingsLayout::kBytes) ? 1 : 0),
                "a whole record loads, a short one does not");
    if (!loaded) return 0;
    zekString problem;
    if (!saveEmailSettings(settings, problem)) {
        fuzz::check(problem.length() > 0, "a refused save says why");
        return 0;
    }
    EmailSettingsRecord again;
    fuzz::check(loadEmailSettings(again) == 1, "a saved record loads");
    for (int text = 0; text < 6; ++text)
        fuzz::check(again.texts[text] == settings.texts[text], "a saved text loads back the same");
    fuzz::check(isYes(again.useMapi) == isYes(settings.useMapi) &&
                    isYes(again.useSsl) == isYes(settings.useSsl),
                "a saved flag loads back the same");
    return 0;
}
