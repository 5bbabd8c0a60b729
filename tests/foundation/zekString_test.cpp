/*
 * Checks zekString by building strings, running an operation and comparing the resulting units
 * with a literal. The helpers text and texts turn results into standard strings first, so that
 * equality is about contents and not about objects. Operations with many edge cases run through
 * tables of a local Case struct, where the message on a failed check names the row. Tests share no
 * state, but within a test a string is often changed step by step, so the order of the checks
 * matters there.
 */
#include "foundation/zekString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads up to the first zero unit. cStr() must not be null here, which is why the tests check that
// apart for empty and moved-from strings.
std::u16string text(const zekString& s) {
    return std::u16string(s.cStr());
}

// Keeps the order and the empty items, so a comparison of the split results covers count and
// position as well as contents.
std::vector<std::u16string> texts(const std::vector<zekString>& items) {
    std::vector<std::u16string> result;
    for (const zekString& item : items) result.push_back(text(item));
    return result;
}

TEST(zekStringTest, ConstructionCopiesAndNeverShares) {
    EXPECT_EQ(text(zekString(nullptr)), u"");
    EXPECT_NE(zekString().cStr(), nullptr);
    EXPECT_EQ(text(zekString::fromChar(0)), u"");
    EXPECT_EQ(text(zekString().fill(u'x', 3)), u"xxx");
    // A negative count works like zero: the old text "abc" is gone and nothing is filled in.
    EXPECT_EQ(text(zekString(u"abc").fill(u'x', -1)), u"");
    EXPECT_EQ(text(zekString(u"abc").assignChar(0)), u"");
    // The length 5 brings the zero unit and "cd" into the view; a view of the bare literal would
    // already end at the zero.
    EXPECT_EQ(text(zekString(std::u16string_view(u"ab\0cd", 5))), u"ab"); // no zero unit inside

    zekString original(u"value");
    zekString copy(original);
    // Writes through the copy, then the append below writes through the source of an assignment;
    // together they show that neither side sees the other's changes.
    copy.setCharAt(0, u'V');
    EXPECT_EQ(text(original), u"value");
    zekString assigned;
    assigned = original;
    original.append(u"!");
    EXPECT_EQ(text(assigned), u"value");

    // Assigning or appending a text that lies in the string's own buffer.
    zekString self(u"abc");
    // The source "bc" overlaps the buffer being written, so the units must survive until they have
    // been copied.
    self.assign(self.cStr() + 1);
    EXPECT_EQ(text(self), u"bc");
    // Growing may move the buffer while the argument still points into the old one; the two units
    // must be read correctly all the same.
    self.append(self.cStr());
    EXPECT_EQ(text(self), u"bcbc");
    // Here the argument is the whole object, whose length changes with the append: exactly the
    // four units from before are added, giving eight.
    self.append(self);
    EXPECT_EQ(text(self), u"bcbcbcbc");
}

TEST(zekStringTest, MovedFromStringsStayUsableAndEmpty) {
    zekString source(u"moved text");
    zekString target(std::move(source));
    EXPECT_EQ(text(target), u"moved text");
    EXPECT_EQ(source.length(), 0);
    EXPECT_NE(source.cStr(), nullptr);
    source.append(u"again"); // a moved-from string takes new text
    EXPECT_EQ(text(source), u"again");

    zekString other(u"old");
    // The move replaces the text "old" and empties target, which the append further down relies
    // on.
    other = std::move(target);
    EXPECT_EQ(text(other), u"moved text");
    other = std::move(other); // self-move leaves the text
    EXPECT_EQ(text(other), u"moved text");
    target.appendChar(u'x');
    EXPECT_EQ(text(target), u"x");
}

