// The picture box over real files: replacing the picture by a double click, the cases that leave
// it alone, and a failed copy that must keep the old picture.

#include "support/FontConfig.h"
#include "support/componentFixtures.h"
#include "ui/windowing/zekPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tests keep paths as UTF-8 strings for the file system and convert them only where the
// picture box takes them.
zekString z(const std::string& utf8) {
    return zekString::utf8ToWide(utf8);
}

// Opening truncates, so an existing file is replaced whole. The stream closes on return, before
// the picture box gets to read the file.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A missing file reads as an empty string and raises no error, so comparing with a non-empty text
// also proves that the file exists.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
// Subfolders are listed by name but not entered.
std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Stores copies of the events, so a test can examine them after the call that sent them has
// returned.
class Recorder : public zekActionHandler {
public:
    void actionPerformed(ActionEvent* event) override { events.push_back(*event); }
    std::vector<ActionEvent> events;
};

// Gives each test its own temporary folder and a picture box placed in a host. The file dialog is
// replaced by a hook that answers with choice, so a test sets choice, double clicks, then compares
// the files, the recorded events and the message boxes.
class PictureBoxTest : public ::testing::Test {
protected:
    PictureBoxTest() {
        std::random_device seed;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        folder =
            fs::temp_directory_path() / ("picture-test-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(folder);
        host.place(&picture);
        // The box covers x 10 to 129 and y 10 to 99, so the click at 20, 20 falls inside it and
        // 70, 55 is its centre.
        picture.setBounds(10, 10, 120, 90);
        picture.setActionHandler(&recorder);
        // An empty choice plays the user cancelling the dialog. The call is counted before that
        // test, so a cancelled dialog still shows up in chooserCalls.
        setPictureFileChooser([this](zekComponent*, zekString& chosen) {
            ++chooserCalls;
            if (choice.empty()) return false;
            chosen = z(choice);
            return true;
        });
    }
    ~PictureBoxTest() override {
        // The hook captured this fixture, so it must be cleared before the object goes, or a later
        // call would reach a dead one.
        setPictureFileChooser(nullptr);
        std::error_code ignored;
        // The overload with an error code does not throw, which matters in a destructor.
        fs::remove_all(folder, ignored);
    }

    void doubleClick() {
        MouseEvent event;
        event.x = 20;
        event.y = 20;
        event.clickCount = 2;
        picture.onDoubleClick(event);
    }

    fs::path folder;
    TestHost host;
    zekPicture picture;
    Recorder recorder;
    RecordingMessages messages;
    std::string choice;
    int chooserCalls = 0;
};

TEST_F(PictureBoxTest, DoubleClickReplacesThePictureByPathRule) {
    struct Case {
        const char* target; // empty: the picture has no path
        bool targetExists;
        bool replaced;
    };
    // The extension of the picture's own path decides, whatever its case: gif, png, jpg and bmp
    // are replaced, jpeg and tif are not. A target that does not exist yet, like new.jpg, is
    // created.
    const std::vector<Case> cases = {
        {"photo.gif", true, true},  {"PHOTO.GIF", true, true}, {"face.Png", true, true},
        {"new.jpg", false, true},   {"scan.bmp", true, true},  {"photo.jpeg", true, false},
        {"photo.tif", true, false}, {"", false, false},
    };
    const fs::path chosen = folder / "chosen.png";
    // The content is plain text and not an image, so the test passes only if the bytes are copied
    // without decoding or converting them.
    writeFile(chosen, "new picture");
    choice = chosen.string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        recorder.events.clear();
        const fs::path target = folder / c.target;
        if (c.targetExists) writeFile(target, "old picture");
        // For the empty name, target is just the folder, so the picture gets an empty path
        // instead.
        picture.setPicturePath(c.target[0] ? z(target.string()) : zekString(), 0);

        doubleClick();

        if (c.replaced) {
            EXPECT_EQ(readFile(target), "new picture");
            ASSERT_EQ(recorder.events.size(), 1u);
            const ActionEvent& event = recorder.events[0];
            EXPECT_EQ(event.commandText.toUtf8(), "Picture Changed");
            // The event names the picture's own path and not the file that was chosen.
            EXPECT_EQ(event.firstText.toUtf8(), target.string());
            EXPECT_EQ(event.id, picture.getId());
            EXPECT_EQ(event.sourceId, picture.getId());
        } else {
            if (c.targetExists) {
                EXPECT_EQ(readFile(target), "old picture");
            }
            EXPECT_TRUE(recorder.events.empty());
        }
        // The chosen file is copied and not moved, so it must still be there afterwards, and the
        // next case needs it too.
        EXPECT_EQ(readFile(chosen), "new picture");
        EXPECT_TRUE(messages.boxes.empty());
        // A replaced target exists even if it did not before the click, hence both conditions.
        // With it gone, any name besides chosen.png is a leftover of the copy.
        if (c.targetExists || c.replaced) fs::remove(target);
        EXPECT_EQ(folderNames(folder), std::vector<std::string>{"chosen.png"}) << "no temporary file is left";
    }
}

