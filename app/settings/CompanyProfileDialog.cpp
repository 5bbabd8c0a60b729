#include "app/settings/CompanyProfileDialog.h"

#include "app/settings/companyProfile.h"
#include "app/settings/settingsScreenKit.h"
#include "database/BusinessLocation.h"
#include "database/zekDatabase.h"
#include "ui/grids/zekGridType.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFont.h"

#include <vector>

namespace {

constexpr int kFill = zekTablePanel::FILL;

struct ContactLimit {
    zekTextField* field;
    int longest;
    const char16_t* what;
};

} // namespace

CompanyProfilePanel::CompanyProfilePanel() {
    setUpImageButtons(this, {{&saveButton, u"Save", u"save.gif"},
                             {&cancelButton, u"Cancel", u"cancel.gif"},
                             {&importButton, u"Import Location", u"add.gif"}});
    separator.setText(u"You can edit the information below");
    separator.setForegroundColor(zekColor(0, 0, 255));
    for (zekLabel* label : {&nameLabel, &addressLabel, &address2Label}) {
        label->setAlignment(kSettingsLeft);
        label->setFont(defaultFontName, defaultFontSize + 1, 1, 0);
    }
    telephoneCaption.setText(u"Telephone:");
    faxCaption.setText(u"Fax:");
    emailCaption.setText(u"Email Address:");
    for (zekLabel* caption : {&telephoneCaption, &faxCaption, &emailCaption})
        caption->setAlignment(kSettingsRight);

    layOutSettingsPanel(*this, 0, 0, 0, 0, {130, 100, 60, kFill, 100, 100},
                        {30, 30, 30, 30, 30, 30, 30, 10, 30, 20, kFill});
    add(&nameLabel, 1, 0, 5, 1);
    add(&addressLabel, 1, 1, 5, 1);
    add(&address2Label, 1, 2, 5, 1);
    add(&separator, 0, 3, 6, 1);
    add(&telephoneCaption, 0, 4, 1, 1);
    add(&faxCaption, 0, 5, 1, 1);
    add(&emailCaption, 0, 6, 1, 1);
    add(&telephoneField, 1, 4, 2, 1);
    add(&faxField, 1, 5, 2, 1);
    add(&emailField, 1, 6, 3, 1);
    add(&importButton, 1, 8, 2, 1);
    add(&saveButton, 4, 8, 1, 1);
    add(&cancelButton, 5, 8, 1, 1);
    add(&locations, 0, 10, 6, 1);

    locations.setTitle(u"Locations");
    locations.setShowRowNumbers(0);
    locations.addColumn(u"LocationNumber", u"Location<br>Number", 1, kSettingsCentred, 0, zekGridType::Text);
    locations.addColumn(u"Address", u"Address", 3, kSettingsLeft, 0, zekGridType::Text);
    locations.addColumn(u"Telephone", u"Telephone", 1, kSettingsCentred, 0, zekGridType::Text);
    locations.addColumn(u"Email", u"Email", 2, kSettingsCentred, 0, zekGridType::Text);
    loadProfile();
}

CompanyProfilePanel::~CompanyProfilePanel() = default;

void CompanyProfilePanel::loadProfile() {
    IDatabase* database = getApplication().getDatabase();
    CompanyProfileBlock block;
    loadCompanyProfile(database, block);
    nameLabel.setText(block.companyname);
    addressLabel.setText(block.companyaddress);
    address2Label.setText(block.companyaddress2);
    telephoneField.setText(block.companytelephone);
    faxField.setText(block.companyfax);
    emailField.setText(block.companyemail);

    locations.deleteAllRows();
    std::vector<BusinessLocation> list;
    if (auto* own = dynamic_cast<zekDatabase*>(database)) own->loadBusinessLocations(list);
    for (const BusinessLocation& location : list) {
        const std::int64_t row = locations.addRow(0);
        if (row < 0) continue;
        locations.setValue(row, u"LocationNumber", location.locationNumber);
        locations.setValue(row, u"Address", location.address);
        locations.setValue(row, u"Telephone", location.telephone);
        locations.setValue(row, u"Email", location.email);
    }
    loadedTelephone = telephoneField.getText();
    loadedFax = faxField.getText();
    loadedEmail = emailField.getText();
}

int CompanyProfilePanel::saveProfile() {
    const zekString telephone = telephoneField.getText();
    const zekString fax = faxField.getText();
    const zekString email = emailField.getText();
    if (telephone.equalsNoCase(loadedTelephone) && fax.equalsNoCase(loadedFax) &&
        email.equalsNoCase(loadedEmail))
        return 0;
    // Refused rather than cut: the profile keeps no more, and a cut number or address is wrong.
    for (const ContactLimit& limit :
         {ContactLimit{&telephoneField, companyProfileLimits::kTelephone, u"telephone"},
          ContactLimit{&faxField, companyProfileLimits::kFax, u"fax"},
          ContactLimit{&emailField, companyProfileLimits::kEmail, u"email address"}}) {
        if (limit.field->getText().length() > limit.longest) {
            showWarningMessage(u"The " + zekString(limit.what) + u" can have at most " +
                                   zekString::fromInt(limit.longest) + u" characters",
                               u"");
            return 0;
        }
    }
    IDatabase* database = getApplication().getDatabase();
    CompanyProfileBlock block;
    loadCompanyProfile(database, block);
    block.companytelephone = telephone;
    block.companyfax = fax;
    block.companyemail = email;
    if (!saveCompanyProfileBlock(database, block)) {
        showWarningMessage(u"Error saving the information to the database", u"Database error");
        return 0;
    }
    closeWindow();
    return 1;
}

void CompanyProfilePanel::importLocation() {
    zekString path;
    if (!dialogServices().chooseFile(this, true, u"lfd", zekString(), zekString(), zekString(), path)) return;
    if (importLocationFile(path)) showInformationMessage(u"Location record imported successfully", u"");
}

void CompanyProfilePanel::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    const std::int64_t source = event->getSourceId();
    if (source == saveButton.getId())
        saveProfile();
    else if (source == cancelButton.getId())
        closeWindow();
    else if (source == importButton.getId())
        importLocation();
}

CompanyProfileDialog::CompanyProfileDialog() = default;

CompanyProfileDialog::~CompanyProfileDialog() = default;

void CompanyProfileDialog::onOpening(WindowEvent&) {
    setSize(700, 600);
    setTitle(u"Business Profile");
    result = 0;
    if (zekTablePanel* content = getContentPanel()) {
        layOutSettingsPanel(*content, 10, 10, 10, 10, {kFill}, {kFill});
        content->add(&panel, 0, 0, 1, 1);
    }
}

void CompanyProfileDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == 1) {
        result = 1;
        closeWindow();
    } else if (event->getSourceId() == 2) {
        closeWindow();
    }
}

void CompanyProfileDialog::defaultAction() {
    result = 1;
    closeWindow();
}

void CompanyProfileDialog::cancelAction() {
    closeWindow();
}
