#pragma once

// The edition screens over the shell's schema-built SQLite file with the built-in administrator
// logged in: a company profile answered by a recording settings screen for the receipts, a few
// rows made through the records, and the message boxes joined for comparing.

#include "app/employees/editorFixture.h"
#include "app/shell/screenServices.h"
#include "records/core/Customer.h"
#include "records/core/Employee.h"
#include "records/core/Supplier.h"

#include <string>
#include <vector>

namespace editionstest {

using shelltest::utf8;

// Answers the receipts' company header and counts the loads.
class RecordingCompanyProfile : public ISettingsScreens {
public:
    RecordingCompanyProfile() { setSettingsScreens(this); }
    ~RecordingCompanyProfile() override { setSettingsScreens(nullptr); }
    int loadCompanyProfile(IDatabase* database, CompanyProfileBlock& block) override {
        ++loads;
        if (database == nullptr) return 0;
        block.companyname = u"Harbour Mobile Repairs";
        block.companyaddress = u"12 Quay Street";
        block.companyaddress2 = u"Porthaven, CA 90210";
        block.companytelephone = u"555-010-2000";
        block.companywebsite = u"www.harbourmobile.example";
        return 1;
    }
    int loads = 0;
};

class EditionsTest : public editortest::EditorTest {
protected:
    zekString addCustomer(const char16_t* name, const char16_t* telephone) {
        Customer customer;
        customer.FirstName = name;
        customer.LastName = u"Ng";
        customer.Name = name;
        customer.Telephone = telephone;
        zekString message;
        EXPECT_EQ(customer.save(message), 1) << utf8(message);
        return customer.zekuid;
    }
    zekString addCarrier(const char16_t* name) {
        Supplier supplier;
        supplier.Name = name;
        zekString message;
        EXPECT_EQ(supplier.save(message), 1) << utf8(message);
        return supplier.zekuid;
    }
    // The texts of the boxes shown so far, "|"-joined; "caption: text" when a caption is set.
    std::string boxes() const {
        std::string out;
        for (const apptest::MessageLog::Box& box : messages.boxes)
            out +=
                (out.empty() ? "" : "|") + (box.caption.empty() ? box.text : box.caption + ": " + box.text);
        return out;
    }
    int count(const std::string& table) { return std::stoi(scalar("SELECT COUNT(*) FROM " + table)); }

    RecordingCompanyProfile company;
};

} // namespace editionstest
