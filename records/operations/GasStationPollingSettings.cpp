#include "records/operations/GasStationPollingSettings.h"

#include "foundation/paths.h"

const RecordTable<GasStationPollingSettings>& GasStationPollingSettings::recordTable() {
    using G = GasStationPollingSettings;
    static const RecordTable<G> table{
        u"GasStationPollingSettings",
        {
            recordColumn(u"UseFileMonitor", 1, &G::UseFileMonitor),
            recordColumn(u"MoveFilesAfterProcessing", 1, &G::MoveFilesAfterProcessing),
            recordColumn(u"IsFtp", 1, &G::IsFtp),
            recordColumn(u"FtpUserName", 100, &G::FtpUserName),
            // A password of 255 characters is up to 765 UTF-8 bytes, whose cipher text takes 1024.
            recordColumn(u"FtpPassword", 1024, &G::FtpPassword).enciphered(),
            recordColumn(u"InputFolderPath", 512, &G::InputFolderPath),
            recordColumn(u"ErrorFolderPath", 512, &G::ErrorFolderPath),
            recordColumn(u"SuccessFolderPath", 512, &G::SuccessFolderPath),
            recordColumn(u"PollingIntervalInSeconds", &G::PollingIntervalInSeconds),
        },
        {}};
    return table;
}

zekString GasStationPollingSettings::defaultInputFolderPath() {
    return zekString(u"/Passport/XMLGateway");
}

int GasStationPollingSettings::clear() {
    recordResetColumns(*this);
    FtpUserName = u"GilbarcoFTP";
    InputFolderPath = defaultInputFolderPath();
    PollingIntervalInSeconds = 30;
    return 1;
}

namespace {

// The folder below the input folder; a folder that ends in either separator is not given a second.
zekString folderBelow(const zekString& folder, const char16_t* name) {
    if (folder.endsWith(u"/") || folder.endsWith(u"\\")) return folder + name;
    return folder + pathSeparator() + name;
}

} // namespace

void GasStationPollingSettings::completeFolders() {
    if (InputFolderPath.length() == 0) return;
    if (ErrorFolderPath.length() == 0) ErrorFolderPath = folderBelow(InputFolderPath, u"Error");
    if (SuccessFolderPath.length() == 0) SuccessFolderPath = folderBelow(InputFolderPath, u"Success");
}

int GasStationPollingSettings::loadFromRecordset(int handle) {
    recordLoad(*this, handle);
    completeFolders();
    return 1;
}

int GasStationPollingSettings::loadFirstActive() {
    int opened = 0;
    if (recordLoadFirstActive(*this, &opened)) return 1;
    if (!opened) return 0;
    zekString scratch;
    return save(scratch);
}

int GasStationPollingSettings::save(zekString& message) {
    if (InputFolderPath.length() > 0) {
        completeFolders();
        if (!UseFileMonitor && PollingIntervalInSeconds < 5)
            PollingIntervalInSeconds = PollingIntervalInSeconds == 0 ? 30 : 5;
    }
    return recordSave(*this, message);
}
