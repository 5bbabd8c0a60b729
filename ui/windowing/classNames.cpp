/*
 * Each function builds a new string from its own literal, so callers share no state. The spelling
 * is the contract: a changed literal no longer equals names that keep the old text.
 */
#include "ui/windowing/classNames.h"

zekString makeTablePanelClassName() {
    return zekString(u"zekTablePanel");
}

zekString makeCardPanelClassName() {
    return zekString(u"zekCardPanel");
}

zekString makeTabbedPaneClassName() {
    return zekString(u"zekTabbedPane");
}

zekString makeAccordionHorizontalClassName() {
    return zekString(u"zekAccordionHorizontal");
}

zekString makeAccordionVerticalClassName() {
    return zekString(u"zekAccordionVertical");
}

zekString makeSplitterPanelClassName() {
    return zekString(u"zekSplitterPanel");
}

zekString makeLookupFieldClassName() {
    return zekString(u"zekLookupField");
}
