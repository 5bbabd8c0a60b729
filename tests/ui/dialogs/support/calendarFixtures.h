/*
 * Lets calendar code run without a window or a person: components paint into an in-memory image
 * whose pixels can be read back, and scripted objects stand in for the prompt and label services.
 * Those objects install themselves when constructed and clear the service when destroyed, so they
 * must be alive while the component calls them, and two of the same kind must not overlap. Set the
 * answers first, drive the component, then compare what was recorded.
 */
#pragma once

// Shared by the calendar and scheduler tests: an image surface to paint on, presses at the
// centre of a painted rectangle, and recorders of the events and prompts the components use.

#include "foundation/themes.h"
#include "ui/dialogs/calendarPrompts.h"
#include "ui/windowing/events.h"
#include "ui/windowing/handlers.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/support/FontConfig.h"
#include "ui/windowing/support/barFixtures.h"
#include "ui/windowing/zekComponent.h"
#include "ui/windowing/zekDrawable.h"

#include <string>
#include <vector>

class Surface {
public:
    Surface(int w, int h) : width(w), height(h) {
        // Fonts and theme are fixed before anything is painted, so measured text and the colours
        // read by pixel do not depend on an earlier test.
        pinTestFonts();
        setColorTheme(u"taupe");
        drawable.getNativeGraphic().createImage(w, h);
    }
    void paint(zekComponent& component) {
        // Placing the component at the origin makes its own coordinates equal to image pixels;
        // bounds set earlier are replaced.
        component.setBounds(0, 0, width, height);
        component.paint(&drawable, component.getBounds());
    }
    zekColor pixel(int x, int y) {
        zekColor color;
        drawable.getNativeGraphic().getPixel(x, y, color);
        return color;
    }
    int width;
    int height;
    zekDrawable drawable;
};

inline MouseEvent mouseAt(const zekRect& rect, int clicks = 1) {
    // Integer division rounds the offset down: a rectangle at (10, 20) sized 25 x 8 gives the
    // point (22, 24).
    return mouseAt(rect.x + rect.width / 2, rect.y + rect.height / 2, clicks);
}

inline KeyEvent typed(char16_t unit) {
    KeyEvent event;
    event.keyChar = unit;
    // Both fields carry the character itself, so typed(u'5') holds 53 in each.
    event.keyCode = unit;
    return event;
}

// Answers the Skip form as scripted and records what it was asked.
class ScriptedPrompts : public ICalendarPrompts {
public:
    ScriptedPrompts() { setCalendarPrompts(this); }
    ~ScriptedPrompts() override { setCalendarPrompts(nullptr); }
    int getThreeValues(zekComponent*, const zekString& label1, zekString& value1, const zekString& label2,
                       zekString& value2, const zekString& label3, zekString& value3, const zekString& title,
                       int, int, int, int width) override {
        // Logged before the accept test, so refused prompts are recorded too. Title T, labels A,
        // B, C and width 300 give "T:A,B,C:300".
        asked.push_back(title.toUtf8() + ":" + label1.toUtf8() + "," + label2.toUtf8() + "," +
                        label3.toUtf8() + ":" + std::to_string(width));
        // A refusal leaves the caller's three values untouched.
        if (!accept) return 0;
        value1 = values[0];
        value2 = values[1];
        value3 = values[2];
        return 1;
    }
    int askFields(zekComponent*, const zekString& title, int width,
                  std::vector<zekPromptField>& fields) override {
        asked.push_back(title.toUtf8() + ":" + std::to_string(width));
        // Copied before the answers go in, so formFields keeps the values the component offered.
        formFields = fields;
        if (!accept) return 0;
        // Keys match without regard to case. A field with no answer keeps its value, an answer
        // with an unknown key has no effect, and of two answers for one key the later wins.
        for (zekPromptField& field : fields)
            for (const auto& [key, value] : answers)
                if (field.key.equalsNoCase(zekString::utf8ToWide(key)))
                    field.value = zekString::utf8ToWide(value);
        return 1;
    }
    int accept = 1;
    zekString values[3];
    std::vector<std::pair<std::string, std::string>> answers;
    std::vector<zekPromptField> formFields;
    std::vector<std::string> asked;
};

// A language that reads right to left (optionally), recording the label edits asked for.
class TestLanguage : public ILabelServices {
public:
    explicit TestLanguage(bool rtl = false) : rightToLeft(rtl) { setLabelServices(this); }
    ~TestLanguage() override { setLabelServices(nullptr); }
    zekString translateLabel(const zekString& text) override { return text; }
    bool isRightToLeftLanguage() override { return rightToLeft; }
    int editLabelTranslation(zekComponent*, const zekPoint& point, const zekString& text, int) override {
        // A label "Name" edited at (12, 40) is logged as "Name@12,40". The 1 reports success
        // although no translation changes.
        edits.push_back(text.toUtf8() + "@" + std::to_string(point.x) + "," + std::to_string(point.y));
        return 1;
    }
    bool rightToLeft;
    std::vector<std::string> edits;
};
