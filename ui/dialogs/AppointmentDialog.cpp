#include "ui/dialogs/AppointmentDialog.h"

#include "foundation/dates.h"
#include "foundation/paths.h"
#include "ui/dialogs/calendarPrompts.h"
#include "ui/dialogs/zekCalendarSchedulerListener.h"
#include "ui/dialogs/zekHorizontalCalendar.h"
#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekButtonGrid.h"
#include "ui/widgets/zekCheckBox.h"
#include "ui/widgets/zekComboBox.h"
#include "ui/widgets/zekLabel.h"
#include "ui/widgets/zekSpinner.h"
#include "ui/widgets/zekTextField.h"
#include "ui/windowing/labelServices.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekDrawable.h"
#include "ui/windowing/zekTablePanel.h"

#include <algorithm>

namespace {

constexpr int kFill = -1;

zekString hourColonMinute(int hour, int minute) {
    zekString text;
    zekString::format(text, u"%02d:%02d", hour, minute);
    return text;
}

zekPromptField promptField(int kind, const char16_t* key, const char16_t* caption, const zekString& value) {
    zekPromptField field;
    field.kind = kind;
    field.key = key;
    field.caption = caption;
    field.value = value;
    return field;
}

const zekString& valueOf(const std::vector<zekPromptField>& fields, const char16_t* key) {
    static const zekString none;
    for (const zekPromptField& field : fields)
        if (field.key.equalsNoCase(key)) return field.value;
    return none;
}

} // namespace

int askAppointmentInfo(zekComponent* owner, const std::vector<zekProperty>& providers,
                       const zekString& providerId, const zekString& providerName, zekString& startText,
                       zekString& lengthText, int& startHour, int& startMinute, int& endHour, int& endMinute,
                       int& lengthInMinutes, zekString& outProviderId, zekString& outProviderName) {
    std::vector<zekPromptField> fields;
    if (!providers.empty()) {
        fields.push_back(promptField(zekPromptField::Choice, u"stylist", u"Service Provider", providerId));
        fields.back().items = providers;
    } else if (providerId.length() > 0 && providerName.length() > 0) {
        fields.push_back(promptField(zekPromptField::Text, u"stylist", u"Stylist", providerName));
        fields.back().editable = 0;
    }
    fields.push_back(promptField(zekPromptField::Time, u"starttime", u"Appointment Start Time", startText));
    fields.back().step = 15;
    fields.push_back(promptField(zekPromptField::Number, u"duration", u"Length In Minutes",
                                 zekString::fromLong(lengthText.toLong())));
    fields.back().minimum = 15;
    fields.back().maximum = 360;
    fields.back().step = 15;

    if (calendarPrompts().askFields(owner, u"Appointment Info", 300, fields) != 1) return 0;
    const zekString time = valueOf(fields, u"starttime");
    if (time.length() < 4) {
        showErrorMessage(owner, u"Invalid Start Time", zekString());
        return 0;
    }
    lengthText = valueOf(fields, u"duration");
    lengthInMinutes = static_cast<int>(lengthText.toLong());
    startHour = static_cast<int>(time.substring(0, 2).toLong());
    startMinute = static_cast<int>(time.substring(2, 2).toLong());
    startText = hourColonMinute(startHour, startMinute);
    if (lengthInMinutes < 15) {
        showErrorMessage(owner, u"Duration must be in increments of 15 minutes", zekString());
        return 0;
    }
    addMinutesToTime(startHour, startMinute, lengthInMinutes, endHour, endMinute);
    if (providers.empty()) {
        outProviderId = providerId;
        outProviderName = providerName;
        return 1;
    }
    outProviderId = valueOf(fields, u"stylist");
    zekString trimmed = outProviderId;
    if (trimmed.trim().length() == 0) {
        showErrorMessage(owner, u"You must select a service provider", zekString());
        return 0;
    }
    outProviderName = zekString();
    for (const zekProperty& provider : providers)
        if (provider.key.equalsNoCase(outProviderId)) outProviderName = provider.label;
    return 1;
}

