#include "output/processRunner.h"

#include <cerrno>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::string findProgramOnPath(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string folders(path);
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            std::string candidate = folder + "/" + name;
            struct stat info {};
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

namespace {

int spawnProgram(const std::string& path, const std::vector<std::string>& arguments, pid_t& pid) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? 1 : 0;
}

} // namespace

int startProgram(const std::string& path, const std::vector<std::string>& arguments) {
    pid_t pid = 0;
    if (path.empty() || !spawnProgram(path, arguments, pid)) return 0;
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
