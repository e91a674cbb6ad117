#pragma once

#include <string>

namespace engine {

// The order field, whose text is the order of the matrix (kOrder in the
// window).
class OrderField {
public:
    virtual ~OrderField() = default;
    virtual std::string Text() const = 0;

    // The order its text gives, read as a whole number; throws EngineError
    // when it is none. The one reader of the field.
    int Order() const;
};

}  // namespace engine
