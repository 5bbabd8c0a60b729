#pragma once

#include "app/employees/RecordListPanel.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// The window of a record list: its panel above a Close button. Close, Enter and Escape close it.
class RecordListDialog : public zekDialog {
public:
    // The panel is a member of the derived screen; closeWidth is the Close button's column.
    RecordListDialog(const zekString& title, RecordListPanel& panel, int closeWidth);
    ~RecordListDialog() override;

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;

    zekButton closeButton;
    // 1 after Close or Enter, 0 after Escape or the close box.
    int result = 0;

private:
    zekString windowTitle;
    RecordListPanel& listPanel;
    int closeColumnWidth;
};
