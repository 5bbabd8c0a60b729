#include "ui/dialogs/zekFileBrowser.h"

#include "foundation/paths.h"
#include "foundation/zekFile.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekPopupMenu.h"

#include <algorithm>

namespace {

FolderNamePrompt g_folderNamePrompt = nullptr;
zekString g_lastFolder;

const zekColor kLinkGreen(0, 155, 0);
const zekColor kLineGray(128, 128, 128);
constexpr int kHeaderHeight = 32;
constexpr int kButtonSize = 20;

zekString withoutTrailingSeparator(const zekString& path) {
    zekString result = path;
    while (result.length() > 1 && result.endsWith(u"/")) result = result.left(result.length() - 1);
    return result;
}

// Names compare as a person reads them: case aside.
bool byName(const zekFileEntry& a, const zekFileEntry& b) {
    const int folded = a.name.compareNoCase(b.name);
    return folded != 0 ? folded < 0 : a.name.compare(b.name) < 0;
}

} // namespace

void setFolderNamePrompt(FolderNamePrompt prompt) {
    g_folderNamePrompt = prompt;
}

zekString getFileBrowserLastFolder() {
    return g_lastFolder;
}

void setFileBrowserLastFolder(const zekString& folder) {
    g_lastFolder = folder;
}

zekFileBrowser::zekFileBrowser() {
    className = u"zekFileBrowser";
    setFolder(g_lastFolder);
}

zekFileBrowser::~zekFileBrowser() = default;

void zekFileBrowser::setFolderMode(int flag) {
    folderMode = flag;
    if (flag != 1) return;
    for (const FileBrowserEntry& entry : entries) {
        if (entry.isFolder) continue;
        setFolder(currentFolder);
        return;
    }
}

void zekFileBrowser::setFolder(const zekString& path) {
    currentFolder = path;
    std::vector<zekFileEntry> listing;
    if (currentFolder.length() == 0) {
        zekFile::listDrives(listing);
    } else {
        g_lastFolder = currentFolder;
        // An unreadable folder lists only the way back up.
        if (zekFile::listFolder(listing, currentFolder, zekString())) {
            std::stable_partition(listing.begin(), listing.end(),
                                  [](const zekFileEntry& e) { return e.folder; });
            auto firstFile =
                std::find_if(listing.begin(), listing.end(), [](const zekFileEntry& e) { return !e.folder; });
            std::sort(listing.begin(), firstFile, byName);
            std::sort(firstFile, listing.end(), byName);
        }
    }
    entries.clear();
    if (currentFolder.length() > 0) {
        FileBrowserEntry parentEntry;
        parentEntry.name = kParentEntry;
        parentEntry.path = kParentEntry;
        parentEntry.isFolder = 1;
        entries.push_back(parentEntry);
    }
    for (int pass = 0; pass < 2; ++pass) {
        const int wantFolder = pass == 0 ? 1 : 0;
        if (!wantFolder && folderMode == 1) break;
        for (const zekFileEntry& item : listing) {
            if ((item.folder ? 1 : 0) != wantFolder) continue;
            FileBrowserEntry entry;
            entry.name = item.name.length() > 0 ? item.name : item.path;
            entry.path = item.path;
            entry.isFolder = wantFolder;
            entries.push_back(entry);
        }
    }
    firstVisible = 0;
    lastVisible = -1;
    perColumn = 0;
    selected = 0;
}

bool zekFileBrowser::isDriveRoot(const zekString& folder) const {
    const zekString bare = withoutTrailingSeparator(folder);
    if (bare == zekString(u"/")) return true;
    std::vector<zekFileEntry> drives;
    zekFile::listDrives(drives);
    for (const zekFileEntry& drive : drives)
        if (withoutTrailingSeparator(drive.path) == bare) return true;
    return false;
}

void zekFileBrowser::goUp() {
    if (currentFolder.length() == 0) return;
    zekString folder = currentFolder;
    folder.trim();
    if (isDriveRoot(folder)) {
        folder = zekString();
    } else {
        folder = withoutTrailingSeparator(folder);
        int cut = -1;
        for (int at = folder.indexOf(u"/"); at >= 0; at = folder.indexOf(u"/", at + 1)) cut = at;
        folder = cut <= 0 ? zekString(u"/") : folder.left(cut);
    }
    setFolder(folder);
    repaint();
}

void zekFileBrowser::getSelectedPaths(std::vector<zekString>& paths) const {
    paths.clear();
    if (folderMode == 1) {
        if (currentFolder.length() > 0) paths.push_back(currentFolder);
        return;
    }
    if (multiSelect) {
        for (const FileBrowserEntry& entry : entries)
            if (entry.marked && entry.path != zekString(kParentEntry) && !entry.isFolder)
                paths.push_back(entry.path);
        return;
    }
    if (selected >= 0 && selected < static_cast<int>(entries.size()) && !entries[selected].isFolder)
        paths.push_back(entries[selected].path);
}

