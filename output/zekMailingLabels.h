#pragma once

#include "foundation/zekString.h"
#include "output/zekPrinter.h"
#include "ui/windowing/zekComponent.h"

#include <vector>

// Sheets of equal label cells (rows by columns, margins and gaps in inches on a letter page):
// barcode labels with a caption, text labels of up to four lines, or images. Printed page by
// page inside one print job; on screen the component shows the first sheet.
class zekMailingLabels : public zekComponent {
public:
    class MailingLabel {
    public:
        virtual ~MailingLabel() = default;
        int isImage = 0;
        int isBarcode = 0;
        int symbology = 2;
        zekString text1;
        zekString text2;
        zekString text3;
        zekString text4;
        zekString caption;
        int copies = 0;
    };

    zekMailingLabels();
    ~zekMailingLabels() override;

    void setDefaultLayout();
    void addBarcodeLabel(const zekString& data, int symbology, int copies, const zekString& caption);
    int beginPrint();
    // Prints and uses up every label; nothing unless a print job is open.
    void print();
    void endPrint();

    const std::vector<MailingLabel>& getLabels() const { return labels; }
    int isPrinting() const { return printing; }

    // Cell positions for a surface of width x height pixels standing for the page.
    struct Geometry {
        double left = 0;
        double top = 0;
        double labelWidth = 0;
        double labelHeight = 0;
        double columnGap = 0;
        double rowGap = 0;
        double cellX(int column) const { return left + column * (labelWidth + columnGap); }
        double cellY(int row) const { return top + row * (labelHeight + rowGap); }
    };
    Geometry computeGeometry(double width, double height) const;
    int getColumns() const { return static_cast<int>(columns); }
    int getRows() const { return static_cast<int>(rows); }

    void paint(zekDrawable* drawable, const zekRect& rect) override;
    void onMousePressed(MouseEvent& event) override;
    void onDoubleClick(MouseEvent& event) override;
    int isScrollable() override { return 1; }

private:
    void drawLabel(zekDrawable& target, const MailingLabel& label, int x, int y, int w, int h, int lineHeight,
                   bool onScreen);

    std::vector<MailingLabel> labels;
    zekPrinter printer;
    int printing = 0;
    double leftMargin = 0.19;
    double rightMargin = 0.19;
    double topMargin = 0.5;
    double bottomMargin = 0.5;
    double columns = 3;
    double rows = 10;
    double columnGap = 0.12;
    double rowGap = 0;
    double pageHeight = 11;
    double pageWidth = 8.5;
    zekString fontName;
    int fontSize = 8;
    int fontBold = 0;
    int fontItalic = 0;
    int fontUnderline = 0;
};
