#pragma once

#include <QSize>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace quorvel::bench {

inline constexpr QSize display{1920, 1080};

inline double milliseconds_of(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

inline void report_floor(const std::string& what, double value, const char* unit) {
    std::printf("%-62s %8.2f %-3s\n", ("Floor: " + what).c_str(), value, unit);
}

inline void report(const std::string& what, double value, const char* unit, double limit) {
    std::printf("%-62s %8.2f %-3s  limit %7.2f  %s\n", what.c_str(), value, unit, limit,
                value <= limit ? "ok" : "MISSED");
    std::fflush(stdout);
}

/// The real client in virtual time, painted by the processor.
void measure_painting();
void measure_growth();

/// The real program on a display of its own.
void measure_program();

/// The client's network against a server on this machine.
void measure_network();

}  // namespace quorvel::bench
