#pragma once

#include "ui/windowing/reportServices.h"

// The reports of the components below the printing layer (the data table), each a
// zekGenericReport on the report printer. Installed at start-up with setGenericReportProvider.
IGenericReportProvider& zekGenericReports();
