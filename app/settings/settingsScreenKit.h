#pragma once

#include "app/shell/imageButtons.h"
#include "foundation/zekString.h"

#include <cstdint>
#include <initializer_list>

class zekComponent;
class zekGrid;
class zekLabel;
class zekTablePanel;

// What the settings screens share: alignment codes, the layout of a content panel and the
// selected row of a list.
inline constexpr int kSettingsLeft = 0;
inline constexpr int kSettingsRight = 2;
inline constexpr int kSettingsCentred = 4;

// Margins, then the columns and the rows in pixels (zekTablePanel::FILL for the rest).
void layOutSettingsPanel(zekTablePanel& panel, int left, int top, int right, int bottom,
                         std::initializer_list<int> columns, std::initializer_list<int> rows);

// A caption and its field on one row of a form, the field spanning that many columns.
struct CaptionedField {
    zekLabel* caption;
    zekComponent* field;
    int span;
};
// One row each from firstRow down: the caption in captionColumn, its field just right of it.
void addCaptionedFields(zekTablePanel& panel, int captionColumn, int firstRow,
                        std::initializer_list<CaptionedField> rows);

// The selected row of the grid, or -1 when none is.
std::int64_t selectedGridRow(zekGrid& grid);
// Why a record could not be stored or deleted: the record's message, else the database's last
// error (a record set that could not be opened leaves the message empty), else a plain text.
zekString storeFailureText(const zekString& message);

// The text of a cell; empty when it cannot be read.
zekString gridText(zekGrid& grid, std::int64_t row, const zekString& column);
