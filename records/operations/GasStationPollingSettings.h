#pragma once

#include "records/core/recordSupport.h"

// Where the fuel site controller's journal files arrive, where processed files go and how often
// the import looks. One row per business location, made with the defaults on first use.
class GasStationPollingSettings {
public:
    GasStationPollingSettings() { clear(); }

    static const RecordTable<GasStationPollingSettings>& recordTable();
    static zekString tableName() { return recordTable().name; }
    static int createSchema(IDatabase* db) { return recordCreateSchema<GasStationPollingSettings>(db); }

    // The input folder of a new installation.
    static zekString defaultInputFolderPath();

    // The defaults: FTP user "GilbarcoFTP", the default input folder, a 30-second interval.
    int clear();
    // Loads the row and completes empty error and success folders from the input folder.
    int loadFromRecordset(int handle);
    // The row of the current location; stores the defaults when there is none.
    int loadFirstActive();
    // Completes empty error and success folders and, when polling, an interval below 5 seconds;
    // the FTP password is stored enciphered.
    int save(zekString& message);

    zekString getRecordZekuid() const { return zekuid; }
    zekString getRecordNativeId() const { return NativeID; }

    zekString zekuid;
    zekString NativeID;
    int UseFileMonitor = 0;
    int MoveFilesAfterProcessing = 0;
    int IsFtp = 0;
    zekString FtpUserName;
    // Plain text in the record only.
    zekString FtpPassword;
    zekString InputFolderPath;
    zekString ErrorFolderPath;
    zekString SuccessFolderPath;
    int PollingIntervalInSeconds = 30;

private:
    void completeFolders();
};