// Reads outside the text answer zero and writes there are ignored, with one exception: an
// insertion past the end appends.
TEST(zekStringTest, AccessOutsideTheTextTouchesNothing) {
    zekString s(u"abc");
    EXPECT_EQ(s.charAt(-1), 0);
    EXPECT_EQ(s.charAt(3), 0);
    EXPECT_EQ(zekString().charAt(0), 0);
    EXPECT_EQ(s.charUpperAt(1), u'B');
    // The unit must widen without a sign; taken as a signed 16-bit value it would come out as -1.
    EXPECT_EQ(zekString(u"\xFFFF").charCodeAt(0), 65535);
    EXPECT_FALSE(s.isAlphaNumericAt(3));
    // The letter test knows é, although case conversion and caseless comparison leave it alone.
    EXPECT_TRUE(zekString(u"\u00E9").isAlphaNumericAt(0));
    EXPECT_FALSE(zekString(u"-").isAlphaNumericAt(0));

    // The editing methods return the string itself, so calls chain and s carries each change on to
    // the checks below.
    EXPECT_EQ(text(s.setCharAt(5, u'x').setCharAt(-1, u'x')), u"abc");
    EXPECT_EQ(text(s.setCharAt(1, 0)), u"abc"); // a zero unit would cut the text
    EXPECT_EQ(text(s.removeCharAt(3).removeCharAt(-1)), u"abc");
    EXPECT_EQ(text(s.removeCharAt(1)), u"ac");
    EXPECT_EQ(text(s.insertCharAt(1, u'b')), u"abc");
    // 99 lies past the end, so 'd' goes behind "abc"; the insertion at 0 then shifts everything by
    // one.
    EXPECT_EQ(text(s.insertCharAt(99, u'd').insertCharAt(0, u'_')), u"_abcd");
    EXPECT_EQ(text(s.insertCharAt(-1, u'x').insertCharAt(2, 0)), u"_abcd");
}

TEST(zekStringTest, Compare) {
    struct Case {
        const char16_t* left;
        const char16_t* right;
        int expected;
    };
    // The first differing unit decides, so "b" is above "abc" though shorter. When one text is the
    // start of the other, the shorter comes first. Null counts as empty, and the answer is exactly
    // -1, 0 or 1.
    const std::vector<Case> cases = {
        {u"ab", u"abc", -1}, {u"b", u"abc", 1}, {u"", u"", 0},       {u"", nullptr, 0},
        {u"a", nullptr, 1},  {u"", u"a", -1},   {u"abc", u"abc", 0}, {u"\xFFFF", u"a", 1}, // unsigned units
        {u"a", u"A", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zekString(c.left).compare(c.right), c.expected) << std::string(zekString(c.left).toUtf8());
        // A null right side exists for the pointer overload alone; on the other rows both
        // overloads must agree.
        if (c.right != nullptr) {
            EXPECT_EQ(zekString(c.left).compare(zekString(c.right)), c.expected);
        }
    }
    EXPECT_TRUE(zekString(u"ab") < zekString(u"abc"));
    EXPECT_TRUE(zekString(u"ab") == zekString(u"ab"));
}

TEST(zekStringTest, CompareNoCaseFoldsOnlyAscii) {
    EXPECT_EQ(zekString(u"ABC").compareNoCase(u"abc"), 0);
    // The sign pins the folding to lower case: folded to upper case, 'A' would be 65 and '_' would
    // come after it.
    EXPECT_LT(zekString(u"_").compareNoCase(u"A"), 0); // '_' 95 before 'a' 97
    EXPECT_LT(zekString(u"ab").compareNoCase(u"ABC"), 0);
    EXPECT_GT(zekString(u"ABC").compareNoCase(zekString(u"ab")), 0);
    EXPECT_NE(zekString(u"\u00C9").compareNoCase(u"\u00E9"), 0); // É and é differ
    EXPECT_EQ(zekString(u"x").compareNoCase(nullptr), 1);
    EXPECT_EQ(zekString().compareNoCase(u"x"), -1);
    EXPECT_TRUE(zekString(u"Yes").equalsNoCase(u"YES"));
    EXPECT_TRUE(zekString().equalsNoCase(nullptr));
    EXPECT_FALSE(zekString(u"a").equalsNoCase(u""));
}

