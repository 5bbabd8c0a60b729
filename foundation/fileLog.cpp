#include "foundation/fileLog.h"

#include <utility>

namespace {
FileLogSink& currentSink() {
    static FileLogSink sink;
    return sink;
}
} // namespace

void setFileLogSink(FileLogSink sink) {
    currentSink() = std::move(sink);
}

void writeFileLog(const zekString& text) {
    FileLogSink& sink = currentSink();
    if (!sink) return;
    try {
        sink(text);
    } catch (...) {
        // Logging never fails its caller.
    }
}
