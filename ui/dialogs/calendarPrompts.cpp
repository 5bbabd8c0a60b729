#include "ui/dialogs/calendarPrompts.h"

namespace {

ICalendarPrompts defaultPrompts;
ICalendarPrompts* installed = nullptr;

} // namespace

void setCalendarPrompts(ICalendarPrompts* prompts) {
    installed = prompts;
}

ICalendarPrompts& calendarPrompts() {
    return installed != nullptr ? *installed : defaultPrompts;
}
