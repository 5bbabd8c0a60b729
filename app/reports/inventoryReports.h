#pragma once

class zekReportViewer;

// Stock from the movements: every stocked product's count, and the value of those in stock.
void buildInventoryCountReport(zekReportViewer& viewer);
void buildInventoryValueReport(zekReportViewer& viewer);