TEST_F(PictureBoxTest, OnlyAnEnabledVisiblePictureAnswersADoubleClick) {
    const fs::path target = folder / "photo.gif";
    writeFile(target, "old picture");
    writeFile(folder / "chosen.gif", "new picture");
    picture.setPicturePath(z(target.string()), 0);

    MouseEvent press;
    press.clickCount = 1;
    picture.onMousePressed(press);
    EXPECT_EQ(chooserCalls, 0) << "a single press";

    // Each condition is tried alone: first disabled but visible, then enabled again but hidden.
    // The dialog count is the probe, since files would stay unchanged without a choice anyway.
    picture.setEnabled(0);
    doubleClick();
    picture.setEnabled(1);
    picture.setVisible(0);
    doubleClick();
    picture.setVisible(1);
    EXPECT_EQ(chooserCalls, 0);

    doubleClick(); // cancelled: no choice set
    // The same click now reaches the dialog, so the zero above came from the two states and not
    // from a click that missed.
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(readFile(target), "old picture");
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(PictureBoxTest, ChoosingThePicturesOwnFileChangesNothing) {
    const fs::path target = folder / "photo.gif";
    writeFile(target, "the picture");
    picture.setPicturePath(z(target.string()), 0);
    // The second spelling, with "/./" in it, names the same file through a different string, so
    // comparing the path texts would not be enough to recognise it.
    for (const std::string& same : {target.string(), (folder / "." / "photo.gif").string()}) {
        choice = same;
        doubleClick();
    }
    EXPECT_EQ(readFile(target), "the picture");
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(folderNames(folder), std::vector<std::string>{"photo.gif"});
}

TEST_F(PictureBoxTest, FailedCopyKeepsTheOldPictureAndSendsNothing) {
    const fs::path target = folder / "photo.gif";
    writeFile(target, "old picture");
    picture.setPicturePath(z(target.string()), 0);

    // The chosen file is gone by the time it is copied.
    choice = (folder / "vanished.png").string();
    // The path has an allowed extension and a choice is made, so the attempt gets as far as the
    // copy and fails there.
    doubleClick();
    EXPECT_EQ(readFile(target), "old picture");
    EXPECT_TRUE(recorder.events.empty());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.boxes[0].caption.toUtf8(), "Error saving the selected picture");
    // The caption carries the whole message; the text is empty.
    EXPECT_EQ(messages.boxes[0].text.length(), 0);

    // The copy succeeds but cannot take the picture's name (a folder stands there).
    const fs::path blocked = folder / "blocked.gif";
    fs::create_directory(blocked);
    // The file inside shows that the folder was not cleared away to make room for the picture.
    writeFile(blocked / "inside.txt", "kept");
    writeFile(folder / "chosen.png", "new picture");
    choice = (folder / "chosen.png").string();
    picture.setPicturePath(z(blocked.string()), 0);
    doubleClick();
    EXPECT_TRUE(recorder.events.empty());
    // The log still holds the box of the first failure, so one more makes two.
    EXPECT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(readFile(blocked / "inside.txt"), "kept");
    EXPECT_EQ(folderNames(folder), (std::vector<std::string>{"blocked.gif", "chosen.png", "photo.gif"}))
        << "the temporary copy is removed";
}

TEST_F(PictureBoxTest, PaintsTheImageElseItsFileNameElsePicture) {
    // Comes before anything is painted, because the dark pixel counts below depend on the font.
    pinTestFonts();
    const fs::path red = folder / "red.png";
    {
        zekDrawable image;
        image.getNativeGraphic().createImage(8, 8);
        // The rectangle reaches past the 8 x 8 image, so no edge pixel is left unpainted.
        image.fillRect(zekRect(0, 0, 9, 9), zekColor(255, 0, 0));
        ASSERT_TRUE(image.getNativeGraphic().saveToPng(z(red.string())));
    }
    // Counts text by its dark pixels. The scan starts two pixels inside the left and top edges and
    // stops one short of the right and bottom ones, so the outline is not counted as ink.
    auto darkPixels = [&] {
        int count = 0;
        for (int py = 12; py < 99; ++py) {
            for (int px = 12; px < 129; ++px) {
                const zekColor c = host.pixel(px, py);
                if (c.red < 100 && c.green < 100 && c.blue < 100) ++count;
            }
        }
        return count;
    };

    picture.setPicturePath(z(red.string()), 0);
    // The centre of the box is red whether the small image is stretched or centred.
    EXPECT_TRUE(sameColor(host.pixel(70, 55), zekColor(255, 0, 0)));

    picture.setPicturePath(z((folder / "missing.gif").string()), 0);
    EXPECT_FALSE(sameColor(host.pixel(70, 55), zekColor(255, 0, 0)));
    const int nameInk = darkPixels();
    EXPECT_GT(nameInk, 0) << "the file name is written";

    picture.setPicturePath(zekString(), 0);
    const int placeholderInk = darkPixels();
    EXPECT_GT(placeholderInk, 0) << "\"Picture\" is written";
    // The two texts are told apart by their amount of ink, without reading them.
    EXPECT_NE(placeholderInk, nameInk);
}

} // namespace
