#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// A private folder under the temporary directory for a benchmark's files, removed with everything
// in it when the benchmark ends; path is empty when it could not be made.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string path;
};
