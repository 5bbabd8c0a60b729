#include "app/shell/screenServices.h"

namespace {

// One link per subsystem with its do-nothing default.
template <typename Screens> struct ScreensSlot {
    Screens fallback;
    Screens* installed = nullptr;
    Screens& get() { return installed ? *installed : fallback; }
};

template <typename Screens> ScreensSlot<Screens>& slot() {
    static ScreensSlot<Screens> held;
    return held;
}

} // namespace

ISalesScreens& salesScreens() {
    return slot<ISalesScreens>().get();
}
IInventoryScreens& inventoryScreens() {
    return slot<IInventoryScreens>().get();
}
ICustomerScreens& customerScreens() {
    return slot<ICustomerScreens>().get();
}
IEmployeeScreens& employeeScreens() {
    return slot<IEmployeeScreens>().get();
}
IReportScreens& reportScreens() {
    return slot<IReportScreens>().get();
}
ISettingsScreens& settingsScreens() {
    return slot<ISettingsScreens>().get();
}
IGasStationScreens& gasStationScreens() {
    return slot<IGasStationScreens>().get();
}
IEditionModuleScreens& editionModuleScreens() {
    return slot<IEditionModuleScreens>().get();
}
void setSalesScreens(ISalesScreens* screens) {
    slot<ISalesScreens>().installed = screens;
}
void setInventoryScreens(IInventoryScreens* screens) {
    slot<IInventoryScreens>().installed = screens;
}
void setCustomerScreens(ICustomerScreens* screens) {
    slot<ICustomerScreens>().installed = screens;
}
void setEmployeeScreens(IEmployeeScreens* screens) {
    slot<IEmployeeScreens>().installed = screens;
}
void setReportScreens(IReportScreens* screens) {
    slot<IReportScreens>().installed = screens;
}
void setSettingsScreens(ISettingsScreens* screens) {
    slot<ISettingsScreens>().installed = screens;
}
void setGasStationScreens(IGasStationScreens* screens) {
    slot<IGasStationScreens>().installed = screens;
}
void setEditionModuleScreens(IEditionModuleScreens* screens) {
    slot<IEditionModuleScreens>().installed = screens;
}
