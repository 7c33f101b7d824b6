// The dice of the random-gesture tests. The seed comes from
// VELTRANE_GESTURE_SEED when it is set, else from the clock, and a failing
// test names it so the run can be repeated; VELTRANE_GESTURE_COUNT sets how
// many gestures a run makes (each test has its own default, a few seconds
// under the sanitizers).
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace vt::test {

inline std::uint64_t gesture_seed_from_environment() {
    if (const char* s = std::getenv("VELTRANE_GESTURE_SEED")) return std::strtoull(s, nullptr, 10);
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

inline int gesture_count_from_environment(int fallback) {
    if (const char* s = std::getenv("VELTRANE_GESTURE_COUNT")) return std::atoi(s);
    return fallback;
}

struct GestureDice {
    std::mt19937_64 rng;

    // 0 .. n - 1 (0 when n is not positive).
    int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(int percent) { return pick(100) < percent; }
    template <class T>
    const T& one_of(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
    }
};

}  // namespace vt::test
