#pragma once

#include "foundation/zekString.h"

// The class-name texts on which containers recognise each other (visibility pass-down, layout).
zekString makeTablePanelClassName();
zekString makeCardPanelClassName();
zekString makeTabbedPaneClassName();
zekString makeAccordionHorizontalClassName();
zekString makeAccordionVerticalClassName();
zekString makeSplitterPanelClassName();
zekString makeLookupFieldClassName();
