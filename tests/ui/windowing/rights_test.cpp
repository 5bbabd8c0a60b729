// The logged-in user's rights as the application object answers them.

#include "support/applicationFixtures.h"
#include "ui/windowing/programDefaults.h"

#include <gtest/gtest.h>

namespace {

// Tests share one built-in administrator, TOLVE, read from a defaults file written afresh for each
// test. The defaults path is set through a free function rather than on app, so the destructor has
// to undo it.
class RightsTest : public ::testing::Test {
protected:
    // app is a member, so it is complete and its folder usable before this body runs.
    RightsTest() {
        apptest::writeFile(app.folder.file("defaults.ini"), "[Administrator]\nUserName=TOLVE\nPassword=x\n");
        setProgramDefaultsFile(app.folder.fileText("defaults.ini"));
    }
    // Runs before app is destroyed, so the path is reset before the fixture goes.
    ~RightsTest() override { setProgramDefaultsFile(zekString()); }

    apptest::ApplicationFixture app;
};

TEST_F(RightsTest, OnlyTheBuiltInAdministratorHasRightsWithoutAProvider) {
    struct Case {
        const char16_t* id;
        const char16_t* name;
        const char16_t* right;
        bool expected;
    };
    // Id and name must both match: TOLVE under id 17 is refused, as is id 0 under another name.
    // The first two rows spell the name differently, so its case does not matter.
    const std::vector<Case> cases = {
        {u"0", u"tolve", u"IsAdministrator", true},
        {u"0", u"TOLVE", u"makeinventoryadjustments", true},
        {u"0", u"TOLVE", u"EditBusinessSettings", true},
        {u"0", u"TOLVE", u"OpenTheSafe", false}, // not a right
        {u"0", u"someone", u"IsAdministrator", false},
        {u"17", u"TOLVE", u"IsAdministrator", false},
        {u"", u"", u"IsAdministrator", false}, // nobody logged in
    };
    for (const Case& c : cases) {
        app.application.setCurrentUser(c.id, c.name);
        EXPECT_EQ(app.application.hasRight(c.right), c.expected)
            << zekString(c.id).toUtf8() << " " << zekString(c.name).toUtf8() << " "
            << zekString(c.right).toUtf8();
    }
}

TEST_F(RightsTest, TheInstalledProviderDecidesOnceSomeoneIsLoggedIn) {
    class Clerk : public IRightsServices {
    public:
        bool hasRight(const zekString& userId, const zekString&, const zekString& right) override {
            ++asked;
            return userId == zekString(u"17") && right == zekString(u"ShipOrders");
        }
        int asked = 0;
    } clerk;
    app.application.setRightsServices(&clerk);
    app.application.setCurrentUser(u"17", u"clerk");
    EXPECT_TRUE(app.application.hasRight(u"ShipOrders"));
    EXPECT_FALSE(app.application.hasRight(u"EditProducts"));
    app.application.setCurrentUser(u"", u"");
    EXPECT_FALSE(app.application.hasRight(u"ShipOrders"));
    // Only the two questions asked as user 17 were counted; with nobody logged in the answer is no
    // without asking the provider.
    EXPECT_EQ(clerk.asked, 2);
    // clerk is local while app lives until teardown, so the pointer is withdrawn first.
    app.application.setRightsServices(nullptr);
}

} // namespace
