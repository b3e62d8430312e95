#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// The median wall time of a piece of work over a number of runs, in seconds:
// the baselines that the benchmarks' ratios divide by.
template <typename Work>
double medianSeconds (Work&& work, int runs)
{
    std::vector<double> times;

    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back (std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count());
    }

    std::nth_element (times.begin(), times.begin() + (long) times.size() / 2, times.end());
    return times[times.size() / 2];
}
