/*
 * Builds, edits, compares, searches and splits UTF-16 text held in one std::u16string. Comparison
 * and search go through helpers that work on views, so the pointer and zekString overloads follow
 * one rule. Editing methods change the string in place and return it for chaining, while the
 * sub-text methods return new strings. Zero units are dropped or cut off on the way in, so that
 * length() and the zero-terminated cStr() agree. A bad index or count gives no change, a zero unit
 * or an empty text instead of an error.
 */
#include "foundation/zekString.h"

#include "foundation/textRoutines.h"

#include <utility>

namespace {

// Room set aside at construction so that short texts grow without reallocating; it is no limit on
// the length.
constexpr std::size_t kReserved = 50;

// Makes null count as empty text; building a view directly from a null pointer is undefined
// behaviour.
std::u16string_view rawView(const char16_t* text) {
    return text == nullptr ? std::u16string_view() : std::u16string_view(text);
}

// Folds ASCII letters only, whatever the locale: u'é' stays as it is, so it never matches u'É'
// even when case is ignored.
char16_t upperUnit(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? char16_t(unit - 32) : unit;
}

char16_t lowerUnit(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
}

// Search folds to upper case and compareNoCase to lower. Equality is the same either way, but
// order is not: '_' (95) sorts before 'a' (97), though it would sort after 'A' (65).
bool unitsEqual(char16_t a, char16_t b, bool caseSensitive) {
    return caseSensitive ? a == b : upperUnit(a) == upperUnit(b);
}

bool rangeEqual(std::u16string_view a, std::u16string_view b, bool caseSensitive) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!unitsEqual(a[i], b[i], caseSensitive)) return false;
    return true;
}

// The shared search behind indexOf, findAll, contains and replaceAll.
int find(std::u16string_view text, std::u16string_view what, int start, bool caseSensitive) {
    const int n = static_cast<int>(text.size());
    const int count = static_cast<int>(what.size());
    // An empty search text is never found, which also keeps what[0] below in range.
    if (count == 0 || count > n || start >= n) return -1;
    if (start < 0) start = 0;
    for (int i = start; i + count - 1 < n; ++i) {
        if (!unitsEqual(text[i], what[0], caseSensitive)) continue;
        // Testing the last unit early rejects most false starts before the inner loop, which then
        // needs only the units between. A one-unit text is settled by these two tests.
        if (!unitsEqual(text[i + count - 1], what[count - 1], caseSensitive)) continue;
        bool match = true;
        for (int k = 1; k < count - 1 && match; ++k) match = unitsEqual(text[i + k], what[k], caseSensitive);
        if (match) return i;
    }
    return -1;
}

// Empty text sorts before all other text, and the result is narrowed to -1, 0 or 1.
int compareViews(std::u16string_view self, std::u16string_view other) {
    if (other.empty()) return self.empty() ? 0 : 1;
    if (self.empty()) return -1;
    const int result = self.compare(other); // char16_t compares as unsigned
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Only the sign has a fixed meaning, as the result is a difference of units: "ab" against "ABC"
// gives -99, the negated code of 'c'.
int compareViewsNoCase(std::u16string_view self, std::u16string_view other) {
    if (other.empty()) return self.empty() ? 0 : 1;
    if (self.empty()) return -1;
    const std::size_t common = std::min(self.size(), other.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = int(lowerUnit(self[i])) - int(lowerUnit(other[i]));
        if (difference != 0) return difference;
    }
    // A prefix sorts first: the missing unit counts as 0.
    if (self.size() == other.size()) return 0;
    return self.size() < other.size() ? -int(lowerUnit(other[common])) : int(lowerUnit(self[common]));
}

} // namespace

zekString::zekString() {
    m_text.reserve(kReserved);
}

zekString::zekString(const zekString& other) : zekObject(other) {
    m_text.reserve(std::max(kReserved, other.m_text.size()));
    m_text = other.m_text;
}

// The base copy leaves m_text alone, so it can still be moved from afterwards. A moved-from
// std::u16string has unspecified contents, hence the clear.
zekString::zekString(zekString&& other) noexcept : zekObject(other), m_text(std::move(other.m_text)) {
    other.m_text.clear();
}

zekString::zekString(const char16_t* text) {
    m_text.reserve(kReserved);
    setText(rawView(text));
}

