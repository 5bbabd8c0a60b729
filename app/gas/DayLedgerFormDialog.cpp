#include "app/gas/DayLedgerFormDialog.h"

#include "app/shell/imageButtons.h"
#include "ui/windowing/zekTablePanel.h"

namespace {
constexpr int kRight = 2;
}

DayLedgerFormDialog::DayLedgerFormDialog(const zekString& title, int w, int h) : width(w), height(h) {
    setTitle(title);
    setUpImageButtons(this, {{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
}

DayLedgerFormDialog::~DayLedgerFormDialog() = default;

void DayLedgerFormDialog::addText(const zekString& caption, zekString& value, int wide) {
    auto f = std::make_unique<Field>();
    f->caption.setText(caption);
    f->textValue = &value;
    f->wide = wide;
    fields.push_back(std::move(f));
}

void DayLedgerFormDialog::addAmount(const zekString& caption, double& value, int decimals) {
    auto f = std::make_unique<Field>();
    f->caption.setText(caption);
    f->amountValue = &value;
    f->decimals = decimals;
    fields.push_back(std::move(f));
}

void DayLedgerFormDialog::addList(const zekString& caption, zekComboBox& list, zekString& value) {
    auto f = std::make_unique<Field>();
    f->caption.setText(caption);
    f->list = &list;
    f->textValue = &value;
    f->wide = 1;
    fields.push_back(std::move(f));
}

void DayLedgerFormDialog::onOpening(WindowEvent&) {
    setSize(width, height);
    setCentered(1);
    result = 0;
    opening();
    if (zekTablePanel* content = getContentPanel()) {
        content->setMargins(20, 20, 20, 20);
        for (int size : {zekTablePanel::FILL, 120, 120}) content->addColumn(size, -1);
        for (size_t i = 0; i < fields.size(); ++i) content->addRow(30, -1);
        content->addRow(15, -1);
        content->addRow(30, -1);
        int row = 0;
        for (const std::unique_ptr<Field>& f : fields) {
            if (captionsRight) f->caption.setAlignment(kRight);
            content->add(&f->caption, 0, row, 1, 1);
            zekComponent* control = f->list ? static_cast<zekComponent*>(f->list) : &f->text;
            content->add(control, 1, row, f->wide ? 2 : 1, 1);
            ++row;
        }
        content->add(&saveButton, 1, row + 1, 1, 1);
        content->add(&cancelButton, 2, row + 1, 1, 1);
    }
    for (const std::unique_ptr<Field>& f : fields) {
        if (f->list)
            f->list->selectValue(*f->textValue);
        else if (f->textValue)
            f->text.setText(*f->textValue);
        else
            f->text.setText(zekString::fromDouble(*f->amountValue, f->decimals));
    }
}

int DayLedgerFormDialog::amountAboveZero(const Field& f) {
    return f.text.getText().toDouble() > 0;
}

int DayLedgerFormDialog::wholeAboveZero(const Field& f) {
    return f.text.getText().toLong() > 0;
}

int DayLedgerFormDialog::isEmpty(const Field& f) {
    if (f.list) {
        zekString value;
        f.list->getSelectedValue(value);
        return value.length() == 0;
    }
    return f.text.getText().length() == 0;
}

void DayLedgerFormDialog::acceptEntry() {
    zekString text, caption;
    if (refuse(text, caption)) {
        showErrorMessage(text, caption);
        return;
    }
    for (const std::unique_ptr<Field>& f : fields) {
        if (f->list)
            f->list->getSelectedValue(*f->textValue);
        else if (f->textValue)
            *f->textValue = f->text.getText();
        else
            *f->amountValue = f->text.getText().toDouble();
    }
    accepted();
    result = 1;
    closeWindow();
}

void DayLedgerFormDialog::defaultAction() {
    acceptEntry();
}

void DayLedgerFormDialog::cancelAction() {
    result = 0;
    closeWindow();
}

void DayLedgerFormDialog::actionPerformed(ActionEvent* event) {
    if (!event) return;
    if (event->getSourceId() == saveButton.getId())
        acceptEntry();
    else if (event->getSourceId() == cancelButton.getId())
        cancelAction();
}
