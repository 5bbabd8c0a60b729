#pragma once

#include "foundation/zekRect.h"
#include "foundation/zekString.h"
#include "output/zekPrinter.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// Prints any table as a paged list on a fixed form: a heading block (date line, four header
// lines, a boxed title), a boxed band of column captions, the rows, and at the foot of every page
// an empty boxed band, a subtitle and the page number. Fed row by row; the print dialog opens
// with the first row. Never placed on screen.
class zekGenericReport : public zekComponent {
public:
    class zekGenericReportItem {
    public:
        virtual ~zekGenericReportItem() = default;
        zekString caption;
        int width = 0;
        int alignment = 0;
        int left = 0;
        int right = 0;
    };

    zekGenericReport();
    ~zekGenericReport() override;

    void setTitles(const zekString& date, const zekString& title, const zekString& subtitle);
    // Header lines 1 to 4; other indexes are ignored.
    void setHeaderText(int index, const zekString& text);
    void addColumn(const zekString& caption, int width, int alignment);
    void setCell(const zekString& caption, const zekString& value);
    void printRow();
    // Ends the document and forgets the columns and values; a cancelled printout may start anew.
    void finish();

    const std::vector<zekGenericReportItem>& getColumns() const { return columns; }
    const std::vector<zekString>& getRowValues() const { return rowValues; }
    const zekString& getText(int index) const { return texts[index]; }
    int getPageNumber() const { return pageNumber; }
    const zekRect& getFormRect(int index) const { return form[index]; }
    const zekRect& getPageArea() const { return pageArea; }
    int getCurrentY() const { return currentY; }
    // 1 while a printout is under way (a row has reached the printer and finish has not run).
    int isPrinting() const { return docStarted; }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    int onEnter(KeyEvent& event) override;

private:
    int openDocument();
    int startPage();
    void drawPageFrame();
    int endDocument();

    std::vector<zekGenericReportItem> columns;
    std::vector<zekString> rowValues;
    zekString texts[11];
    zekRect form[14];
    int docStarted = 0;
    int pageStarted = 0;
    int columnsLaidOut = 0;
    // The user cancelled the print dialog: the remaining rows of this printout print nothing.
    int cancelled = 0;
    zekPrinter printer;
    zekRect pageArea;
    int lineHeight = 0;
    int currentY = 0;
    int pageNumber = 1;
};
