// The file browser and the file dialog over a temporary folder tree.

#include "foundation/zekFile.h"
#include "support/languageFixtures.h"
#include "ui/dialogs/zekFileDialog.h"
#include "ui/windowing/support/FakeNativeWindow.h"
#include "ui/windowing/support/applicationFixtures.h"
#include "ui/windowing/support/drawingCanvas.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test gets a small tree of folders and files, drives a zekFileBrowser directly or inside a
// file dialog, and compares what it lists or selects as strings joined with "|". Mouse input
// depends on painting: presses are aimed at the bounds entries have after a paint, so a test
// paints first and the press helper paints again afterwards. The last folder and the folder name
// prompt are set through free functions and outlive a browser, so the fixture resets both around
// the tests. Dialog steps are queued on the fake platform before the modal call that runs them.
std::string prompted;
int promptCalls = 0;
// Stands in for the folder name prompt: it hands over the text in prompted and answers 1 for OK.
// The count shows whether the browser asked at all, which the folder tree alone would not tell.
int answerName(zekComponent*, zekString& name) {
    ++promptCalls;
    name = wide(prompted);
    return 1;
}

class ActionLog : public zekActionHandler {
public:
    void actionPerformed(ActionEvent* event) override { paths.push_back(event->commandText.toUtf8()); }
    std::vector<std::string> paths;
};

class FileBrowserTest : public DrawingCanvas<600, 300> {
protected:
    void SetUp() override {
        DrawingCanvas::SetUp();
        // A new browser opens in the remembered folder, so clearing it makes the tests start from
        // the drive list.
        setFileBrowserLastFolder(zekString());
        root = tree.path();
        // The names mix upper and lower case so that the listing order shows whether case counts.
        // "gamma/inner" creates both levels in one call.
        for (const char* folder : {"beta", "Alpha", "gamma/inner"})
            std::filesystem::create_directories(root + "/" + folder);
        for (const char* file : {"b.csv", "a.txt", "C.log"}) apptest::writeFile(root + "/" + file, "x");
    }
    void TearDown() override {
        // Both settings are shared by the whole process. Left in place, they would carry this
        // test's folder and prompt into the next one.
        setFileBrowserLastFolder(zekString());
        setFolderNamePrompt(nullptr);
        DrawingCanvas::TearDown();
    }
    // Paints the browser on the canvas, where presses then find the entries.
    void paint(zekFileBrowser& browser) {
        browser.setBounds(0, 0, kWidth, kHeight);
        browser.paint(&d, zekRect(0, 0, kWidth, kHeight));
    }
    // Finds the entry by name and presses 5 pixels in from its left edge at half its height. A
    // double click is a single event with clickCount 2; no first press is sent.
    void press(zekFileBrowser& browser, const std::string& name, int clicks = 1, bool ctrl = false,
               bool shift = false) {
        for (const FileBrowserEntry& entry : browser.getEntries()) {
            if (entry.name.toUtf8() != name) continue;
            // The width stays 0 for an entry that was not drawn. The assertion leaves only this
            // helper, so the calling test runs on after the failure.
            ASSERT_GT(entry.bounds.width, 0) << name << " is not drawn";
            MouseEvent event;
            event.x = entry.bounds.x + 5;
            event.y = entry.bounds.y + entry.bounds.height / 2;
            event.clickCount = clicks;
            event.ctrl = ctrl ? 1 : 0;
            event.shift = shift ? 1 : 0;
            browser.onMousePressed(event);
            paint(browser);
            // The loop must end here: a press can open another folder and so replace the list
            // being walked.
            return;
        }
        FAIL() << name << " is not listed";
    }
    static std::string names(const zekFileBrowser& browser) {
        std::string text;
        for (const FileBrowserEntry& entry : browser.getEntries())
            text += (text.empty() ? "" : "|") + entry.name.toUtf8();
        return text;
    }
    static std::string paths(const zekFileBrowser& browser) {
        std::vector<zekString> selected;
        browser.getSelectedPaths(selected);
        std::string text;
        for (const zekString& path : selected) text += (text.empty() ? "" : "|") + path.toUtf8();
        return text;
    }

