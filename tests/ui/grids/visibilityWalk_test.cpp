// Showing and hiding reaches every component nested in table panels, horizontal accordions and
// splitters, with class names compared without regard to case.

#include "ui/grids/zekAccordionHorizontal.h"
#include "ui/grids/zekSplitterPanel.h"
#include "ui/windowing/support/componentFixtures.h"
#include "ui/windowing/zekTablePanel.h"

#include <gtest/gtest.h>

namespace {

// Gives a container another class name once its base is constructed, so the walk, which picks its
// branch by name, meets a spelling the container's own constructor did not set.
template <typename Container> class Renamed : public Container {
public:
    explicit Renamed(const char16_t* name) { this->className = name; }
};

TEST(VisibilityWalkTest, HidingAPanelReachesTheFieldsOfAnAccordionInsideIt) {
    zekTablePanel outer;
    zekAccordionHorizontal accordion;
    Probe first;
    Probe field(u"zekTextField");
    outer.add(&accordion, 0, 0, 1, 1);
    accordion.addPanel(&first);
    // An accordion accepts a null panel. The walk has to step over it and still reach the field
    // added after it.
    accordion.addPanel(nullptr);
    accordion.addPanel(&field);

    outer.setVisible(0);
    EXPECT_EQ(accordion.getInheritedVisible(), 0);
    EXPECT_EQ(first.getInheritedVisible(), 0);
    EXPECT_EQ(field.getInheritedVisible(), 0);
    EXPECT_EQ(field.getOwnVisible(), 1) << "own flags are never touched";

    outer.setVisible(1);
    EXPECT_EQ(field.getInheritedVisible(), 1);
    EXPECT_TRUE(field.isVisible());
}

TEST(VisibilityWalkTest, HidingASplitterStopsAtItShowingItReachesBothPanes) {
    zekTablePanel outer;
    zekSplitterPanel splitter;
    zekTablePanel firstPane;
    Probe inFirst;
    Probe secondPane;
    outer.add(&splitter, 0, 0, 1, 1);
    firstPane.add(&inFirst, 0, 0, 1, 1);
    splitter.setPanes(&firstPane, &secondPane);

    // Hiding marks the splitter itself but does not go into its panes, so all three components
    // below it keep their flag of 1.
    outer.setVisible(0);
    EXPECT_EQ(splitter.getInheritedVisible(), 0);
    EXPECT_EQ(firstPane.getInheritedVisible(), 1);
    EXPECT_EQ(inFirst.getInheritedVisible(), 1);
    EXPECT_EQ(secondPane.getInheritedVisible(), 1);

    // The panes still count as shown after the hide above, so they are cleared by hand. Otherwise
    // the checks after showing would pass without any walk.
    firstPane.setInheritedVisible(0);
    secondPane.setInheritedVisibleFlag(0);
    outer.setVisible(1);
    EXPECT_EQ(splitter.getInheritedVisible(), 1);
    EXPECT_EQ(firstPane.getInheritedVisible(), 1);
    EXPECT_EQ(inFirst.getInheritedVisible(), 1);
    EXPECT_EQ(secondPane.getInheritedVisible(), 1);

    zekSplitterPanel halfEmpty;
    // A missing first pane must not keep the walk from the second one, and the call still returns
    // 1.
    halfEmpty.setPanes(nullptr, &secondPane);
    secondPane.setInheritedVisibleFlag(0);
    EXPECT_EQ(propagateSplitterVisibility(&halfEmpty, 1), 1);
    EXPECT_EQ(secondPane.getInheritedVisible(), 1);
}

TEST(VisibilityWalkTest, WalksNestInAnyOrderAndDepth) {
    zekTablePanel outer;
    zekAccordionHorizontal accordion;
    zekSplitterPanel splitter;
    zekTablePanel pane;
    Probe deepest;
    outer.add(&accordion, 0, 0, 1, 1);
    accordion.addPanel(&splitter);
    splitter.setPanes(nullptr, &pane);
    pane.add(&deepest, 0, 0, 1, 1);

    // Hiding stops at the splitter and would leave this flag at 1, so it is cleared here. Only a
    // walk through accordion, splitter and pane can set it again.
    deepest.setInheritedVisibleFlag(0);
    outer.setVisible(0);
    outer.setVisible(1);
    EXPECT_EQ(deepest.getInheritedVisible(), 1);
}

TEST(VisibilityWalkTest, ClassNamesDifferingOnlyInCaseDispatchTheSameWay) {
    // The three names differ from the usual spelling in different ways: mixed, all lower case and
    // a single capital. An exact comparison would miss each of them.
    Renamed<zekSplitterPanel> splitter(u"ZEKsplitterPANEL");
    Renamed<zekAccordionHorizontal> accordion(u"zekaccordionhorizontal");
    Renamed<zekTablePanel> panel(u"ZekTablePanel");
    Probe inSplitter;
    Probe inAccordion;
    Probe inPanel;
    splitter.setPanes(&inSplitter, nullptr);
    accordion.addPanel(&inAccordion);
    panel.add(&inPanel, 0, 0, 1, 1);
    zekTablePanel outer;
    outer.add(&splitter, 0, 0, 1, 1);
    outer.add(&accordion, 0, 1, 1, 1);
    outer.add(&panel, 0, 2, 1, 1);

    // The flags start from 0 so that a 1 afterwards proves that the walk entered that container.
    for (Probe* probe : {&inSplitter, &inAccordion, &inPanel}) probe->setInheritedVisibleFlag(0);
    // The walk starts here from the inherited flag, as it would if outer were itself nested, and
    // not from setVisible.
    outer.setInheritedVisible(1);
    EXPECT_EQ(inSplitter.getInheritedVisible(), 1);
    EXPECT_EQ(inAccordion.getInheritedVisible(), 1);
    EXPECT_EQ(inPanel.getInheritedVisible(), 1);

    // A component's own setVisible dispatches on its own class name by the same rule.
    inAccordion.setInheritedVisibleFlag(1);
    // No outer container takes part here: the accordion has to recognise its own lower-case name
    // to pass the change on to its panel.
    accordion.setVisible(0);
    EXPECT_EQ(inAccordion.getInheritedVisible(), 0);
}

} // namespace