int zekFileBrowser::createFolder(const zekString& name) {
    if (currentFolder.length() == 0 || name.length() == 0) return 0;
    // One folder in this one: no separator, no way out of it.
    if (name.indexOf(u"/") >= 0 || name == zekString(u".") || name == zekString(u"..")) return 0;
    zekString path = currentFolder;
    if (!path.endsWith(u"/")) path.append(pathSeparator());
    path.append(name);
    if (!zekFile::createFolders(path)) return 0;
    setFolder(currentFolder);
    repaint();
    return 1;
}

void zekFileBrowser::paint(zekDrawable* drawable, const zekRect& rect) {
    if (drawable == nullptr) return;
    drawable->fillRect(rect, themeFaceColor());
    if (!isVisible()) return;
    drawable->setFont(fontName, 10, 1, 0, 0);
    const zekColor text = getForegroundColor();
    const zekRect inner(rect.x + 4, rect.y + 4, rect.width - 4, rect.height - 1);
    drawable->fillRect(inner, getBackgroundColor());

    headerArea.set(inner.x, inner.y, inner.width, kHeaderHeight);
    linkArea.set(headerArea.x + 3, headerArea.y + 3, drawable->getTextWidth(u" << Previous Directory:") + 30,
                 26);
    drawable->setTransparent(1);
    drawable->setTextColor(kLinkGreen);
    drawable->drawText(u" << Previous Directory", linkArea, 0, 1, 1);
    drawable->setTextColor(text);
    const zekRect currentBox(linkArea.x + linkArea.width + 15, linkArea.y,
                             drawable->getTextWidth(u" | Current Directory: "), linkArea.height);
    drawable->drawText(u" | Current Directory:", currentBox, 0, 1, 1);
    const int folderLeft = currentBox.x + currentBox.width + 5;
    drawable->drawText(
        currentFolder,
        zekRect(folderLeft, linkArea.y, headerArea.x + headerArea.width - folderLeft, linkArea.height), 0, 1,
        1);

    bottomBar.set(inner.x + 3, inner.y + inner.height - 23, inner.width - 6, 20);
    const int listTop = headerArea.y + headerArea.height + 3;
    const zekRect list(bottomBar.x, listTop, bottomBar.width, bottomBar.y - 1 - listTop);

    const int lineHeight = std::max(1, drawable->getLineHeight());
    const int usable = list.width - 6;
    const int columnWidth = std::max(1, std::min(usable, std::max(150, usable / 3)));
    const int columns = std::max(1, usable / columnWidth);
    for (FileBrowserEntry& entry : entries) entry.bounds = zekRect();
    int column = 0;
    int top = list.y + 3;
    int inFirstColumn = 0;
    lastVisible = firstVisible - 1;
    for (int i = firstVisible; i < static_cast<int>(entries.size()); ++i) {
        if (top + lineHeight > list.y + list.height) {
            if (++column >= columns) break;
            top = list.y + 3;
        }
        FileBrowserEntry& entry = entries[i];
        entry.bounds.set(list.x + 3 + column * columnWidth, top, columnWidth, lineHeight);
        if (column == 0) ++inFirstColumn;
        lastVisible = i;
        top += lineHeight;

        const zekRect icon(entry.bounds.x, entry.bounds.y, lineHeight, lineHeight);
        if (entry.path == zekString(kParentEntry))
            drawable->drawArrowLeft(icon, kLinkGreen, 1);
        else if (entry.isFolder)
            drawable->drawFolderIcon(icon);
        else
            drawable->drawFileIcon(icon);
        const zekRect nameArea(icon.x + icon.width + 2, entry.bounds.y, entry.bounds.width - icon.width - 2,
                               lineHeight);
        const bool highlighted = (i == selected && hasFocus()) || (multiSelect && entry.marked);
        if (highlighted) {
            const int extent = std::min(nameArea.width, drawable->getTextWidth(entry.name));
            drawable->fillRect(zekRect(nameArea.x, nameArea.y, extent, nameArea.height),
                               themeHighlightColor());
            drawable->setTextColor(themeHighlightTextColor());
        } else {
            drawable->setTextColor(text);
        }
        drawable->drawText(entry.name, nameArea, 0, 1, 1);
    }
    perColumn = inFirstColumn;
    drawable->setTransparent(0);

    leftButton = zekRect();
    rightButton = zekRect();
    const zekColor black(0, 0, 0);
    if (firstVisible > 0) {
        leftButton.set(bottomBar.x, bottomBar.y, kButtonSize, kButtonSize);
        drawable->drawButtonFrame(leftButton, 1, zekString(), 0);
        drawable->drawArrowLeft(leftButton, black, 0);
    }
    if (lastVisible + 1 < static_cast<int>(entries.size())) {
        rightButton.set(bottomBar.x + bottomBar.width - kButtonSize, bottomBar.y, kButtonSize, kButtonSize);
        drawable->drawButtonFrame(rightButton, 1, zekString(), 0);
        drawable->drawArrowRight(rightButton, black, 0);
    }
    const int right = inner.x + inner.width - 1;
    drawable->drawLineColored(inner.x, headerArea.y + headerArea.height + 1, right,
                              headerArea.y + headerArea.height + 1, kLineGray);
    drawable->drawLineColored(inner.x, list.y + list.height, right, list.y + list.height, kLineGray);
    drawable->drawRectColored(rect, kLineGray);
    drawable->setTextColor(text);
}

