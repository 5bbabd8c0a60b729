#pragma once

// The product editor and its sub-editors over the shell's schema-built SQLite file, with the
// administrator logged in, message boxes recorded and answered in turn, and the dialog on top
// reachable from scripted steps.

#include "../employees/editorFixture.h"
#include "records/core/Category.h"
#include "records/core/Product.h"
#include "ui/dialogs/zekGetStringDialog.h"

#include <deque>
#include <functional>
#include <string>

namespace producttest {

using shelltest::utf8;

inline zekString wide(const std::string& text) {
    return zekString::utf8ToWide(text);
}

// Answers the questions in the order given, then Yes.
class AnsweredMessages : public apptest::MessageLog {
public:
    int askQuestion(zekComponent* owner, const zekString& text, const zekString& caption, int kind) override {
        MessageLog::askQuestion(owner, text, caption, kind);
        if (answers.empty()) return kAnswerYes;
        const int next = answers.front();
        answers.pop_front();
        return next;
    }
    // "caption|text" of every box, joined by " / ".
    std::string joined() const {
        std::string out;
        for (const Box& box : boxes) out += (out.empty() ? "" : " / ") + box.caption + "|" + box.text;
        return out;
    }
    std::deque<int> answers;
};

// The employees' editor fixture gives the administrator, the dialog on top and the scripted steps.
class ProductTest : public editortest::EditorTest {
protected:
    // The next step answers the text prompt on top: the text, or Cancel for an empty one.
    void thenString(const std::string& value) {
        then([this, value] {
            auto* prompt = top<zekGetStringDialog>();
            ASSERT_NE(prompt, nullptr) << "the text prompt is open";
            if (value.empty()) return prompt->cancelAction();
            prompt->getTextField().setText(wide(value));
            prompt->getOkButton().fireAction();
        });
    }

    zekString addCategory(const zekString& name, const zekString& type = u"STOCK") {
        Category category;
        category.Name = name;
        category.CategoryType = type;
        zekString message;
        EXPECT_EQ(category.save(message), 1) << utf8(message);
        return category.zekuid;
    }
    // A stored product of a "Phones" category; answers its zekuid.
    zekString addProduct(const zekString& sku, const zekString& name, double cost = 5, double price = 10) {
        if (phones.length() == 0) phones = addCategory(u"Phones");
        Product product;
        product.Sku = sku;
        product.Name = name;
        product.CategoryID = phones;
        product.ProductCost = cost;
        product.Price = price;
        zekString message;
        EXPECT_EQ(product.save(message), 1) << utf8(message);
        return product.zekuid;
    }

    AnsweredMessages box;
    zekString phones;
};

} // namespace producttest
