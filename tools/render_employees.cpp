// render-employees: the employee, time clock and payroll screens as a manager sees them, each
// painted to a PNG from a schema-built database seeded through the records.
//
//     render-employees [output folder] [theme]

#include "tools/renderEmployees.h"
#include "tools/renderProgram.h"
#include "tools/renderSupport.h"

#include <cstdio>
#include <map>

namespace {

std::map<std::string, EmployeeScreenPainter>& painters() {
    static std::map<std::string, EmployeeScreenPainter> registered;
    return registered;
}

} // namespace

bool addEmployeeScreenPainter(const char* name, EmployeeScreenPainter painter) {
    painters()[name] = painter;
    return true;
}

int main(int argc, char** argv) {
    std::string output;
    if (!startRendering(argc, argv, "render-employees [output folder] [theme]", output, ".")) return 2;
    RenderedProgram program("render-employees", QUVO_PROGRAM_FOLDER);
    if (!program.ready()) return 1;
    program.logInAdministrator();
    bool ok = true;
    for (const auto& [name, paint] : painters()) {
        if (paint(program, output)) continue;
        std::fprintf(stderr, "render-employees: %s was not painted\n", name.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
