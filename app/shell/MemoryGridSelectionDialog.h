#pragma once

#include "ui/grids/zekGridMemory.h"
#include "ui/widgets/zekButton.h"
#include "ui/windowing/zekDialog.h"

// A picker over rows that the caller puts into a memory grid; it reads back the chosen row.
class MemoryGridSelectionDialog : public zekDialog, public zekMouseHandler {
public:
    MemoryGridSelectionDialog();
    ~MemoryGridSelectionDialog() override;

    // Alignment 0 left, 2 right, 4 centred. A hidden column is not drawn but keeps its values.
    void addColumn(const zekString& field, const zekString& caption, int width, int typeCode, int alignment,
                   int visible);
    std::int64_t addRow();
    void setValue(std::int64_t row, const zekString& column, const zekString& text);
    // "" when the row or column does not exist.
    zekString getValue(std::int64_t row, const zekString& column);
    // 1 with the chosen row after a choice; 0 otherwise.
    int getSelectedRow(std::int64_t& row) const;
    void selectCurrentRow();

    void onOpening(WindowEvent& event) override;
    void defaultAction() override;
    void cancelAction() override;
    void actionPerformed(ActionEvent* event) override;
    void mousePerformed(MouseEvent* event) override;

    zekGridMemory grid;
    zekButton selectButton;
    zekButton cancelButton;
    std::int64_t chosenRow = -1;
    int chosen = 0;
};
