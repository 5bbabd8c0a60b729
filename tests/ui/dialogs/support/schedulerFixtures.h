/*
 * Replaces the two outside parties a scheduler depends on: the listener that owns the appointments
 * and the person who fills in the booking dialog. The listener answers from plain fields and turns
 * calls that carry appointment data into text lines in one list, so a test can check arguments and
 * order together. It stores no appointments: a save or move is only logged, and the schedule shown
 * after a reload is whatever the test's onReload puts there.
 */
#pragma once

// The scheduler tests' stand-ins: a listener that records every call and answers as set, and a
// scheduler whose booking dialog is answered by the test instead of a person.

#include "ui/dialogs/AppointmentDialog.h"
#include "ui/dialogs/zekCalendarScheduler.h"

#include <functional>
#include <string>
#include <vector>

class RecordingListener : public zekCalendarSchedulerListener {
public:
    // These permission questions leave no line in calls, so how often the scheduler asks them does
    // not affect an expected sequence.
    int canCreateAppointment() override { return create; }
    int canEditAppointment() override { return edit; }
    int canCancelAppointment() override { return cancel; }
    int canDeleteAppointment() override { return remove; }
    int canMoveAppointment() override { return move; }
    int isAppointmentLinked(const zekString&) override { return linked; }
    int canLinkAppointment(const zekString&) override { return link; }
    int usesServices() override { return services; }
    int loadServiceCategories(std::vector<zekProperty>& out) override {
        // The caller's list is replaced, not extended. This load is not logged, unlike the two
        // that take an id.
        out = categories;
        return 1;
    }
    int loadCategoryServices(const zekString& categoryId, std::vector<zekProperty>& out) override {
        note("services " + categoryId.toUtf8());
        out = categoryServices;
        return 1;
    }
    int loadProviderServices(const zekString& providerId, std::vector<zekString>& out) override {
        note("performs " + providerId.toUtf8());
        out = performed;
        return 1;
    }
    int isTimeBooked(const zekString& excluded, const zekString& date, const zekString& scheduleeId,
                     int startHour, int startMinute, int length) override {
        // The brackets keep an empty excluded id visible as []. Excluding 7 on date D for
        // schedulee S at 9:05 for 30 minutes reads "booked? [7] D S 09:05 30".
        return note("booked? [" + excluded.toUtf8() + "] " + date.toUtf8() + " " + scheduleeId.toUtf8() +
                        " " + time(startHour, startMinute) + " " + std::to_string(length),
                    booked);
    }
    // The unnamed last argument is left as the caller passed it, so no id comes back for the new
    // appointment.
    int saveNewAppointment(const zekString& date, const zekString& scheduleeId, const zekString& customerId,
                           const zekString& customerName, const zekString& serviceId,
                           const zekString& serviceName, const zekString& description, int startHour,
                           int startMinute, int endHour, int endMinute, const zekString& status,
                           const zekString& linkedId, zekString&) override {
        // Empty values still leave their separating spaces, so an expected line must contain two
        // spaces in a row where one is missing.
        note("save " + date.toUtf8() + " " + scheduleeId.toUtf8() + " " + customerId.toUtf8() + " " +
             customerName.toUtf8() + " " + serviceId.toUtf8() + " " + serviceName.toUtf8() + " " +
             description.toUtf8() + " " + time(startHour, startMinute) + "-" + time(endHour, endMinute) +
             " " + status.toUtf8() + " [" + linkedId.toUtf8() + "]");
        return 1;
    }
    int moveAppointment(const zekString& date, const zekString& scheduleeId, const zekString& id,
                        int startHour, int startMinute, int endHour, int endMinute, int length) override {
        note("move " + date.toUtf8() + " " + scheduleeId.toUtf8() + " " + id.toUtf8() + " " +
             time(startHour, startMinute) + "-" + time(endHour, endMinute) + " " + std::to_string(length));
        // Separate from the move field: move says whether moving is allowed, moveAnswer whether
        // the move itself succeeded. A test can thus permit a move and then have it fail.
        return moveAnswer;
    }
    int cancelAppointment(const zekString& id) override { return note("cancel " + id.toUtf8(), 1); }
    int deleteAppointment(const zekString& id) override { return note("delete " + id.toUtf8(), 1); }
    int beginAppointmentMove(const zekString& id) override { return note("beginMove " + id.toUtf8(), 1); }
    // Answers 0, while cancel, delete and beginMove answer 1.
    int unlinkAppointment(const zekString& id) override { return note("unlink " + id.toUtf8(), 0); }
    void linkAppointments(const zekString& chosen, const zekString& clicked) override {
        note("link " + chosen.toUtf8() + " " + clicked.toUtf8());
    }
    int changeAppointmentStatus(const zekString& id, const zekString& status) override {
        // The request is logged whatever statusAnswer holds, so a rejected change is visible too.
        return note("status " + id.toUtf8() + " " + status.toUtf8(), statusAnswer);
    }
    int getExtraMenuItems(std::vector<zekString>& items, const zekString&, const zekString&) override {
        items = extras;
        return 1;
    }
    int extraMenuItemChosen(const zekString& item, const zekString& id, const zekString& customer,
                            const zekString& status) override {
        return note("extra " + item.toUtf8() + " " + id.toUtf8() + " " + customer.toUtf8() + " " +
                        status.toUtf8(),
                    1);
    }
    void reloadSchedule() override {
        // Logged before the callback runs, so calls made while the schedule is being refilled
        // appear after "reload".
        note("reload");
        // Calling an empty std::function throws, so a test that sets no callback gets only the log
        // line.
        if (onReload) onReload();
    }
    int isMovePending() override { return movePending; }
    void emptySpotClicked(const zekString& scheduleeId, int hour, int minute) override {
        note("spot " + scheduleeId.toUtf8() + " " + time(hour, minute));
    }

