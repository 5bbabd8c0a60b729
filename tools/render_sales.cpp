// render-sales: the payment and sales back-office screens as a cashier or manager sees them,
// each painted to a PNG from a schema-built database seeded through the records.
//
//     render-sales [output folder] [theme]

#include "tools/screenPainters.h"

int main(int argc, char** argv) {
    return runScreenPainters("render-sales", argc, argv);
}
