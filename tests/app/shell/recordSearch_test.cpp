// The classic search dialogs and the record selector over rows of a schema-built SQLite file.
#include "app/shell/RecordSelector.h"
#include "app/shell/screenServices.h"
#include "app/shell/searchDialogs.h"
#include "support/searchFixtures.h"
#include "ui/dialogs/zekIncrementalSearchDialog.h"
#include "ui/dialogs/zekMultipleInputDialog.h"

#include <algorithm>
#include <sstream>

namespace {

class RecordSearch : public SearchFixture {
protected:
    void SetUp() override {
        customers["Kelly"] = addCustomer(u"Kelly", u"O'Brien", u"555-1000");
        customers["Sam"] = addCustomer(u"Sam", u"Smith", u"555-2000");
        customers["Sue"] = addCustomer(u"Sue", u"SMYTHE", u"444-3000");
        customers["Ann"] = addCustomer(u"Ann", u"Smithers", u"555-3000");
        customers["Old"] = addCustomer(u"Old", u"Smith", u"555-4000", false);
    }

    // Drives the filter panel: each step (column, operator, value) is one Find Matches; a step
    // with the column "*" is Show All. The last names shown at the end.
    std::string filtered(SearchDialog& dialog, const std::vector<std::array<std::string, 3>>& steps) {
        std::string shown;
        then([&] {
            for (const auto& step : steps) {
                if (step[0] == "*") {
                    dialog.searchPanel.showAllButton.fireAction();
                    continue;
                }
                dialog.searchPanel.filterBy.selectValue(wide(step[0]));
                dialog.searchPanel.filterOperator.selectValue(wide(step[1]));
                dialog.searchPanel.filterValue.setText(wide(step[2]));
                dialog.searchPanel.findButton.fireAction();
            }
            shown = column(dialog.grid, u"LastName");
            dialog.cancelAction();
        });
        dialog.showModal(&owner);
        return shown;
    }

