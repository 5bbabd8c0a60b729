/*
 * Checks components and containers through their public calls: ids and defaults, hit testing,
 * lookup by id, painting, visibility, tooltips and message boxes. Trees are built by adding local
 * components to containers by pointer, and a component gets a surface to draw on by being placed
 * in a TestHost, whose pixels and request counts are then read. The id counter, the colour theme
 * and the visibility propagation registry outlive a single test, so ids are compared relative to
 * each other, and the tests that change the theme or the registry put it back before they end.
 */
#include "support/componentFixtures.h"

#include "foundation/themes.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekContainer.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>

namespace {

TEST(Component, IdsComeFromTheApplicationCounterAndCopiesKeepThem) {
    zekComponent first;
    zekComponent second;
    EXPECT_EQ(second.getId(), first.getId() + 1);
    // No other component may be built between second and this call, because default construction
    // draws from the same counter. With second holding id 8, the counter has to answer 9.
    EXPECT_EQ(getApplication().nextComponentId(), second.getId() + 1);

    zekComponent copy(first);
    EXPECT_EQ(copy.getId(), first.getId());
    zekContainer container;
    EXPECT_EQ(container.getClassName(), zekString(u"zekContainer"));
    EXPECT_EQ(container.isFocusable(), false);
    EXPECT_EQ(container.isContainer(), 1);
}

TEST(Component, DefaultsOfANewComponent) {
    zekComponent c;
    EXPECT_EQ(c.getBounds().width, 100);
    EXPECT_EQ(c.getBounds().height, 20);
    EXPECT_EQ(c.getContainerId(), -1);
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(c.isEnabled());
    EXPECT_TRUE(c.isFocusable());
    EXPECT_EQ(c.getFontName(), zekString(u"Arial"));
    EXPECT_EQ(c.getFontSize(), 10);
    EXPECT_EQ(c.getClassName(), zekString(u"zekComponent"));
    EXPECT_EQ(c.getWindow(), nullptr);
    // Both start at 7 so that the zeros expected below prove the call wrote to them, even though
    // the component is in no window.
    int px = 7, py = 7;
    c.getCursorPos(px, py);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    // With no window to hold the focus the request answers 0, for the component itself as well as
    // for null.
    EXPECT_EQ(c.requestFocus(&c), 0);
    EXPECT_EQ(c.requestFocus(nullptr), 0);
}

TEST(Component, ContainsIncludesBothEdges) {
    zekComponent c;
    c.setBounds(10, 20, 100, 50);
    struct Case {
        int x, y;
        bool inside;
    };
    // The far edge is position plus size and still counts as inside: 10 + 100 = 110 and 20 + 50 =
    // 70 hit, while 111 and 71 miss. Neighbouring components that share an edge therefore both
    // contain it.
    const Case cases[] = {{10, 20, true},   {110, 70, true}, {110, 20, true}, {9, 20, false},
                          {111, 20, false}, {10, 19, false}, {10, 71, false}};
    for (const Case& k : cases) EXPECT_EQ(c.contains(k.x, k.y), k.inside) << k.x << "," << k.y;
}

// A tree of a host, a panel with two overlapping labels, and a label after the panel.
class ContainerTree : public ::testing::Test {
protected:
    // All bounds are in one coordinate system, not relative to the parent. The labels cover 20 to
    // 70 and 40 to 90 in both directions, so they overlap from 40 to 70, and the tests that probe
    // 45,45 depend on that.
    void SetUp() override {
        root.setBounds(0, 0, 300, 200);
        inner.setBounds(10, 10, 100, 100);
        first.setBounds(20, 20, 50, 50);
        second.setBounds(40, 40, 50, 50);
        after.setBounds(200, 10, 50, 50);
        root.add(&inner);
        inner.add(&first);
        inner.add(&second);
        root.add(&after);
    }
    zekContainer root;
    zekContainer inner;
    zekComponent first;
    zekComponent second;
    zekComponent after;
};

TEST_F(ContainerTree, FindComponentAt) {
    struct Case {
        const char* what;
        int x, y;
        zekComponent* expected;
    };
    // Each point singles out one step of the search: children are tried in the order they were
    // added, a nested container answers with its own child before itself, and the root answers
    // only when no child does. x = 301 misses because the root's edge at 300 is still inside.
    const Case cases[] = {
        {"overlap answers the first child in list order", 45, 45, &first},
        {"only the second child", 85, 85, &second},
        {"inside the inner container but on no child", 12, 12, &inner},
        {"on the root only", 150, 150, &root},
        {"a direct child after the container", 210, 20, &after},
        {"outside the root", 301, 10, nullptr},
    };
    for (const Case& k : cases) EXPECT_EQ(root.findComponentAt(k.x, k.y), k.expected) << k.what;

    // With first hidden the search goes on to the next child at 45,45 instead of stopping at the
    // hidden one or falling back to inner.
    first.setVisible(0);
    EXPECT_EQ(root.findComponentAt(45, 45), &second) << "hidden children are skipped";
    root.setVisible(0);
    EXPECT_EQ(root.findComponentAt(45, 45), nullptr) << "a hidden container finds nothing";

    zekContainer empty;
    empty.setBounds(0, 0, 10, 10);
    EXPECT_EQ(empty.findComponentAt(5, 5), &empty);
}

TEST_F(ContainerTree, FindByIdSearchesDirectChildrenBeforeNestedOnes) {
    // Zero and negative ids match nothing, and an id just drawn from the counter belongs to no
    // component in the tree, so it also gives null.
    EXPECT_EQ(root.findById(0), nullptr);
    EXPECT_EQ(root.findById(-3), nullptr);
    EXPECT_EQ(root.findById(root.getId()), &root);
    EXPECT_EQ(root.findById(second.getId()), &second);
    EXPECT_EQ(root.findById(inner.getId()), &inner);
    EXPECT_EQ(root.findById(getApplication().nextComponentId()), nullptr);
    second.setVisible(0);
    EXPECT_EQ(root.findById(second.getId()), &second) << "visibility is not tested";

    // A copy carries the same id: the one among the direct children wins over the nested one.
    zekComponent copy(first);
    // The copy is added last, after inner, which already holds first. A plain depth-first walk
    // would reach first before the copy, so this result proves that the direct children are
    // compared before any nested container is entered.
    root.add(&copy);
    EXPECT_EQ(root.findById(first.getId()), &copy);
}

TEST_F(ContainerTree, CollectVisibleIsPreOrderAndSkipsHiddenSubtrees) {
    std::vector<zekComponent*> list;
    root.collectVisible(list);
    // The root itself is not in its own list. A container comes before its children, and siblings
    // keep the order in which they were added.
    EXPECT_EQ(list, (std::vector<zekComponent*>{&inner, &first, &second, &after}));

    // Only the flag inner gets from above is cleared. Its labels keep their own flags, yet they
    // drop out with it because a hidden container is not descended into.
    inner.setInheritedVisibleFlag(0);
    list.clear();
    root.collectVisible(list);
    EXPECT_EQ(list, (std::vector<zekComponent*>{&after}));

    root.setVisible(0);
    list.clear();
    root.collectVisible(list);
    EXPECT_TRUE(list.empty());
}

TEST(ComponentPainting, RenderFillsPaintsDrawsTheBorderAndAsksNothingOfAMissingWindow) {
    TestHost host;
    Probe probe(u"zekComponent", zekColor(0, 0, 255));
    host.place(&probe);
    probe.setBounds(10, 10, 40, 20);
    // Neither placing, sizing nor setting the border paints here: the count of 1 below comes from
    // the explicit repaint alone.
    probe.setBorder(1);
    probe.repaint();
    EXPECT_EQ(probe.paints, 1);
    EXPECT_EQ(probe.lastRect.x, 10);
    EXPECT_EQ(probe.lastRect.width, 40);
    EXPECT_TRUE(probe.isPaintedOnce());
    EXPECT_TRUE(sameColor(host.pixel(20, 20), zekColor(0, 0, 255)));
    // The border lies on the outermost pixels of the component, on top of the fill. The far corner
    // is 10 + 40 - 1 = 49 and 10 + 20 - 1 = 29, while 20,20 lies inside and keeps the background
    // colour.
    EXPECT_TRUE(sameColor(host.pixel(10, 10), zekColor(128, 128, 128))) << colorText(host.pixel(10, 10));
    EXPECT_TRUE(sameColor(host.pixel(49, 29), zekColor(128, 128, 128))) << colorText(host.pixel(49, 29));
}

TEST(ComponentPainting, NothingIsDrawnWithoutSizeVisibilityOrRepainting) {
    struct Case {
        const char* what;
        int width, height, visible, inheritedVisible, repaintEnabled;
    };
    // Each row breaks exactly one of the conditions for drawing and leaves the others met, so a
    // failure names the condition that was not tested.
    const Case cases[] = {
        {"zero width", 0, 20, 1, 1, 1},
        {"zero height", 40, 0, 1, 1, 1},
        {"hidden", 40, 20, 0, 1, 1},
        {"hidden by its container", 40, 20, 1, 0, 1},
        {"repainting switched off", 40, 20, 1, 1, 0},
    };
    for (const Case& k : cases) {
        TestHost host;
        Probe probe;
        host.place(&probe);
        probe.setRepaintEnabled(k.repaintEnabled);
        probe.setBounds(0, 0, k.width, k.height);
        probe.setVisible(k.visible);
        probe.setInheritedVisibleFlag(k.inheritedVisible);
        // The count is cleared after the setup because changing the flags may paint. From here on,
        // the colour setter, repaint and a direct render must all leave it at 0.
        probe.paints = 0;
        probe.setBackgroundColor(zekColor(1, 2, 3));
        probe.repaint();
        EXPECT_EQ(probe.paints, 0) << k.what;
        // Calling render with a valid drawable does not get past the conditions either: they are
        // tested inside render, which answers 0.
        EXPECT_EQ(probe.render(&host.drawable), 0) << k.what;
        EXPECT_TRUE(sameColor(probe.getBackgroundColor(), zekColor(1, 2, 3)))
            << k.what << ": the colour is stored";
    }
}

TEST(ComponentPainting, SettersDrawAtOnceAndSwitchingRepaintOnDraws) {
    TestHost host;
    Probe probe;
    host.place(&probe);
    probe.setBounds(0, 0, 30, 10);
    probe.setForegroundColor(zekColor(9, 9, 9));
    probe.setEnabled(0);
    probe.setAlignment(2);
    probe.setFont(u"Arial", 12, 1, 0);
    // One paint for each of the four setters above; setBounds adds none.
    EXPECT_EQ(probe.paints, 4);
    probe.setRepaintEnabled(0);
    probe.setBackgroundColor(zekColor(1, 1, 1));
    EXPECT_EQ(probe.paints, 4);
    // Switching repainting back on paints once, which brings the colour stored in the meantime to
    // the screen: the count goes from 4 to 5.
    probe.setRepaintEnabled(1);
    EXPECT_EQ(probe.paints, 5);
    EXPECT_FALSE(probe.isThemeFace()) << "a set background clears the theme face";
}

TEST(ComponentPainting, UnsetColoursFollowTheThemeAndSetOnesStay) {
    setColorTheme(u"taupe");
    zekComponent plain;
    zekComponent coloured;
    coloured.setForegroundColor(zekColor(10, 20, 30));
    // Taken while taupe is active, so that the last check can prove the colour is looked up at
    // each call and not fixed when the component is built.
    const zekColor before = plain.getForegroundColor();
    zekColor panel, text;
    EXPECT_EQ(plain.getPanelColors(panel, text), 1);
    EXPECT_TRUE(sameColor(panel, paletteFaceColor()));
    setColorTheme(u"blue");
    EXPECT_TRUE(sameColor(plain.getForegroundColor(), paletteControlTextColor()));
    EXPECT_TRUE(sameColor(plain.getBackgroundColor(), paletteControlBackgroundColor()));
    EXPECT_TRUE(sameColor(coloured.getForegroundColor(), zekColor(10, 20, 30)));
    coloured.getPanelColors(panel, text);
    EXPECT_TRUE(sameColor(text, zekColor(10, 20, 30)));
    // The theme is global, so it has to go back to taupe here, both for the comparison with before
    // and for tests that run later.
    setColorTheme(u"taupe");
    EXPECT_TRUE(sameColor(plain.getForegroundColor(), before));
}

TEST(ComponentVisibility, SetVisibleRepaintsTheParentOnlyOnAChange) {
    TestHost host;
    Probe probe;
    host.place(&probe);
    probe.setBounds(0, 0, 10, 10);
    // Placing and sizing may already have asked for graphics, so only the difference from this
    // count is tested.
    const int requests = host.graphicsRequests;
    probe.setVisible(1);
    EXPECT_EQ(host.graphicsRequests, requests) << "the current value neither propagates nor repaints";
    probe.setVisible(0);
    EXPECT_EQ(host.graphicsRequests, requests + 1) << "the parent repaints";
    EXPECT_FALSE(probe.isVisible());
}

TEST(ComponentVisibility, PassesDownByClassName) {
    zekTablePanel panel;
    zekTablePanel nested;
    zekComponent leaf;
    zekComponent nestedLeaf;
    Probe card(u"zekCardPanel");
    panel.add(&leaf, 0, 0, 1, 1);
    panel.add(&nested, 0, 0, 1, 1);
    panel.add(&card, 0, 0, 1, 1);
    nested.add(&nestedLeaf, 0, 0, 1, 1);

    std::vector<std::pair<zekComponent*, int>> calls;
    // The callback passed below captures nothing, so it reaches the local vector through this
    // static pointer. The pointer is set again on every run and is valid only while calls exists.
    static std::vector<std::pair<zekComponent*, int>>* record = nullptr;
    record = &calls;
    registerVisibilityPropagation(u"zekCardPanel", [](zekComponent* c, int flag) {
        record->push_back({c, flag});
    });

    panel.setVisible(0);
    // The flag travels from panel to nested and on to nestedLeaf, because a table panel hands it
    // down to its children in turn.
    EXPECT_FALSE(nested.isVisible());
    EXPECT_FALSE(nestedLeaf.isVisible());
    EXPECT_FALSE(leaf.isVisible());
    EXPECT_EQ(leaf.getOwnVisible(), 1) << "children's own flags are untouched";
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, &card);
    EXPECT_EQ(calls[0].second, 0);
    EXPECT_EQ(card.getInheritedVisible(), 1) << "a registered class handles the flag itself";

