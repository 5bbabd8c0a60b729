/*
 * Checks three stores that find texts by key without regard to ASCII case: a map of text lists, a
 * dictionary with one text per key, and a language dictionary that translates screen labels. A
 * list is kept as one text joined with a separator, and that shows through in what the dictionary
 * returns. Labels are normalised into keys before they are stored or translated, so spacing and
 * line breaks do not matter. Most cases deal with the edges: empty keys, empty texts, missing
 * entries and the 99-unit limit.
 */
#include "foundation/zekDictionary.h"
#include "foundation/zekHashMap.h"
#include "foundation/zekLanguageDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string text(const zekString& s) {
    return std::u16string(s.cStr());
}

std::vector<std::u16string> texts(const std::vector<zekString>& items) {
    std::vector<std::u16string> result;
    for (const zekString& item : items) result.push_back(text(item));
    return result;
}

// An argument of {u""} makes a list with one empty text, while {} makes an empty list; put treats
// the two differently.
std::vector<zekString> list(std::initializer_list<const char16_t*> items) {
    std::vector<zekString> result;
    for (const char16_t* item : items) result.emplace_back(item);
    return result;
}

TEST(zekHashMapTest, ListsRoundTripThroughTheJoinedText) {
    zekHashMap map;
    // The old content shows whether a failed look-up touches the vector. It must not.
    std::vector<zekString> out = list({u"stale"});
    EXPECT_FALSE(map.getValues(zekString(u"k"), out)); // empty map
    EXPECT_EQ(texts(out), std::vector<std::u16string>{u"stale"});

    ASSERT_TRUE(map.put(zekString(u"k"), list({u"a", u"b", u"c"})));
    ASSERT_TRUE(map.getValues(zekString(u"k"), out));
    EXPECT_EQ(texts(out), (std::vector<std::u16string>{u"a", u"b", u"c"}));

    // A second put replaces the list. The empty middle entry must survive, so two separators in a
    // row may not be merged when the text is split.
    ASSERT_TRUE(map.put(zekString(u"k"), list({u"a", u"", u"c"})));
    ASSERT_TRUE(map.getValues(zekString(u"K"), out));
    EXPECT_EQ(texts(out), (std::vector<std::u16string>{u"a", u"", u"c"}));

    // A list with no entries is refused and leaves no key behind.
    EXPECT_FALSE(map.put(zekString(u"other"), {}));
    EXPECT_FALSE(map.containsKey(zekString(u"other")));

    out = list({u"stale"});
    EXPECT_FALSE(map.getValues(zekString(u"absent"), out));
    EXPECT_EQ(texts(out), std::vector<std::u16string>{u"stale"});

    // A key holding the empty text answers false with the vector emptied.
    ASSERT_TRUE(map.put(zekString(u"blank"), list({u""})));
    // A blank value and a missing key both make getValues answer false. They differ in
    // containsKey, and in the vector, which a missing key leaves as it was.
    EXPECT_TRUE(map.containsKey(zekString(u"blank")));
    EXPECT_FALSE(map.getValues(zekString(u"blank"), out));
    EXPECT_TRUE(out.empty());
}

TEST(zekHashMapTest, KeysIgnoreAsciiCaseOnly) {
    zekHashMap map;
    map.put(zekString(u"TOTAL"), list({u"1"}));
    map.put(zekString(u"Total"), list({u"2"}));
    EXPECT_EQ(map.count(), 1);
    std::vector<zekString> out;
    ASSERT_TRUE(map.getValues(zekString(u"total"), out));
    EXPECT_EQ(texts(out), std::vector<std::u16string>{u"2"});

    // Capital and small accented letters stay separate keys, so these two add to the one entry
    // above and make three.
    map.put(zekString(u"\u00c9t\u00e9"), list({u"upper"}));
    map.put(zekString(u"\u00e9t\u00e9"), list({u"lower"})); // accented letters are not folded
    EXPECT_EQ(map.count(), 3);

    map.clear();
    EXPECT_EQ(map.count(), 0);
    EXPECT_FALSE(map.containsKey(zekString(u"total")));
}

TEST(zekDictionaryTest, OneTextPerKey) {
    zekDictionary dictionary;
    // The text holds the list separator, so it reads back as two entries and getValue gives the
    // first. A text containing that sequence cannot be kept whole.
    dictionary.setValue(zekString(u"Key"), zekString(u"first~|~second"));
    EXPECT_EQ(text(dictionary.getValue(zekString(u"KEY"))), u"first");

    // An empty key is ignored on storing, and looking it up gives an empty text just as a missing
    // key does.
    dictionary.setValue(zekString(u""), zekString(u"ignored"));
    EXPECT_FALSE(dictionary.containsKey(zekString(u"")));
    EXPECT_EQ(text(dictionary.getValue(zekString(u""))), u"");
    EXPECT_EQ(text(dictionary.getValue(zekString(u"absent"))), u"");

    // An empty text is a real entry; containsKey is what tells it from a missing one.
    dictionary.setValue(zekString(u"empty"), zekString(u""));
    EXPECT_TRUE(dictionary.containsKey(zekString(u"Empty")));
    EXPECT_EQ(text(dictionary.getValue(zekString(u"empty"))), u"");

    dictionary.clear();
    EXPECT_FALSE(dictionary.containsKey(zekString(u"key")));
}

