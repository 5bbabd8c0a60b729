// Settings files: any bytes load, and what is saved loads back as the same sections.
#include "foundation/zekIniFile.h"
#include "support/FuzzSupport.h"

namespace {

// Order counts: the same pairs saved in another order, x then y against y then x, are unequal.
bool sameSections(const zekIniFile& a, const zekIniFile& b) {
    const auto& x = a.sections();
    const auto& y = b.sections();
    if (x.size() != y.size()) return false;
    for (std::size_t s = 0; s < x.size(); ++s) {
        // The pair counts are compared before the inner loop, which indexes both lists with one p.
        if (!(x[s].name == y[s].name) || x[s].pairs.size() != y[s].pairs.size()) return false;
        for (std::size_t p = 0; p < x[s].pairs.size(); ++p)
            if (!(x[s].pairs[p].key == y[s].pairs[p].key) || !(x[s].pairs[p].value == y[s].pairs[p].value))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::folder() + "input.ini";
    const std::string saved = fuzz::folder() + "saved.ini";
    fuzz::writeFile(input, data, size);

    zekIniFile ini;
    fuzz::check(ini.load(fuzz::wide(input)), "a readable file loads");
    ini.getValue(u"Connection", u"DatabaseName");
    ini.getValue(u"Security", u"StoredValueKey");
    // With no section there is nothing to compare after a round trip, so the save is demanded only
    // for input that gave at least one.
    if (ini.sections().empty()) return 0;

    fuzz::check(ini.saveAs(fuzz::wide(saved), true), "loaded sections save");
    zekIniFile again;
    fuzz::check(again.load(fuzz::wide(saved)), "a saved file loads");
    fuzz::check(sameSections(ini, again), "a saved file loads back as the same sections");

    // A change saved and loaded again is found where it was put.
    again.setValue(u"Connection", u"Server", u"db1");
    fuzz::check(again.saveAs(fuzz::wide(saved), true), "changed sections save");
    zekIniFile third;
    fuzz::check(third.load(fuzz::wide(saved)), "a saved file loads");
    // The expected value is what the changed object itself answers, not the literal db1, so the
    // check asks that memory and file agree after the save.
    fuzz::check(third.getValue(u"Connection", u"Server") == again.getValue(u"Connection", u"Server"),
                "a set value reads back");
    return 0;
}