    static std::string time(int hour, int minute) {
        char text[16];
        // Zero padding gives 9 and 5 as "09:05"; snprintf cuts the text to the buffer, terminator
        // included.
        std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
        return text;
    }
    // Logs first and hands the answer back unchanged, which lets an override record and reply in
    // one statement. Void overrides ignore the default 0.
    int note(const std::string& call, int answer = 0) {
        calls.push_back(call);
        return answer;
    }
    // Joins without clearing: "reload" and "cancel 7" give "reload | cancel 7", and no calls give
    // an empty string. Clear calls between steps to see just the later ones.
    std::string joined() const {
        std::string text;
        for (const std::string& c : calls) text += (text.empty() ? "" : " | ") + c;
        return text;
    }

    // By default every action is permitted, while appointments count as unlinked, services are off
    // and no time is booked, so a test sets only what differs.
    int create = 1, edit = 1, cancel = 1, remove = 1, move = 1, linked = 0, link = 1, services = 0;
    int moveAnswer = 1, statusAnswer = 1, movePending = 0;
    int booked = 0;
    std::vector<zekString> extras;
    std::vector<zekProperty> categories;
    std::vector<zekProperty> categoryServices;
    std::vector<zekString> performed;
    // Kept in call order.
    std::vector<std::string> calls;
    // What the owner's reload puts into the scheduler.
    std::function<void()> onReload;
};

// The booking dialog is answered by the test: it sees the dialog as the scheduler filled it.
class TestScheduler : public zekCalendarScheduler {
public:
    std::function<int(AppointmentDialog&)> answerDialog;
    int dialogsShown = 0;

protected:
    // Counts the dialog even when no answer is set, in which case the result is 0. The callback
    // gets the scheduler's own dialog by reference, so it can inspect the filled fields and change
    // them before the scheduler continues.
    int runAppointmentDialog(AppointmentDialog& dialog) override {
        ++dialogsShown;
        return answerDialog ? answerDialog(dialog) : 0;
    }
};
