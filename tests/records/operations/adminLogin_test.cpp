// The built-in administrator's login across a real SQLite file.
#include "foundation/cipher.h"
#include "records/core/Employee.h"
#include "records/core/support/RecordTestDatabase.h"
#include "records/operations/AdminLogin.h"
#include "records/operations/adminDefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs AdminLogin against a fresh table per test and reads the raw columns back through db to see
// what was really written. The configured defaults are shared state outside the record: SetUp
// installs them before a record is built, because a new AdminLogin already carries them. Most
// tests save a row, load it into a second record with loadFirstActive and then call
// verifyPassword, which answers from the loaded row or, when there is none, from the defaults.
class AdminLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        setAdministratorDefaults(u"TOLVE", u"Factory1");
        db.create<AdminLogin, Employee>();
    }
    // The defaults outlive the fixture, so they are emptied here; otherwise a later test would
    // start with TOLVE and Factory1 still set.
    void TearDown() override { setAdministratorDefaults(zekString(), zekString()); }

    // Uses EXPECT_EQ because an ASSERT macro returns without a value and can't be used in a
    // function that returns a record. The returned login keeps the zekuid the save gave it, which
    // callers use to find the row.
    AdminLogin saved(const char16_t* userName, const char16_t* password) {
        AdminLogin login;
        login.UserName = userName;
        login.Password = password;
        zekString message;
        EXPECT_EQ(login.save(message), 1) << utf8(message);
        return login;
    }

    RecordTestDatabase db;
};

