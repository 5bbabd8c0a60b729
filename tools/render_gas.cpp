// render-gas: the gas station screens as a shop owner sees them, each painted to a PNG from a
// schema-built database seeded through the records.
//
//     render-gas [output folder] [theme]

#include "tools/screenPainters.h"

int main(int argc, char** argv) {
    return runScreenPainters("render-gas", argc, argv);
}
