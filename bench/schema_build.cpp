// Times a full schema build in a fresh SQLite file, and a second build of the same file (what a
// rebuild of an up-to-date database costs), over a few runs, and prints min and mean of each.
//
//   bench_schema_build [runs]
//
// runs: number of fresh files (default 5). Numbers are printed with the C locale, which this
// program never changes.
#include "database/zekDatabase.h"
#include "records/core/recordContext.h"
#include "records/operations/schemaBuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void printTimes(const char* what, const std::vector<double>& times) {
    double sum = 0;
    for (double t : times) sum += t;
    std::printf("%-16s min %8.1f ms   mean %8.1f ms   (%zu runs)\n", what,
                *std::min_element(times.begin(), times.end()), sum / times.size(), times.size());
}

} // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    if (runs < 1) runs = 1;

    std::string pattern = (std::filesystem::temp_directory_path() / "zekbench-schema-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const std::filesystem::path folder = pattern;

    std::vector<double> fresh, again;
    int failed = 0;
    for (int run = 0; run < runs; ++run) {
        zekString path;
        path.assignUtf8((folder / ("schema" + std::to_string(run) + ".db")).string());
        zekDatabase db;
        if (!db.createDatabase(path, u"", u"", u"", u"", u"", 0)) {
            std::fprintf(stderr, "cannot open %s\n", path.toUtf8().c_str());
            failed = 1;
            break;
        }
        setRecordDatabase(&db);
        zekString message;

        Clock::time_point start = Clock::now();
        int built = createDatabaseSchema(&db, message);
        fresh.push_back(millisecondsSince(start));

        start = Clock::now();
        built = createDatabaseSchema(&db, message) && built;
        again.push_back(millisecondsSince(start));

        if (!built) {
            std::fprintf(stderr, "build failed: %s\n", message.toUtf8().c_str());
            failed = 1;
        }
        setRecordDatabase(nullptr);
        db.RecordsetCloseAll();
        db.close();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    if (!fresh.empty()) {
        printTimes("fresh build", fresh);
        printTimes("second build", again);
        // What a rebuild of an up-to-date database costs against building it.
        std::printf("ratio second / fresh build: %.2f\n", *std::min_element(again.begin(), again.end()) /
                                                              *std::min_element(fresh.begin(), fresh.end()));
    }
    return failed;
}
