#include "app/shell/App_Software.h"
#include "app/shell/startupSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::vector<int> editionTests(const App_Software& software) {
    return {software.isCellular(),   software.isGasStation(), software.isRetail(), software.isJewelry(),
            software.isRestaurant(), software.isSalon(),      software.isRental(), software.isWholesale()};
}

} // namespace

// One test: the record is the process's one instance, so its states are walked in order.
TEST(EditionRecord, StartsWithoutEditionAndBecomesTheCellularStore) {
    App_Software* software = App_Software::getInstance();
    ASSERT_EQ(software, App_Software::getInstance());

    EXPECT_EQ(editionTests(*software), std::vector<int>(8, 0));
    EXPECT_EQ(software->getEditionName().toUtf8(), software->getMakerName().toUtf8());
    EXPECT_GT(software->getMakerName().length(), 0);
    EXPECT_EQ(software->isFulfillmentEnabled(), 0);

    software->setApplicationName(u"QuvoPointOfSale");
    software->setFulfillmentEnabled(1);
    configureEdition();
    EXPECT_EQ(software->getApplicationName().toUtf8(), "QuvoPointOfSale");
    EXPECT_EQ(software->getEdition().toUtf8(), "QuvoCellular");
    EXPECT_EQ(software->getEditionName().toUtf8(), "QuvoCellular");
    EXPECT_EQ(editionTests(*software), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(software->isFulfillmentEnabled(), 0);

    // The application object names its files after the record.
    EditionRecordNames names;
    zekApplication application;
    application.setEditionNames(&names);
    application.setFolders(u"/srv/quvo", u"/srv/quvo/images", u"/srv/quvo/QuvoCellular.ini");
    EXPECT_EQ(application.getLogFilePath().toUtf8(), "/srv/quvo/QuvoCellularLog.txt");
}

TEST(StartupPaths, FormedFromTheDataFolderAndTheEditionKey) {
    std::string base = "/tmp/zekshell-test-XXXXXX";
    ASSERT_NE(::mkdtemp(base.data()), nullptr);
    std::string data = base + "/nested/data";
    ::setenv("QUVO_DATA_DIR", data.c_str(), 1);

    StartupPaths paths = formStartupPaths(u"QuvoCellular");
    EXPECT_EQ(paths.dataFolder.toUtf8(), data);
    // The images beside the program (this test's, made by the build) win over the data folder's.
    EXPECT_EQ(paths.imagesFolder.toUtf8(), std::string(QUVO_IMAGES_FOLDER));
    EXPECT_EQ(paths.settingsPath.toUtf8(), data + "/QuvoCellular.ini");
    EXPECT_EQ(paths.databasePath.toUtf8(), data + "/QuvoCellular.db");

    zekString problem;
    ASSERT_TRUE(prepareDataFolder(paths, problem));
    EXPECT_TRUE(std::filesystem::is_directory(data));
    auto modeOf = [](const std::string& path) {
        return static_cast<int>(std::filesystem::status(path).permissions() & std::filesystem::perms::mask);
    };
    EXPECT_EQ(modeOf(data + "/QuvoCellular.ini"), 0600);
    EXPECT_EQ(modeOf(data), 0700);

    // An existing open folder is closed to others; the settings file is left as it is.
    std::filesystem::permissions(data, std::filesystem::perms(0755));
    ASSERT_TRUE(prepareDataFolder(paths, problem));
    EXPECT_EQ(modeOf(data), 0700);

    // A settings file that cannot be written stops the start-up with the reason.
    std::filesystem::remove(data + "/QuvoCellular.ini");
    StartupPaths blocked = paths;
    blocked.settingsPath = zekString::utf8ToWide(data + "/no-such-folder/QuvoCellular.ini");
    EXPECT_FALSE(prepareDataFolder(blocked, problem));
    EXPECT_NE(problem.toUtf8().find("no-such-folder/QuvoCellular.ini cannot be written"), std::string::npos)
        << problem.toUtf8();

    ::unsetenv("QUVO_DATA_DIR");
    std::filesystem::remove_all(base);
}