TEST(zekStringTest, IndexOf) {
    struct Case {
        const char16_t* what;
        int start;
        bool caseSensitive;
        int expected;
    };
    const zekString s(u"abcabc");
    // A negative start counts as 0, and a start at the length finds nothing. From 2 the hit of "b"
    // at 1 is passed over and 4 is found. "bcx" matches two units at 1 and at 4, where the text
    // then ends, so the search must stop at the end. Empty and null texts are not found.
    const std::vector<Case> cases = {
        {u"b", -5, true, 1},    {u"B", 0, true, -1},       {u"B", 0, false, 1},   {u"c", 6, true, -1},
        {u"", 0, true, -1},     {nullptr, 0, true, -1},    {u"b", 2, true, 4},    {u"abc", 3, true, 3},
        {u"cab", 0, true, 2},   {u"abcabcx", 0, true, -1}, {u"bcx", 0, true, -1}, {u"aXc", 0, true, -1},
        {u"ABCA", 0, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.indexOf(c.what, c.start, c.caseSensitive), c.expected)
            << zekString::wideToUtf8(c.what) << " from " << c.start;
    }
    EXPECT_EQ(zekString(u"abc").indexOf(u"c", 3, true), -1);
    EXPECT_EQ(s.indexOf(zekString(u"CA"), 0, false), 2);
}

TEST(zekStringTest, StartsEndsContainsAndFindAll) {
    const zekString s(u"abc");
    // An empty search text is no prefix, unlike in the standard library, where it starts every
    // string. contains and findAll treat it the same way.
    EXPECT_FALSE(s.startsWith(u""));
    EXPECT_FALSE(s.startsWith(nullptr));
    EXPECT_TRUE(s.startsWith(u"ab"));
    EXPECT_FALSE(s.startsWith(u"AB", true));
    EXPECT_TRUE(s.startsWith(u"ABC", false));
    EXPECT_FALSE(s.startsWith(u"abcd"));
    EXPECT_TRUE(s.endsWith(u"BC", false));
    EXPECT_FALSE(s.endsWith(u"BC", true));
    EXPECT_FALSE(s.endsWith(u"xabc"));
    EXPECT_FALSE(s.contains(u"abcd"));
    EXPECT_TRUE(s.contains(u"ABC", false));
    EXPECT_TRUE(s.contains(u"b"));
    EXPECT_FALSE(s.contains(u""));

    // The stale 99 shows that findAll replaces the list and does not add to it.
    std::vector<int> positions = {99};
    // The search goes on one unit after each hit, so hits may overlap: "aa" lies in "aaaa" at 0, 1
    // and 2.
    EXPECT_EQ(zekString(u"aaaa").findAll(u"aa", positions), 3);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(zekString(u"xAxa").findAll(u"a", positions, false), 2);
    EXPECT_EQ(positions, (std::vector<int>{1, 3}));
    // Even a search that can find nothing clears the positions of the call before.
    EXPECT_EQ(zekString(u"aaa").findAll(u"", positions), 0);
    EXPECT_TRUE(positions.empty());
}

TEST(zekStringTest, CaseConversionIsAsciiOnly) {
    EXPECT_EQ(text(zekString(u"aB\u00E9z1").toUpperCase()), u"AB\u00E9Z1");
    EXPECT_EQ(text(zekString(u"Ab\u00C9Z1").toLowerCase()), u"ab\u00C9z1");
    // The first unit is raised and all the others are lowered, so the second word loses its
    // capitals too.
    EXPECT_EQ(text(zekString(u"hELLO wORLD").capitalize()), u"Hello world");
    EXPECT_EQ(text(zekString().capitalize()), u"");
}

