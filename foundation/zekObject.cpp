/*
 * Compares by address unless overridden, so a copy differs from its source.
 */
#include "foundation/zekObject.h"

zekObject::~zekObject() = default;

bool zekObject::equals(const zekObject& other) const {
    return this == &other;
}

bool zekObject::sameAs(const zekObject& other) const {
    return this == &other;
}
