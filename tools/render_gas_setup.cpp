// The fuel types, tanks and pumps lists and their forms, over a station of three grades, one a
// blend of the other two.

#include "app/gas/FuelPumpDialog.h"
#include "app/gas/FuelPumpsDialog.h"
#include "app/gas/FuelTankDialog.h"
#include "app/gas/FuelTanksDialog.h"
#include "app/gas/FuelTypeDialog.h"
#include "app/gas/FuelTypesDialog.h"
#include "records/operations/FuelPump.h"
#include "records/operations/FuelTank.h"
#include "records/operations/FuelType.h"
#include "tools/renderGas.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <string>

namespace {

// Stores two plain grades, a blend of them, a tank and four pumps, then paints the three lists
// over those records and the three forms with values set by hand. Records that refer to others are
// saved after them, since the ids they need come from the earlier saves. The first failed save
// returns false before anything is painted. A painting that fails only makes the final result
// false, and the other dialogs are still painted.
bool paintSetup(RenderedProgram& program, const std::string& folder) {
    zekString message;
    FuelType regular, premium, plus;
    regular.Name = u"Regular Unleaded";
    regular.FuelCategory = u"UNLEADED";
    regular.MappedFuelGradeID = u"001";
    premium.Name = u"Premium";
    premium.FuelCategory = u"UNLEADED";
    premium.MappedFuelGradeID = u"003";
    // Both have to be stored before the blend, which points at them by zekuid.
    if (!program.saved(regular.save(message), message, "a fuel type") ||
        !program.saved(premium.save(message), message, "a fuel type"))
        return false;
    plus.Name = u"Plus";
    plus.FuelCategory = u"UNLEADED";
    plus.MappedFuelGradeID = u"002";
    plus.IsBlended = 1;
    plus.Blend1ID = regular.zekuid;
    // The two shares make up the whole, 60 + 40 = 100; the form further down repeats them.
    plus.Blend1Percent = 60;
    plus.Blend2ID = premium.zekuid;
    plus.Blend2Percent = 40;
    if (!program.saved(plus.save(message), message, "a blend")) return false;
    FuelTank tank;
    tank.TankNo = u"1";
    tank.Description = u"Regular, north island";
    // Tanks refer to the fuel type's record id, not to its mapped grade.
    tank.FuelTypeID = regular.zekuid;
    tank.InitialInventory = 8400;
    tank.TankType = u"Fiberglass double wall";
    // The volume is text, unlike the initial inventory, which is a number.
    tank.TankVolume = u"12000";
    if (!program.saved(tank.save(message), message, "a tank")) return false;
    for (int n = 1; n <= 4; ++n) {
        FuelPump pump;
        pump.PumpNo = zekString::fromLong(n);
        pump.Description = u"Dispenser " + zekString::fromLong(n);
        // Pumps 1 and 2 stand on the north island, 3 and 4 on the south one.
        pump.Location = n <= 2 ? u"North island" : u"South island";
        if (!program.saved(pump.save(message), message, "a pump")) return false;
    }
    bool ok = true;
    FuelTypesDialog types;
    // The call stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, one failure would skip all later pictures.
    ok = renderDialog(types, folder + "/fuel-types.png") && ok;
    FuelTanksDialog tanks;
    ok = renderDialog(tanks, folder + "/fuel-tanks.png") && ok;
    FuelPumpsDialog pumps;
    ok = renderDialog(pumps, folder + "/fuel-pumps.png") && ok;
    // The blend's values are set field by field instead of being loaded, so a change to the stored
    // blend has to be repeated here where literals are used.
    FuelTypeDialog type;
    type.Name = plus.Name;
    type.FuelCategory = plus.FuelCategory;
    type.IsBlended = 1;
    type.Blend1ID = regular.zekuid;
    type.Blend1Percent = 60;
    type.Blend2ID = premium.zekuid;
    type.Blend2Percent = 40;
    type.MappedFuelGradeID = u"002";
    ok = renderDialog(type, folder + "/fuel-type.png") && ok;
    // Shows the tank saved above, with its inventory given again as a literal.
    FuelTankDialog tankForm;
    tankForm.TankNo = tank.TankNo;
    tankForm.Description = tank.Description;
    tankForm.FuelTypeID = regular.zekuid;
    tankForm.InitialInventory = 8400;
    tankForm.TankType = tank.TankType;
    tankForm.TankVolume = tank.TankVolume;
    ok = renderDialog(tankForm, folder + "/fuel-tank.png") && ok;
    FuelPumpDialog pumpForm;
    // Not one of the stored pumps, which end at 4: the form shows an entry that isn't saved.
    pumpForm.PumpNo = u"5";
    pumpForm.Description = u"Diesel dispenser";
    pumpForm.Location = u"Truck lane";
    ok = renderDialog(pumpForm, folder + "/fuel-pump.png") && ok;
    return ok;
}

// Registers the painter during static initialisation, under the name "setup".
const bool setupAdded = addGasScreenPainter("setup", paintSetup);

} // namespace
