/*
 * Gives application tests a real but temporary data folder and in-memory replacements for the
 * edition names and message boxes. ApplicationFixture wires the folder and names into an
 * application object of its own. MessageLog is separate: a test that expects boxes creates one,
 * which registers itself, stores each box and returns the preset answer without waiting.
 */
#pragma once

// Stand-ins for the application-object tests: a private data folder per test, the edition's
// names, and a message service that records every box and answers at once.

#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace apptest {

class DataFolder {
public:
    DataFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/zekapp-test-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        // If no folder can be made the path stays empty, and the destructor then removes nothing.
        if (::mkdtemp(buffer.data())) m_path = buffer.data();
    }
    ~DataFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& path() const { return m_path; }
    zekString text() const { return zekString::utf8ToWide(m_path); }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    zekString fileText(const std::string& name) const { return zekString::utf8ToWide(file(name)); }

private:
    std::string m_path;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as an empty string, just like an empty one.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline int fileMode(const std::string& path) {
    // Drops the file type and keeps the permission bits: read and write for the owner alone gives
    // octal 0600, which is 384.
    return static_cast<int>(std::filesystem::status(path).permissions() & std::filesystem::perms::mask);
}

class EditionNames : public IEditionNames {
public:
    zekString getApplicationName() override { return u"QuvoPointOfSale"; }
    zekString getEdition() override { return u"QuvoCellular"; }
};

// Installs itself for its lifetime.
class MessageLog : public IMessageServices {
public:
    struct Box {
        zekComponent* owner;
        MessageKind kind;
        bool question;
        std::string text;
        std::string caption;
        int questionKind;
    };

    MessageLog() { setMessageServices(this); }
    // Clears the service and does not bring back an earlier one, so only one log should be alive
    // at a time.
    ~MessageLog() override { setMessageServices(nullptr); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    void showMessage(zekComponent* owner, MessageKind kind, const zekString& text,
                     const zekString& caption) override {
        boxes.push_back({owner, kind, false, text.toUtf8(), caption.toUtf8(), 0});
        // The box is stored first, so the callback finds it in boxes too. Its reference points
        // into that vector and holds only until another box is added.
        if (whileShown) whileShown(boxes.back());
    }
    int askQuestion(zekComponent* owner, const zekString& text, const zekString& caption, int kind) override {
        boxes.push_back({owner, MessageKind::Information, true, text.toUtf8(), caption.toUtf8(), kind});
        if (whileShown) whileShown(boxes.back());
        // Read after the callback, which can therefore still choose the answer for the box it was
        // given.
        return answer;
    }

    std::vector<Box> boxes;
    int answer = kAnswerYes;
    // Runs while a box is up, as a person would take time to read it.
    std::function<void(const Box&)> whileShown;
};

// An application object with a data folder of its own and the edition's names.
class ApplicationFixture {
public:
    ApplicationFixture() {
        application.setEditionNames(&names);
        // The images folder is only named here, not created; a test that needs it makes it.
        application.setFolders(folder.text(), folder.text() + u"/images", settingsPath());
    }
    zekString settingsPath() const { return folder.fileText("QuvoCellular.ini"); }
    std::string logPath() const { return folder.file("QuvoCellularLog.txt"); }

    // Members are destroyed in reverse order, so the application goes first, while its names and
    // folder still exist. Keep it declared last.
    DataFolder folder;
    EditionNames names;
    zekApplication application;
};

} // namespace apptest
