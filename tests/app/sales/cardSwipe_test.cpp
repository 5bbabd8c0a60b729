// Track-1 swipes: the reader's good and bad texts, and a seeded run of random texts.
#include "app/sales/cardSwipe.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Feeds parseCardSwipe a table of known texts and then 20000 random ones, and checks the two
// helpers that format an expiry and mask a number. The table fixes exact results, while the random
// run checks only rules that hold for whatever text is accepted.
TEST(CardSwipe, ReadsNumberNameAndExpiryOfTrackOneOnly) {
    struct Case {
        const char16_t* swipe;
        int parsed;
        const char* number;
        const char* name;
        const char* expiry;
    };
    // Outer blanks are trimmed, the slash becomes a blank, and only the first four expiry
    // characters count: "25120^more^data" gives 2512.
    const std::vector<Case> cases = {
        {u"%B4111111111111111^DOE/JOHN^2512101?", 1, "4111111111111111", "DOE JOHN", "2512"},
        {u"%B 4111111111111111 ^  DOE/JOHN Q ^2512", 1, "4111111111111111", "DOE JOHN Q", "2512"},
        {u"%B5500000000000004^SMITH/ANNE MARIE^30019", 1, "5500000000000004", "SMITH ANNE MARIE", "3001"},
        {u"%B4111^A^25120^more^data", 1, "4111", "A", "2512"},
        {u"%b4111111111111111^DOE/JOHN^2512101?", 0, "", "", ""},    // small b
        {u";4111111111111111=25121010000000000000?", 0, "", "", ""}, // track 2
        {u"%B4111111111111111^DOE/JOHN^251", 0, "", "", ""},         // short expiry
        {u"%B4111111111111111^DOE/JOHN", 0, "", "", ""},             // no second separator
        {u"%B4111111111111111^   ^2512", 0, "", "", ""},             // a name of blanks
        {u"%B^DOE/JOHN^2512", 0, "", "", ""},                        // no number
        {u"%B", 0, "", "", ""},
        {u"%", 0, "", "", ""},
        {u"", 0, "", "", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that an accepted swipe has to replace all three. The call takes
        // expiry before name, unlike the table.
        zekString number = u"old", expiry = u"old", name = u"old";
        ASSERT_EQ(parseCardSwipe(c.swipe, number, expiry, name), c.parsed) << zekString(c.swipe).toUtf8();
        if (!c.parsed) continue;
        EXPECT_EQ(number.toUtf8(), c.number);
        EXPECT_EQ(name.toUtf8(), c.name);
        EXPECT_EQ(expiry.toUtf8(), c.expiry);
    }
}

TEST(CardSwipe, RandomTextsNeverBreakTheRulesOfAnAcceptedSwipe) {
    // With a fixed seed this generator gives the same texts on every run, so a failure can be
    // repeated.
    std::mt19937 random(20261227);
    const std::u16string alphabet = u"%B^/ 0123456789ABZ?;=b\t";
    int accepted = 0;
    for (int run = 0; run < 20000; ++run) {
        // Odd runs start with the required prefix, which random characters would seldom form.
        std::u16string text = run % 2 ? u"%B" : u"";
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        zekString number, expiry, name;
        if (!parseCardSwipe(zekString(text.c_str()), number, expiry, name)) continue;
        ++accepted;
        // A backward search from position 0 can match only at the start.
        EXPECT_EQ(text.rfind(u"%B", 0), 0u);
        EXPECT_EQ(expiry.length(), 4);
        EXPECT_GT(number.length(), 0);
        EXPECT_GT(name.length(), 0);
        EXPECT_EQ(number.indexOf(u"^"), -1);
        EXPECT_EQ(name.indexOf(u"^"), -1);
        EXPECT_EQ(name.indexOf(u"/"), -1);
        EXPECT_NE(number.charAt(number.length() - 1), u' ');
    }
    // Refused texts skip the checks, so a parser refusing everything would otherwise pass.
    EXPECT_GT(accepted, 10) << "the run reached the accepting branch";
}

TEST(CardSwipe, ExpiryTurnsToMonthYearAndNumbersShowTheirLastFour) {
    // The two halves change places: 25 and 12 become 1225. The text with a slash comes back as it
    // was.
    EXPECT_EQ(trackExpiryToMonthYear(u"2512").toUtf8(), "1225");
    EXPECT_EQ(trackExpiryToMonthYear(u"12/25").toUtf8(), "12/25");
    EXPECT_EQ(maskCardNumber(u"4111111111111111").toUtf8(), "************1111");
    EXPECT_EQ(maskCardNumber(u"4111").toUtf8(), "4111");
    EXPECT_EQ(maskCardNumber(u"").toUtf8(), "");
}

} // namespace
