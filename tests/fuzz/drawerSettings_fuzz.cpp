// zekDrawer.dat: any bytes decode as the drawer's settings or not; what decodes is saved and
// loads back the same, its texts cut to their fields.
#include "app/sales/cashDrawer.h"
#include "support/FuzzShop.h"
#include "support/FuzzSupport.h"

#include <vector>

namespace {

// A text as its field keeps it: room is left for the terminator.
bool keptAs(const zekString& back, const zekString& loaded, int fieldUnits) {
    return back == loaded.left(fieldUnits - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::openShop();
    fuzz::writeFile(drawerSettingsPath().toUtf8(), data, size);

    DrawerSettings settings;
    const int loaded = loadDrawerSettings(settings);
    fuzz::check(loaded == (size >= kDrawerRecordSize ? 1 : 0), "a whole record loads, a short one does not");
    DrawerSettings decoded;
    fuzz::check(decodeDrawerSettings(std::vector<unsigned char>(data, data + size), decoded) == loaded,
                "the file and its bytes decode alike");
    drawerCodeBytes(settings.codes);
    if (!loaded) return 0;
    fuzz::check(saveDrawerSettings(settings) == 1, "the settings save");
    DrawerSettings back;
    fuzz::check(loadDrawerSettings(back) == 1, "saved settings load");
    fuzz::check(back.printerConnected == settings.printerConnected &&
                    back.openWhenFullyPaid == settings.openWhenFullyPaid &&
                    back.showOpenButton == settings.showOpenButton,
                "the flags load back the same");
    fuzz::check(keptAs(back.portName, settings.portName, 50) &&
                    keptAs(back.portType, settings.portType, 50) && keptAs(back.codes, settings.codes, 300) &&
                    keptAs(back.reserved, settings.reserved, 30),
                "the texts load back as their fields keep them");
    return 0;
}
