#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

// The shortest of several runs of the work, in seconds.
inline double bestOf(int runs, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}
