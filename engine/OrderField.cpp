/*
 * Parses the field's text as an int; malformed text throws InvalidIntegerError.
 */
#include "engine/OrderField.h"

#include "engine/NumberText.h"

namespace engine {

int OrderField::Order() const { return ParseInteger(Text()); }

}  // namespace engine
