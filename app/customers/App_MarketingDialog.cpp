/*
 * Lists the customers open to marketing and sends one message to each row by e-mail or SMS.
 * Opening lays out the controls, gives the list its columns and runs the first load. After that
 * the Filter button reruns loadTargets, and both sends walk whatever rows the last load left in
 * the list. Text typed into a name field therefore changes the recipients only once Filter is
 * pressed.
 */
#include "app/customers/App_MarketingDialog.h"

#include "app/customers/customerScreenKit.h"
#include "app/shell/frontScreenCommands.h"
#include "app/shell/imageButtons.h"
#include "app/shell/screenServices.h"
#include "output/zekEmail.h"
#include "ui/dialogs/zekGetNoteDialog.h"
#include "ui/dialogs/zekGetStringDialog.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekTablePanel.h"

App_MarketingDialog::App_MarketingDialog() = default;

App_MarketingDialog::~App_MarketingDialog() = default;

void App_MarketingDialog::onOpening(WindowEvent&) {
    setTitle(u"Marketing Campaign");
    setSize(1200, 720);
    setCentered(1);
    setUpImageButtons(this, {{&closeButton, u"Close", u"close.gif"},
                             {&filterButton, u"Filter", u"filter.gif"},
                             {&sendEmailButton, u"Send Email", u"sendemail.gif"},
                             {&sendSmsButton, u"Send SMS", u"sendsms.gif"}});
    firstNameCaption.setText(u"First Name:");
    lastNameCaption.setText(u"Last Name:");
    customerNameCaption.setText(u"Customer Name:");
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        // Eight columns: 0 to 5 and 7 are fixed, and column 6 takes the spare width, which keeps
        // Filter and Close at the right edge.
        for (int width : {120, 120, 120, 120, 120, 120, zekTablePanel::FILL, 120})
            content->addColumn(width, -1);
        // Rows 0 to 2 hold the name filters, 3 and 5 are gaps, 4 stretches for the list and 6
        // holds the buttons. The row numbers passed to add below depend on this order.
        for (int height : {30, 30, 30, 10, zekTablePanel::FILL, 15, 30}) content->addRow(height, -1);
        int row = 0;
        for (auto [caption, field] :
             {std::pair{&firstNameCaption, &firstNameField}, std::pair{&lastNameCaption, &lastNameField},
              std::pair{&customerNameCaption, &customerNameField}}) {
            content->add(caption, 0, row, 1, 1);
            content->add(field, 1, row++, 2, 1);
        }
        content->add(&filterButton, 7, 0, 1, 1);
        content->add(&targets, 0, 4, 8, 1);
        content->add(&sendEmailButton, 0, 6, 1, 1);
        content->add(&sendSmsButton, 4, 6, 1, 1);
        content->add(&closeButton, 7, 6, 1, 1);
    }
    // Columns first, then rows: loadTargets changes filters and data but adds no columns.
    prepareTargets();
    loadTargets();
}

// Runs once per opening, apart from loadTargets, so that pressing Filter does not add the columns
// again. Email and zekuid are not columns here, yet the sends read them by name from the loaded
// rows.
void App_MarketingDialog::prepareTargets() {
    targets.setTitle(u"Marketing Campaign Targets");
    targets.setShowRowNumbers(0);
    struct Column {
        const char16_t* name;
        const char16_t* caption;
        int width;
    };
    for (const Column& c :
         {Column{u"Name", u"Customer Name", 30}, Column{u"FirstName", u"First Name", 30},
          Column{u"LastName", u"Last Name", 30}, Column{u"AddressLine2", u"City and State", 40}})
        targets.addColumn(c.name, c.caption, c.width, kAlignLeft, 0, zekGridType::Text);
}

void App_MarketingDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const int source = event->getSourceId();
    if (source == filterButton.getId())
        loadTargets();
    else if (source == sendEmailButton.getId())
        sendEmail();
    else if (source == sendSmsButton.getId())
        sendSms();
    else if (source == closeButton.getId())
        closeWindow();
}

