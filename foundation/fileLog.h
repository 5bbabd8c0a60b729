#pragma once

#include "foundation/zekString.h"

#include <functional>

// Where the file layer reports a file that failed to open: one text per failure, made of the
// path, ": " and the system's error text. The application object installs its log writer
// here (it adds the time stamp); until then the texts are dropped, so the foundation works
// and tests on its own.
using FileLogSink = std::function<void(const zekString& text)>;

void setFileLogSink(FileLogSink sink);
void writeFileLog(const zekString& text);
