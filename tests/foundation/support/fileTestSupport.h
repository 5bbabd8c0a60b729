/*
 * The guard classes here change something outside the program in the constructor and put it back
 * in the destructor, so a test that stops early at a failed assertion still cleans up. Copying is
 * deleted because a second copy would undo the same change twice. The free functions read and
 * write whole files byte for byte.
 */
#pragma once

// Helpers of the file-layer tests: a private temporary folder per test and environment
// variables restored on exit.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

class TestFolder {
public:
    TestFolder() {
        const char* base = std::getenv("TMPDIR");
        // TMPDIR is used only when it is absolute; a relative one would change meaning along with
        // the working folder.
        std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/zekfile-test-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp replaces the six X characters in place, so it needs a writable, terminated
        // buffer. On failure m_path stays empty, which callers can test.
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data())) m_path = buffer.data();
    }
    ~TestFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void writeRaw(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Follows links and returns the permission bits as a number to compare with octal values such as
// 0700.
inline int fileMode(const std::string& path) {
    return static_cast<int>(std::filesystem::status(path).permissions() & std::filesystem::perms::mask);
}

// Sets (or with nullopt unsets) a variable for the life of the guard.
class EnvGuard {
public:
    EnvGuard(const char* name, std::optional<std::string> value) : m_name(name) {
        // The old value is copied, since setenv may invalidate the pointer from getenv. An empty
        // m_old means the variable was unset before.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// An executable shell script (owner only).
inline void writeScript(const std::string& path, const std::string& body) {
    writeRaw(path, "#!/bin/sh\n" + body);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// Makes the folder the working folder for the life of the guard.
class WorkingFolderGuard {
public:
    // The old folder is stored in the initializer list, before the body changes it.
    explicit WorkingFolderGuard(const std::string& folder) : m_old(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolderGuard() {
        std::error_code ignored;
        std::filesystem::current_path(m_old, ignored);
    }
    WorkingFolderGuard(const WorkingFolderGuard&) = delete;
    WorkingFolderGuard& operator=(const WorkingFolderGuard&) = delete;

private:
    std::filesystem::path m_old;
};