    // setVisible on the card panel itself goes through its registered propagation too.
    card.setVisible(0);
    EXPECT_EQ(calls.size(), 2u);

    // leaf now has its own flag at 0. When the panel is shown again the inherited flag returns to
    // 1, but a component is visible only with both flags set.
    leaf.setVisible(0);
    panel.setVisible(1);
    EXPECT_TRUE(nestedLeaf.isVisible());
    EXPECT_FALSE(leaf.isVisible()) << "a child hidden on its own stays hidden";

    // Registering null removes the entry. Without this, a zekCardPanel in a later test would call
    // back into a vector that no longer exists.
    registerVisibilityPropagation(u"zekCardPanel", nullptr);
    EXPECT_EQ(findVisibilityPropagation(u"zekCardPanel"), nullptr);
    // Other classes do nothing more than change their own flag.
    Probe other(u"zekLabel");
    other.setVisible(0);
    EXPECT_EQ(other.getInheritedVisible(), 1);
}

TEST(ComponentTooltip, F1ShowsTheTooltipJustBelowTheComponent) {
    TestHost host;
    zekComponent c;
    host.place(&c);
    c.setBounds(30, 40, 100, 25);
    KeyEvent key;
    c.onF1(key);
    EXPECT_TRUE(host.tooltips.empty()) << "an empty tooltip text shows nothing";
    c.setTooltipText(u"Help text");
    c.onF1(key);
    ASSERT_EQ(host.tooltips.size(), 1u);
    EXPECT_EQ(host.tooltips[0].x, 30);
    // The tooltip's y is the component's top plus its height, 40 + 25 = 65, and its x is the
    // component's left edge.
    EXPECT_EQ(host.tooltips[0].y, 65);
    EXPECT_EQ(host.tooltips[0].text, zekString(u"Help text"));
}

TEST(ComponentMessages, BoxesWithoutAWindowHaveNoOwner) {
    // The recorder is not passed to the component, so it has to exist before the first box is
    // shown; the answer set here is what the question box returns.
    RecordingMessages messages;
    messages.answer = 4;
    zekComponent c;
    c.showInformationMessage(u"i", u"I");
    c.showWarningMessage(u"w", u"W");
    c.showErrorMessage(u"e", u"E");
    EXPECT_EQ(c.showQuestionMessage(u"q", u"Q", 6), 4);
    ASSERT_EQ(messages.boxes.size(), 4u);
    const MessageKind kinds[] = {MessageKind::Information, MessageKind::Warning, MessageKind::Error};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(messages.boxes[i].owner, nullptr);
        EXPECT_EQ(messages.boxes[i].kind, kinds[i]);
    }
    EXPECT_EQ(messages.boxes[2].text, zekString(u"e"));
    EXPECT_EQ(messages.boxes[2].caption, zekString(u"E"));
    // The question kind reaches the box unchanged.
    EXPECT_EQ(messages.boxes[3].questionKind, 6);
}

} // namespace