struct AppointmentDialog::Widgets {
    zekButton selectCustomer;
    zekButton newCustomer;
    zekButton ok;
    zekButton cancel;
    zekButton editService;
    zekButton deleteService;
    zekLabel customerLabel;
    zekLabel descriptionLabel;
    zekLabel telephoneLabel;
    zekLabel timeLabel;
    zekLabel lengthLabel;
    zekLabel statusLabel;
    zekLabel startTime;
    zekTextField customer;
    zekTextField descriptionField;
    zekTextField telephoneField;
    zekSpinner length;
    zekComboBox statusBox;
    zekHorizontalCalendar dateStrip;
    zekCheckBox showAll;
    zekButtonGrid categories;
    zekButtonGrid serviceButtons;
    zekGridMemory linesGrid;
};

AppointmentDialog::AppointmentDialog(zekCalendarSchedulerListener* owner) : listener(owner) {}

AppointmentDialog::~AppointmentDialog() = default;

zekGridMemory* AppointmentDialog::getServicesGrid() {
    return widgets ? &widgets->linesGrid : nullptr;
}

void AppointmentDialog::addServiceProvider(const zekString& id, const zekString& name) {
    zekProperty provider;
    provider.key = id;
    provider.label = name;
    providers.push_back(provider);
}

zekString AppointmentDialog::imagePath(const char16_t* file) const {
    return getApplication().getImagesFolder() + pathSeparator() + file;
}

void AppointmentDialog::onOpening(WindowEvent&) {
    servicesForm = listener != nullptr && listener->usesServices() != 0 ? 1 : 0;
    if (!widgets) widgets = std::make_unique<Widgets>();
    if (servicesForm != 0)
        buildServicesForm();
    else
        buildDescribedForm();
    buildShared();
}

void AppointmentDialog::buildDescribedForm() {
    Widgets& w = *widgets;
    setSize(520, 360);
    zekTablePanel* panel = getContentPanel();
    if (panel == nullptr) return;
    panel->setMargins(20, 20, 20, 20);
    panel->addColumn(140, -1);
    panel->addColumn(kFill, -1);
    panel->addColumn(kFill, -1);
    for (int i = 0; i < 8; ++i) panel->addRow(30, -1);
    panel->addRow(10, -1);
    panel->addRow(30, -1);
    panel->addRow(kFill, -1);
    panel->add(&w.selectCustomer, 1, 1, 1, 1);
    panel->add(&w.newCustomer, 2, 1, 1, 1);
    panel->add(&w.customerLabel, 0, 2, 1, 1);
    panel->add(&w.customer, 1, 2, 2, 1);
    panel->add(&w.descriptionLabel, 0, 3, 1, 1);
    panel->add(&w.descriptionField, 1, 3, 2, 1);
    panel->add(&w.telephoneLabel, 0, 4, 1, 1);
    panel->add(&w.telephoneField, 1, 4, 1, 1);
    panel->add(&w.timeLabel, 0, 5, 1, 1);
    panel->add(&w.startTime, 1, 5, 1, 1);
    panel->add(&w.lengthLabel, 0, 6, 1, 1);
    panel->add(&w.length, 1, 6, 1, 1);
    panel->add(&w.statusLabel, 0, 7, 1, 1);
    panel->add(&w.statusBox, 1, 7, 1, 1);
    panel->add(&w.ok, 1, 9, 1, 1);
    panel->add(&w.cancel, 2, 9, 1, 1);
    w.descriptionLabel.setText(u"Description:");
}

