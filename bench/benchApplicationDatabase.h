#pragma once

#include "app/shell/startupSteps.h"
#include "app/shell/storedValueKey.h"
#include "bench/benchFailure.h"
#include "database/zekDatabase.h"
#include "ui/windowing/zekApplication.h"

#include <cstdio>
#include <string>

// A fresh SQLite file in the folder as the application's database: the stored-value key settled
// with a settings file beside it, as at start-up, and the record layer set up over it. False
// after printing what failed.
inline bool openApplicationDatabase(zekDatabase& db, const std::string& folder) {
    if (!db.createDatabase(zekString::utf8ToWide(folder + "/bench.db"), u"", u"", u"", u"", u"", 0)) {
        fail("createDatabase", db);
        return false;
    }
    zekString problem;
    if (!settleStoredValueKey(db, zekString::utf8ToWide(folder + "/QuvoCellular.ini"), problem)) {
        std::fprintf(stderr, "stored-value key failed: %s\n", problem.toUtf8().c_str());
        return false;
    }
    getApplication().setDatabase(&db);
    configureRecordLayer();
    return true;
}