    apptest::DataFolder tree;
    std::string root;
};

TEST_F(FileBrowserTest, ListsDrivesFirstThenOpensWhereTheLastOneWas) {
    zekFileBrowser first;
    std::vector<zekFileEntry> drives;
    zekFile::listDrives(drives);
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(first.getEntries().size(), drives.size()); // no parent entry
    EXPECT_EQ(first.getEntries()[0].path.toUtf8(), "/");
    EXPECT_EQ(paths(first), "");

    // Setting a folder also remembers it, which is why the browser created below opens at root
    // without being told.
    first.setFolder(wide(root));
    // Folders come before files and each group ignores case; a plain byte order would put C.log
    // ahead of a.txt.
    EXPECT_EQ(names(first), "[Parent Directory]|Alpha|beta|gamma|a.txt|b.csv|C.log");
    zekFileBrowser next;
    EXPECT_EQ(next.getCurrentFolder().toUtf8(), root);

    next.setFolderMode(1); // the files go at once
    EXPECT_EQ(names(next), "[Parent Directory]|Alpha|beta|gamma");
    // With nothing pressed in folder mode, the current folder itself is the selected path.
    EXPECT_EQ(paths(next), root);
    // A folder that does not exist is no error: the list shrinks to the parent entry.
    next.setFolder(wide(root + "/missing"));
    EXPECT_EQ(names(next), "[Parent Directory]");
}

TEST_F(FileBrowserTest, GoingUpReachesTheDriveListFromARootOrADrive) {
    std::vector<zekFileEntry> drives;
    zekFile::listDrives(drives);
    struct Case {
        std::string from;
        std::string expected; // "" is the drive list
    };
    // The trailing slash does not count as a level: "/gamma/" goes up to root, not to root's
    // gamma.
    std::vector<Case> cases = {
        {root + "/gamma/inner", root + "/gamma"},
        {root + "/gamma/", root},
        {"/tmp", "/"},
        {"/", ""},
    };
    // The machine's own drives join the cases. Going up from a drive gives the drive list even if
    // its path has a parent folder on disk.
    for (const zekFileEntry& drive : drives) cases.push_back({drive.path.toUtf8(), ""});
    for (const Case& c : cases) {
        zekFileBrowser browser;
        browser.setFolder(wide(c.from));
        browser.goUp();
        EXPECT_EQ(browser.getCurrentFolder().toUtf8(), c.expected) << c.from;
    }
    zekFileBrowser onDrives;
    onDrives.setFolder(zekString());
    onDrives.goUp();
    EXPECT_EQ(onDrives.getCurrentFolder().toUtf8(), "");
}

