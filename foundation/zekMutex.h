#pragma once

// Wrapper of one kernel lock handle, empty at construction. Nothing in the program creates or
// waits on one; close and the destructor release a held handle.
class zekMutex {
public:
    zekMutex() = default;
    virtual ~zekMutex();
    zekMutex(const zekMutex&) = delete;
    zekMutex& operator=(const zekMutex&) = delete;

    void close();
    bool isHeld() const { return m_handle != nullptr; }

private:
    void* m_handle = nullptr;
};
