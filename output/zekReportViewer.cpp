/*
 * Collects a report's layout, runs its query once and keeps the rows in a row store, from which
 * both the screen page and the printout are drawn. showPreview turns each result row into one text
 * of escaped tagged values, appends the texts in batches and sums the total columns on the way.
 * paint then works out how many rows fit and reads just those back, while print walks the whole
 * store. The scrolling handlers move firstRow and lastRow, and the next paint settles them again.
 * Layout and query must be set before showPreview, and until it has succeeded there is nothing to
 * draw or print.
 */
#include "output/zekReportViewer.h"

#include "database/zekDatabase.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"
#include "ui/windowing/zekFont.h"
#include "ui/windowing/zekFrame.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <random>

namespace {

// The name of a viewer's row store: the files of one viewer are never those of another viewer,
// nor of another copy of the program, which share the temporary folder.
zekString uniqueStoreName() {
    // Drawn once per run of the program and shared by its viewers; the counter below tells those
    // viewers apart.
    static const std::uint64_t process = [] {
        std::random_device source;
        return (static_cast<std::uint64_t>(source()) << 32) ^ source();
    }();
    // Atomic, so that two viewers made at the same time still get different numbers; the first one
    // gets 1.
    static std::atomic<std::uint64_t> next{0};
    return zekString(u"zekReportViewer") +
           zekString::fromLong(static_cast<long>(process & 0x7fffffffffffffffULL)) + u"_" +
           zekString::fromLong(static_cast<long>(++next));
}

// These ids tie the tool bar buttons made in the constructor to the cases in actionPerformed; the
// two places must agree.
constexpr int kPrintCommand = 1001;
constexpr int kFirstPageCommand = 1002;
constexpr int kNextPageCommand = 1003;
constexpr int kPrevPageCommand = 1004;
constexpr int kLastPageCommand = 1005;

// Index of the column of that name in the result (ignoring case), -1 when there is none.
int resultColumn(const std::vector<ColumnDescription>& columns, const zekString& name) {
    // When the result has two columns of the same name, the first one wins.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.equalsNoCase(name)) return static_cast<int>(i);
    return -1;
}

} // namespace

namespace {

// Appends to what out already holds, so showPreview can write straight into its batch. For "A<B"
// the loop stops at i = 1, appends the run "A" and then "&lt;", and sets run to 2; the append
// after the loop adds the remaining 3 - 2 = 1 unit, "B".
void appendEscaped(std::u16string& out, const zekString& value) {
    const char16_t* units = value.cStr();
    const int length = value.length();
    // The runs between the characters that need escaping go in whole.
    int run = 0;
    for (int i = 0; i < length; ++i) {
        const char16_t c = units[i];
        if (c != u'&' && c != u'<' && c != u'>') continue;
        out.append(units + run, static_cast<std::size_t>(i - run));
        out += c == u'&' ? u"&amp;" : c == u'<' ? u"&lt;" : u"&gt;";
        run = i + 1;
    }
    out.append(units + run, static_cast<std::size_t>(length - run));
}

} // namespace

zekString escapeReportValue(const zekString& value) {
    std::u16string out;
    appendEscaped(out, value);
    return zekString(std::u16string_view(out));
}