TEST_F(FileBrowserTest, PressesMarkFilesAndDoubleClicksMove) {
    zekFileBrowser browser;
    browser.setFolder(wide(root));
    browser.setMultiSelect(1);
    paint(browser);
    press(browser, "beta", 1, true); // a folder outside folder mode: selected, not marked
    // Entry 0 is the parent entry, 1 is Alpha and 2 is beta. The selected entry moves there, while
    // the selected paths hold just marked files and stay empty.
    EXPECT_EQ(browser.getSelected(), 2);
    EXPECT_EQ(paths(browser), "");
    // The plain press sets the start of the range. The Shift press then marks entries 4 to 6, so
    // b.csv comes along unpressed.
    press(browser, "a.txt");
    press(browser, "C.log", 1, false, true); // the range from a.txt
    EXPECT_EQ(paths(browser), root + "/a.txt|" + root + "/b.csv|" + root + "/C.log");
    press(browser, "b.csv", 1, true); // Ctrl takes one off
    EXPECT_EQ(paths(browser), root + "/a.txt|" + root + "/C.log");

    browser.setMultiSelect(0);
    // In single selection a press on a folder leaves no file marked, so the earlier marks must be
    // gone.
    press(browser, "gamma");
    EXPECT_EQ(paths(browser), "");
    ActionLog log;
    browser.setActionHandler(&log);
    // A double click on a file fires the action with its full path and keeps it selected; on a
    // folder or the parent entry it moves there.
    press(browser, "b.csv", 2);
    EXPECT_EQ(log.paths, std::vector<std::string>{root + "/b.csv"});
    EXPECT_EQ(paths(browser), root + "/b.csv");
    press(browser, "gamma", 2);
    EXPECT_EQ(names(browser), "[Parent Directory]|inner");
    press(browser, "[Parent Directory]", 2);
    EXPECT_EQ(browser.getCurrentFolder().toUtf8(), root);
    MouseEvent onLink;
    onLink.x = browser.getLinkArea().x + 2;
    onLink.y = browser.getLinkArea().y + 2;
    // One click is enough on the link, while the parent entry above was opened with two.
    onLink.clickCount = 1;
    browser.onMousePressed(onLink);
    EXPECT_EQ(browser.getCurrentFolder().toUtf8(), std::filesystem::path(root).parent_path().string());
}

TEST_F(FileBrowserTest, ArrowButtonsAppearWhileEntriesAreHidden) {
    // With the seven entries already listed this makes 127, more than the 600 by 300 canvas shows
    // at once.
    for (int i = 0; i < 120; ++i) apptest::writeFile(root + "/file" + std::to_string(1000 + i), "");
    zekFileBrowser browser;
    browser.setFolder(wide(root));
    paint(browser);
    EXPECT_EQ(browser.getLeftButtonArea().width, 0);
    ASSERT_GT(browser.getRightButtonArea().width, 0);
    // Taken before scrolling, as the limit for the first entry of the next view.
    const int lastShown = browser.getLastVisible();
    KeyEvent key;
    browser.onRight(key);
    // The button areas are read after a paint, so each move is followed by one.
    paint(browser);
    EXPECT_GT(browser.getFirstVisible(), 0);
    // The new view may start at most one past the old last entry, otherwise entries would be
    // skipped unseen. If the last one shown was 40, it may start at 41 at the latest.
    EXPECT_LE(browser.getFirstVisible(), lastShown + 1);
    EXPECT_GT(browser.getLeftButtonArea().width, 0);
    MouseEvent onLeft;
    onLeft.x = browser.getLeftButtonArea().x + 5;
    onLeft.y = browser.getLeftButtonArea().y + 5;
    onLeft.clickCount = 1;
    browser.onMousePressed(onLeft);
    paint(browser);
    EXPECT_EQ(browser.getFirstVisible(), 0);
    EXPECT_EQ(browser.getLeftButtonArea().width, 0);
}

TEST_F(FileBrowserTest, NewFolderWorksInAnyListedFolderOnly) {
    // Declared ahead of the frame, so the fake platform is set up before it and torn down after
    // it.
    FakePlatformScope scope;
    zekFrame frame; // the menu's owner
    getApplication().setMainFrame(&frame);
    setFolderNamePrompt(&answerName);
    // One scripted choice for each of the three right presses below.
    ScriptedMenu menu({zekFileBrowser::kNewFolderCommand, zekFileBrowser::kNewFolderCommand,
                       zekFileBrowser::kNewFolderCommand});
    zekFileBrowser browser;
    MouseEvent right;
    promptCalls = 0;
    browser.onRightPressed(right); // the drive list: nothing asked, nothing made
    EXPECT_EQ(promptCalls, 0);

    browser.setFolder(wide(root + "/gamma"));
    prompted = "fresh";
    browser.onRightPressed(right);
    EXPECT_TRUE(std::filesystem::is_directory(root + "/gamma/fresh"));
    // The new folder shows up in sorted place without another setFolder call.
    EXPECT_EQ(names(browser), "[Parent Directory]|fresh|inner");
    // Joined to the gamma folder, this name would lead one level up, to root's escaped, and must
    // create nothing there.
    prompted = "../escaped";
    browser.onRightPressed(right);
    EXPECT_FALSE(std::filesystem::exists(root + "/escaped"));
    // The menu came up all three times, so over the drive list it is the command that does
    // nothing, not the menu that is missing.
    EXPECT_EQ(menu.shown.size(), 3u);
    EXPECT_EQ(menu.shown[0].size(), 3u); // New Folder, a separator, Refresh
}

