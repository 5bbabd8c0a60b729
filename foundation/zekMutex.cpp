#include "foundation/zekMutex.h"

zekMutex::~zekMutex() {
    close();
}

// No operation ever stores a handle, so releasing one is forgetting it.
void zekMutex::close() {
    m_handle = nullptr;
}
