#pragma once

// cups-pdf writes every test's printouts into the one ~/PDF folder of the user who printed, and a
// test takes the newest PDF there as its own. Tests that print through it hold this lock, so that
// two of them never print at the same time, whatever runs them side by side.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace outputtest {

class PdfFolderLock {
public:
    PdfFolderLock() {
        m_fd = ::open("/tmp/quvo-cups-pdf.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~PdfFolderLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    PdfFolderLock(const PdfFolderLock&) = delete;
    PdfFolderLock& operator=(const PdfFolderLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace outputtest
