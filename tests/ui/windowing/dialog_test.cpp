// The dialog's placement and its modal loop over the fake native layer.

#include "support/FakeNativeWindow.h"
#include "support/componentFixtures.h"
#include "support/windowRecorders.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/windowProc.h"
#include "ui/windowing/zekFrame.h"

#include <gtest/gtest.h>

namespace {

// The cast is not checked at run time. It holds only if the frame got its native window from the
// fake platform, so a FakePlatformScope has to be alive before an OwnerFrame is built.
class OwnerFrame : public zekFrame {
public:
    FakeNativeWindow& fake() { return static_cast<FakeNativeWindow&>(getNativeWindow()); }
};

// The order of the members matters. The platform scope is built first and destroyed last, so the
// owner and the dialog live entirely inside it, and log comes before dialog because the dialog
// writes to it.
class DialogTest : public ::testing::Test {
protected:
    FakePlatformScope scope;
    RecordingMessages messages;
    CallLog log;
    OwnerFrame owner;
    RecordingDialog dialog{log};

    FakePlatform& platform() { return scope.platform; }
    // Runs the dialog with a script that closes it through its close box once it runs.
    int runAndCloseBox() {
        // The step goes to the end of the script, so steps a test has queued before run first and
        // still see the dialog open.
        platform().then([this] { dialog.fake().deliver(NativeMessage{NativeMessageKind::Close}); });
        return dialog.showModal(&owner);
    }
};

TEST_F(DialogTest, PlacementFollowsTheScreen) {
    struct Case {
        const char* name;
        int screenW, screenH;
        bool fullScreen, centred;
        int x, y, width, height; // the dialog's own before showing
        zekRect expected;
        bool maximised;
    };
    // The expected heights leave 35 pixels of the screen free: 768 gives 733 and 1024 gives 989.
    // Centring uses that reduced height, (733 - 600) / 2 = 66 and (989 - 400) / 2 = 294, but a
    // height of 700 would give 16 and lands on 0 instead. Sizes beyond the limits are cut, 1500 to
    // 1280 and 2000 to 989, and without centring x and y stay as given. Of the two full screen
    // rows only the one 1024 wide is shown maximised.
    const std::vector<Case> cases = {
        {"full screen, 1024 wide", 1024, 768, true, true, 0, 0, 400, 300, zekRect(0, 0, 1024, 733), true},
        {"full screen, wider", 1280, 1024, true, true, 0, 0, 400, 300, zekRect(0, 0, 1280, 989), false},
        {"centred near the top", 1024, 768, false, true, 0, 0, 500, 700, zekRect(262, 0, 500, 700), false},
        {"centred lower", 1024, 768, false, true, 0, 0, 500, 600, zekRect(262, 66, 500, 600), false},
        {"wider than the screen", 1280, 1024, false, true, 0, 0, 1500, 400, zekRect(0, 294, 1280, 400),
         false},
        {"not centred, too high", 1280, 1024, false, false, 50, 60, 300, 2000, zekRect(50, 60, 300, 989),
         false},
    };
    for (const Case& c : cases) {
        // Each case has a platform of its own with its own screen size and script. The frame and
        // the dialog are declared after it, so they take their windows from it and are gone before
        // it is.
        FakePlatformScope local;
        local.platform.screenW = c.screenW;
        local.platform.screenH = c.screenH;
        OwnerFrame frame;
        CallLog caseLog;
        RecordingDialog d(caseLog);
        if (c.fullScreen) d.setFullScreen();
        d.setCentered(c.centred ? 1 : 0);
        d.setBounds(c.x, c.y, c.width, c.height);
        // The checks run as a script step inside the modal loop, because the placement has to be
        // read while the dialog is showing.
        local.platform.then([&] {
            const zekRect& placed = d.fake().placement;
            EXPECT_EQ(placed.x, c.expected.x) << c.name;
            EXPECT_EQ(placed.y, c.expected.y) << c.name;
            EXPECT_EQ(placed.width, c.expected.width) << c.name;
            EXPECT_EQ(placed.height, c.expected.height) << c.name;
            EXPECT_EQ(d.fake().shownMaximised, c.maximised) << c.name;
            // The dialog takes its client rectangle (inclusive edges) as its own bounds.
            EXPECT_EQ(d.getWidth(), c.expected.width + 1) << c.name;
            EXPECT_EQ(d.getX(), 0) << c.name;
            // Without this the script would have nothing left that ends the modal loop. Closing
            // this way also makes showModal answer 1.
            d.closeWindow();
        });
        EXPECT_EQ(d.showModal(&frame), 1) << c.name;
    }
}

TEST_F(DialogTest, ModalLoopDisablesTheOwnerAndGivesItTheFocusBack) {
    dialog.setBounds(0, 0, 300, 200);
    // This step is queued before the one that runAndCloseBox adds, so it sees the running dialog:
    // the owner disabled, the dialog visible and owned by the frame's native window.
    platform().then([this] {
        EXPECT_FALSE(owner.fake().isEnabled());
        EXPECT_TRUE(dialog.fake().isVisible());
        EXPECT_EQ(dialog.fake().params.owner, &owner.getNativeWindow());
        EXPECT_EQ(dialog.fake().params.kind, NativeWindowKind::Dialog);
    });
    EXPECT_EQ(runAndCloseBox(), 1);
    // ranDry still false means the loop ended because the dialog closed, not because the script
    // ran out of steps.
    EXPECT_FALSE(platform().ranDry);
    // The close path and the end of the loop both tell the dialog it closed.
    EXPECT_EQ(log, (CallLog{"dialog opening", "dialog opened", "dialog canClose", "dialog closed",
                            "dialog closed"}));
    EXPECT_FALSE(dialog.fake().exists());
    EXPECT_TRUE(owner.fake().isEnabled());
    EXPECT_GE(owner.fake().activations, 1);
    // The first recorded change is the disabling, so the owner was not enabled a second time
    // before the dialog took over.
    EXPECT_EQ(owner.fake().enabledChanges.front(), false);
}

TEST_F(DialogTest, CaptionIsTheTranslatedTitleUntilTheDialogSetsItsOwn) {
    class French : public ILabelServices {
    public:
        zekString translateLabel(const zekString& text) override {
            return text.compare(u"Hello") == 0 ? zekString(u"Bonjour") : text;
        }
        bool isRightToLeftLanguage() override { return false; }
    } french;
    // The services are installed globally and point to a local object, so they have to be taken
    // out again before the test returns.
    setLabelServices(&french);

    dialog.setTitle(u"Hello");
    platform().then([this] { dialog.closeWindow(); });
    dialog.showModal(&owner);
    // The window is created with the translated title, and the dialog's own text follows as a
    // second caption without translation.
    EXPECT_EQ(dialog.fake().captions, (std::vector<std::string>{"Bonjour", "Hello"}));

    // A title set while building replaces the caption; none at all gives an empty caption.
    RecordingDialog builds(log);
    builds.onOpeningStep = [&] { builds.setTitle(u"Built"); };
    platform().then([&] { builds.closeWindow(); });
    builds.showModal(&owner);
    EXPECT_EQ(builds.fake().captions, (std::vector<std::string>{"", "Built"}));
    setLabelServices(nullptr);
}

TEST_F(DialogTest, ClosingWhileBuildingShowsNothing) {
    dialog.onOpeningStep = [this] { dialog.closeWindow(); };
    // Closing during the opening step ends showModal with 0 before the owner is disabled, the
    // window is shown or a message is pumped. The script is empty here, and no step is needed
    // because the loop is not entered.
    EXPECT_EQ(dialog.showModal(&owner), 0);
    EXPECT_TRUE(owner.fake().enabledChanges.empty());
    EXPECT_EQ(dialog.fake().showCount, 0);
    EXPECT_EQ(platform().pumps, 0);
}

TEST_F(DialogTest, RefusedCloseKeepsTheDialogAndTheOwnerDisabled) {
    // The first close message is refused and the loop keeps running. The second step then finds
    // the window still there and the owner still disabled, allows closing and sends the same
    // message again.
    dialog.allowClose = 0;
    platform().then([this] { dialog.fake().deliver(NativeMessage{NativeMessageKind::Close}); });
    platform().then([this] {
        EXPECT_TRUE(dialog.fake().exists());
        EXPECT_FALSE(owner.fake().isEnabled());
        dialog.allowClose = 1;
        dialog.fake().deliver(NativeMessage{NativeMessageKind::Close});
    });
    EXPECT_EQ(dialog.showModal(&owner), 1);
    EXPECT_FALSE(platform().ranDry);
    EXPECT_TRUE(owner.fake().isEnabled());
}

TEST_F(DialogTest, EscapeClosesOnlyThroughTheCancelAction) {
    RecordingComponent field(log, "field");
    // The field is added and given the focus while the dialog is being built, so that it is the
    // component that receives the Escape keys sent later.
    dialog.onOpeningStep = [&] {
        dialog.getContentPanel()->addColumn(-1, 0);
        dialog.getContentPanel()->addRow(30, 0);
        dialog.getContentPanel()->add(&field, 0, 0, 1, 1);
        dialog.requestFocus(&field);
    };
    // The first Escape reaches the field but leaves the dialog open, since the cancel action has
    // not been switched on yet. Only the second one, sent after both settings, closes it.
    platform().then([this] { dialog.fake().key(zekKey::Escape); });
    platform().then([this] {
        EXPECT_TRUE(dialog.fake().exists());
        dialog.setCancelActionOnEscape(1);
        dialog.closeOnCancel = true;
        dialog.fake().key(zekKey::Escape);
    });
    EXPECT_EQ(dialog.showModal(&owner), 1);
    EXPECT_FALSE(platform().ranDry);
    EXPECT_NE(std::find(log.begin(), log.end(), "field escape 27"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "dialog cancelAction"), log.end());
}

TEST_F(DialogTest, QuitDuringTheDialogEndsItAndReachesTheEnclosingLoop) {
    // The quit arrives while the dialog's own loop is reading messages. That loop must stop, yet
    // the request is meant for the loop around it, so it has to be pending again with its code of
    // 7 once showModal returns.
    platform().then([this] { platform().postQuitMessage(7); });
    EXPECT_EQ(dialog.showModal(&owner), 1);
    EXPECT_TRUE(platform().quitPending);
    EXPECT_EQ(platform().quitCode, 7);
    // The loop's onClosed is the only one; the native window does not outlive the dialog's run.
    EXPECT_EQ(std::count(log.begin(), log.end(), "dialog closed"), 1);
    EXPECT_FALSE(dialog.fake().exists());
    EXPECT_TRUE(owner.fake().isEnabled());
}

TEST_F(DialogTest, ClosingTheFrameUnderADialogEndsBothLoops) {
    // The dialog's handler runs inside the frame's loop; the frame closes while the dialog runs.
    platform().then([this] {
        // The step is registered before showModal is called, because that call does not return
        // until the nested loop has ended. It is therefore the dialog's loop that runs the closing
        // of the frame.
        platform().next([this] { owner.fake().deliver(NativeMessage{NativeMessageKind::Close}); });
        EXPECT_EQ(dialog.showModal(&owner), 1);
    });
    EXPECT_EQ(owner.run(), 1);
    EXPECT_FALSE(platform().ranDry);
    EXPECT_FALSE(dialog.fake().exists());
    // Two quits are posted for one closing. As in the test above, the dialog's loop ends on a quit
    // and leaves one pending, and that one ends the frame's loop.
    EXPECT_EQ(platform().quitsPosted, (std::vector<int>{0, 0}));
}

TEST_F(DialogTest, OwnerIsTheWindowOfTheGivenComponent) {
    RecordingComponent inFrame(log, "inFrame");
    owner.getContentPanel()->add(&inFrame, 0, 0, 1, 1);
    platform().then([this] { dialog.closeWindow(); });
    // Any component inside a window can stand for the owner: the dialog is attached to the native
    // window of the frame that holds it.
    EXPECT_EQ(dialog.showModal(&inFrame), 1);
    EXPECT_EQ(dialog.fake().params.owner, &owner.getNativeWindow());

    // No owner, or a component in no window: nothing is shown.
    RecordingComponent loose(log, "loose");
    // The log is emptied so that it can prove that neither of the next two calls gets as far as
    // the opening step.
    log.clear();
    EXPECT_EQ(dialog.showModal(nullptr), 0);
    EXPECT_EQ(dialog.showModal(&loose), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(DialogTest, FailedCreationShowsTheSystemErrorAndAnswersZero) {
    // Set before showModal because that call creates the native window. The empty log at the end
    // shows that the opening step comes only after a successful creation.
    dialog.fake().failCreate = true;
    EXPECT_EQ(dialog.showModal(&owner), 0);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption.compare(u"zekDialog CreateWindow Error"), 0);
    EXPECT_EQ(messages.boxes[0].kind, MessageKind::Error);
    // The error box has no owner even though a valid one was given to the dialog.
    EXPECT_EQ(messages.boxes[0].owner, nullptr);
    EXPECT_GT(messages.boxes[0].text.length(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(DialogTest, ShowingPaintsTheContentIntoTheBackBufferAndPresentsIt) {
    Probe probe(u"zekComponent", zekColor(0, 0, 255));
    dialog.setBounds(0, 0, 300, 200);
    dialog.onOpeningStep = [&] {
        zekTablePanel* content = dialog.getContentPanel();
        // A single column and row of -1 let the probe reach the middle of the client area, where
        // the pixel is read below.
        content->addColumn(-1, 0);
        content->addRow(-1, 0);
        content->add(&probe, 0, 0, 1, 1);
    };
    platform().then([&] {
        FakeNativeWindow& native = dialog.fake();
        // The native window presents from the very buffer that the dialog's peer paints into, so
        // no second image has to be kept in step.
        EXPECT_EQ(native.backBuffer, &dialog.getPeer().getBackBuffer());
        // The back buffer and the content panel follow the client area (inclusive edges).
        EXPECT_EQ(dialog.getPeer().getBackBufferWidth(), 301);
        EXPECT_EQ(dialog.getContentPanel()->getWidth(), 301);
        // The content panel showed its whole rectangle.
        EXPECT_NE(std::find_if(native.presents.begin(), native.presents.end(),
                               [](const zekRect& r) {
                                   // One matching rectangle is enough, so smaller presents before
                                   // or after do not matter. The size is 301 by 201 because the
                                   // edges of the 300 by 200 client area are both counted.
                                   return r.x == 0 && r.y == 0 && r.width == 301 && r.height == 201;
                               }),
                  native.presents.end());
        EXPECT_GT(probe.paints, 0);
        zekColor pixel;
        dialog.getPeer().getBackBuffer().getNativeGraphic().getPixel(150, 100, pixel);
        EXPECT_TRUE(sameColor(pixel, zekColor(0, 0, 255))) << colorText(pixel);
        dialog.closeWindow();
    });
    EXPECT_EQ(dialog.showModal(&owner), 1);
}

TEST_F(DialogTest, FocusGivenWhileBuildingSurvivesTheFirstNativeFocus) {
    RecordingComponent first(log, "first");
    RecordingComponent second(log, "second");
    dialog.onOpeningStep = [&] {
        zekTablePanel* content = dialog.getContentPanel();
        content->addColumn(-1, 0);
        content->addRow(30, 0);
        content->addRow(30, 0);
        content->add(&first, 0, 0, 1, 1);
        content->add(&second, 0, 1, 1, 1);
        dialog.requestFocus(&second);
    };
    platform().then([&] {
        // The first native focus would be the moment to pick the first focusable component. The
        // focus asked for during the opening has to win, so second is expected although first was
        // added before it.
        dialog.fake().deliver(NativeMessage{NativeMessageKind::SetFocus});
        EXPECT_EQ(getApplication().getFocusedComponentId(), second.getId());
        dialog.closeWindow();
    });
    dialog.showModal(&owner);

    // Back in the owner, the focused id names a component of the closed dialog: the owner's
    // first focusable component takes the focus.
    RecordingComponent ownerField(log, "ownerField");
    owner.getContentPanel()->add(&ownerField, 0, 0, 1, 1);
    ownerField.setBounds(0, 0, 50, 20);
    // The frame has not been run in this test, so the link from its native window to the frame
    // object is set by hand before the message is delivered.
    owner.fake().setUserData(&owner);
    owner.fake().deliver(NativeMessage{NativeMessageKind::SetFocus});
    EXPECT_EQ(getApplication().getFocusedComponentId(), ownerField.getId());
}

TEST_F(DialogTest, NestedDialogsEachRunTheirOwnLoop) {
    RecordingDialog inner(log, "inner");
    platform().then([&] {
        // Registered from inside the running step, this is what the inner dialog's loop executes.
        // The close of the outer dialog, queued further down, has to wait until the inner one has
        // ended.
        platform().next([&] {
            EXPECT_FALSE(dialog.fake().isEnabled());
            inner.closeWindow();
        });
        EXPECT_EQ(inner.showModal(&dialog), 1);
        EXPECT_TRUE(dialog.fake().exists());
        // The end of the inner dialog enables its owner, which here is the outer dialog and not
        // the frame.
        EXPECT_TRUE(dialog.fake().isEnabled());
    });
    platform().then([&] { dialog.closeWindow(); });
    EXPECT_EQ(dialog.showModal(&owner), 1);
    EXPECT_FALSE(platform().ranDry);
    EXPECT_EQ(inner.fake().params.owner, &dialog.getNativeWindow());
}

} // namespace