zekString::zekString(std::u16string_view text) {
    m_text.reserve(kReserved);
    setText(text);
}

zekString::~zekString() = default;

// Cuts at the first zero unit, since a view may contain one where a pointer text would have ended.
void zekString::setText(std::u16string_view text) {
    const std::size_t zero = text.find(u'\0');
    if (zero != std::u16string_view::npos) text = text.substr(0, zero);
    m_text.assign(text.data(), text.size());
}

zekString zekString::fromChar(char16_t unit) {
    zekString result;
    result.appendChar(unit);
    return result;
}

zekString& zekString::operator=(const zekString& other) {
    return assign(other);
}

zekString& zekString::operator=(zekString&& other) noexcept {
    // Without this test a self-move would swap the text with itself and then clear it.
    if (this != &other) {
        zekObject::operator=(other);
        // Swapping hands the old buffer to the other string, which keeps it as spare capacity;
        // nothing is allocated, as noexcept requires.
        m_text.swap(other.m_text);
        other.m_text.clear();
    }
    return *this;
}

zekString& zekString::operator=(const char16_t* text) {
    return assign(text);
}

zekString& zekString::assign(const zekString& other) {
    if (this != &other) {
        zekObject::operator=(other);
        m_text = other.m_text;
    }
    return *this;
}

zekString& zekString::assign(const char16_t* text) {
    // The source may point into this very string's buffer.
    const std::u16string copy(rawView(text));
    m_text = copy;
    return *this;
}

// A zero unit leaves the string empty, because appendChar ignores it.
zekString& zekString::assignChar(char16_t unit) {
    m_text.clear();
    return appendChar(unit);
}

zekString& zekString::fill(char16_t unit, int count) {
    m_text.clear();
    if (unit != 0 && count > 0) m_text.assign(static_cast<std::size_t>(count), unit);
    return *this;
}

// Counts UTF-16 units, so a character outside the basic plane counts as two.
int zekString::length() const {
    return static_cast<int>(m_text.size());
}

// The pointer holds only until the string is next changed or destroyed.
const char16_t* zekString::cStr() const {
    return m_text.c_str();
}

// Returns 0 outside the text, so callers can look one past the end without a length test of their
// own.
char16_t zekString::charAt(int index) const {
    return index >= 0 && index < length() ? m_text[static_cast<std::size_t>(index)] : char16_t(0);
}

int zekString::charCodeAt(int index) const {
    return static_cast<int>(charAt(index));
}

char16_t zekString::charUpperAt(int index) const {
    return upperUnit(charAt(index));
}

bool zekString::isAlphaNumericAt(int index) const {
    return index >= 0 && index < length() && isAlphaNumericChar(m_text[static_cast<std::size_t>(index)]);
}

zekString& zekString::setCharAt(int index, char16_t unit) {
    // A zero unit would end the text in the middle of its length.
    if (index >= 0 && index < length() && unit != 0) m_text[static_cast<std::size_t>(index)] = unit;
    return *this;
}

zekString& zekString::removeCharAt(int index) {
    if (index >= 0 && index < length()) m_text.erase(static_cast<std::size_t>(index), 1);
    return *this;
}

zekString& zekString::insertCharAt(int index, char16_t unit) {
    if (index < 0 || unit == 0) return *this;
    // An index at or beyond the end appends, however far beyond: inserting at 9 into "ab" puts the
    // unit at 2.
    if (index >= length())
        m_text.push_back(unit);
    else
        m_text.insert(m_text.begin() + index, unit);
    return *this;
}

int zekString::compare(const char16_t* text) const {
    return compareViews(m_text, rawView(text));
}

int zekString::compare(const zekString& text) const {
    return compareViews(m_text, text.m_text);
}

int zekString::compareNoCase(const char16_t* text) const {
    return compareViewsNoCase(m_text, rawView(text));
}

int zekString::compareNoCase(const zekString& text) const {
    return compareViewsNoCase(m_text, text.m_text);
}

bool zekString::equalsNoCase(const char16_t* text) const {
    return compareNoCase(text) == 0;
}

bool zekString::equalsNoCase(const zekString& text) const {
    return compareNoCase(text) == 0;
}

// A negative start searches from the beginning; the result is -1 when nothing matches.
int zekString::indexOf(const char16_t* text, int start, bool caseSensitive) const {
    return find(m_text, rawView(text), start, caseSensitive);
}

