// Starting programs: the PATH look-up that never reaches the working folder, and the exit code
// of a waited program.

#include "foundation/Win32Process.h"
#include "support/fileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(Win32Process, PathLookUpFindsOnlyExecutableFilesAndSkipsEmptyEntries) {
    TestFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string bin = folder.file("bin");
    const std::string work = folder.file("work");
    std::filesystem::create_directories(bin + "/folder");
    std::filesystem::create_directories(work);
    writeScript(bin + "/tool", "exit 0\n");
    writeScript(work + "/tool", "exit 0\n");
    writeScript(work + "/onlyhere", "exit 0\n");
    writeRaw(bin + "/plain", "not a program\n");
    // Empty entries at the start, in the middle and at the end each stand for the working folder.
    EnvGuard path("PATH", ":" + folder.file("none") + "::" + bin + ":");
    WorkingFolderGuard inWork(work);

    struct Case {
        std::string name;
        std::string found;
    } cases[] = {
        {"tool", bin + "/tool"},
        {"onlyhere", ""},
        {"plain", ""},
        {"folder", ""},
        {"missing", ""},
        {"", ""},
        {bin + "/tool", bin + "/tool"},
        {bin + "/plain", ""},
        {"./onlyhere", "./onlyhere"},
    };
    for (const Case& c : cases) EXPECT_EQ(findProgramOnPath(c.name), c.found) << c.name;
}

TEST(Win32Process, AWaitedProgramGivesItsExitCodeAndAMissingOneFails) {
    int exitCode = -5;
    ASSERT_EQ(runProgramAndWait("/bin/sh", {"-c", "exit 7"}, exitCode), 1);
    EXPECT_EQ(exitCode, 7);
    exitCode = -5;
    EXPECT_EQ(runProgramAndWait("/nonexistent/zek-program", {}, exitCode), 0);
    EXPECT_EQ(runProgramAndWait("", {}, exitCode), 0);
    EXPECT_EQ(exitCode, -5);
    EXPECT_EQ(startProgram("", {}), 0);
}

} // namespace
