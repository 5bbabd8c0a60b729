#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// One row of the browser's list.
struct FileBrowserEntry {
    zekString name;
    zekString path;
    int isFolder = 0;
    int marked = 0;
    zekRect bounds;
};

// Asks for the name of a new folder over the owner: 1 with the name on OK. The input dialogs
// install the real one; until then no folder is made.
using FolderNamePrompt = int (*)(zekComponent* owner, zekString& name);
void setFolderNamePrompt(FolderNamePrompt prompt);

// The folder a browser listed last; a new browser opens there (the drive list when empty).
zekString getFileBrowserLastFolder();
void setFileBrowserLastFolder(const zekString& folder);

// A self-drawn list of the drives, folders and files of the machine in columns: move through
// folders, mark entries, make folders. A double-clicked file is reported as an ActionEvent whose
// text is its path.
class zekFileBrowser : public zekComponent {
public:
    static constexpr const char16_t* kParentEntry = u"[Parent Directory]";
    static constexpr int kNewFolderCommand = 1;
    static constexpr int kRefreshCommand = 2;

    zekFileBrowser();
    ~zekFileBrowser() override;

    void setMultiSelect(int flag) { multiSelect = flag; }
    // Folder mode lists no file; a list that holds files is read again.
    void setFolderMode(int flag);
    // An empty path lists the drives.
    void setFolder(const zekString& path);
    // From "/" or a listed drive to the drive list, else to the parent folder.
    void goUp();
    void getSelectedPaths(std::vector<zekString>& paths) const;
    // Makes the named folder in the current one and lists it again; 0 on the drive list, for a
    // name that is empty or not a single folder name, or when the folder cannot be made.
    int createFolder(const zekString& name);

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    void onRightPressed(MouseEvent& event) override;
    int onUp(KeyEvent& event) override;
    int onDown(KeyEvent& event) override;
    int onLeft(KeyEvent& event) override;
    int onRight(KeyEvent& event) override;

    const std::vector<FileBrowserEntry>& getEntries() const { return entries; }
    const zekString& getCurrentFolder() const { return currentFolder; }
    int getSelected() const { return selected; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    const zekRect& getLinkArea() const { return linkArea; }
    const zekRect& getLeftButtonArea() const { return leftButton; }
    const zekRect& getRightButtonArea() const { return rightButton; }

private:
    void listCurrentFolder();
    void pressEntry(int index, const MouseEvent& event);
    bool isDriveRoot(const zekString& folder) const;

    std::vector<FileBrowserEntry> entries;
    zekString currentFolder;
    int multiSelect = 0;
    int folderMode = 0;
    int firstVisible = 0;
    int lastVisible = -1;
    int perColumn = 0;
    int selected = 0;
    zekRect headerArea;
    zekRect linkArea;
    zekRect bottomBar;
    zekRect leftButton;
    zekRect rightButton;
};
