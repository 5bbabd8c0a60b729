# Workbooks made by another writer (xlwt) for the workbook fuzz target's corpus.
# Usage: python3 makeWorkbookSeeds.py <corpus folder>/workbook
import sys, xlwt

folder = sys.argv[1]

book = xlwt.Workbook(encoding="utf-8")
sh = book.add_sheet("Sheet1")
for c, v in enumerate(["Name", "Price", "Qty", "Note"]):
    sh.write(0, c, v)
sh.write(1, 0, u"Gr\u00fc\u00dfe \u65e5\u672c")
sh.write(1, 1, 9.5)
sh.write(1, 2, 3)
sh.write(1, 3, True)
sh.write(2, 0, xlwt.Formula("B2*C2"))
sh.row(3).set_cell_mulblanks(0, 3)
for i in range(40):
    sh.write(5 + i, 0, u"entry %d \u00fc" % i)
book.add_sheet(u"Zahlen \u00fc").write(0, 0, -7)
book.save(folder + "/xlwt-kinds.xls")

book = xlwt.Workbook()
book.add_sheet("Sheet1").write(0, 0, "x" * 9000)  # a shared string across CONTINUE records
book.save(folder + "/xlwt-long-string.xls")
