#pragma once

// The tax payment, expense and tax rate screens over the shell's schema-built SQLite file, with
// the record lists' helpers, seeded suppliers and payment methods, and the supplier form's calls
// recorded.

#include "app/employees/laborFixture.h"
#include "app/shell/screenServices.h"
#include "records/core/PaymentMethod.h"
#include "records/core/Supplier.h"
#include "ui/widgets/zekComboBox.h"

#include <functional>
#include <string>
#include <vector>

namespace taxestest {

using labortest::today;
using labortest::wide;

// Records the supplier form's calls; the step stands for what the user does in it.
class RecordingInventory : public IInventoryScreens {
public:
    RecordingInventory() { setInventoryScreens(this); }
    ~RecordingInventory() override { setInventoryScreens(nullptr); }
    int showSupplierForm(zekComponent*, int mode, zekString& id, zekString& name) override {
        calls.push_back("supplier form " + std::to_string(mode));
        return onCall ? onCall(id, name) : 0;
    }
    std::vector<std::string> calls;
    std::function<int(zekString&, zekString&)> onCall;
};

class TaxesTest : public labortest::LaborTest {
protected:
    zekString addSupplier(const char16_t* name) {
        Supplier supplier;
        supplier.Name = name;
        zekString message;
        EXPECT_EQ(supplier.save(message), 1) << message.toUtf8();
        return supplier.zekuid;
    }
    zekString addPaymentMethod(const char16_t* name, const char16_t* type) {
        PaymentMethod method;
        method.Name = name;
        method.PaymentType = type;
        zekString message;
        EXPECT_EQ(method.validateAndSave(message), 1) << message.toUtf8();
        return method.zekuid;
    }
    // The items of a drop-down, "text=value" joined by "|".
    static std::string items(const zekComboBox& list) {
        std::string joined;
        for (int i = 0; i < list.getItemCount(); ++i) {
            zekString text, value;
            list.getItem(i, text, value);
            joined += (i ? "|" : "") + text.toUtf8() + "=" + value.toUtf8();
        }
        return joined;
    }
    static std::string selected(const zekComboBox& list) {
        zekString value;
        list.getSelectedValue(value);
        return value.toUtf8();
    }
    // Whether the form is still open after a step.
    static bool isOpen(zekWindow& window) {
        return static_cast<FakeNativeWindow&>(window.getNativeWindow()).exists();
    }

    RecordingInventory inventory;
};

} // namespace taxestest
