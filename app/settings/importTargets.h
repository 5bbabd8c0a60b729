#pragma once

#include "foundation/zekString.h"

#include <vector>

// The target fields of each import kind, in the mapping grid's order, and the building and saving
// of one record from the values of one preview row.

struct ImportTargetInfo {
    const char16_t* caption;
    const char16_t* column;
    int required;
    // The preview column when it differs from the field (two definitions fill one field).
    const char16_t* previewColumn;
};

// The five kinds in the selector's order.
const std::vector<zekString>& importKinds();
// The mapping grid's title for a kind; empty for a text that is no kind.
zekString importKindTitle(const zekString& kind);
// The kind's targets; empty for a text that is no kind.
std::vector<ImportTargetInfo> importTargets(const zekString& kind);

// The values of one row: the value of target i, and whether target i is imported at all.
struct ImportRowValues {
    std::vector<zekString> values;
    std::vector<int> imported;
};

enum class ImportOutcome { Saved, Refused, DatabaseFailed };

// Builds the kind's record from the row and saves it through its record class. A refusal or a
// database failure leaves its text in reason.
ImportOutcome importRecord(const zekString& kind, const ImportRowValues& row, zekString& reason);

// The column of the targets that holds a card number (shown only as its last four digits).
inline constexpr const char16_t* kImportCardNumberColumn = u"CreditCardNumber";
