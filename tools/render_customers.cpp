// render-customers: the customer screens as a shop owner sees them, each painted to a PNG from a
// schema-built database seeded through the records.
//
//     render-customers [output folder] [theme]

#include "tools/screenPainters.h"

int main(int argc, char** argv) {
    return runScreenPainters("render-customers", argc, argv);
}
