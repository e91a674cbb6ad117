/*
 * Builds the engine's exceptions and returns them, leaving the throw to the caller; a rejected
 * text is quoted in its message unchanged.
 */
#include "engine/EngineError.h"

namespace engine {

EngineError InvalidFloatError(std::string_view text) {
    std::string message;
    // The quotes and fixed words take 38 bytes, so 40 spares the appends a reallocation.
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    return EngineError(std::move(message));
}

EngineError InvalidIntegerError(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message.append("'").append(text).append("' is not a valid integer value");
    return EngineError(std::move(message));
}

EngineError OverflowError() { return EngineError("Floating point overflow"); }

EngineError SameRowTwiceError() { return EngineError("Выберите две разные строки"); }

}  // namespace engine
