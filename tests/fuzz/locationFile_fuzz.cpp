// Location files: any bytes add nothing, or add one location of the shop's company, or are
// refused with one box that says why.
#include "app/settings/companyProfile.h"
#include "database/zekDatabase.h"
#include "support/FuzzShop.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool profiled = [] {
        CompanyProfileBlock block;
        // The installation's profile is stored on first load; the files name its company.
        return loadCompanyProfile(&fuzz::shopDatabase(), block) == 1 &&
               block.companyname == fuzz::kShopCompany;
    }();
    fuzz::check(profiled, "the shop has its company profile");
    const std::string path = fuzz::folder() + "branch.lfd";
    fuzz::writeFile(path, data, size);

    const char16_t* count = u"SELECT COUNT(*) FROM BusinessLocation";
    const std::int64_t before = fuzz::shopCount(count);
    const int boxes = fuzz::shownBoxes();
    const int stored = importLocationFile(fuzz::wide(path));
    const std::int64_t after = fuzz::shopCount(count);
    if (stored) {
        fuzz::check(fuzz::shownBoxes() == boxes, "a stored location shows no box");
        fuzz::check(after == before || after == before + 1, "a location file adds one location at most");
    } else {
        fuzz::check(after == before, "a refused location file stores nothing");
        fuzz::check(fuzz::shownBoxes() <= boxes + 1, "a refusal shows one box at most");
    }
    if (after > 20) fuzz::shopSql(u"DELETE FROM BusinessLocation");
    return 0;
}