TEST_F(AdminLoginTest, WithoutARowTheConfiguredDefaultsHold) {
    AdminLogin login;
    EXPECT_EQ(utf8(login.UserName), "TOLVE");
    EXPECT_EQ(utf8(login.Password), "Factory1");

    // Starts at 0 so that the 1 below must come from the load. The return value 0 together with
    // opened at 1 means the table was read and simply had no active row.
    int opened = 0;
    EXPECT_EQ(login.loadFirstActive(&opened), 0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(utf8(login.UserName), "TOLVE");
    EXPECT_EQ(login.verifyPassword(u"Factory1"), 1);
    EXPECT_EQ(login.verifyPassword(u"factory1"), 0);
    EXPECT_EQ(login.verifyPassword(u""), 0);
    // Loading and verifying against the defaults must not turn them into a stored row.
    EXPECT_EQ(db.count("AdminLogin"), 0);
}

// An unset default password must not match an empty entry, although the two strings are equal. The
// user name is tried as well, to show it doesn't stand in for the missing password.
TEST_F(AdminLoginTest, EmptyDefaultPasswordNeverLetsAnyoneIn) {
    setAdministratorDefaults(u"TOLVE", zekString());
    AdminLogin login;
    login.loadFirstActive();
    EXPECT_EQ(login.verifyPassword(u""), 0);
    EXPECT_EQ(login.verifyPassword(u"TOLVE"), 0);
}

TEST_F(AdminLoginTest, PasswordIsStoredAsASaltedHash) {
    AdminLogin login = saved(u"Boss", u"N3w-Secret");
    std::string stored = db.column("AdminLogin", login.zekuid, "Password");
    // rfind with position 0 can only match at the start, so this is a prefix test; a hash further
    // along in the text would give npos.
    EXPECT_EQ(stored.rfind("$argon2", 0), 0u) << stored;
    EXPECT_EQ(stored.find("N3w-Secret"), std::string::npos);
    EXPECT_EQ(db.column("AdminLogin", login.zekuid, "UserName"), "Boss");
    // Two saves of one password give different hashes (salted).
    AdminLogin again = login;
    zekString message;
    ASSERT_EQ(again.save(message), 1);
    EXPECT_NE(db.column("AdminLogin", login.zekuid, "Password"), stored);

    AdminLogin loaded;
    ASSERT_EQ(loaded.loadFirstActive(), 1);
    EXPECT_EQ(utf8(loaded.UserName), "Boss");
    // The stored hash is not handed out in Password. verifyPassword still works on this record, so
    // the check doesn't depend on that field being filled.
    EXPECT_EQ(loaded.Password.length(), 0);
    EXPECT_EQ(loaded.verifyPassword(u"N3w-Secret"), 1);
    EXPECT_EQ(loaded.verifyPassword(u"Factory1"), 0);
    EXPECT_EQ(loaded.verifyPassword(u"wrong"), 0);
}

TEST_F(AdminLoginTest, AdministratorAndEmployeePasswordsMatchOnlyExactly) {
    saved(u"Boss", u"MiXed-Case9");
    Employee clerk;
    clerk.FirstName = u"Al";
    clerk.LastName = u"Bo";
    clerk.LocationNumber = u"1";
    clerk.UserName = u"al";
    clerk.Password = u"MiXed-Case9";
    zekString message;
    ASSERT_EQ(clerk.save(message), 1) << utf8(message);

    AdminLogin admin;
    ASSERT_EQ(admin.loadFirstActive(), 1);
    Employee employee;
    ASSERT_EQ(employee.loadByUserName(u"al"), 1);
    struct Case {
        const char16_t* typed;
        int admin;
        int employee;
    };
    // The same entries go to both record types and must give the same answers: exact text gives 1,
    // while changed case, a missing last character and empty text give 0.
    for (const Case& c : std::vector<Case>{{u"MiXed-Case9", 1, 1},
                                           {u"mixed-case9", 0, 0},
                                           {u"MIXED-CASE9", 0, 0},
                                           {u"MiXed-Case", 0, 0},
                                           {u"", 0, 0}}) {
        EXPECT_EQ(admin.verifyPassword(c.typed), c.admin) << utf8(c.typed);
        EXPECT_EQ(employee.verifyPassword(c.typed), c.employee) << utf8(c.typed);
    }
}

TEST_F(AdminLoginTest, SaveRefusesMissingValuesInOrderAndWritesNothing) {
    struct Case {
        const char16_t* userName;
        const char16_t* password;
        const char* message;
    };
    // The first case lacks both values and must report the user name, which fixes the order of the
    // two checks.
    for (const Case& c : {Case{u"", u"", "User name is not set"}, Case{u"", u"x", "User name is not set"},
                          Case{u"Boss", u"", "Password is not set"}}) {
        AdminLogin login;
        login.UserName = c.userName;
        login.Password = c.password;
        zekString message;
        EXPECT_EQ(login.save(message), 0);
        EXPECT_EQ(utf8(message), c.message);
        // A refused save leaves the record without a zekuid, so it can't be taken for a stored
        // row.
        EXPECT_EQ(login.zekuid.length(), 0);
    }
    EXPECT_EQ(db.count("AdminLogin"), 0);
}

TEST_F(AdminLoginTest, LoadedRowSavedWithoutANewPasswordKeepsIt) {
    saved(u"Boss", u"Keep-Me");
    AdminLogin loaded;
    ASSERT_EQ(loaded.loadFirstActive(), 1);
    // Password is empty after the load. For a row that already has a hash this means no change,
    // whereas a new record with an empty password is refused.
    loaded.UserName = u"Chief";
    zekString message;
    ASSERT_EQ(loaded.save(message), 1) << utf8(message);

    AdminLogin again;
    ASSERT_EQ(again.loadFirstActive(), 1);
    EXPECT_EQ(utf8(again.UserName), "Chief");
    EXPECT_EQ(again.verifyPassword(u"Keep-Me"), 1);
}

TEST_F(AdminLoginTest, OneRowServesEveryLocation) {
    AdminLogin first = saved(u"Boss", u"First-1");
    ASSERT_TRUE(db.useLocation("2"));

    AdminLogin seen;
    ASSERT_EQ(seen.loadFirstActive(), 1);
    EXPECT_EQ(utf8(seen.zekuid), utf8(first.zekuid));
    EXPECT_EQ(seen.verifyPassword(u"First-1"), 1);

    // A change of password made here, even from a fresh record, replaces the one row.
    AdminLogin fresh;
    // Only the password is set; the user name comes from the configured defaults, so the check for
    // a missing user name passes.
    fresh.Password = u"Second-2";
    zekString message;
    ASSERT_EQ(fresh.save(message), 1) << utf8(message);
    // The fresh record had no key of its own and takes over the existing row's zekuid, so the save
    // updates that row instead of adding a second one.
    EXPECT_EQ(utf8(fresh.zekuid), utf8(first.zekuid));
    EXPECT_EQ(db.count("AdminLogin"), 1);

    ASSERT_TRUE(db.useLocation("1"));
    AdminLogin back;
    ASSERT_EQ(back.loadFirstActive(), 1);
    EXPECT_EQ(back.verifyPassword(u"Second-2"), 1);
    EXPECT_EQ(back.verifyPassword(u"First-1"), 0);
}

TEST_F(AdminLoginTest, OlderEncipheredRowStillWorksAndIsHashedOnSave) {
    zekString enciphered(u"Old-Secret");
    encryptString(enciphered);
    // Inserted with plain SQL because save would hash the password, and this test needs a row
    // holding the enciphered form.
    ASSERT_TRUE(
        db.exec("INSERT INTO AdminLogin(zekuid, isactive, locationid, updatedatetime, UserName, Password) "
                "VALUES ('A1', 'Y', '1', '20200101000000000', 'TOLVE', '" +
                utf8(enciphered) + "')"));
    AdminLogin login;
    ASSERT_EQ(login.loadFirstActive(), 1);
    // Unlike a hashed row, an enciphered one loads with its password in the clear. The save below
    // then has the text it needs to replace the cipher with a hash.
    EXPECT_EQ(utf8(login.Password), "Old-Secret");
    EXPECT_EQ(login.verifyPassword(u"Old-Secret"), 1);
    EXPECT_EQ(login.verifyPassword(u"old-secret"), 0);

    zekString message;
    ASSERT_EQ(login.save(message), 1) << utf8(message);
    EXPECT_EQ(db.column("AdminLogin", u"A1", "Password").rfind("$argon2", 0), 0u);
    AdminLogin again;
    ASSERT_EQ(again.loadFirstActive(), 1);
    EXPECT_EQ(again.verifyPassword(u"Old-Secret"), 1);
}

TEST_F(AdminLoginTest, DeactivatedRowGivesTheDefaultsBack) {
    AdminLogin login = saved(u"Boss", u"Gone-1");
    // The row stays in the table and only its flag changes, so the load must skip it because of
    // isactive and not because the table is empty.
    ASSERT_TRUE(db.exec("UPDATE AdminLogin SET isactive = 'n'"));
    AdminLogin loaded;
    EXPECT_EQ(loaded.loadFirstActive(), 0);
    EXPECT_EQ(loaded.verifyPassword(u"Factory1"), 1);
    EXPECT_EQ(loaded.verifyPassword(u"Gone-1"), 0);
}

} // namespace
