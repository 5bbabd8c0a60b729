// The screens' own statement texts run on SQLite and on SQL Server alike: none of the string
// literals under app/ holds a form that only SQLite takes, outside a known dialect switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Literal {
    std::string text; // adjacent literals joined, as the compiler joins them
    int line = 0;
};

bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The string literals of a C++ source, comments and character literals left out.
std::vector<Literal> stringLiterals(const std::string& source) {
    std::vector<Literal> literals;
    bool joinNext = false; // only blanks and comments since the last literal
    bool raw = false;      // the literal that follows has a raw prefix
    int line = 1;
    for (std::size_t i = 0; i < source.size();) {
        const char c = source[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i < source.size() && source[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            const std::size_t end = source.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? source.size() : end + 2;
            line += static_cast<int>(std::count(source.begin() + static_cast<long>(i),
                                                source.begin() + static_cast<long>(stop), '\n'));
            i = stop;
            continue;
        }
        if (c == '\'') {
            for (++i; i < source.size() && source[i] != '\''; ++i)
                if (source[i] == '\\') ++i;
            ++i;
            joinNext = false;
            continue;
        }
        if (isIdentifierChar(c)) {
            // An encoding prefix (u, u8, R, uR, ...) belongs to the literal right after it.
            std::size_t end = i;
            while (end < source.size() && isIdentifierChar(source[end])) ++end;
            const std::string word = source.substr(i, end - i);
            static const std::vector<std::string> prefixes = {"u",  "U",  "L",  "u8", "R",
                                                              "uR", "UR", "LR", "u8R"};
            const bool prefix = end < source.size() && source[end] == '"' &&
                                std::find(prefixes.begin(), prefixes.end(), word) != prefixes.end();
            if (!prefix) joinNext = false;
            raw = prefix && word.back() == 'R';
            i = end;
            continue;
        }
        if (c == '"') {
            std::string text;
            const int start = line;
            if (raw) {
                // R"delimiter( ... )delimiter"
                const std::size_t open = source.find('(', i);
                const std::string close = ")" + source.substr(i + 1, open - i - 1) + "\"";
                const std::size_t end = source.find(close, open);
                text = source.substr(open + 1, end - open - 1);
                line += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
                i = end + close.size();
            } else {
                for (++i; i < source.size() && source[i] != '"'; ++i) {
                    if (source[i] == '\\' && i + 1 < source.size()) text += source[i++];
                    text += source[i];
                }
                ++i;
            }
            raw = false;
            if (joinNext && !literals.empty())
                literals.back().text += text;
            else
                literals.push_back({text, start});
            joinNext = true;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) joinNext = false;
        ++i;
    }
    return literals;
}

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A MIN( or MAX( with a comma at its own depth: SQLite's scalar form of two values or more.
bool hasScalarMinMax(const std::string& text) {
    static const std::regex call(R"(\b(MIN|MAX)\s*\()", std::regex::icase);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        int depth = 1;
        for (std::size_t i = static_cast<std::size_t>(it->position() + it->length());
             i < text.size() && depth > 0; ++i) {
            if (text[i] == '(') ++depth;
            if (text[i] == ')') --depth;
            if (text[i] == ',' && depth == 1) return true;
        }
    }
    return false;
}

// The SQLite-only forms a statement text holds, by name. Statements are written all in lower or
// all in upper case; a word in title case is a caption's ("Credit Limit ", "Start Time (HH:MM)").
std::vector<std::string> sqliteOnlyForms(const std::string& text) {
    struct Form {
        const char* name;
        std::vector<std::regex> patterns; // any of them
    };
    static const char* const dateWords = "strftime|julianday|datetime|date|time|unixepoch";
    static const std::vector<Form> forms = {
        // A row count, a marker or a format's number after LIMIT, or LIMIT at the end of a text
        // that a number follows.
        {"LIMIT", {std::regex(R"(\b(LIMIT|limit)\s+([0-9?%]|$))")}},
        {"IFNULL", {std::regex(R"(\bIFNULL\s*\()", std::regex::icase)}},
        {"||", {std::regex(R"(\|\|)")}},
        {"date function",
         {std::regex(std::string(R"(\b()") + dateWords + R"()\()", std::regex::icase),
          std::regex(std::string(R"(\b()") + dateWords + "|" + upperCase(dateWords) + R"()\s+\()")}},
        {"SUBSTR", {std::regex(R"(\bSUBSTR\s*\()", std::regex::icase)}},
        {"INSTR", {std::regex(R"(\bINSTR\s*\()", std::regex::icase)}},
        {"GROUP_CONCAT", {std::regex(R"(\bGROUP_CONCAT\s*\()", std::regex::icase)}},
    };
    std::vector<std::string> found;
    if (hasScalarMinMax(text)) found.emplace_back("MIN/MAX of values");
    for (const Form& form : forms)
        if (std::any_of(form.patterns.begin(), form.patterns.end(),
                        [&](const std::regex& pattern) { return std::regex_search(text, pattern); }))
            found.emplace_back(form.name);
    return found;
}

TEST(ScreenStatements, TheScanFindsEachSqliteOnlyForm) {
    struct Case {
        const char* source;
        std::vector<std::string> forms;
    };
    const std::vector<Case> cases = {
        {R"src(q(u"UPDATE T SET A = MIN(COALESCE(A, 0) + "
               u"1, B) WHERE k = ?");)src",
         {"MIN/MAX of values"}},
        {R"src(q(u"SELECT MAX(Amount), MIN(COALESCE(x, 0)) FROM T");)src", {}},
        {R"src(q(u"SELECT zekuid FROM Product WHERE Sku = ? LIMIT 2");)src", {"LIMIT"}},
        {R"src(q(u"SELECT * FROM T LIMIT " + n);)src", {"LIMIT"}},
        {R"src(q(u"select zekuid from product where sku = ? limit 2");)src", {"LIMIT"}},
        {R"src(q(u" limit " + n);)src", {"LIMIT"}},
        {R"src(format(u"SELECT * FROM T ORDER BY d LIMIT %d", rows);)src", {"LIMIT"}},
        {R"src(label(u"CREDIT LIMIT"); label(u"Limit to Product:");)src", {}},
        {R"src(label(u"Credit Limit "); label(u"Limit 2 per customer");)src", {}},
        {R"src(q(u"SELECT IFNULL(a, 0), a || b FROM T");)src", {"IFNULL", "||"}},
        {R"src(q(u"SELECT strftime('%Y', d), date('now') FROM T");)src", {"date function"}},
        {R"src(q(u"SELECT date ('now') FROM T"); q(u"SELECT TIME (d) FROM T");)src",
         {"date function", "date function"}},
        {R"src(label(u"Start Time (HH:MM)"); label(u"Length (In Minutes):");)src", {}},
        {R"src(label(u"Due Date (MM/DD/YYYY)"); label(u"Birth date:");)src", {}},
        {R"src(q(u"SELECT SUBSTR(a, 1, 2), GROUP_CONCAT(b) FROM T");)src", {"SUBSTR", "GROUP_CONCAT"}},
        // Comments and character literals are no statement text; a variable between two
        // literals parts them.
        {R"src(// q(u"... LIMIT 2");
            /* MIN(a, b) */ char c = '"'; q(u"SELECT MIN(" + a + u", b)");)src",
         {}},
        {R"src(q(uR"x(SELECT a || b)x");)src", {"||"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const Literal& literal : stringLiterals(c.source))
            for (const std::string& form : sqliteOnlyForms(literal.text)) found.push_back(form);
        EXPECT_EQ(found, c.forms) << c.source;
    }
}

TEST(ScreenStatements, NoScreenStatementHoldsASqliteOnlyForm) {
    // Literals that only run on SQLite, behind a dialect switch: file under app/ and form.
    struct Allowed {
        const char* file;
        const char* form;
    };
    const std::vector<Allowed> allowed = {};

    const std::filesystem::path app = std::filesystem::path(ZEK_SOURCE_DIR) / "app";
    ASSERT_TRUE(std::filesystem::is_directory(app)) << app;
    int files = 0;
    std::vector<std::string> offending;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream source;
        source << in.rdbuf();
        const std::string file = std::filesystem::relative(entry.path(), app).generic_string();
        for (const Literal& literal : stringLiterals(source.str()))
            for (const std::string& form : sqliteOnlyForms(literal.text)) {
                const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const Allowed& a) {
                    return file == a.file && form == a.form;
                });
                if (!known)
                    offending.push_back(file + ":" + std::to_string(literal.line) + ": " + form + " in \"" +
                                        literal.text + "\"");
            }
    }
    EXPECT_GT(files, 100);
    std::string list;
    for (const std::string& line : offending) list += line + "\n";
    EXPECT_TRUE(offending.empty()) << list;
}

} // namespace
