/*
 * The narrowing cast keeps the tick count modulo 2^32, its fastest-changing part.
 */
#include "engine/RandomDigits.h"

#include <chrono>

namespace engine {

std::uint32_t MonotonicClockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

}  // namespace engine