    std::map<std::string, std::string> customers;
};

TEST_F(RecordSearch, FiltersNarrowTheActiveRowsAndShowAllListsThemAgain) {
    struct Case {
        const char* name;
        std::vector<std::array<std::string, 3>> steps;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"no filter: active rows by name", {}, "Smithers|O'Brien|Smith|SMYTHE"},
        {"a quote in the value", {{"lastname", "contains", "'"}}, "O'Brien"},
        {"a quote and more", {{"lastname", "contains", "o'b"}}, "O'Brien"},
        {"exact match ignores case", {{"lastname", "=", "smith"}}, "Smith"},
        {"starts with", {{"lastname", "startsWith", "sm"}}, "Smithers|Smith|SMYTHE"},
        {"ends with", {{"lastname", "endsWith", "ERS"}}, "Smithers"},
        {"two finds narrow",
         {{"lastname", "startsWith", "SM"}, {"Telephone", "contains", "555"}},
         "Smithers|Smith"},
        {"at least", {{"Telephone", ">=", "555-2000"}}, "Smithers|Smith"},
        {"less than", {{"Telephone", "<", "555"}}, "SMYTHE"},
        {"show all after finds",
         {{"lastname", "=", "smith"}, {"*", "", ""}},
         "Smithers|O'Brien|Smith|SMYTHE"},
    };
    for (const Case& c : cases) {
        CustomerSearchDialog dialog(0, 0, 0, 0);
        EXPECT_EQ(filtered(dialog, c.steps), c.expected) << c.name;
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(RecordSearch, NativeIdIsComparedAsTyped) {
    const std::string sam = nativeIdOf("Customer", customers["Sam"]);
    ASSERT_NE(sam, "<none>");
    ASSERT_LT(std::stoi(sam), 10);
    struct Case {
        std::string op, value, expected;
    };
    // As text "2" > "10"; as a number no row passes.
    for (const Case& c : std::vector<Case>{
             {"=", sam, "Smith"}, {">", "10", ""}, {"<", "10", "Smithers|O'Brien|Smith|SMYTHE"}}) {
        CustomerSearchDialog dialog(0, 0, 0, 0);
        dialog.searchPanel.filterBy.addItem(u"Number", u"NativeID", 1);
        EXPECT_EQ(filtered(dialog, {{"NativeID", c.op, c.value}}), c.expected) << c.op << c.value;
    }
}

TEST_F(RecordSearch, FixedFiltersHideSystemCategoriesUntilShowAll) {
    for (const auto& [name, type] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"System", u"STOCK"}, {u"Phones", u"STOCK"}, {u"Plans", u"SERVICE"}, {u"SYSTEM", u"SERVICE"}})
        add(u"Category", {{u"Name", name}, {u"CategoryType", type}});
    struct Case {
        const char16_t* type;
        bool showAll;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{u"STOCK", false, "Phones"},
                                           {u"", false, "Phones|Plans"},
                                           {u"STOCK", true, "Phones|Plans|SYSTEM|System"}}) {
        CategorySearchDialog dialog(c.type);
        std::string shown;
        then([&] {
            if (c.showAll) dialog.searchPanel.showAllButton.fireAction();
            shown = sortedJoined(column(dialog.grid, u"Name"));
            dialog.cancelAction();
        });
        dialog.showModal(&owner);
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(RecordSearch, PanelAndSelectRefusalsKeepTheDialogOpen) {
    struct Case {
        const char* name;
        bool giftDialog; // its Filter By list starts without a selection
        const char16_t* value;
        bool select;
        std::string text;
        std::string caption;
    };
    for (const Case& c : std::vector<Case>{
             {"no filter column", true, u"x", false, "Please select the \"Filter By\"", "Missing Selection"},
             {"no value", false, u"", false, "Please enter a filter value", "Missing entry"},
             {"select without a row", false, u"no such name", true, "Please select an item first!",
              "Nothing selected"}}) {
        messages.boxes.clear();
        GiftCertificateSearchDialog gift;
        CustomerSearchDialog customer(0, 0, 0, 0);
        SearchDialog& dialog = c.giftDialog ? static_cast<SearchDialog&>(gift) : customer;
        bool open = false;
        then([&] {
            dialog.searchPanel.filterValue.setText(c.value);
            dialog.searchPanel.findButton.fireAction();
            if (c.select) dialog.selectButton.fireAction();
            open = top<SearchDialog>() == &dialog;
            dialog.cancelAction();
        });
        dialog.showModal(&owner);
        ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
        EXPECT_EQ(messages.boxes[0].text, c.text) << c.name;
        EXPECT_EQ(messages.boxes[0].caption, c.caption) << c.name;
        EXPECT_TRUE(open) << c.name;
        EXPECT_EQ(dialog.chosen, 0) << c.name;
    }
}

TEST_F(RecordSearch, CustomButtonsTakeTheAddImageByCaptionAndKeepTheirPlaces) {
    CustomerSearchDialog both(1, 1, 0, 0);
    CustomerSearchDialog none(0, 0, 0, 0);
    then([&] {
        EXPECT_NE(both.customButtons[0]->button.getImagePath().length(), 0);
        EXPECT_EQ(both.customButtons[1]->button.getImagePath().length(), 0);
        both.cancelAction();
    });
    both.showModal(&owner);
    then([&] {
        // Two empty fill columns stand between the grid's start and the buttons.
        EXPECT_EQ(none.getContentPanel()->getColumnCount(), 8);
        none.cancelAction();
    });
    none.showModal(&owner);
}

class Selector : public RecordSearch {
protected:
    void SetUp() override {
        RecordSearch::SetUp();
        for (const char16_t* status : {u"Completed", u"Voided", u"Open"})
            orders.push_back(add(u"OrderHeader", {{u"OrderStatus", status}, {u"CustomerID", u"99999999"}}));
        gift = add(u"GiftCertificate", {{u"CertificateNumber", u"GC-7"}, {u"IssuedToName", u"Kelly"}});
        product = add(u"Product", {{u"Sku", u"PH-1"}, {u"Name", u"Phone"}, {u"IsSerialized", u"Y"}});
        for (const auto& [serial, inStock] : std::vector<std::pair<const char16_t*, const char16_t*>>{
                 {u"IMEI-1", u"N"}, {u"IMEI-2", u"Y"}, {u"IMEI-3", u""}})
            add(u"ProductPart",
                {{u"ProductID", wide(product)}, {u"SerialNumber", serial}, {u"IsInStock", inStock}});
    }
    std::vector<std::string> orders;
    std::string gift;
    std::string product;
};

TEST_F(Selector, ClassicPickersHandBackTheirKeyColumns) {
    struct Case {
        const char* name;
        std::function<int(RecordSelector&, zekString&, zekString&)> run;
        std::string listed; // of the column below, in the grid's order
        const char16_t* listedColumn;
        std::string key;
        std::string text;
    };
    const std::string giftNumber = nativeIdOf("GiftCertificate", gift);
    const std::vector<Case> cases = {
        {"orders newest first, voided hidden",
         [&](RecordSelector& s, zekString& k, zekString& t) { return s.selectOrder(&owner, k, t, 1); },
         "Open|Completed", u"OrderStatus", orders[2], orders[2]},
        {"orders with voided",
         [&](RecordSelector& s, zekString& k, zekString& t) { return s.selectOrder(&owner, k, t, 0); },
         orders[2] + "|" + orders[1] + "|" + orders[0], u"zekuid", orders[2], orders[2]},
        {"gift certificate by its number",
         [&](RecordSelector& s, zekString& k, zekString& t) { return s.selectGiftCertificate(&owner, k, t); },
         "GC-7", u"CertificateNumber", giftNumber, giftNumber},
        {"parts in stock only",
         [&](RecordSelector& s, zekString& k, zekString& t) {
             return s.selectProductPart(&owner, k, t, wide(product), kPartsInStock);
         },
         "IMEI-2|IMEI-3", u"SerialNumber", "IMEI-2", "IMEI-2"},
        {"parts sold only",
         [&](RecordSelector& s, zekString& k, zekString& t) {
             return s.selectProductPart(&owner, k, t, wide(product), kPartsSold);
         },
         "IMEI-1", u"SerialNumber", "IMEI-1", "IMEI-1"},
        {"every part",
         [&](RecordSelector& s, zekString& k, zekString& t) {
             return s.selectProductPart(&owner, k, t, wide(product), kEveryPart);
         },
         "IMEI-1|IMEI-2|IMEI-3", u"SerialNumber", "IMEI-1", "IMEI-1"},
    };
    for (const Case& c : cases) {
        for (bool choose : {true, false}) {
            std::string listed;
            then([&] {
                SearchDialog* dialog = top<SearchDialog>();
                ASSERT_NE(dialog, nullptr);
                listed = column(dialog->grid, c.listedColumn);
                if (choose) {
                    dialog->grid.selectRow(0);
                    dialog->selectButton.fireAction();
                } else {
                    dialog->cancelAction();
                }
            });
            RecordSelector selector;
            zekString key = u"kept", text = u"kept";
            EXPECT_EQ(c.run(selector, key, text), choose ? 1 : 0) << c.name;
            EXPECT_EQ(listed, c.listed) << c.name;
            EXPECT_EQ(key.toUtf8(), choose ? c.key : "kept") << c.name;
            EXPECT_EQ(text.toUtf8(), choose ? c.text : "kept") << c.name;
        }
    }
}

TEST_F(Selector, OrderStatusColumnOnlyWithTheFlag) {
    OrderSearchDialog with(true);
    OrderSearchDialog without(false);
    EXPECT_GE(with.grid.findColumnIndex(u"OrderStatus"), 0);
    EXPECT_LT(without.grid.findColumnIndex(u"OrderStatus"), 0);
}

TEST_F(Selector, CustomerButtonsInBothModes) {
    struct Case {
        const char* name;
        int mode;
        const char16_t* button; // caption pressed
        int quickAdd;
        const char16_t* lastName; // typed in the quick form
        int result;
        std::string text;
        int newCustomers;
        std::string box; // caption of the one message
    };
    const std::vector<Case> cases = {
        {"walk-in, search as you type", 1, u"Walk-in Customer", 0, u"", 1, "Walk-in Customer", 0, ""},
        {"walk-in, classic", 0, u"Walk-in Customer", 0, u"", 1, "Walk-in Customer", 0, ""},
        {"quick add, search as you type", 1, u"New Customer", 1, u"Young", 1, "Neil Young", 1, ""},
        {"quick add, classic", 0, u"New Customer", 1, u"Diamond", 1, "Neil Diamond", 1, ""},
        {"quick add of a customer who exists", 1, u"New Customer", 1, u"Young", 0, "kept", 0,
         "Error adding the new customer"},
        {"customer form not installed, classic: stays open", 0, u"New Customer", 0, u"", 0, "kept", 0, ""},
        {"cancel", 1, nullptr, 0, u"", 0, "kept", 0, ""},
    };
    for (const Case& c : cases) {
        messages.boxes.clear();
        const long long before = database.records.count("Customer");
        bool stayedOpen = false;
        then([&] {
            zekWindow* window = scope.platform.live.back()->getUserData();
            if (!c.button) {
                window->cancelAction();
                return;
            }
            if (auto* incremental = dynamic_cast<zekIncrementalSearchDialog*>(window)) {
                for (auto& b : incremental->extraButtons)
                    if (b->caption == zekString(c.button)) b->button.fireAction();
            } else if (auto* classic = dynamic_cast<SearchDialog*>(window)) {
                for (auto& b : classic->customButtons)
                    if (b->caption == zekString(c.button)) b->button.fireAction();
                stayedOpen = classic->chosen == 0 && top<SearchDialog>() == classic;
                if (stayedOpen) classic->cancelAction();
            }
        });
        if (c.quickAdd)
            then([&] {
                auto* form = top<zekMultipleInputDialog>();
                ASSERT_NE(form, nullptr);
                EXPECT_EQ(form->getTitle().toUtf8(), "Create a New Customer");
                const char16_t* values[] = {u"Neil",     c.lastName, u"1 Main St", u"Town",
                                            u"555-9000", u"",        u""};
                for (int i = 0; i < 7; ++i) form->getTextField(i).setText(values[i]);
                form->getOkButton().fireAction();
            });
        RecordSelector selector;
        selector.mode = c.mode;
        zekString key = u"kept", text = u"kept";
        EXPECT_EQ(selector.selectCustomer(&owner, key, text, 1, 1, c.quickAdd, 0), c.result) << c.name;
        EXPECT_EQ(text.toUtf8(), c.text) << c.name;
        EXPECT_EQ(database.records.count("Customer") - before, c.newCustomers) << c.name;
        if (c.newCustomers)
            EXPECT_EQ(database.records.column("Customer", key, "LastName"), utf8(c.lastName)) << c.name;
        if (c.text == "Walk-in Customer") EXPECT_EQ(key.toUtf8(), "99999999") << c.name;
        if (c.mode == 0 && c.button && !c.result) EXPECT_TRUE(stayedOpen) << c.name;
        if (c.box.empty()) {
            EXPECT_TRUE(messages.boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(messages.boxes.size(), 1u) << c.name;
            EXPECT_EQ(messages.boxes[0].caption, c.box) << c.name;
        }
    }
}

class CustomerForm : public ICustomerScreens {
public:
    CustomerForm() { setCustomerScreens(this); }
    ~CustomerForm() override { setCustomerScreens(nullptr); }
    int showCustomerForm(zekComponent*, int first, int second, int third, zekString& id,
                         zekString& name) override {
        flags = std::to_string(first) + std::to_string(second) + std::to_string(third);
        id = u"C-NEW";
        name = u"Formed Customer";
        return 1;
    }
    std::string flags;
};

TEST_F(Selector, NewCustomerWithoutQuickAddOpensTheCustomerForm) {
    CustomerForm form;
    for (int mode : {0, 1}) {
        form.flags.clear();
        then([&] {
            zekWindow* window = scope.platform.live.back()->getUserData();
            if (auto* incremental = dynamic_cast<zekIncrementalSearchDialog*>(window))
                incremental->extraButtons[0]->button.fireAction();
            else if (auto* classic = dynamic_cast<SearchDialog*>(window))
                classic->customButtons[0]->button.fireAction();
        });
        RecordSelector selector;
        selector.mode = mode;
        zekString key, text;
        EXPECT_EQ(selector.selectCustomer(&owner, key, text, 1, 0, 0, 0), 1) << mode;
        EXPECT_EQ(key.toUtf8(), "C-NEW") << mode;
        EXPECT_EQ(text.toUtf8(), "Formed Customer") << mode;
        EXPECT_EQ(form.flags, "010") << mode;
    }
}

TEST_F(Selector, IncrementalFixedConditionsBindTheirValues) {
    const std::string system = add(u"Category", {{u"Name", u"System"}, {u"CategoryType", u"STOCK"}});
    add(u"Category", {{u"Name", u"system"}, {u"CategoryType", u"SERVICE"}});
    add(u"Category", {{u"Name", u"Phones"}, {u"CategoryType", u"STOCK"}});
    add(u"Category", {{u"Name", u"O'Plans"}, {u"CategoryType", u"SER'VICE"}});
    add(u"Product", {{u"Name", u"Air time"}, {u"CategoryID", wide(system)}});
    add(u"Product", {{u"Name", u"Repair"}, {u"IsServiceProduct", u"Y"}});
    add(u"Product", {{u"Name", u"Rental"}, {u"IsRentalProduct", u"Y"}});
    deactivate("Product", add(u"Product", {{u"Name", u"Gone"}}));
    add(u"Promotion", {{u"PromotionNumber", u"P1"}, {u"PromotionName", u"Any"}});
    add(u"Promotion",
        {{u"PromotionNumber", u"P2"}, {u"PromotionName", u"Mine"}, {u"ProductID", wide(product)}});
    add(u"Promotion", {{u"PromotionNumber", u"P3"}, {u"PromotionName", u"Other"}, {u"ProductID", u"x"}});
    struct Case {
        const char* name;
        std::function<int(RecordSelector&, zekString&, zekString&)> run;
        const char16_t* column;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"products",
         [&](RecordSelector& s, zekString& k, zekString& t) { return s.selectProduct(&owner, k, t, 0); },
         u"Name", "Phone|Rental|Repair"},
        {"products without service and rental",
         [&](RecordSelector& s, zekString& k, zekString& t) { return s.selectProduct(&owner, k, t, 1); },
         u"Name", "Phone"},
        {"services",
         [&](RecordSelector& s, zekString& k, zekString& t) { return s.selectService(&owner, k, t); },
         u"Name", "Repair"},
        {"categories",
         [&](RecordSelector& s, zekString& k, zekString& t) { return s.selectCategory(&owner, k, t, u""); },
         u"Name", "O'Plans|Phones"},
        {"categories of a type with a quote",
         [&](RecordSelector& s, zekString& k, zekString& t) {
             return s.selectCategory(&owner, k, t, u"SER'VICE");
         },
         u"Name", "O'Plans"},
        {"promotions of a product",
         [&](RecordSelector& s, zekString& k, zekString& t) {
             return s.selectPromotion(&owner, k, t, wide(product));
         },
         u"PromotionNumber", "P1|P2"},
    };
    for (const Case& c : cases) {
        std::string shown;
        then([&] {
            auto* dialog = top<zekIncrementalSearchDialog>();
            ASSERT_NE(dialog, nullptr);
            dialog->showAllRecords();
            shown = column(dialog->grid, c.column);
            dialog->cancelAction();
        });
        RecordSelector selector;
        zekString key = u"kept", text = u"kept";
        EXPECT_EQ(c.run(selector, key, text), 0) << c.name;
        EXPECT_EQ(key.toUtf8(), "kept") << c.name;
        EXPECT_EQ(shown, c.expected) << c.name;
    }
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
