#pragma once

#include "app/shell/App_Software.h"
#include "app/shell/currentUserRights.h"
#include "app/shell/startupSteps.h"
#include "database/zekDatabase.h"
#include "foundation/zekString.h"

#include <filesystem>
#include <string>

// The program as the tools that paint its screens run it: the edition's names, the defaults
// file and images shipped beside the program, a fresh schema-built database of a first start in
// a temporary data folder, the record layer and the rights check installed. The folder goes
// with the object.
class RenderedProgram {
public:
    // tool names the messages and the temporary folder; programFolder holds the shipped files.
    RenderedProgram(const char* tool, const std::string& programFolder);
    ~RenderedProgram();
    RenderedProgram(const RenderedProgram&) = delete;
    RenderedProgram& operator=(const RenderedProgram&) = delete;

    // False when the folder or the database could not be made (said on stderr).
    bool ready() const { return isReady; }
    zekDatabase& database() { return db; }
    const std::filesystem::path& dataFolder() const { return data; }

    // The built-in administrator is the current user while the object lives, unless cleared.
    void logInAdministrator();
    void logOut();

    // Says on stderr what was not saved; answers whether it was.
    bool saved(int result, const zekString& message, const char* what) const;

private:
    bool openDatabase();

    const char* toolName;
    std::filesystem::path data;
    EditionRecordNames names;
    CurrentUserRightsCheck rights;
    zekDatabase db;
    bool isReady = false;
};