// Undoes escapeReportValue in a single pass from left to right. What has been decoded is not
// looked at again, so "&amp;lt;" becomes the text "&lt;" and not "<". An ampersand that starts
// none of the three sequences is copied as it stands.
zekString unescapeReportValue(const zekString& value) {
    if (value.indexOf(u"&", 0, 1) < 0) return value;
    std::u16string out;
    const std::u16string_view text(value.cStr(), static_cast<std::size_t>(value.length()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text.substr(i, 5) == u"&amp;") {
                out += u'&';
                // Four here and one from the loop step over the five units of "&amp;"; the shorter
                // sequences below add three for the same reason.
                i += 4;
                continue;
            }
            if (text.substr(i, 4) == u"&lt;") {
                out += u'<';
                i += 3;
                continue;
            }
            if (text.substr(i, 4) == u"&gt;") {
                out += u'>';
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return zekString(std::u16string_view(out));
}

// In "<Name>Tea</Name>" the name "Name" is found at 0, the value starts at 0 + 4 + 2 = 6 and the
// closing tag at 9, which leaves the three units "Tea".
zekString extractTagValue(const zekString& text, const zekString& name) {
    if (text.length() == 0 || name.length() == 0) return zekString();
    zekString tag = name;
    int valueStart;
    const int exact = text.indexOf(zekString(u"<") + name + u">", 0, 1);
    if (exact >= 0) {
        valueStart = exact + name.length() + 2;
    } else {
        // No exact tag, so the end of a longer one will do. In "<ProductName>Tea</ProductName>"
        // the text "Name>" is found at 8 and the walk back reaches "<" at 0. The full tag is
        // rebuilt as "Product" + "Name", because the closing tag has to be searched by its whole
        // name, and the value starts at 8 + 4 + 1 = 13.
        const int found = text.indexOf(name + u">", 0, 1);
        if (found < 0) return zekString();
        int open = found - 1;
        while (open >= 0 && text.charAt(open) != u'<') --open;
        if (open < 0) return zekString();
        tag = text.substring(open + 1, found - open - 1) + name;
        valueStart = found + name.length() + 1;
    }
    const int close = text.indexOf(zekString(u"</") + tag + u">", valueStart, 1);
    // Covers both a missing closing tag, where close is negative, and an empty value, where it
    // equals valueStart.
    if (close <= valueStart) return zekString();
    return unescapeReportValue(text.substring(valueStart, close - valueStart));
}

// The store name is fixed here for the life of the viewer, and every call on rowStore uses it.
// Without an images folder the buttons get bare file names. Registering the viewer as the tool
// bar's handler is what brings the clicks to actionPerformed.
zekReportViewer::zekReportViewer() : storeTable(uniqueStoreName()) {
    className = u"zekReportViewer";
    const zekString images = getApplication().getImagesFolder();
    const zekString folder = images.length() > 0 ? images + u"/" : zekString();
    toolBar.addButton(u"Print", kPrintCommand, folder + u"print.gif", 1, 0, 0);
    toolBar.addSeparator(200);
    toolBar.addButton(u"First Page", kFirstPageCommand, folder + u"pagefirst.gif", 1, 0, 0);
    toolBar.addButton(u"Prev Page", kPrevPageCommand, folder + u"pageprev.gif", 1, 0, 0);
    toolBar.addButton(u"Next Page", kNextPageCommand, folder + u"pagenext.gif", 1, 0, 0);
    toolBar.addButton(u"Last Page", kLastPageCommand, folder + u"pagelast.gif", 1, 0, 0);
    toolBar.setActionHandler(this);
}

zekReportViewer::~zekReportViewer() = default;

// Drops the layout, the defaults and the stored rows and goes back to the unprepared state, in
// which paint draws only background and frame and print refuses. The query stays until setQuery
// replaces it, and the detail line's flags until beginLine does. A firstRow of 0 with a lastRow of
// -1 stands for an empty page.
int zekReportViewer::clear() {
    headerLines.clear();
    detailLine.cells.clear();
    defaultValues.clear();
    rowStore.clearTable(storeTable);
    firstRow = 0;
    lastRow = -1;
    rowsPerPage = 0;
    prepared = 0;
    return 0;
}

void zekReportViewer::addHeaderLine(int boxed, int underlined, int struckThrough) {
    ReportLine line;
    line.boxed = boxed;
    line.underlined = underlined;
    line.struckThrough = struckThrough;
    headerLines.push_back(line);
}

void zekReportViewer::addHeaderCell(const zekString& text, int width, int alignment, int columnType,
                                    const zekColor& background, const zekColor& textColor,
                                    const zekString& fontName, int fontSize, int bold, int italic, int box,
                                    int underline) {
    // Cells go to the header line added last, so addHeaderLine has to come first; a cell without a
    // line is dropped silently.
    if (headerLines.empty()) return;
    headerLines.back().cells.push_back(makeReportCell(text, width, alignment, columnType, background,
                                                      textColor, fontName, fontSize, bold, italic, box,
                                                      underline));
}

void zekReportViewer::setQuery(const zekString& sql) {
    // Only stored here; the query runs in showPreview.
    query = SqlStatement(sql);
}

void zekReportViewer::setQuery(const SqlStatement& sql) {
    query = sql;
}

void zekReportViewer::beginLine(int boxed, int underlined, int struckThrough) {
    // There is a single detail line, so this sets its flags and starts nothing new: cells added
    // earlier stay until clear.
    detailLine.boxed = boxed;
    detailLine.underlined = underlined;
    detailLine.struckThrough = struckThrough;
}

void zekReportViewer::addCell(const zekString& fieldName, int width, int alignment, int columnType,
                              const zekColor& background, const zekColor& textColor,
                              const zekString& fontName, int fontSize, int bold, int italic, int box,
                              int underline, int total) {
    ReportCell cell = makeReportCell(zekString(), width, alignment, columnType, background, textColor,
                                     fontName, fontSize, bold, italic, box, underline);
    // The cell has no text of its own. fieldName links it to a result column and is also the tag
    // its value is stored under, and a nonzero total makes showPreview sum the column.
    cell.fieldName = fieldName;
    cell.total = total;
    detailLine.cells.push_back(cell);
}

void zekReportViewer::setDefaultFieldValue(const zekString& fieldName, const zekString& value) {
    // The first default given for a field stays; later ones, and empty names or values, are
    // ignored.
    if (fieldName.length() == 0 || value.length() == 0) return;
    for (const zekProperty& p : defaultValues)
        if (p.key.equalsNoCase(fieldName)) return;
    zekProperty pair;
    pair.key = fieldName;
    pair.label = value;
    defaultValues.push_back(pair);
}

std::uint64_t zekReportViewer::getStoredRowCount() const {
    return rowStore.getRecordCount(storeTable);
}

bool zekReportViewer::readStoredRow(std::int64_t n, zekString& row) {
    return rowStore.readRecord(storeTable, n, row);
}

// Runs the query and fills the row store. Returns 1 with the viewer prepared, or 0 after an error
// box, with the same text in errorText. An empty query text is allowed: no rows are read and the
// viewer is still marked as prepared.
int zekReportViewer::showPreview(zekString& errorText) {
    auto fail = [&](const zekString& error) {
        errorText = error;
        ::showErrorMessage(getApplication().getMainWindow(), error, u"Report Error");
        return 0;
    };
    if (query.text.length() > 0) {
        auto* db = dynamic_cast<zekDatabase*>(getApplication().getDatabase());
        ReadOnlyCursor cursor;
        const int opened = db && cursor.open(db->getNativeConnection(), db->GetConnectionType(), query);
        if (!opened && cursor.getLastError().length() > 0) return fail(cursor.getLastError());
        if (opened) {
            // The table is made even when the detail line has no cells or the query yields no
            // rows.
            rowStore.createTable(storeTable);
            if (!detailLine.cells.empty()) {
                std::vector<ColumnDescription> columns;
                cursor.describeColumns(columns);
                std::vector<int> indexes;
                std::vector<zekString> defaults;
                for (ReportCell& cell : detailLine.cells) {
                    // Sums start afresh, otherwise a second preview would add to those of the
                    // first.
                    cell.runningTotal = 0;
                    // indexes, defaults, opens and closes run parallel to the detail cells: entry
                    // i of each belongs to cell i.
                    indexes.push_back(resultColumn(columns, cell.fieldName));
                    zekString fallback;
                    for (const zekProperty& p : defaultValues)
                        if (p.key.equalsNoCase(cell.fieldName)) fallback = p.label;
                    defaults.push_back(fallback);
                }
                // Each cell's tags, made once for the whole walk.
                std::vector<std::u16string> opens, closes;
                // The tags use the cell's field name and not the column's spelling in the result,
                // since fillDetailCells and print look values up by the field name.
                for (const ReportCell& cell : detailLine.cells) {
                    const std::u16string_view name(cell.fieldName.cStr(),
                                                   static_cast<std::size_t>(cell.fieldName.length()));
                    opens.push_back(u"<" + std::u16string(name) + u">");
                    closes.push_back(u"</" + std::u16string(name) + u">");
                }
                // Each row is written once, straight into the batch that goes to the store: one
                // write for many rows (up to half a megabyte), and no text of its own per row.
                constexpr std::size_t kBatchUnits = std::size_t(1) << 18;
                zekFileDB::RecordBatch batch;
                // A reference to the batch's own text, so whatever is appended to it is already
                // part of the batch.
                std::u16string& text = batch.text();
                const std::size_t cells = detailLine.cells.size();
                while (cursor.moveNext()) {
                    for (std::size_t i = 0; i < cells; ++i) {
                        const zekString& read = cursor.fieldValueRefAt(indexes[i]);
                        // An empty value gives way to the field's default, which is then stored
                        // and summed like a value that was read: "2.50", an empty value with the
                        // default "1.00", and "4.00" total 7.50.
                        const zekString& value = read.length() > 0 ? read : defaults[i];
                        text += opens[i];
                        appendEscaped(text, value);
                        text += closes[i];
                        ReportCell& cell = detailLine.cells[i];
                        if (cell.total) cell.runningTotal += value.toDouble(-1);
                    }
                    batch.endRecord();
                    // Tested only between rows, so a row is not split over two batches; the last
                    // row may carry a batch past the limit.
                    if (text.size() >= kBatchUnits) {
                        rowStore.appendBatch(storeTable, batch);
                        batch.clear();
                    }
                }
                // The rows left over since the last full batch.
                if (!batch.empty()) rowStore.appendBatch(storeTable, batch);
            }
            // A walk broken off by the engine is an error, not a short report.
            const bool broken = cursor.failed();
            // The failure flag and the text are both taken before the cursor is closed.
            const zekString error = cursor.getLastError();
            cursor.close();
            if (broken && error.length() > 0) return fail(error);
        }
    }
    prepared = 1;
    repaint();
    return 1;
}

// Overwrites the texts of the one shared detail line, so each row must be drawn before the next
// one is filled in.
void zekReportViewer::fillDetailCells(const zekString& row) {
    for (ReportCell& cell : detailLine.cells) cell.text = extractTagValue(row, cell.fieldName);
}

// Draws from the outside in: header lines from the top, the totals line at the bottom, then as
// many rows as fit between them. It is also where rowsPerPage and lastRow are measured, which the
// scrolling handlers depend on.
void zekReportViewer::paint(zekDrawable* drawable, const zekRect& rect) {
    (void)rect;
    if (!drawable || !isRepaintEnabled()) return;
    const zekRect bounds = getBounds();
    drawable->fillFace(bounds);
    if (!isVisible() || bounds.width <= 0 || bounds.height <= 0) return;
    drawable->fillRect(bounds, getBackgroundColor());
    if (prepared) {
        const zekRect page(bounds.x + 10, bounds.y + 10, bounds.width - 20, bounds.height - 20);
        int top = page.y;
        int bottom = page.y + page.height - 1;
        for (ReportLine& line : headerLines) {
            if (top >= bottom) break;
            int height = 0;
            drawReportLine(*drawable, top, page.x, page.width, line.boxed, line.underlined,
                           line.struckThrough, line.cells, height);
            top += height;
        }
        bool totals = false;
        // The totals line is placed before the rows, because it takes its height off the space
        // they are counted in. It borrows the detail cells for its texts, which the rows then
        // overwrite.
        for (const ReportCell& cell : detailLine.cells) totals = totals || cell.total;
        if (totals) {
            drawable->setFont(u"Arial", 10, 0, 0, 0);
            bottom -= drawable->getLineHeight(u"AAA");
            for (ReportCell& cell : detailLine.cells)
                cell.text = cell.total ? zekString::fromDouble(cell.runningTotal, 2) : zekString();
            int height = 0;
            drawReportLine(*drawable, bottom, page.x, page.width, detailLine.boxed, detailLine.underlined,
                           detailLine.struckThrough, detailLine.cells, height);
        }
        const std::int64_t count = static_cast<std::int64_t>(getStoredRowCount());
        // A position left over from a longer result goes back to the top.
        if (firstRow < 0 || firstRow >= count) firstRow = 0;
        const int h = measureReportLine(*drawable, detailLine.cells);
        // With top at 50, bottom at 389 and rows 20 high, (389 - 50) / 20 gives 16 full rows. A
        // header reaching below bottom gives 0, and a line without height keeps the previous
        // count.
        if (h > 0) rowsPerPage = std::max<std::int64_t>(0, (bottom - top) / h);
        std::int64_t drawn = 0;
        zekString row;
        for (std::int64_t j = 0; j < rowsPerPage; ++j) {
            // On a short last page the reads beyond the end fail and the space stays blank.
            if (!readStoredRow(firstRow + j, row)) continue;
            fillDetailCells(row);
            int height = 0;
            drawReportLine(*drawable, top, page.x, page.width, detailLine.boxed, detailLine.underlined,
                           detailLine.struckThrough, detailLine.cells, height);
            top += height;
            ++drawn;
        }
        // Counts the rows really drawn: from row 0 with 16 drawn it is 15, and with none drawn it
        // is one less than firstRow.
        lastRow = firstRow - 1 + drawn;
    }
    // Drawn last, so that the frame lies on top of the content.
    drawable->drawButtonFrame(bounds, 1, zekString(), 4);
}

// Prints the rows stored by the last showPreview, all of them and not only the visible page; the
// query is not run again.
void zekReportViewer::print() {
    if (!prepared) {
        ::showErrorMessage(getApplication().getMainWindow(), u"showPreview was never called",
                           u"Nothing to print");
        return;
    }
    zekLinePrinter printer;
    // The header lines are handed over before startDoc, so that the printer has them when the
    // document begins.
    for (const ReportLine& line : headerLines) {
        printer.addHeaderLine(line.boxed, line.underlined, line.struckThrough);
        for (const ReportCell& c : line.cells)
            printer.addHeaderCell(c.text, c.width, c.alignment, c.columnType, c.background, c.textColor,
                                  c.fontName, c.fontSize, c.bold, c.italic, c.box, c.underline);
    }
    if (!printer.startDoc()) return;
    const std::int64_t count = static_cast<std::int64_t>(getStoredRowCount());
    if (count == 0) printer.printEmptyLine();
    zekString row;
    for (std::int64_t n = 0; n < count; ++n) {
        // A row that cannot be read is left out and printing goes on.
        if (!readStoredRow(n, row)) continue;
        printer.beginLine(0, 0, 0);
        for (const ReportCell& c : detailLine.cells)
            printer.addCell(extractTagValue(row, c.fieldName), c.width, c.alignment, c.columnType,
                            c.background, c.textColor, c.fontName, c.fontSize, c.bold, c.italic, c.box,
                            c.underline);
        printer.printLine();
    }
    printer.endDoc();
}

void zekReportViewer::onMousePressed(MouseEvent& event) {
    (void)event;
    // Clicking the report takes the focus, which the key handlers need to receive their keys.
    requestFocus(this);
}

void zekReportViewer::onDoubleClick(MouseEvent& event) {
    requestFocus(this);
    onMousePressed(event);
}

void zekReportViewer::onMouseWheel(MouseEvent& event) {
    // One wheel event moves by one row, however large its delta. The handlers do not look at the
    // key event, so an empty one will do.
    KeyEvent key;
    if (event.wheelDelta < 0)
        onDown(key);
    else if (event.wheelDelta > 0)
        onUp(key);
}

int zekReportViewer::onUp(KeyEvent& event) {
    (void)event;
    // Only firstRow moves; the paint that follows works out lastRow.
    if (getStoredRowCount() == 0 || firstRow <= 0) return 1;
    --firstRow;
    repaint();
    return 1;
}

int zekReportViewer::onDown(KeyEvent& event) {
    (void)event;
    const std::int64_t n = static_cast<std::int64_t>(getStoredRowCount());
    // lastRow comes from the last paint, so scrolling stops once the final row has been on screen.
    if (n == 0 || lastRow >= n - 1) return 1;
    ++firstRow;
    repaint();
    return 1;
}

int zekReportViewer::onPageUp(KeyEvent& event) {
    (void)event;
    if (getStoredRowCount() == 0 || firstRow <= 0) return 1;
    // Stops at the top: from row 10 with 16 rows to a page it goes to 0, not to -6.
    firstRow = std::max<std::int64_t>(0, firstRow - rowsPerPage);
    repaint();
    return 1;
}

int zekReportViewer::onPageDown(KeyEvent& event) {
    (void)event;
    const std::int64_t n = static_cast<std::int64_t>(getStoredRowCount());
    if (n == 0 || lastRow >= n - 1) return 1;
    // With 40 rows, 16 to a page and rows 0 to 15 shown, this gives lastRow 31 and firstRow 16.
    // The next call is held at 39 and gives firstRow 24, so the final page is full and repeats
    // some rows.
    lastRow = std::min(n - 1, lastRow + rowsPerPage);
    firstRow = std::max<std::int64_t>(0, lastRow - rowsPerPage + 1);
    repaint();
    return 1;
}

int zekReportViewer::onHome(KeyEvent& event) {
    (void)event;
    if (getStoredRowCount() == 0 || firstRow <= 0) return 1;
    firstRow = 0;
    repaint();
    return 1;
}

int zekReportViewer::onEnd(KeyEvent& event) {
    (void)event;
    const std::int64_t n = static_cast<std::int64_t>(getStoredRowCount());
    if (n == 0 || lastRow >= n - 1) return 1;
    lastRow = n - 1;
    // The last full page, 40 - 16 = 24 for 40 rows, or row 0 when they all fit on one page.
    firstRow = std::max<std::int64_t>(0, n - rowsPerPage);
    repaint();
    return 1;
}

int zekReportViewer::onEnter(KeyEvent& event) {
    (void)event;
    return 1;
}

void zekReportViewer::onFocusGained(FocusEvent& event) {
    (void)event;
    repaint();
}

void zekReportViewer::onFocusLost(FocusEvent& event) {
    (void)event;
    repaint();
}

void zekReportViewer::actionPerformed(ActionEvent* event) {
    // Ids are only compared for events of this viewer's own tool bar. The buttons then share the
    // key handlers, limits included.
    if (!event || event->getSourceId() != toolBar.getId()) return;
    KeyEvent key;
    switch (event->getId()) {
    case kPrintCommand:
        print();
        break;
    case kFirstPageCommand:
        onHome(key);
        break;
    case kNextPageCommand:
        onPageDown(key);
        break;
    case kPrevPageCommand:
        onPageUp(key);
        break;
    case kLastPageCommand:
        onEnd(key);
        break;
    default:
        break;
    }
}