// Old filters are cleared first, otherwise each press of Filter would add to the previous ones. A
// name field that is blank after trimming adds no filter, so three blank fields list everyone the
// marketing filter lets through; " ann " under First Name becomes a search for "ann".
void App_MarketingDialog::loadTargets() {
    targets.clearFilters();
    targets.addFilter(u"IncludeInMarketing", u"<>", u"N", 0, 0);
    struct Part {
        zekTextField* field;
        const char16_t* column;
    };
    for (const Part& p : {Part{&firstNameField, u"FirstName"}, Part{&lastNameField, u"LastName"},
                          Part{&customerNameField, u"Name"}}) {
        zekString text = p.field->getText();
        text.trim();
        // The record set binds the value.
        if (text.length() > 0) targets.addFilter(p.column, u"contains", text, 0, 0);
    }
    targets.load(u"Customer", zekString(), 1);
}

// Asks for the text, then loads the mail settings; cancelling or having no settings ends it before
// anything is sent. One configured sender serves all rows, and a failed send does not stop the
// loop.
void App_MarketingDialog::sendEmail() {
    if (targets.getRowCount() <= 0) {
        showErrorMessage(u"There are no customers to email", zekString());
        return;
    }
    zekString message = u"Type the email message here...";
    if (!zekGetNoteDialog::getNote(this, u"Email Marketing Message", message, zekString())) return;
    EmailSettingsRecord settings;
    if (!settingsScreens().loadEmailSettings(settings)) return;

    // No return lies between here and the arrow cursor below; an early exit added in between must
    // restore the cursor itself.
    setCursor(kWaitCursor);
    CompanyProfileBlock profile;
    settingsScreens().loadCompanyProfile(getApplication().getDatabase(), profile);
    zekEmail sender;
    configureEmailSender(sender, settings);
    int sent = 0, skipped = 0, failed = 0;
    zekString firstFailure;
    const std::int64_t rows = targets.getRowCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        zekString address;
        targets.getValue(row, u"Email", address);
        // Only an empty address or one without "@" is skipped; anything else goes to the sender,
        // whose refusal counts as a failure.
        if (address.length() == 0 || !address.contains(u"@")) {
            ++skipped;
            continue;
        }
        if (sender.send(address, profile.companyname, message)) {
            ++sent;
            continue;
        }
        // The post-increment makes this true for the first failure only, and the error is read
        // before another send can replace it. Ten rows with two lacking an address and one refused
        // give sent 7, skipped 2, failed 1.
        if (failed++ == 0) firstFailure = address + u": " + sender.getLastError();
    }
    setCursor(kArrowCursor);
    zekString summary = u"Messages sent: " + zekString::fromInt(sent) +
                        u"\nCustomers skipped (no usable e-mail address): " + zekString::fromInt(skipped) +
                        u"\nFailed sends: " + zekString::fromInt(failed);
    if (failed > 0) summary.append(u"\n\nFirst failure: " + firstFailure);
    showInformationMessage(summary, u"Marketing Campaign");
}

// Works from customer keys, not phone numbers: the service receives the zekuid and the text.
// Cancelling or leaving the text empty ends it silently, and no totals are shown afterwards.
void App_MarketingDialog::sendSms() {
    if (targets.getRowCount() <= 0) {
        showErrorMessage(u"There are no customers to send SMS to", zekString());
        return;
    }
    zekString message;
    if (!zekGetStringDialog::getString(this, u"Text of the Message to Send:", message, 0, u"SMS Message", 2,
                                       -1) ||
        message.length() == 0)
        return;
    setCursor(kWaitCursor);
    const std::int64_t rows = targets.getRowCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        zekString id, reason;
        targets.getValue(row, u"zekuid", id);
        // The sender shows its own box for each message it sends; one it cannot send is skipped.
        settingsScreens().sendSmsToCustomer(id, message, reason);
    }
    setCursor(kArrowCursor);
}