int zekString::indexOf(const zekString& text, int start, bool caseSensitive) const {
    return find(m_text, text.m_text, start, caseSensitive);
}

bool zekString::startsWith(const char16_t* text, bool caseSensitive) const {
    const std::u16string_view what = rawView(text);
    // An empty or null text is not a prefix here, unlike in the standard library; endsWith follows
    // the same rule.
    if (what.empty() || what.size() > m_text.size()) return false;
    return rangeEqual(std::u16string_view(m_text).substr(0, what.size()), what, caseSensitive);
}

bool zekString::endsWith(const char16_t* text, bool caseSensitive) const {
    const std::u16string_view what = rawView(text);
    if (what.empty() || what.size() > m_text.size()) return false;
    return rangeEqual(std::u16string_view(m_text).substr(m_text.size() - what.size()), what, caseSensitive);
}

bool zekString::contains(const char16_t* text, bool caseSensitive) const {
    return find(m_text, rawView(text), 0, caseSensitive) >= 0;
}

int zekString::findAll(const char16_t* text, std::vector<int>& positions, bool caseSensitive) const {
    positions.clear();
    const std::u16string_view what = rawView(text);
    // Moves on by one unit, not by the length of the match, so overlapping matches are listed too:
    // "aa" in "aaaa" gives 0, 1 and 2.
    for (int at = find(m_text, what, 0, caseSensitive); at >= 0;
         at = find(m_text, what, at + 1, caseSensitive))
        positions.push_back(at);
    return static_cast<int>(positions.size());
}

zekString& zekString::toUpperCase() {
    for (char16_t& unit : m_text) unit = upperUnit(unit);
    return *this;
}

zekString& zekString::toLowerCase() {
    for (char16_t& unit : m_text) unit = lowerUnit(unit);
    return *this;
}

// Lowers the whole text first, so "hELLO wORLD" becomes "Hello world".
zekString& zekString::capitalize() {
    toLowerCase();
    if (!m_text.empty()) m_text[0] = upperUnit(m_text[0]);
    return *this;
}

zekString zekString::left(int count) const {
    if (count <= 0) return zekString();
    // substr clips a count beyond the end, so left(9) of "abc" is "abc".
    return zekString(std::u16string_view(m_text).substr(0, static_cast<std::size_t>(count)));
}

zekString zekString::right(int count) const {
    if (count <= 0) return zekString();
    // Must come before the subtraction below, which is unsigned and would wrap for a count above
    // the length.
    if (count >= length()) return *this;
    return zekString(std::u16string_view(m_text).substr(m_text.size() - static_cast<std::size_t>(count)));
}

zekString zekString::substring(int start, int count) const {
    if (count == 0 || start < 0 || start >= length()) return zekString();
    // Any negative count, the default included, means up to the end of the text.
    const std::size_t size = count < 0 ? std::u16string_view::npos : static_cast<std::size_t>(count);
    return zekString(std::u16string_view(m_text).substr(static_cast<std::size_t>(start), size));
}

// Removes blanks (u' ') only; tabs and line breaks stay. The right end goes first, so an all-blank
// text is finished before trimLeft.
zekString& zekString::trim() {
    const std::size_t last = m_text.find_last_not_of(u' ');
    if (last == std::u16string::npos) {
        m_text.clear();
        return *this;
    }
    m_text.erase(last + 1);
    return trimLeft();
}

zekString& zekString::trimLeft() {
    const std::size_t first = m_text.find_first_not_of(u' ');
    m_text.erase(0, first == std::u16string::npos ? m_text.size() : first);
    return *this;
}

// The width is the total length wanted: "42" padded to 5 with '0' becomes "00042". A longer text
// is left uncut.
zekString& zekString::padLeft(int width, char16_t unit) {
    if (unit != 0 && width > 0 && length() < width)
        m_text.insert(0, static_cast<std::size_t>(width - length()), unit);
    return *this;
}

zekString& zekString::padRight(int width, char16_t unit) {
    if (unit != 0 && width > 0 && length() < width)
        m_text.append(static_cast<std::size_t>(width - length()), unit);
    return *this;
}

// Trims this string itself, then returns the remainder as a new one: " 007 " gives "7" and leaves
// "007" here. A text of zeros alone gives an empty result.
zekString zekString::stripLeadingZeros() {
    trim();
    const std::size_t first = m_text.find_first_not_of(u'0');
    zekString result;
    if (first != std::u16string::npos) result.setText(std::u16string_view(m_text).substr(first));
    result.trim();
    return result;
}