class FileDialog : public zekFileDialog {
public:
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
};

TEST_F(FileBrowserTest, TheDialogHandsBackTheFolderOrWarns) {
    FakePlatformScope scope;
    apptest::MessageLog messages;
    zekFrame owner;
    {
        FileDialog onDrives;
        onDrives.setFolderMode(1);
        // Queued first because showModal returns only when the dialog ends. OK in the drive list
        // has no folder to give, so it warns and stays open, and Cancel is needed to end it.
        scope.platform.then([&] {
            onDrives.okButton.fireAction();
            EXPECT_TRUE(onDrives.fake().exists());
            onDrives.cancelButton.fireAction();
        });
        onDrives.showModal(&owner);
        EXPECT_EQ(onDrives.accepted, 0);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, "No file(s) selected.");
        EXPECT_EQ(messages.boxes[0].caption, "No selected file(s)");
    }
    // Must come before the dialog is created, since its browser takes the remembered folder when
    // it is built.
    setFileBrowserLastFolder(wide(root));
    FileDialog inFolder;
    inFolder.setFolderMode(1);
    scope.platform.then([&] { inFolder.okButton.fireAction(); });
    inFolder.showModal(&owner);
    std::vector<zekString> chosen;
    inFolder.getSelectedPaths(chosen);
    EXPECT_EQ(inFolder.accepted, 1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].toUtf8(), root);
    EXPECT_EQ(inFolder.fake().captions.back(), "Browse");

    // The exports' folder choice: the folder shown on OK, nothing on Cancel.
    zekString folder = u"unchanged";
    scope.platform.then([&] {
        // The helper creates its own dialog, so the step reaches it through the newest native
        // window.
        auto* shown = dynamic_cast<zekFileDialog*>(scope.platform.live.back()->userData);
        ASSERT_NE(shown, nullptr);
        shown->cancelButton.fireAction();
    });
    EXPECT_EQ(chooseFolderInFileDialog(&owner, folder), 0);
    EXPECT_EQ(folder.toUtf8(), "unchanged");
    scope.platform.then([&] {
        auto* shown = dynamic_cast<zekFileDialog*>(scope.platform.live.back()->userData);
        ASSERT_NE(shown, nullptr);
        shown->browser.setFolder(wide(root + "/gamma"));
        shown->okButton.fireAction();
    });
    EXPECT_EQ(chooseFolderInFileDialog(&owner, folder), 1);
    EXPECT_EQ(folder.toUtf8(), root + "/gamma");

    // A double-clicked file ends a file dialog with that file.
    FileDialog forFile;
    forFile.browser.setFolder(wide(root));
    scope.platform.then([&] {
        // The entries need bounds before the press can find b.csv. No button follows, as the
        // double click itself ends the dialog.
        paint(forFile.browser);
        press(forFile.browser, "b.csv", 2);
    });
    forFile.showModal(&owner);
    EXPECT_EQ(forFile.accepted, 1);
    // The vector still holds root from the earlier call; the comparison below passes only if the
    // old contents are replaced.
    forFile.getSelectedPaths(chosen);
    EXPECT_EQ(chosen, std::vector<zekString>{wide(root + "/b.csv")});
}

} // namespace
