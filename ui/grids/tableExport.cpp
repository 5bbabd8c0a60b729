/*
 * Writes the rows of an export source either to a series of workbooks or to one pipe-separated
 * text file. The two export functions at the end deal with the user: they refuse an empty source,
 * ask for a folder, call the matching writer, and then report a failure or offer to open the
 * result. The writers show no messages and answer by return code. Both put the captions in the
 * first line and the data below.
 */
#include "ui/grids/tableExport.h"

#include "database/RecordsetFilter.h"
#include "database/zekExcel.h"
#include "foundation/documentOpener.h"
#include "foundation/paths.h"
#include "foundation/zekFile.h"
#include "ui/windowing/dialogServices.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

namespace {

void showSaveError(zekComponent* owner, const zekString& path) {
    owner->showErrorMessage(zekString(u"Error saving output file: ") + path,
                            u"Make sure the specified folder exists and/or accessible");
}

void offerToOpen(zekComponent* owner, const zekString& question, const zekString& path) {
    if (owner->showQuestionMessage(question, u"View output file", kQuestionYesNo) == kAnswerYes)
        openDocument(path);
}

// Writes each 16-bit unit low byte first, whatever the machine's own byte order: "|" becomes 7C
// 00.
void appendUnits(std::vector<unsigned char>& bytes, const zekString& text) {
    for (int i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
}

} // namespace

zekString maskedText(const zekString& text) {
    // One star stands for each character, so "abc" gives "***" and an empty text stays empty.
    return zekString().fill(u'*', text.length());
}

// Leaves value untouched when the text is not a number, and trims a copy so the caller's text
// stays as it is.
int readWholeNumber(const zekString& text, double& value) {
    if (!isFilterNumberText(text)) return 0;
    zekString trimmed(text);
    value = trimmed.trim().toDouble(-1);
    return 1;
}

int chooseExportFolder(zekComponent* owner, zekString& folder) {
    zekString chosen;
    // A cancelled choice and an empty one are treated alike, and folder keeps its old content.
    if (!dialogServices().chooseFolder(owner, chosen) || chosen.length() == 0) return 0;
    // File names are simply appended to the folder later, so it has to end in a separator.
    if (chosen.charAt(chosen.length() - 1) != pathSeparatorChar()) chosen.append(pathSeparator());
    folder = chosen;
    return 1;
}

zekString workbookPath(const zekString& folder, int number) {
    return folder + u"output_" + zekString::fromInt(number) + u".xls";
}

int writeWorkbook(zekExportSource& source, std::int64_t firstRow, std::int64_t count, const zekString& path) {
    if (path.length() > kMaxWorkbookPathLength) return 0;
    zekExcel book;
    if (!book.newWorkbook()) return 0;
    const zekString sheet = book.getSheetName(0);
    const int columns = source.getExportColumnCount();
    // A negative column count must not reach the size, where the conversion would turn it into a
    // huge number.
    std::vector<int> numeric(static_cast<size_t>(columns > 0 ? columns : 0));
    for (int c = 0; c < columns; ++c) {
        book.setCellText(sheet, 0, c, source.getExportCaption(c));
        // The column kinds are asked once here rather than again for each cell.
        numeric[static_cast<size_t>(c)] = source.isExportNumberColumn(c);
    }
    for (std::int64_t k = 0; k < count; ++k) {
        // Sheet row 0 holds the captions, so the first data row of each workbook goes to row 1,
        // whatever firstRow is.
        const int sheetRow = static_cast<int>(k) + 1;
        for (int c = 0; c < columns; ++c) {
            const zekString value = source.getExportValue(firstRow + k, c);
            if (value.length() == 0) continue;
            double number = 0;
            // A value in a number column that does not read as a number is still written, as text.
            if (numeric[static_cast<size_t>(c)] && readWholeNumber(value, number))
                book.setCellNumber(sheet, sheetRow, c, number);
            else
                book.setCellText(sheet, sheetRow, c, value);
        }
    }
    return book.saveAs(path) ? 1 : 0;
}

// Answers 1 when saved, -1 when the save failed although the folder can be listed, and 0 when the
// folder cannot be listed either.
int writePipeText(zekExportSource& source, const zekString& path) {
    const int columns = source.getExportColumnCount();
    std::vector<unsigned char> bytes;
    // Separators go between cells and not after the last: captions A and B give "A|B" and a line
    // end. The cell argument is a function, so captions and data rows share the code.
    auto appendLine = [&](auto cell) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0) appendUnits(bytes, u"|");
            appendUnits(bytes, cell(c));
        }
        appendUnits(bytes, u"\r\n");
    };
    appendLine([&](int c) { return source.getExportCaption(c); });
    const std::int64_t rows = source.getExportRowCount();
    for (std::int64_t r = 0; r < rows; ++r) appendLine([&](int c) { return source.getExportValue(r, c); });
    // Saved whole, as the workbooks are: a full disk leaves the last export as it was, not cut.
    if (zekFile::saveWhole(path, bytes.data(), bytes.size())) return 1;
    // The listing is used just to tell the two failures apart; its entries are not read.
    std::vector<zekFileEntry> entries;
    return zekFile::listFolder(entries, zekFile::getFolder(path), u"") ? -1 : 0;
}

void exportSourceToWorkbooks(zekComponent* owner, zekExportSource& source) {
    const std::int64_t rows = source.getExportRowCount();
    if (rows <= 0) {
        owner->showErrorMessage(u"No data to export", u"Nothing to export");
        return;
    }
    zekString folder;
    if (!chooseExportFolder(owner, folder)) return;
    int files = 0;
    for (std::int64_t first = 0; first < rows; first += kRowsPerWorkbook) {
        // The last workbook takes what is left: if a workbook held 1000 rows, 2500 rows would give
        // 1000, 1000 and 500.
        const std::int64_t count = rows - first < kRowsPerWorkbook ? rows - first : kRowsPerWorkbook;
        const zekString path = workbookPath(folder, files + 1);
        if (!writeWorkbook(source, first, count, path)) {
            showSaveError(owner, path);
            // A failure ends the whole export without the closing message; workbooks written
            // before it stay in the folder.
            return;
        }
        ++files;
        // Asked after each workbook, so the next one is written only once the user has answered.
        offerToOpen(owner, u"Would you like the program to automatically open the exported file", path);
    }
    owner->showErrorMessage(zekString::fromInt(files) + u" file(s) exported to folder: " + folder,
                            u"Export completed");
}

void exportSourceToPipeText(zekComponent* owner, zekExportSource& source) {
    if (source.getExportRowCount() <= 0 || source.getExportColumnCount() <= 0) {
        owner->showErrorMessage(u"No data to export", u"Nothing to export");
        return;
    }
    zekString folder;
    if (!chooseExportFolder(owner, folder)) return;
    const zekString path = folder + kPipeTextFileName;
    // The code picks the message: 0 for a folder that could not be listed, negative for a save
    // that failed in a folder that could.
    const int result = writePipeText(source, path);
    if (result == 0) {
        owner->showErrorMessage(u"Error creating the output file", zekString());
        return;
    }
    if (result < 0) {
        showSaveError(owner, path);
        return;
    }
    offerToOpen(owner, zekString(u"File(s) saved as : ") + path + u"\nWould you like to open it now?", path);
}