zekString& zekString::append(const zekString& text) {
    m_text.append(text.m_text); // safe for s.append(s)
    return *this;
}

zekString& zekString::append(const char16_t* text) {
    const std::u16string copy(rawView(text)); // the text may lie in this buffer
    m_text.append(copy);
    return *this;
}

// Ignoring a zero unit keeps it from ending cStr() before length().
zekString& zekString::appendChar(char16_t unit) {
    if (unit != 0) m_text.push_back(unit);
    return *this;
}

zekString& zekString::replaceAll(const char16_t* find, const char16_t* replacement) {
    if (find == nullptr || replacement == nullptr) return *this;
    // Both arguments are copied because they may point into the buffer that the loop rewrites.
    const std::u16string what(find);
    const std::u16string with(replacement);
    if (what.empty() || m_text.size() < what.size()) return *this;
    // Ignores case. The search resumes behind the inserted text, so replacing "a" with "aa" ends,
    // and matches formed across the join are left: removing "ab" from "aabb" gives "ab". The :: is
    // needed because the parameter hides the function.
    for (int at = ::find(m_text, what, 0, false); at >= 0;
         at = ::find(m_text, what, at + static_cast<int>(with.size()), false))
        m_text.replace(static_cast<std::size_t>(at), what.size(), with);
    return *this;
}

// Each unit of delimiters separates on its own, and a run of them counts as one. A leading run
// gives an empty first item, a trailing one adds nothing: ",a,,b," split at "," gives "", "a" and
// "b". Neither this string nor delimiters may be an element of items, which is cleared first.
int zekString::split(const zekString& delimiters, std::vector<zekString>& items) const {
    items.clear();
    if (delimiters.m_text.empty()) {
        items.push_back(*this);
        return 1;
    }
    if (m_text.empty()) return 0;
    auto isDelimiter = [&](char16_t unit) { return delimiters.m_text.find(unit) != std::u16string::npos; };
    zekString current;
    for (std::size_t i = 0; i < m_text.size();) {
        if (!isDelimiter(m_text[i])) {
            current.m_text.push_back(m_text[i++]);
            continue;
        }
        items.push_back(current);
        current.m_text.clear();
        while (i < m_text.size() && isDelimiter(m_text[i])) ++i;
    }
    if (!current.m_text.empty()) items.push_back(current);
    return static_cast<int>(items.size());
}

// Takes the separator as a whole, ignoring case, and keeps empty items, unlike split: "a,,b,"
// gives "a", "", "b" and "".
int zekString::splitBySeparator(const zekString& separator, std::vector<zekString>& items) const {
    items.clear();
    if (separator.m_text.empty()) {
        items.push_back(*this);
        return 1;
    }
    if (m_text.empty()) return 0;
    std::vector<int> positions;
    if (findAll(separator.cStr(), positions, false) == 0) {
        items.push_back(*this);
        return 1;
    }
    const int size = separator.length();
    items.push_back(left(positions[0]));
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const int from = positions[k] + size;
        const int to = k + 1 < positions.size() ? positions[k + 1] : length(); // exclusive
        // Adjacent separators make from equal to, and overlapping matches push it past. The test
        // keeps a negative count from substring, which would take it as the rest of the text.
        items.push_back(from < to ? substring(from, to - from) : zekString());
    }
    return static_cast<int>(items.size());
}

// The operators work on a copy of the left side, so neither operand changes.
zekString operator+(const zekString& left, const zekString& right) {
    zekString result(left);
    result.append(right);
    return result;
}

zekString operator+(const zekString& left, char16_t right) {
    zekString result(left);
    result.appendChar(right);
    return result;
}

// A null right side adds nothing, as append reads it as empty.
zekString operator+(const zekString& left, const char16_t* right) {
    zekString result(left);
    result.append(right);
    return result;
}

zekString operator+(const char16_t* left, const zekString& right) {
    zekString result(left);
    result.append(right);
    return result;
}

zekString operator+(char16_t left, const zekString& right) {
    // A zero unit gives an empty start, so the result is then just the right side.
    zekString result = zekString::fromChar(left);
    result.append(right);
    return result;
}