TEST(zekStringTest, SubTexts) {
    const zekString s(u"abc");
    struct Case {
        // Holds the finished result and not the input, so the loop below names a failing row by
        // its index.
        zekString result;
        const char16_t* expected;
    };
    // For left and right a negative count gives an empty text; for substring it means up to the
    // end, so (1, -1) gives "bc". Counts that reach too far are cut to the text. A negative start
    // gives an empty text and is not moved to 0.
    const std::vector<Case> cases = {
        {s.left(0), u""},
        {s.left(-1), u""},
        {s.left(2), u"ab"},
        {s.left(10), u"abc"},
        {s.right(-1), u""},
        {s.right(2), u"bc"},
        {s.right(3), u"abc"},
        {s.substring(3, 1), u""},
        {s.substring(-1, 2), u""},
        {s.substring(1, 0), u""},
        {s.substring(1, -1), u"bc"},
        {s.substring(1, 10), u"bc"},
        {s.substring(0, -1), u"abc"},
        {s.substring(1, 1), u"b"},
        {zekString().substring(0, 1), u""},
        {zekString().left(3), u""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(text(cases[i].result), cases[i].expected) << "case " << i;
}

TEST(zekStringTest, BlanksAndPadding) {
    EXPECT_EQ(text(zekString(u"  a b  ").trim()), u"a b");
    EXPECT_EQ(text(zekString(u"\ta ").trim()), u"\ta"); // only unit 32 is a blank
    EXPECT_EQ(text(zekString(u"    ").trim()), u"");
    EXPECT_EQ(text(zekString(u"  a ").trimLeft()), u"a ");
    // The number is the total length wanted, not the count of units to add: "42" gets three zeros
    // to reach 5. A longer text is not cut.
    EXPECT_EQ(text(zekString(u"42").padLeft(5, u'0')), u"00042");
    EXPECT_EQ(text(zekString(u"123456").padLeft(5, u'0')), u"123456");
    EXPECT_EQ(text(zekString(u"ab").padRight(4, u' ')), u"ab  ");
    EXPECT_EQ(text(zekString(u"ab").padRight(0, u'x').padLeft(-3, u'x')), u"ab");

    struct Case {
        const char16_t* input;
        const char16_t* result;
        // What the string itself holds after the call, which can differ from the text returned:
        // outer blanks are removed from the string, zeros are not.
        const char16_t* after;
    };
    // " 08 " answers "8" and leaves "08" behind. In "0 5" the blank after the zero goes as well. A
    // text of zeros alone answers empty, so no last zero is kept.
    const std::vector<Case> cases = {
        {u"007", u"7", u"007"}, {u"00", u"", u"00"}, {u"0", u"", u"0"},        {u" 08 ", u"8", u"08"},
        {u"0 5", u"5", u"0 5"}, {u"", u"", u""},     {u"120", u"120", u"120"},
    };
    for (const Case& c : cases) {
        zekString s(c.input);
        EXPECT_EQ(text(s.stripLeadingZeros()), c.result) << zekString::wideToUtf8(c.input);
        EXPECT_EQ(text(s), c.after);
    }
}

TEST(zekStringTest, JoinsLeaveOperandsUnchanged) {
    const zekString left(u"ab");
    const zekString right(u"cd");
    EXPECT_EQ(text(left + right), u"abcd");
    EXPECT_EQ(text(left + u'x'), u"abx");
    // The cast makes this a character; a plain 0 would be an int and could also stand for a null
    // pointer.
    EXPECT_EQ(text(left + char16_t(0)), u"ab");
    EXPECT_EQ(text(left + u"!"), u"ab!");
    EXPECT_EQ(text(left + static_cast<const char16_t*>(nullptr)), u"ab");
    EXPECT_EQ(text(left + zekString()), u"ab");
    // With a literal on the left the operator cannot be a member of zekString, so these forms need
    // checks of their own.
    EXPECT_EQ(text(u"<" + right), u"<cd");
    EXPECT_EQ(text(static_cast<const char16_t*>(nullptr) + right), u"cd");
    EXPECT_EQ(text(u'#' + right), u"#cd");
    EXPECT_EQ(text(char16_t(0) + right), u"cd");
    EXPECT_EQ(text(left), u"ab");
    EXPECT_EQ(text(right), u"cd");

    zekString s;
    // Unlike +, append changes the string in place; the zero unit and the null text add nothing.
    s.append(u"a").append(zekString(u"b")).appendChar(u'c').appendChar(0).append(nullptr);
    EXPECT_EQ(text(s), u"abc");
}

TEST(zekStringTest, ReplaceAll) {
    struct Case {
        const char16_t* input;
        const char16_t* find;
        const char16_t* replacement;
        const char16_t* expected;
    };
    // Matching ignores ASCII case, so "A" empties "banana" of its a's. "mytempdb" contains the
    // text looked for, so a search that went back into the replacement would not end. An empty
    // replacement deletes the hits, but a null one leaves the text as it is.
    const std::vector<Case> cases = {
        {u"axb", u"x", u"xx", u"axxb"},
        {u"banana", u"A", u"", u"bnn"},
        {u"use tempdb; tempdb", u"tempdb", u"mytempdb", u"use mytempdb; mytempdb"},
        {u"Cash Card", u" ", u"", u"CashCard"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},
        {u"abc", u"", u"x", u"abc"},
        {u"abc", nullptr, u"x", u"abc"},
        {u"abc", u"b", nullptr, u"abc"},
        {u"ab", u"abc", u"x", u"ab"},
        {u"abab", u"ab", u"b", u"bb"}, // the search resumes after the replacement
    };
    for (const Case& c : cases) {
        zekString s(c.input);
        EXPECT_EQ(text(s.replaceAll(c.find, c.replacement)), c.expected) << zekString::wideToUtf8(c.input);
    }
}

TEST(zekStringTest, Split) {
    struct Case {
        const char16_t* input;
        const char16_t* delimiters;
        std::vector<std::u16string> expected;
    };
    // Each unit of the delimiters separates by itself, and a run of them counts as one. A
    // delimiter at the start still yields an empty first item, while one at the end adds none. An
    // empty text gives no items, but without delimiters the whole text is one item, even when
    // empty.
    const std::vector<Case> cases = {
        {u"a,b", u",", {u"a", u"b"}},
        {u"a,,b", u",", {u"a", u"b"}},
        {u",a", u",", {u"", u"a"}},
        {u"a,b,", u",", {u"a", u"b"}},
        {u",", u",", {u""}},
        {u"1;2,3", u",;", {u"1", u"2", u"3"}},
        {u"", u"", {u""}},
        {u"", u",", {}},
        {u"a,b", u"", {u"a,b"}},
        {u"aXb", u"x", {u"aXb"}}, // exact units, no folding
    };
    for (const Case& c : cases) {
        // The stale item must be gone afterwards, also where the split yields nothing.
        std::vector<zekString> items = {zekString(u"stale")};
        const int count = zekString(c.input).split(zekString(c.delimiters), items);
        EXPECT_EQ(texts(items), c.expected) << zekString::wideToUtf8(c.input);
        EXPECT_EQ(count, static_cast<int>(items.size()));
    }
}

TEST(zekStringTest, SplitBySeparatorKeepsEmptyItems) {
    struct Case {
        const char16_t* input;
        const char16_t* separator;
        std::vector<std::u16string> expected;
    };
    // The separator is matched as a whole and without regard to ASCII case, and one at the end
    // yields an empty last item. In "aaa" the hits of "aa" at 0 and 1 overlap: the item between
    // them is empty, and the last begins at 1 + 2 = 3, the end of the text.
    const std::vector<Case> cases = {
        {u"a,,b", u",", {u"a", u"", u"b"}},
        {u"a||b", u"|", {u"a", u"", u"b"}},
        {u"a|", u"|", {u"a", u""}},
        {u"|", u"|", {u"", u""}},
        {u"x~|~y", u"~|~", {u"x", u"y"}},
        {u"1AND2", u"and", {u"1", u"2"}},
        {u"abc", u"|", {u"abc"}},
        {u"abc", u"", {u"abc"}},
        {u"", u"|", {}},
        {u"aaa", u"aa", {u"", u"", u""}}, // overlapping hits
    };
    for (const Case& c : cases) {
        std::vector<zekString> items = {zekString(u"stale")};
        zekString(c.input).splitBySeparator(zekString(c.separator), items);
        EXPECT_EQ(texts(items), c.expected) << zekString::wideToUtf8(c.input);
    }
}

// equals asks whether both are the same object, so two strings with the same text differ. Use
// compare or == for the contents.
TEST(zekStringTest, ObjectIdentityIsNotContents) {
    const zekString a(u"same");
    const zekString b(u"same");
    EXPECT_TRUE(a.equals(a));
    EXPECT_FALSE(a.equals(b));
    EXPECT_FALSE(a.sameAs(b));
    EXPECT_EQ(a.compare(b), 0);
}

} // namespace
