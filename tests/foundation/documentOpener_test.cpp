// Opening documents: the real spawn of "xdg-open" against a stub on PATH that records its
// arguments, and the replaceable opener.

#include "foundation/documentOpener.h"
#include "support/fileTestSupport.h"
#include "support/recordingOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// The stub runs on its own, so its output has to be waited for, up to 500 * 10 ms = 5 seconds. It
// writes the end line last; once that is there, the argument lines are complete.
std::string waitForFile(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("end\n") != std::string::npos) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "timed out";
}

TEST(DocumentOpener, XdgOpenGetsThePathAsOneArgumentWithoutAShell) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zek-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "bin");
    const std::string record = (folder / "args.txt").string();
    const std::filesystem::path stub = folder / "bin" / "xdg-open";
    {
        // The inner block closes the file before it is run. Until then the script may be
        // unwritten, and Linux refuses to execute a file that is open for writing.
        std::ofstream out(stub);
        out << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" << record
            << "'; done\necho end >> '" << record << "'\n";
    }
    // A newly written file is not executable.
    std::filesystem::permissions(stub, std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied because the pointer from getenv may not outlive the setenv below.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", ((folder / "bin").string() + ":" + savedPath).c_str(), 1);

    // A shell would split this path at the blank and run the touch command. Passed as one
    // argument, it is recorded as a single bracketed line and no pwned file appears.
    const std::string document = (folder / "My Exports $(touch pwned)" / "output_1.xls").string();
    EXPECT_EQ(openDocument(zekString::utf8ToWide(document)), 1);
    EXPECT_EQ(waitForFile(record), "[" + document + "]\nend\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_EQ(openDocument(zekString()), 0);

    ::setenv("PATH", savedPath.c_str(), 1);
    std::filesystem::remove_all(folder);
}

// An empty entry of PATH means the working folder to the shell's own look-up; an xdg-open lying
// there (in a downloads folder, say) must not be the one that runs.
TEST(DocumentOpener, AnEmptyPathEntryNeverRunsTheXdgOpenOfTheWorkingFolder) {
    TestFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string bin = folder.file("bin");
    const std::string work = folder.file("work");
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(work);
    const std::string record = folder.file("args.txt");
    const std::string planted = folder.file("planted.txt");
    writeScript(bin + "/xdg-open",
                "printf '[%s]\\n' \"$1\" >> '" + record + "'\necho end >> '" + record + "'\n");
    // This one also writes the end line, so the wait finishes whichever script runs and the
    // planted file tells which it was.
    writeScript(work + "/xdg-open", "echo ran > '" + planted + "'\necho end >> '" + record + "'\n");
    // The leading colon is the empty entry, placed ahead of bin so that a shell-like search would
    // reach the working folder first.
    EnvGuard path("PATH", ":" + bin);
    WorkingFolderGuard inWork(work);

    EXPECT_EQ(openDocument(u"/tmp/report.xls"), 1);
    EXPECT_EQ(waitForFile(record), "[/tmp/report.xls]\nend\n");
    EXPECT_FALSE(std::filesystem::exists(planted));
}

TEST(DocumentOpener, AProgramThatCannotStartIsReported) {
    // The caller learns of a failed start from the result 0; an empty argument list has no program
    // to start.
    EXPECT_EQ(spawnDetached({"zek-no-such-program-anywhere", "x"}), 0);
    EXPECT_EQ(spawnDetached({}), 0);
}

TEST(DocumentOpener, AnInstalledOpenerTakesOverUntilRemoved) {
    RecordingOpener recording(false);
    setDocumentOpener(&recording);
    EXPECT_EQ(openDocument(u"/tmp/a b.txt"), 1);
    EXPECT_EQ(recording.opened, std::vector<std::string>{"/tmp/a b.txt"});
    // The opener is a local object installed by address, so it must be removed before the test
    // ends.
    setDocumentOpener(nullptr);
    EXPECT_NE(&documentOpener(), &recording);
}

} // namespace
