#pragma once

// The bit fields of an x86-64 80-bit extended value, for the number
// conversions that build or take apart a value by its bits.

#include <cstdint>
#include <cstring>

#include "engine/NumberText.h"

namespace engine::number_text {

inline constexpr int kExponentBias = 16383;

// value = significand * 2^(biasedExponent - 16383 - 63), with the explicit
// integer bit in the significand.
struct ExtendedFields {
    std::uint64_t significand;
    int biasedExponent;
};

inline ExtendedFields FieldsOf(Number magnitude) {
    unsigned char bytes[sizeof(Number)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    ExtendedFields fields{};
    std::memcpy(&fields.significand, bytes, 8);
    fields.biasedExponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    return fields;
}

inline Number FromFields(std::uint64_t significand, int biasedExponent) {
    unsigned char bytes[sizeof(Number)] = {};
    std::memcpy(bytes, &significand, 8);
    bytes[8] = static_cast<unsigned char>(biasedExponent);
    bytes[9] = static_cast<unsigned char>(biasedExponent >> 8);
    Number value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace engine::number_text
