#pragma once

#include <string>

namespace engine {

// The order field, whose text is the order of the matrix.
class OrderField {
public:
    virtual ~OrderField() = default;
    virtual std::string Text() const = 0;
};

}  // namespace engine