void AppointmentDialog::buildServicesForm() {
    Widgets& w = *widgets;
    setSize(1100, 650);
    zekTablePanel* panel = getContentPanel();
    if (panel == nullptr) return;
    panel->setMargins(20, 20, 20, 20);
    for (int width : {140, 5, 140, 5, kFill, kFill, 140, 20, 90, 90}) panel->addColumn(width, -1);
    for (int height : {30, 100, 5, 30, 30, 30, 30, 5, kFill, 10, 30}) panel->addRow(height, -1);
    panel->add(&w.categories, 0, 0, 1, 12);
    panel->add(&w.dateStrip, 2, 0, 8, 2);
    panel->add(&w.showAll, 2, 3, 1, 1);
    panel->add(&w.serviceButtons, 2, 4, 1, 7);
    panel->add(&w.customerLabel, 4, 3, 2, 1);
    panel->add(&w.descriptionLabel, 4, 4, 2, 1);
    panel->add(&w.telephoneLabel, 4, 5, 2, 1);
    panel->add(&w.customer, 6, 3, 1, 1);
    panel->add(&w.descriptionField, 6, 4, 1, 1);
    panel->add(&w.telephoneField, 6, 5, 1, 1);
    panel->add(&w.statusLabel, 4, 6, 2, 1);
    panel->add(&w.statusBox, 6, 6, 1, 1);
    panel->add(&w.selectCustomer, 8, 3, 2, 2);
    panel->add(&w.newCustomer, 8, 5, 2, 2);
    panel->add(&w.linesGrid, 4, 8, 6, 1);
    panel->add(&w.editService, 4, 10, 1, 1);
    panel->add(&w.deleteService, 5, 10, 1, 1);
    panel->add(&w.ok, 8, 10, 1, 1);
    panel->add(&w.cancel, 9, 10, 1, 1);
    w.descriptionLabel.setText(u"Comment");

    if (categoriesFilled == 0) {
        categoriesFilled = 1;
        w.categories.setTitle(u"Categories");
        w.serviceButtons.setTitle(u"Services");
        for (zekButtonGrid* grid : {&w.categories, &w.serviceButtons}) {
            grid->setActionHandler(this);
            grid->setColumns(1);
            grid->setRows(10);
            grid->setVerticalGap(2);
        }
        w.categories.setFireOnPress(1);
        zekGridMemory& grid = w.linesGrid;
        grid.setTitle(u"Selected Services");
        grid.setShowRowNumbers(0);
        grid.setMouseHandler(this);
        const struct {
            const char16_t* name;
            const char16_t* caption;
            int weight;
            int type;
            int visible;
        } columns[] = {{u"serviceName", u"Service", 2, zekGridType::Text, 1},
                       {u"appointmentDate", u"Date", 1, zekGridType::Date, 1},
                       {u"startTime", u"Time", 1, zekGridType::Text, 1},
                       {u"duration", u"Duration", 1, zekGridType::Text, 1},
                       {u"serviceProviderName", u"Service<br>Provider", 1, zekGridType::Text, 1},
                       {u"serviceID", u"ServiceID", 1, zekGridType::Text, 0},
                       {u"serviceProviderId", u"serviceProviderId", 1, zekGridType::Text, 0},
                       {u"rowID", u"rowID", 1, zekGridType::Text, 0}};
        for (const auto& c : columns)
            grid.addColumn(c.name, c.caption, c.weight, 0, 0, c.type, zekString(), 9, 2,
                           zekColor(255, 255, 255), zekColor(0, 0, 0), c.visible);
        std::vector<zekProperty> categoryList;
        if (listener != nullptr) listener->loadServiceCategories(categoryList);
        for (const zekProperty& category : categoryList)
            if (!category.label.equalsNoCase(u"System")) w.categories.addItem(category.label, category.key);
    }
    w.dateStrip.setSelectedDate(date);
    w.dateStrip.setSelectionHandler(this);
    rebuildGridTitle();
}

