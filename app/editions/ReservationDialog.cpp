/*
 * Edits one reservation held in the dialog's own members: the opener sets them, onOpening copies
 * them into the controls, and defaultAction copies them back when the input is accepted. The
 * result is 1 only after such an acceptance, so the opener should check it before using the
 * values.
 */
#include "app/editions/ReservationDialog.h"

#include "app/shell/App_Software.h"
#include "app/shell/imageButtons.h"
#include "ui/windowing/events.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekTablePanel.h"

ReservationDialog::ReservationDialog() = default;
ReservationDialog::~ReservationDialog() = default;

void ReservationDialog::onOpening(WindowEvent&) {
    setSize(450, 320);
    result = 0;
    const bool restaurant = App_Software::getInstance()->isRestaurant();
    nameCaption.setText(u"Reservation Name:");
    telephoneCaption.setText(u"Reservation Telephone:");
    objectCaption.setText(restaurant ? u"Table" : u"Object");
    countCaption.setText(restaurant ? u"Guest Count" : u"Count");
    timeCaption.setText(u"Reservation Time:");
    statusCaption.setText(u"Appointment Status:");
    setUpImageButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    zekTablePanel* content = getContentPanel();
    // Without a content panel nothing below runs, so the controls are not filled either.
    if (content == nullptr) return;
    content->setMargins(10, 10, 10, 10);
    for (int i = 0; i < 6; ++i) content->addRow(25, -1);
    // After the six field rows, 0 to 5, come a gap of 10 as row 6, the buttons in row 7 and a
    // filling row that takes the remaining height.
    for (int size : {10, 25, zekTablePanel::FILL}) content->addRow(size, -1);
    for (int size : {140, 130, 100}) content->addColumn(size, -1);
    zekLabel* captions[] = {&nameCaption,  &telephoneCaption, &objectCaption,
                            &countCaption, &timeCaption,      &statusCaption};
    zekComponent* fields[] = {&nameField,  &telephoneField, &objectField,
                              &countField, &timeField,      &statusList};
    // Captions and fields are paired by index, so both arrays must keep the same order. Rows 3 and
    // 5, the count and the status, take one column of 130; the others span two, 230 in all.
    for (int row = 0; row < 6; ++row) {
        content->add(captions[row], 0, row, 1, 1);
        content->add(fields[row], 1, row, row == 3 || row == 5 ? 1 : 2, 1);
    }
    content->add(&okButton, 1, 7, 1, 1);
    content->add(&cancelButton, 2, 7, 1, 1);

    // The range and the status items are set up before the values are put in, since selectValue
    // needs its item to exist.
    countField.setRange(1, 50, 1);
    for (const char16_t* value : {u"Active", u"Waiting", u"Seated", u"Completed", u"Cancelled"})
        statusList.addItem(value, value, 1);
    nameField.setText(name);
    telephoneField.setText(telephone);
    objectField.setText(object);
    countField.setText(count);
    timeField.setTime(time);
    // With no status given, the list keeps whatever selection it starts with.
    if (status.length() > 0) statusList.selectValue(status);
}

void ReservationDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr) return;
    if (event->getSourceId() == okButton.getId())
        defaultAction();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}

// Both checks come before the first assignment, so a refused entry leaves the dialog open and
// every member unchanged.
void ReservationDialog::defaultAction() {
    zekString typedName = nameField.getText();
    if (typedName.trim().length() == 0) {
        showErrorMessage(u"Please enter the reservation name", zekString());
        return;
    }
    zekString typedObject = objectField.getText();
    if (typedObject.trim().length() == 0) {
        // Uses the caption chosen on opening, giving "Please enter the Table" in a restaurant and
        // "Please enter the Object" elsewhere.
        showErrorMessage(zekString(u"Please enter the ") + objectCaption.getText(), zekString());
        return;
    }
    name = typedName;
    telephone = telephoneField.getText();
    time = timeField.getTime();
    object = typedObject;
    countField.getText(count);
    statusList.getSelectedValue(status);
    result = 1;
    closeWindow();
}

// The members keep the values they had on opening, as typed text reaches them only through
// defaultAction.
void ReservationDialog::cancelAction() {
    result = 0;
    closeWindow();
}
