#include "foundation/zekIniFile.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

zekString trimmed(zekString text) {
    text.trim();
    return text;
}

// A section line without "]" keeps this mark at the end of its name, so that no look-up ever
// matches it, and is written back as it was read.
constexpr char16_t kUnclosedMark = u'\n';

bool readWholeFile(const zekString& path, std::string& bytes) {
    std::FILE* stream = openFileShared(path, "rb");
    if (!stream) return false;
    char block[8192];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, stream)) > 0) bytes.append(block, n);
    bool ok = !std::ferror(stream);
    std::fclose(stream);
    return ok;
}

} // namespace

zekIniFile::zekIniFile() = default;

zekIniFile::~zekIniFile() = default;

bool zekIniFile::load(const zekString& path) {
    std::string bytes;
    if (!readWholeFile(path, bytes)) return false;

    std::vector<Section> sections;
    std::string_view rest(bytes);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    // Whole lines, however long: cutting them into pieces would split UTF-8 sequences and
    // turn the rest of a long value into a key of its own.
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        // A section line indented by blanks is still a section line: taken as a key, it would
        // be written back as "[name]=" and move the keys below it into that section.
        std::size_t first = line.find_first_not_of(' ');
        if (first != std::string_view::npos && line[first] == '[') {
            line.remove_prefix(first);
            std::size_t close = line.find(']');
            Section section;
            if (close == std::string_view::npos) {
                section.name = trimmed(zekString::utf8ToWide(line.substr(1)));
                section.name.appendChar(kUnclosedMark);
            } else {
                section.name = trimmed(zekString::utf8ToWide(line.substr(1, close - 1)));
            }
            sections.push_back(std::move(section));
            continue;
        }
        if (sections.empty()) continue;
        std::size_t equals = line.find('=');
        Pair pair;
        pair.key = trimmed(zekString::utf8ToWide(line.substr(0, equals)));
        if (equals != std::string_view::npos)
            pair.value = trimmed(zekString::utf8ToWide(line.substr(equals + 1)));
        if (pair.key.length() == 0) continue;
        sections.back().pairs.push_back(std::move(pair));
    }

    m_path = path;
    m_sections = std::move(sections);
    return true;
}

const zekIniFile::Section* zekIniFile::findSection(const zekString& name) const {
    for (const Section& section : m_sections)
        if (section.name.equalsNoCase(name)) return &section;
    return nullptr;
}

zekIniFile::Section* zekIniFile::findSection(const zekString& name) {
    return const_cast<Section*>(static_cast<const zekIniFile*>(this)->findSection(name));
}

zekString zekIniFile::getValue(const zekString& section, const zekString& key) const {
    zekString sectionName = trimmed(section);
    zekString keyName = trimmed(key);
    if (keyName.length() == 0) return zekString();
    for (const Section& candidate : m_sections) {
        if (!candidate.name.equalsNoCase(sectionName)) continue;
        for (const Pair& pair : candidate.pairs)
            if (pair.key.equalsNoCase(keyName)) return pair.value;
    }
    return zekString();
}

bool zekIniFile::setValue(const zekString& section, const zekString& key, const zekString& value) {
    zekString sectionName = trimmed(section);
    Pair pair{trimmed(key), value};
    Section* found = findSection(sectionName);
    if (!found) {
        m_sections.push_back(Section{sectionName, {pair}});
        return false;
    }
    for (Pair& existing : found->pairs) {
        if (existing.key.equalsNoCase(pair.key)) {
            existing.value = value;
            return true;
        }
    }
    found->pairs.push_back(pair);
    return false;
}

bool zekIniFile::saveAs(const zekString& path, bool overwrite, int createMode) {
    if (path.length() == 0 || m_sections.empty()) return false;
    std::string text;
    for (const Section& section : m_sections) {
        zekString name = section.name;
        bool unclosed = name.length() > 0 && name.charAt(name.length() - 1) == kUnclosedMark;
        if (unclosed) name = name.left(name.length() - 1);
        text += '[';
        text += name.toUtf8();
        text += unclosed ? "\r\n" : "]\r\n";
        for (const Pair& pair : section.pairs) {
            text += pair.key.toUtf8();
            text += '=';
            text += pair.value.toUtf8();
            text += "\r\n";
        }
    }
    // Saved whole: a crash or a full disk leaves the old file, never a cut one. The mode also
    // caps an existing file's bits, so a rewrite never leaves a secret readable by others.
    return zekFile::saveWhole(path, text.data(), text.size(), createMode, createMode, overwrite);
}

bool zekIniFile::save() {
    if (m_path.length() == 0) return false;
    return saveAs(m_path, true);
}
