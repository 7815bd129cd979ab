#pragma once
// A number typed into a question of the CMP processing.
#include <string>

namespace velocity {

// `text` as a Single into `value` (the half-typed texts "", "-", "." and "," leave it); a text
// that is no number shows "'<text>' is not a valid floating point value", leaves `value` and
// gives false.
bool TypedSingle(const std::string& text, float& value);

}  // namespace velocity