void AppointmentDialog::buildShared() {
    Widgets& w = *widgets;
    w.customerLabel.setText(u"Customer:");
    w.telephoneLabel.setText(u"Telephone:");
    w.timeLabel.setText(u"Appointment Time:");
    w.lengthLabel.setText(u"Length (In Minutes):");
    w.statusLabel.setText(u"Appointment Status");
    w.showAll.setText(u"Show All Services");
    w.showAll.setChecked(showAllServices);
    w.showAll.setActionHandler(this);
    const struct {
        zekButton* button;
        const char16_t* caption;
        const char16_t* image;
    } buttons[] = {{&w.ok, u"OK", u"ok.gif"},
                   {&w.cancel, u"Cancel", u"cancel.gif"},
                   {&w.selectCustomer, u"Select Customer", u"customersetup.gif"},
                   {&w.newCustomer, u"New Customer", u"customersetup.gif"},
                   {&w.editService, u"Edit Service", u"edit.gif"},
                   {&w.deleteService, u"Delete Service", u"delete.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        b.button->setImage(imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    w.statusBox.removeAllItems();
    for (const char16_t* code : {u"ACTIVE", u"COMPLETED", u"CANCELLED", u"INPROGRESS", u"WAITING", u"NOSHOW"})
        w.statusBox.addItem(code, code, 0);
    w.statusBox.selectValue(status);
    w.length.setRange(15, 360, 15);
    w.length.setEditable(0);
    w.length.setText(zekString::fromInt(lengthInMinutes));
    w.customer.setText(customerName);
    w.customer.setEnabled(0);
    w.descriptionField.setText(description);
    w.telephoneField.setText(telephone);
    w.startTime.setText(hourColonMinute(startHour, startMinute));
    w.startTime.setAlignment(0);
    addMinutesToTime(startHour, startMinute, lengthInMinutes, endHour, endMinute);
    providerServices.clear();
    if (serviceProviderId.length() > 0 && listener != nullptr)
        listener->loadProviderServices(serviceProviderId, providerServices);
    result = 0;
}

void AppointmentDialog::rebuildGridTitle() {
    if (widgets)
        widgets->linesGrid.setTitle(u"Selected Services - Appointment Date: " + formatDateForDisplay(date));
}

void AppointmentDialog::chooseCategory(const zekString& categoryId) {
    if (listener != nullptr) {
        services.clear();
        listener->loadCategoryServices(categoryId, services);
    }
    reloadServiceButtons();
}

void AppointmentDialog::setShowAllServices(int flag) {
    showAllServices = flag;
    if (widgets) widgets->showAll.setChecked(flag);
    reloadServiceButtons();
}

void AppointmentDialog::reloadServiceButtons() {
    shownServices.clear();
    if (widgets) widgets->serviceButtons.removeAllItems();
    if (services.empty()) return;
    const bool all = showAllServices != 0 || serviceProviderId.length() == 0;
    for (const zekProperty& service : services) {
        const bool performed = std::any_of(providerServices.begin(), providerServices.end(),
                                           [&](const zekString& id) { return id.equalsNoCase(service.key); });
        if (!all && !performed) continue;
        shownServices.push_back(service);
        if (!widgets) continue;
        widgets->serviceButtons.addItem(service.label, service.key);
        widgets->serviceButtons.setItemProperty(service.key, u"ServiceDuration",
                                                zekString::fromInt(service.firstInt));
    }
}

int AppointmentDialog::acceptBooking(const zekString& lineDate, const zekString& providerId, int hour,
                                     int minute, int length, const zekString& question) {
    if (listener == nullptr ||
        listener->isTimeBooked(zekString(), lineDate, providerId, hour, minute, length) == 0)
        return 1;
    return showQuestionMessage(question, u"Confirm Booking", 5) == 1 ? 1 : 0;
}

int AppointmentDialog::promptLine(AppointmentLine& line, const zekString& providerId,
                                  const zekString& providerName, const zekString& testDate) {
    zekString start = makeHhmm(line.startHour, line.startMinute);
    zekString length = zekString::fromInt(line.lengthInMinutes);
    AppointmentLine changed = line;
    if (askAppointmentInfo(this, providers, providerId, providerName, start, length, changed.startHour,
                           changed.startMinute, changed.endHour, changed.endMinute, changed.lengthInMinutes,
                           changed.serviceProviderId, changed.serviceProviderName) != 1)
        return 0;
    if (acceptBooking(
            testDate, changed.serviceProviderId, changed.startHour, changed.startMinute,
            changed.lengthInMinutes,
            u"The selected appointment time is already booked, are you sure you want to double-book "
            u"this spot?") == 0)
        return 0;
    changed.date = testDate;
    line = changed;
    return 1;
}

std::int64_t AppointmentDialog::gridRowOf(const zekString& rowId) {
    if (!widgets) return -1;
    zekGridMemory& grid = widgets->linesGrid;
    for (std::int64_t row = 0; row < grid.getRowCount(); ++row) {
        zekString id;
        if (grid.getValue(row, u"rowID", id) != 0 && id.equalsNoCase(rowId)) return row;
    }
    return -1;
}

void AppointmentDialog::showLine(const AppointmentLine& line) {
    if (!widgets) return;
    zekGridMemory& grid = widgets->linesGrid;
    std::int64_t row = gridRowOf(line.rowId);
    if (row < 0) {
        row = grid.addRow(0);
        if (row < 0) return;
        grid.setValue(row, u"rowID", line.rowId);
        grid.setValue(row, u"serviceID", line.serviceId);
        grid.setValue(row, u"serviceName", line.serviceName);
    }
    grid.setValue(row, u"appointmentDate", line.date);
    grid.setValue(row, u"startTime", hourColonMinute(line.startHour, line.startMinute));
    grid.setValue(row, u"duration", zekString::fromInt(line.lengthInMinutes));
    grid.setValue(row, u"serviceProviderId", line.serviceProviderId);
    grid.setValue(row, u"serviceProviderName", line.serviceProviderName);
}

zekString AppointmentDialog::selectedRowId() {
    zekString id;
    if (widgets) widgets->linesGrid.getSelectedValue(u"rowID", id);
    return id;
}

std::vector<AppointmentLine>::iterator AppointmentDialog::findLine(const zekString& rowId) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const AppointmentLine& line) { return line.rowId.equalsNoCase(rowId); });
}

