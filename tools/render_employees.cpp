// render-employees: the employee, time clock and payroll screens as a manager sees them, each
// painted to a PNG from a schema-built database seeded through the records.
//
//     render-employees [output folder] [theme]

#include "tools/screenPainters.h"

int main(int argc, char** argv) {
    return runScreenPainters("render-employees", argc, argv);
}
