/*
 * Starts an entry as a file of size 0, for a listing to fill in.
 */
#include "foundation/zekFileEntry.h"

zekFileEntry::zekFileEntry() : folder(0), size(0) {}