int AppointmentDialog::addService(const zekString& serviceId, const zekString& serviceName,
                                  const zekString& lengthText) {
    AppointmentLine line;
    line.startHour = startHour;
    line.startMinute = startMinute;
    line.lengthInMinutes = static_cast<int>(lengthText.toLong());
    line.serviceId = serviceId;
    line.serviceName = serviceName;
    if (promptLine(line, serviceProviderId, zekString(), date) == 0) return 0;
    line.rowId = zekString::fromInt(nextRowId++);
    lines.push_back(line);
    showLine(line);
    return 1;
}

int AppointmentDialog::editLine(const zekString& rowId) {
    const auto found = findLine(rowId);
    if (found == lines.end()) {
        showWarningMessage(u"Please select the service you wish to edit", zekString());
        return 0;
    }
    if (promptLine(*found, found->serviceProviderId, found->serviceProviderName,
                   found->date.length() > 0 ? found->date : date) == 0)
        return 0;
    showLine(*found);
    return 1;
}

int AppointmentDialog::deleteLine(const zekString& rowId) {
    const auto found = findLine(rowId);
    if (found == lines.end()) {
        showWarningMessage(u"Please select the service you wish to delete", zekString());
        return 0;
    }
    if (showQuestionMessage(u"Are you sure you want to delete the selected service?", u"Confirm Deletion",
                            5) != 1)
        return 0;
    const std::int64_t row = gridRowOf(found->rowId);
    if (row >= 0) widgets->linesGrid.deleteRow(row);
    lines.erase(found);
    return 1;
}

void AppointmentDialog::pickDate(const zekString& ymd) {
    zekString today;
    todayYmd(today);
    if (ymd.compare(today) < 0) {
        if (widgets) widgets->dateStrip.setSelectedDate(date);
        showErrorMessage(u"You may not change the date to an earlier date than today",
                         u"Reverting back to previous date");
        return;
    }
    date = ymd;
    rebuildGridTitle();
}

