#pragma once
// The number a user typed into a parameter edit of the processing windows. A typed text is taken
// when its edit is left or Start is pressed, never at each key, so that the texts a number passes
// through ("2.5e" on the way to "2.5e1") say nothing.
#include <optional>

class QLineEdit;

namespace processing {

// The text of `edit` read with the program's number format; none, after "'" + text + "' is not a
// valid floating point value", for a text that is no number, the half-typed "", "-", "." and ","
// among them.
std::optional<float> TypedParameterValue(const QLineEdit& edit);

}  // namespace processing
