#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Where the random fill takes its seed from; injectable so that a known seed
// gives known digits.
using SeedSource = std::function<std::uint32_t()>;

// The low 32 bits of a monotonic high-resolution clock.
std::uint32_t MonotonicClockSeed();

// A 32-bit linear congruential generator: each draw advances the state to
// state * 134775813 + 1 (mod 2^32) and maps the new state onto 0..range-1 by
// the upper half of the 64-bit product state * range.
class RandomDigits {
public:
    void Seed(std::uint32_t seed) noexcept { state_ = seed; }

    std::uint32_t Next(std::uint32_t range) noexcept {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * range) >> 32);
    }

private:
    std::uint32_t state_ = 0;
};

}  // namespace engine