int AppointmentDialog::confirm() {
    Widgets* w = widgets.get();
    zekString name = w != nullptr ? w->customer.getText() : customerName;
    if (name.trim().length() == 0) {
        showErrorMessage(u"Please select a customer", zekString());
        return 0;
    }
    zekString text = w != nullptr ? w->descriptionField.getText() : description;
    text.trim();
    if (servicesForm == 0 && text.length() == 0) {
        showErrorMessage(u"Please enter a description for the appointment", zekString());
        return 0;
    }
    zekString lengthText;
    if (w != nullptr)
        w->length.getText(lengthText);
    else
        lengthText = zekString::fromInt(lengthInMinutes);
    const int length = static_cast<int>(lengthText.trim().toLong());
    if (length <= 0) {
        showErrorMessage(u"Please enter the appointment length", zekString());
        return 0;
    }
    customerName = name;
    description = text;
    lengthInMinutes = length;
    if (w != nullptr) {
        telephone = w->telephoneField.getText();
        telephone.trim();
        w->statusBox.getSelectedValue(status);
    }
    if (servicesForm == 0) {
        addMinutesToTime(startHour, startMinute, length, endHour, endMinute);
        AppointmentLine line;
        line.rowId = zekString::fromInt(nextRowId++);
        line.date = date;
        line.serviceProviderId = serviceProviderId;
        line.serviceId = u"0";
        line.serviceName = description;
        line.startHour = startHour;
        line.startMinute = startMinute;
        line.endHour = endHour;
        line.endMinute = endMinute;
        line.lengthInMinutes = length;
        lines.assign(1, line);
    }
    for (AppointmentLine& line : lines) {
        line.date = date;
        const zekString question =
            u"The appointment for service " + line.serviceName + u" at " +
            zekString::fromInt(line.startHour) + u":" + zekString::fromInt(line.startMinute) +
            u" conflicts with another appointment, are you sure you want to double-book "
            u"this spot?";
        if (acceptBooking(line.date, line.serviceProviderId, line.startHour, line.startMinute,
                          line.lengthInMinutes, question) == 0)
            return 0;
        addMinutesToTime(line.startHour, line.startMinute, line.lengthInMinutes, line.endHour,
                         line.endMinute);
    }
    result = 1;
    closeWindow();
    return 1;
}

int AppointmentDialog::cancel() {
    if (showQuestionMessage(u"Are you sure you want to discard changes to this appointment?",
                            u"Confirm Cancel", 5) != 1)
        return 0;
    result = 0;
    closeWindow();
    return 1;
}

void AppointmentDialog::actionPerformed(ActionEvent* event) {
    if (event == nullptr || !widgets) return;
    Widgets& w = *widgets;
    const std::int64_t source = event->getSourceId();
    if (source == w.ok.getId()) {
        confirm();
    } else if (source == w.cancel.getId()) {
        cancel();
    } else if (source == w.selectCustomer.getId() || source == w.newCustomer.getId()) {
        if (listener == nullptr) return;
        zekString id;
        zekString name;
        const int chosen = source == w.selectCustomer.getId() ? listener->selectCustomer(id, name)
                                                              : listener->createCustomer(id, name);
        if (chosen == 0) return;
        customerId = id;
        customerName = name;
        w.customer.setText(name);
    } else if (source == w.showAll.getId()) {
        setShowAllServices(w.showAll.isChecked());
    } else if (source == w.categories.getId()) {
        chooseCategory(event->commandText);
    } else if (source == w.serviceButtons.getId()) {
        addService(event->commandText, event->firstText,
                   w.serviceButtons.getItemProperty(event->commandText, u"ServiceDuration"));
    } else if (source == w.editService.getId() || source == w.deleteService.getId()) {
        if (source == w.editService.getId())
            editLine(selectedRowId());
        else
            deleteLine(selectedRowId());
    }
}

void AppointmentDialog::selectionPerformed(SelectionEvent* event) {
    if (event != nullptr && widgets && event->getSourceId() == widgets->dateStrip.getId())
        pickDate(event->secondItemText);
}

void AppointmentDialog::mousePerformed(MouseEvent* event) {
    if (event == nullptr || !widgets || event->getSourceId() != widgets->linesGrid.getId()) return;
    if (event->clickCount >= 2) editLine(selectedRowId());
}
