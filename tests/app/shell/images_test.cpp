// Every image file the program's code asks for is in the images folder made at build time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

// A file that can't be opened gives an empty string, not an error, so callers must check the size
// before they look at the bytes.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The image names that appear as text literals in the program's sources.
std::set<std::string> namesInCode() {
    std::set<std::string> names;
    // The quotes must enclose the bare name: "ok.gif" matches, while a literal with a folder or a
    // hyphen in it does not. Group 1 is the name without its quotes.
    const std::regex literal("\"([A-Za-z0-9_]+\\.(gif|ico))\"");
    for (const char* folder : {"foundation", "database", "ui", "records", "output", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(QUVO_SOURCE_FOLDER) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string text = readFile(entry.path());
            // The iterator points into text, so text has to stay a named variable for the whole
            // loop.
            for (auto it = std::sregex_iterator(text.begin(), text.end(), literal);
                 it != std::sregex_iterator(); ++it)
                names.insert((*it)[1].str());
        }
    }
    return names;
}

TEST(ImagesFolder, HoldsEveryImageTheCodeNames) {
    // The floor keeps the loop below from passing on an empty or nearly empty set.
    const std::set<std::string> names = namesInCode();
    // The administration page alone names over forty.
    ASSERT_GE(names.size(), 60u);
    for (const char* name : {"ok.gif", "cancel.gif", "login.gif", "productsetup.gif", "quvowholesale.ico"})
        EXPECT_EQ(names.count(name), 1u) << name;
    for (const std::string& name : names) {
        const std::string bytes = readFile(std::filesystem::path(QUVO_IMAGES_FOLDER) / name);
        // This has to stop the test, because back() on an empty string is undefined.
        ASSERT_GT(bytes.size(), 32u) << name << " is missing or empty";
        if (name.size() > 4 && name.substr(name.size() - 4) == ".gif") {
            EXPECT_EQ(bytes.substr(0, 6), "GIF89a") << name;
            EXPECT_EQ(bytes.back(), ';') << name << " ends without its trailer";
        } else {
            // The explicit length is needed because the signature starts with a zero byte, where a
            // plain literal would end at once.
            EXPECT_EQ(bytes.substr(0, 4), std::string("\0\0\1\0", 4)) << name << " is no icon file";
        }
    }
}

TEST(ImagesFolder, HoldsTheLogoAndEveryEditionsIcon) {
    for (const char* name :
         {"logo.gif", "logoicon.gif", "quvoretail.ico", "quvowholesale.ico", "quvosalon.ico",
          "quvorestaurant.ico", "quvojewelry.ico", "quvorental.ico", "quvogas.ico"})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(QUVO_IMAGES_FOLDER) / name))
            << name;
}

} // namespace
