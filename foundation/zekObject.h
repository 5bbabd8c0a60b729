#pragma once

#include <cstdint>

// Root of the framework's small value types and of the event classes.
class zekObject {
public:
    zekObject() = default;
    zekObject(const zekObject& other) = default;
    zekObject& operator=(const zekObject& other) = default;
    virtual ~zekObject();

    // Identity, not contents: values compare through their own named operations.
    virtual bool equals(const zekObject& other) const;
    virtual bool sameAs(const zekObject& other) const;

private:
    // Spare word carried by every copy; nothing reads it.
    [[maybe_unused]] std::int32_t m_word = 0;
};
