#include "foundation/Win32Process.h"

#include <cerrno>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// posix_spawn, never posix_spawnp: the path is already the one to run.
int spawnProgram(const std::string& path, const std::vector<std::string>& arguments, pid_t& pid) {
    if (path.empty()) return 0;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? 1 : 0;
}

} // namespace

std::string findProgramOnPath(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return isExecutableFile(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    if (!path) return {};
    const std::string folders(path);
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + name;
            if (isExecutableFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

int startProgram(const std::string& path, const std::vector<std::string>& arguments) {
    pid_t pid = 0;
    if (!spawnProgram(path, arguments, pid)) return 0;
    // The program may outlive the call by far; its exit is reaped off the user-interface thread.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 1;
}

int runProgramAndWait(const std::string& path, const std::vector<std::string>& arguments, int& exitCode) {
    pid_t pid = 0;
    if (!spawnProgram(path, arguments, pid)) return 0;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 0;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return 1;
}

int spawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return 0;
    return startProgram(findProgramOnPath(arguments[0]), {arguments.begin() + 1, arguments.end()});
}
