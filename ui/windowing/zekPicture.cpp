/*
 * Draws an image file inside a component and swaps that file for one the user picks. A double
 * click is passed on as a press, the press handler asks the installed chooser or else the system
 * dialog, and replaceFile puts a copy under the picture's own path. The path stays the same
 * throughout, so listeners learn of the new content from the action event alone.
 */
#include "ui/windowing/zekPicture.h"

#include "foundation/zekFile.h"
#include "ui/windowing/events.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekWindow.h"

#include <filesystem>
#include <random>
#include <vector>

namespace {

// chosenPath is written only when the answer is true. An owner without a window gives the dialog a
// null parent handle.
bool browseForPicture(zekComponent* owner, zekString& chosenPath) {
    zekWindow* window = owner ? owner->getWindow() : nullptr;
    std::vector<zekString> paths;
    if (!zekFile::browseForFile(window ? window->getHandle() : nullptr, paths, true, u"Picture File...", u"",
                                u"gif", u""))
        return false;
    if (paths.empty()) return false;
    chosenPath = paths.front();
    return true;
}

// An empty function in this static means that the system dialog is used.
PictureFileChooser& chooser() {
    static PictureFileChooser current;
    return current;
}

// Judges by the end of the name and does not open the file; "photo.jpeg" gives false.
bool isPictureName(const zekString& path) {
    for (const char16_t* extension : {u".gif", u".jpg", u".png", u".bmp"}) {
        if (path.endsWith(extension, false)) return true;
    }
    return false;
}

// The same path written two ways ("a/./b.gif", "a//b.gif") names one file.
bool samePath(const zekString& a, const zekString& b) {
    // The comparison is of text only and does not ask the disk. A relative and an absolute
    // spelling of one file count as different and go through the ordinary copy.
    const std::filesystem::path left = std::filesystem::path(a.toUtf8()).lexically_normal();
    const std::filesystem::path right = std::filesystem::path(b.toUtf8()).lexically_normal();
    return left == right;
}

// Adds eight random hexadecimal digits: "a.gif" becomes, say, "a.gif.~3f09c1de.tmp". The name
// stays in the same directory so that the later rename does not have to cross volumes.
zekString temporaryNameBeside(const zekString& path) {
    static std::mt19937 generator{std::random_device{}()};
    static const char16_t digits[] = u"0123456789abcdef";
    zekString name = path;
    name.append(u".~");
    for (int i = 0; i < 8; ++i) name.appendChar(digits[generator() % 16]);
    name.append(u".tmp");
    return name;
}

} // namespace

void setPictureFileChooser(PictureFileChooser value) {
    chooser() = std::move(value);
}

void pressOnDoubleClick(zekComponent& component, MouseEvent& event) {
    component.onMousePressed(event);
}

zekPicture::zekPicture() {
    className = u"zekPicture";
    setFocusable(0);
    setBorder(1);
    setAlignment(4);
}

zekPicture::~zekPicture() = default;

int zekPicture::setPicturePath(const zekString& value, int keep) {
    path = value;
    fileName = zekFile::getFileName(value);
    keepProportions = keep;
    repaint();
    return 1;
}

void zekPicture::paint(zekDrawable* drawable, const zekRect& rect) {
    if (!drawable || !repaintEnabled) return;
    // Painted before the visibility test, so a hidden picture wipes what it showed earlier.
    drawable->fillRect(rect, themeFaceColor());
    if (!isVisible() || rect.width == 0 || rect.height == 0) return;
    drawable->setFont(u"Arial", 10, 0, 0, 0);
    drawable->fillRect(rect, themeFace ? themeFaceColor() : getBackgroundColor());
    if (path.length() == 0) {
        drawable->drawMultilineText(u"Picture", rect, 4);
    } else {
        zekRect covered;
        if (!drawable->drawImageFile(path, rect, keepProportions, covered, alignment))
            drawable->drawMultilineText(fileName, rect, 4);
    }
    if (border) drawable->drawGrayBorder(rect);
}

void zekPicture::onDoubleClick(MouseEvent& event) {
    pressOnDoubleClick(*this, event);
}

void zekPicture::onMousePressed(MouseEvent& event) {
    // A single press has click count 1 and ends here.
    if (event.clickCount <= 1 || !isEnabled() || !isVisible()) return;
    zekString chosen;
    const bool picked = chooser() ? chooser()(this, chosen) : browseForPicture(this, chosen);
    if (!picked || chosen.length() == 0) return;
    if (path.length() == 0 || !isPictureName(path)) return;
    // The picture's own file: copying it onto itself would change nothing.
    if (samePath(chosen, path)) return;

    const int copied = replaceFile(chosen);
    if (!copied) showErrorMessage(u"", u"Error saving the selected picture");
    repaint();
    // Listeners hear only of a completed replacement.
    if (!copied) return;
    ActionEvent changed;
    changed.id = id;
    changed.sourceId = id;
    changed.commandText = u"Picture Changed";
    changed.firstText = path;
    fireActionEvent(&changed);
}

int zekPicture::replaceFile(const zekString& source) {
    // The new picture is written beside the old one and takes its name in one step: until then
    // the old file is untouched, and a failed copy leaves nothing behind.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const zekString temporary = temporaryNameBeside(path);
        // A name already in use costs one of the eight attempts.
        if (zekFile::exists(temporary)) continue;
        if (!zekFile::copyFile(source, temporary, true)) {
            if (zekFile::exists(temporary)) continue; // another writer's name: try the next
            return 0;
        }
        if (zekFile::renameFile(temporary, path)) return 1;
        // A failed rename is final: the finished copy is removed and no other name is tried.
        zekFile::deleteFile(temporary);
        return 0;
    }
    // Reached when all eight names were taken.
    return 0;
}
