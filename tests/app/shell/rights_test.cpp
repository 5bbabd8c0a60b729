// The logged-in user's rights over a sequence of logins and logouts.
#include "app/shell/MorvaneMainFrame.h"
#include "shellFixture.h"
#include "ui/windowing/programDefaults.h"

#include <memory>

using shelltest::utf8;

namespace {

// The frame is rebuilt for each test, so no test starts with a login left over from another. The
// rights themselves are asked of the application object, not of the frame: the frame's part is to
// log users in and out.
class Rights : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        frame = std::make_unique<MorvaneMainFrame>();
        frame->buildPages();
    }
    void TearDown() override {
        // The frame goes before the base fixture is torn down, the reverse of SetUp, so that it
        // does not outlive what the base prepared for it.
        frame.reset();
        ShellTest::TearDown();
    }
    // Logs out first, so that a second login under the same name is a real login too. A failed
    // ASSERT_EQ leaves this helper, not the test that called it, so the caller goes on with its
    // next check.
    void logIn(const zekString& userName, const zekString& password) {
        frame->logout();
        frame->getLoginPanel().getUserNameField().setText(userName);
        frame->getLoginPanel().getPasswordField().setText(password);
        ASSERT_EQ(frame->submitLogin(), 1) << utf8(userName);
    }
    int has(const char16_t* right) { return getApplication().hasRight(right); }

    std::unique_ptr<MorvaneMainFrame> frame;
};

TEST_F(Rights, EachLoginReloadsTheRightsOfItsUser) {
    zekString ann = addEmployee(u"ann", u"a1", u"1", {u"EditProducts", u"EditTaxRates"});
    addEmployee(u"bob", u"b1", u"1", {}, false);

    struct Step {
        const char16_t* userName;
        const char16_t* password;
        int editProducts;
        int editTaxRates;
        int shipOrders;
    };
    // Nobody logged in holds nothing.
    EXPECT_EQ(has(u"EditProducts"), 0);
    // Ann comes back right after the administrator, so ShipOrders has to fall from 1 to 0 again: a
    // login replaces the rights of the one before and adds nothing to them.
    for (const Step& step : std::vector<Step>{{u"ann", u"a1", 1, 1, 0},
                                              {u"TOLVE", u"TOLVE", 1, 1, 1},
                                              {u"ann", u"a1", 1, 1, 0},
                                              {u"bob", u"b1", 0, 0, 0}}) {
        logIn(step.userName, step.password);
        EXPECT_EQ(has(u"EditProducts"), step.editProducts) << utf8(step.userName);
        EXPECT_EQ(has(u"EditTaxRates"), step.editTaxRates) << utf8(step.userName);
        EXPECT_EQ(has(u"ShipOrders"), step.shipOrders) << utf8(step.userName);
    }

    // The same employee again, after its row changed: the new rights hold at once.
    logIn(u"ann", u"a1");
    setRights(ann, {u"ShipOrders"});
    EXPECT_EQ(has(u"EditProducts"), 1) << "within one login the record is kept";
    logIn(u"ann", u"a1");
    EXPECT_EQ(has(u"EditProducts"), 0);
    EXPECT_EQ(has(u"ShipOrders"), 1);

    frame->logout();
    EXPECT_EQ(has(u"ShipOrders"), 0);
    EXPECT_EQ(has(u"NoSuchRight"), 0);
}

TEST_F(Rights, OnlyTheAdministratorsNameWithIdZeroGetsEveryRight) {
    struct Case {
        const char16_t* id;
        const char16_t* userName;
        int everything;
    };
    // Id and name are varied one at a time. The name matches in either case, but id 0 with another
    // name gives nothing, and so does the right name with id x1.
    for (const Case& c : std::vector<Case>{{u"0", u"TOLVE", 1},
                                           {u"0", u"tolve", 1},
                                           {u"0", u"someone", 0},
                                           {u"x1", u"TOLVE", 0},
                                           {u"", u"", 0}}) {
        getApplication().setCurrentUser(c.id, c.userName);
        // The user is set directly here, without a login through the frame, so the rights are
        // reloaded by hand before they are read.
        reloadCurrentUserPermissions();
        EXPECT_EQ(has(u"IsAdministrator"), c.everything) << utf8(c.id) << "/" << utf8(c.userName);
        EXPECT_EQ(has(u"MakeInventoryAdjustments"), c.everything) << utf8(c.id) << "/" << utf8(c.userName);
    }
}

TEST_F(Rights, WithoutTheShellsCheckTheAdministratorAloneHoldsRights) {
    getApplication().setRightsServices(nullptr);
    zekString previousDefaults = getProgramDefaultsFile();
    apptest::writeFile(folder.file("defaults.ini"), "[Administrator]\nUserName=TOLVE\nPassword=TOLVE\n");
    setProgramDefaultsFile(folder.fileText("defaults.ini"));
    addEmployee(u"ann", u"a1", u"1", {u"EditProducts"});
    struct Case {
        const char16_t* id;
        const char16_t* userName;
        int holds;
    };
    // Ann's row does grant EditProducts, yet she gets 0: with the services removed, stored rights
    // no longer count.
    for (const Case& c : std::vector<Case>{
             {u"", u"", 0}, {u"0", u"tolve", 1}, {u"0", u"x", 0}, {u"7", u"tolve", 0}, {u"7", u"ann", 0}}) {
        getApplication().setCurrentUser(c.id, c.userName);
        EXPECT_EQ(has(u"EditProducts"), c.holds) << utf8(c.id) << "/" << utf8(c.userName);
    }
    setProgramDefaultsFile(previousDefaults);
}

} // namespace
