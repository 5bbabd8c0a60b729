/*
 * Tests the dialog that edits one named list of GenericType rows, where adds, edits and deletes
 * reach the table as soon as their button is fired. answerNoted queues the reply to the text
 * prompt before the button that opens it, and keeps the prompt's title and starting text in
 * prompts. The grid is read through texts and the table through stored, so what is shown and what
 * is kept are checked apart.
 */
#include "app/settings/GenericTypesDialog.h"
#include "records/operations/GenericType.h"
#include "ui/dialogs/zekGetStringDialog.h"

#include "settingsFixture.h"

namespace {

using namespace settingstest;

class GenericTypesTest : public SettingsTest {
protected:
    // Saves through the record class, without a dialog, so that the entry is already there when
    // the dialog loads its list.
    void addEntry(const zekString& list, const zekString& text) {
        GenericType entry;
        entry.TypeName = list;
        entry.TypeText = text;
        zekString message;
        EXPECT_EQ(entry.save(message), 1) << utf8(message);
    }
    static std::vector<std::string> texts(GenericTypesDialog& d) {
        std::vector<std::string> out;
        for (std::int64_t row = 0; row < d.grid.getRowCount(); ++row) {
            zekString text;
            d.grid.getValue(row, u"TypeText", text);
            out.push_back(utf8(text));
        }
        return out;
    }
    // The next text prompt: notes its title and starting text, then answers it.
    void answerNoted(const zekString& text, int answer = 1) {
        scope.platform.next([this, text, answer] {
            auto* prompt = top<zekGetStringDialog>();
            ASSERT_NE(prompt, nullptr);
            // The starting text has to be read before setText below overwrites it.
            prompts.push_back(utf8(prompt->getTitle()) + ": " + utf8(prompt->getTextField().getText()));
            prompt->getTextField().setText(text);
            if (answer)
                prompt->defaultAction();
            else
                prompt->cancelAction();
        });
    }
    std::string stored(const std::string& list) {
        // The inner query sorts by NativeID before the texts are joined, because GROUP_CONCAT by
        // itself promises no order.
        return scalar(
            "SELECT GROUP_CONCAT(TypeText, ',') FROM (SELECT TypeText FROM GenericType WHERE TypeName = '" +
            list + "' ORDER BY NativeID)");
    }
    std::vector<std::string> prompts;
};

TEST_F(GenericTypesTest, EntriesOfOneListAreAddedEditedAndDeletedAtOnce) {
    // An entry of another list: it must not show up in the dialog and must still be stored at the
    // end.
    addEntry(u"JobTitleType", u"Cashier");
    addEntry(u"CustomerConsentTermType", u"Photos may be shared");
    // The second argument becomes the window title. The third is the word used in the prompt
    // titles, as in "Add Term", and as the grid's column heading.
    GenericTypesDialog d(u"CustomerConsentTermType", u"Customer Terms", u"Term");
    d.setSize(900, 400);
    inDialog(d, [&] {
        EXPECT_EQ(texts(d), std::vector<std::string>{"Photos may be shared"});
        EXPECT_EQ(utf8(d.getTitle()), "Customer Terms");
        // Four adds in a row: a cancelled one that adds nothing, an empty text that is accepted,
        // and the same text twice. The grid then holds the photo entry in row 0, the empty one in
        // row 1 and the two equal ones in rows 2 and 3.
        answerNoted(u"", 0);
        d.addButton.fireAction();
        answerNoted(u"");
        d.addButton.fireAction();
        answerNoted(u"No refunds after 30 days");
        d.addButton.fireAction();
        answerNoted(u"No refunds after 30 days");
        d.addButton.fireAction();
        // The added entry is selected: edited without a click, then by a double click on the first.
        answerNoted(u"No refunds after 14 days");
        d.editButton.fireAction();
        d.grid.selectRow(0);
        answerNoted(u"Photos may be shared online");
        // The double click is handed straight to the dialog. The grid's id as source is what ties
        // the event to the grid.
        MouseEvent click;
        click.setSourceId(d.grid.getId());
        d.mousePerformed(&click);
        // Row 1 is the empty entry. Answering No must leave it in place and selected, so that the
        // second press asks again and removes it.
        d.grid.selectRow(1);
        messages.answer = kAnswerNo;
        d.deleteButton.fireAction();
        messages.answer = kAnswerYes;
        d.deleteButton.fireAction();
    });
    EXPECT_EQ(prompts, (std::vector<std::string>{"Add Term: ", "Add Term: ", "Add Term: ", "Add Term: ",
                                                 "Edit Term: No refunds after 30 days",
                                                 "Edit Term: Photos may be shared"}));
    const std::string question = "Are you sure you want to delete the selected item?|Confirm Deletion";
    EXPECT_EQ(boxes(), question + "; " + question);
    EXPECT_EQ(stored("CustomerConsentTermType"),
              "Photos may be shared online,No refunds after 30 days,No refunds after 14 days")
        << "the empty entry deleted outright, the same text kept twice";
    EXPECT_EQ(stored("JobTitleType"), "Cashier");
    ASSERT_NE(d.grid.getColumn(0), nullptr);
    EXPECT_EQ(utf8(d.grid.getColumn(0)->caption), "Term");
}

TEST_F(GenericTypesTest, NothingSelectedIsRefusedAndAFailedSaveSaysWhy) {
    GenericTypesDialog d(u"JobTitleType", u"Job Titles", u"Title");
    inDialog(d, [&] {
        EXPECT_EQ(d.grid.getRowCount(), 0);
        d.editButton.fireAction();
        d.deleteButton.fireAction();
        // Dropped while the dialog is open, so that the list has loaded and the add gets past its
        // prompt before the save fails. The grid must then stay empty, as the entry was not
        // stored.
        sql("DROP TABLE GenericType");
        answerNoted(u"Manager");
        d.addButton.fireAction();
        EXPECT_EQ(d.grid.getRowCount(), 0);
        d.closeButton.fireAction();
    });
    ASSERT_EQ(messages.boxes.size(), 3u);
    EXPECT_EQ(messages.boxes[0].text + "|" + messages.boxes[0].caption,
              "Please select the item you wish to edit|Nothing selected");
    EXPECT_EQ(messages.boxes[1].text + "|" + messages.boxes[1].caption,
              "Please select the item you wish to delete|Nothing selected");
    EXPECT_EQ(messages.boxes[2].caption, "Error saving the item");
    // The text is the reason reported by the failed save, so no exact wording is expected.
    EXPECT_NE(messages.boxes[2].text, "");
    EXPECT_EQ(d.result, 0);
}

} // namespace
