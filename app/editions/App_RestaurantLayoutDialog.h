/*
 * Declares one object that is both the dialog window and the listener for its own grid's design
 * callbacks, so the create, edit, move and delete handlers sit beside the grid and the buttons.
 */
#pragma once

#include "ui/widgets/zekButton.h"
#include "ui/widgets/zekIconGrid.h"
#include "ui/widgets/zekLabel.h"
#include "ui/windowing/zekDialog.h"

// "Restaurant Floor Layout Designer": the tables on the 10 by 10 floor. Every add, edit, move,
// resize and delete is saved as it is made; OK and Cancel only close.
class App_RestaurantLayoutDialog : public zekDialog, public zekIconGridDesignListener {
public:
    App_RestaurantLayoutDialog();
    ~App_RestaurantLayoutDialog() override;

    void onOpening(WindowEvent& event) override;
    void actionPerformed(ActionEvent* event) override;
    void defaultAction() override;
    void cancelAction() override;

    // Only the position comes in by value; the id, texts, colours and spans are non-const
    // references through which the new item's values can be handed back.
    bool createItem(int row, int column, zekString& id, zekString& caption, zekString& action,
                    zekString& image, zekColor& fillColor, zekColor& textColor, int& columnSpan,
                    int& rowSpan) override;
    bool editItem(int row, int column, const zekIconGridItem& icon, zekString& caption, zekString& action,
                  zekString& image, zekColor& fillColor, zekColor& textColor, int& columnSpan,
                  int& rowSpan) override;
    bool deleteItem(int row, int column, const zekIconGridItem& icon, const zekString& caption,
                    const zekString& action) override;
    // Takes new spans as well as a new position, so a resize is reported here too; there is no
    // separate callback for it.
    bool moveItem(int newRow, int newColumn, const zekIconGridItem& icon, int newColumnSpan,
                  int newRowSpan) override;

    zekIconGrid& getPlan() { return plan; }
    // Read by showRestaurantLayout after showModal returns.
    int result = 0;

private:
    zekLabel heading;
    zekIconGrid plan;
    zekButton okButton, cancelButton;
};
