/*
 * Checks the two ends of a file dialog without showing one: makeFileDialogRequest turns raw
 * arguments into settings, and completeChosenPath turns the path picked by the user into the final
 * one. The second step takes the request built by the first, because the default extension travels
 * inside it. Files are needed only for the existence check, so that test works in a temporary
 * folder.
 */
#include "foundation/fileDialog.h"
#include "support/fileTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogRequestTest, ArgumentsBecomeTheDialogSettings) {
    FileDialogRequest plain = makeFileDialogRequest(true, u"", u"", u"", u"");
    EXPECT_EQ(plain.title, "Please select or enter a file name");
    EXPECT_TRUE(plain.fileName.empty());
    EXPECT_TRUE(plain.initialFolder.empty());
    EXPECT_TRUE(plain.fileMustExist);

    FileDialogRequest given =
        makeFileDialogRequest(false, u"Select Picture", u"logö.gif", u".gif", u"/srv/images");
    EXPECT_EQ(given.title, "Select Picture");
    EXPECT_EQ(given.fileName, "log\xC3\xB6.gif");
    EXPECT_EQ(given.initialFolder, "/srv/images");
    // The extension is kept without its leading dot, so ".gif" is stored as "gif".
    EXPECT_EQ(given.defaultExtension.compare(u"gif"), 0);
    EXPECT_FALSE(given.fileMustExist);

    // The name box holds 519 units; a surrogate pair at the cut is dropped whole.
    zekString longName;
    longName.fill(u'n', 600);
    EXPECT_EQ(makeFileDialogRequest(true, u"", longName, u"", u"").fileName.size(), 519u);
    zekString pairAtCut;
    pairAtCut.fill(u'n', 518);
    // The pair takes units 519 and 520, so a plain cut at 519 would keep half of it; 518 remain.
    pairAtCut.append(u"😀tail");
    std::string cut = makeFileDialogRequest(true, u"", pairAtCut, u"", u"").fileName;
    EXPECT_EQ(cut, std::string(518, 'n'));
}

TEST(FileDialogRequestTest, DefaultExtensionGoesOnlyOnANameWithoutOneThatIsNotThere) {
    TestFolder dir;
    writeRaw(dir.file("README"), "");
    const zekString folder = zekString::utf8ToWide(dir.path());
    struct Case {
        const char16_t* extension;
        const char16_t* chosen;
        const char16_t* expected;
    };
    const std::vector<Case> cases = {
        {u"csv", u"/import", u"/import.csv"},
        {u"csv", u"/import.txt", u"/import.txt"},
        {u"csv", u"/README", u"/README"},
        {u"", u"/import", u"/import"},
    };
    // README has no extension either, but it exists on disk and so is returned as chosen, while
    // the absent "import" becomes "import.csv".
    for (const Case& c : cases) {
        SCOPED_TRACE(zekString(c.chosen).toUtf8());
        FileDialogRequest request = makeFileDialogRequest(true, u"", u"", c.extension, u"");
        EXPECT_EQ(completeChosenPath(request, folder + c.chosen).compare(folder + c.expected), 0);
    }
}

} // namespace
