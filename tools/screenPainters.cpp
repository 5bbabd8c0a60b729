#include "tools/screenPainters.h"

#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <cstdio>
#include <map>

namespace {

std::map<std::string, ScreenPainter>& painters() {
    static std::map<std::string, ScreenPainter> registered;
    return registered;
}

} // namespace

bool addScreenPainter(const char* name, ScreenPainter painter) {
    painters()[name] = painter;
    return true;
}

int runScreenPainters(const char* tool, int argc, char** argv) {
    std::string output;
    const std::string usage = std::string(tool) + " [output folder] [theme]";
    if (!startRendering(argc, argv, usage.c_str(), output, ".")) return 2;
    bool ok = true;
    for (const auto& [name, paint] : painters()) {
        // Each group seeds its own rows, so each gets a database of its own.
        RenderedProgram program(tool, QUVO_PROGRAM_FOLDER);
        if (!program.ready()) return 1;
        program.logInAdministrator();
        if (paint(program, output)) continue;
        std::fprintf(stderr, "%s: %s was not painted\n", tool, name.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