void zekFileBrowser::pressEntry(int index, const MouseEvent& event) {
    FileBrowserEntry& entry = entries[index];
    const bool isParent = entry.path == zekString(kParentEntry);
    if (event.clickCount >= 2) {
        if (isParent) {
            goUp();
        } else if (!entry.isFolder) {
            for (FileBrowserEntry& other : entries) other.marked = 0;
            entry.marked = 1;
            selected = index;
            ActionEvent chosen;
            chosen.id = id;
            chosen.sourceId = id;
            chosen.commandText = entry.path;
            chosen.firstText = entry.path;
            fireActionEvent(&chosen);
        } else {
            setFolder(zekString(entry.path));
        }
        return;
    }
    const bool markable = !isParent && (!entry.isFolder || folderMode == 1);
    if (multiSelect) {
        if (event.ctrl) {
            if (markable) entry.marked = entry.marked ? 0 : 1;
        } else if (event.shift) {
            const int from = std::min(selected, index);
            const int to = std::max(selected, index);
            for (int i = from; i <= to && i < static_cast<int>(entries.size()); ++i) {
                FileBrowserEntry& other = entries[i];
                if (other.path != zekString(kParentEntry) && (!other.isFolder || folderMode == 1))
                    other.marked = 1;
            }
        } else {
            for (FileBrowserEntry& other : entries) other.marked = 0;
            if (markable) entry.marked = 1;
        }
    }
    selected = index;
}

void zekFileBrowser::onMousePressed(MouseEvent& event) {
    requestFocus(this);
    KeyEvent key;
    if (linkArea.contains(event.x, event.y)) {
        goUp();
    } else if (leftButton.width > 0 && leftButton.contains(event.x, event.y)) {
        onLeft(key);
    } else if (rightButton.width > 0 && rightButton.contains(event.x, event.y)) {
        onRight(key);
    } else {
        for (int i = firstVisible; i <= lastVisible && i < static_cast<int>(entries.size()); ++i) {
            if (entries[i].bounds.width <= 0 || !entries[i].bounds.contains(event.x, event.y)) continue;
            pressEntry(i, event);
            break;
        }
    }
    repaint();
}

void zekFileBrowser::onDoubleClick(MouseEvent& event) {
    onMousePressed(event);
}

void zekFileBrowser::onRightPressed(MouseEvent& event) {
    zekPopupMenu menu;
    menu.addItem(u"New Folder", kNewFolderCommand, 1);
    menu.addSeparator();
    menu.addItem(u"Refresh", kRefreshCommand, 1);
    const int command = menu.show(event.screenX, event.screenY, getWindow());
    if (command == kNewFolderCommand) {
        zekString name;
        if (currentFolder.length() > 0 && g_folderNamePrompt && g_folderNamePrompt(this, name) == 1)
            createFolder(name);
    } else if (command == kRefreshCommand) {
        repaint();
    }
}

int zekFileBrowser::onUp(KeyEvent&) {
    if (selected > 0) {
        --selected;
        if (selected < firstVisible) firstVisible = std::max(0, firstVisible - perColumn);
    }
    repaint();
    return 1;
}

int zekFileBrowser::onDown(KeyEvent&) {
    if (selected + 1 < static_cast<int>(entries.size())) {
        ++selected;
        if (selected > lastVisible) firstVisible += perColumn;
    }
    repaint();
    return 1;
}

int zekFileBrowser::onLeft(KeyEvent&) {
    if (firstVisible > 0) firstVisible = std::max(0, firstVisible - perColumn);
    repaint();
    return 1;
}

int zekFileBrowser::onRight(KeyEvent&) {
    if (lastVisible + 1 < static_cast<int>(entries.size())) firstVisible += perColumn;
    repaint();
    return 1;
}