TEST(zekDictionaryTest, NormalizeDictionaryKey) {
    struct Case {
        const char16_t* label;
        const char16_t* key;
    };
    // Quotes, ampersand, caret, control characters and non-ASCII letters do not survive, and runs
    // of blanks shrink to one. The accented letter and the tab in the sixth case therefore leave a
    // single blank between Caf and Bar. Other punctuation is kept, and a final colon is removed
    // last.
    const std::vector<Case> cases = {
        {u"Customer Name:", u"Customer Name"},
        {u"  Customer   Name  ", u"Customer Name"},
        {u"Customer\r\nName", u"Customer Name"},
        {u"Save & Exit", u"Save Exit"},
        {u"\"Quoted\" 'text'", u"Quoted text"},
        {u"Caf\u00e9\tBar^x", u"Caf Bar x"},
        {u"a!#$%()*+,-./:;<=>?@[\\]_`{|}~b", u"a!#$%()*+,-./:;<=>?@[\\]_`{|}~b"},
        {u"Total::", u"Total:"}, // one colon removed
        {u"Name :", u"Name "},   // the colon goes after trimming, the blank stays
        {u"\"\"", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zekString(c.label).toUtf8());
        EXPECT_EQ(text(normalizeDictionaryKey(zekString(c.label))), c.key);
    }
}

TEST(zekDictionaryTest, SetValueAndStoreNormalisesCutsAndKeepsCaseEqualTexts) {
    zekDictionary dictionary;
    // Trimming comes before the colon is removed, so the blank behind the colon does not protect
    // it.
    dictionary.setValueAndStore(zekString(u"  Customer\nName: "), zekString(u"Nombre"));
    EXPECT_EQ(text(dictionary.getValue(zekString(u"customer name"))), u"Nombre");

    // Equal apart from case: the stored spelling stays.
    dictionary.setValueAndStore(zekString(u"Customer Name"), zekString(u"NOMBRE"));
    EXPECT_EQ(text(dictionary.getValue(zekString(u"Customer Name"))), u"Nombre");
    // A text that differs in more than case replaces the old one, and so does the empty text
    // below.
    dictionary.setValueAndStore(zekString(u"Customer Name"), zekString(u"Cliente"));
    EXPECT_EQ(text(dictionary.getValue(zekString(u"Customer Name"))), u"Cliente");
    dictionary.setValueAndStore(zekString(u"Customer Name"), zekString(u""));
    EXPECT_TRUE(dictionary.containsKey(zekString(u"Customer Name")));
    EXPECT_EQ(text(dictionary.getValue(zekString(u"Customer Name"))), u"");

    // Without the ampersand and the blanks nothing is left for a key, so no entry is made.
    dictionary.setValueAndStore(zekString(u" & "), zekString(u"nothing"));
    EXPECT_FALSE(dictionary.containsKey(zekString(u"&")));

    zekString longLabel, longText;
    // Key and text are both cut to 99 units, but a look-up does not cut its key. The full 120-unit
    // label is therefore missing, while its first 99 units find the text.
    longLabel.fill(u'L', 120);
    longText.fill(u'T', 100);
    dictionary.setValueAndStore(longLabel, longText);
    EXPECT_FALSE(dictionary.containsKey(longLabel));
    EXPECT_EQ(dictionary.getValue(longLabel.left(99)).length(), 99);
    // The limit itself still fits: 99 units are stored uncut.
    zekString exactly99;
    exactly99.fill(u'x', 99);
    dictionary.setValueAndStore(exactly99, exactly99);
    EXPECT_EQ(text(dictionary.getValue(exactly99)), text(exactly99));
}

class LanguageDictionaryTest : public ::testing::Test {
protected:
    // Built anew for each test, so no entries carry over.
    zekLanguageDictionary dictionary;
};

TEST_F(LanguageDictionaryTest, TranslateKeepsTheLabelsColon) {
    dictionary.setValueAndStore(zekString(u"Name"), zekString(u"  Nombre "));
    dictionary.setValueAndStore(zekString(u"City"), zekString(u"Ciudad:"));
    dictionary.setValueAndStore(zekString(u"Blank"), zekString(u""));

    struct Case {
        const char16_t* label;
        const char16_t* expected;
    };
    // The label is normalised, looked up, and given its colon back unless the translation already
    // ends in one. A label that is not found returns exactly as passed in, blanks included, but
    // one that normalises to nothing gives an empty text.
    const std::vector<Case> cases = {
        {u"Name", u"Nombre"},
        {u"Name:", u"Nombre:"},
        {u"  name:  ", u"Nombre:"},
        {u"Na\nme", u"Na\nme"}, // another key, not found
        {u"City:", u"Ciudad:"}, // one colon only
        {u"City", u"Ciudad:"},
        {u"Blank", u""},
        {u"Blank:", u":"},
        {u"  Unknown label ", u"  Unknown label "},
        {u"   ", u""},
        {u"\"\"\"", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zekString(c.label).toUtf8());
        EXPECT_EQ(text(dictionary.translate(zekString(c.label))), c.expected);
    }
}

TEST_F(LanguageDictionaryTest, OverLongLabelIsStoredCutAndNeverFound) {
    zekString label;
    label.fill(u'a', 105);
    dictionary.setValueAndStore(label, zekString(u"short"));
    // The look-up uses all 105 units and misses the 99-unit key, so the label comes back
    // untranslated.
    EXPECT_EQ(text(dictionary.translate(label)), text(label));
    EXPECT_EQ(text(dictionary.translate(label.left(99))), u"short");
}

} // namespace
