#pragma once
// The numbers typed into the 3D cube window's edits, taken when an edit is left or "load" or
// "print" is pressed: an empty or half-typed text ("", "-", ".", ",") keeps the value taken
// last and shows it again; a text that is no number is refused with a message and the value
// taken last is shown again, so that nothing runs with a value other than the one shown.
#include <cstdint>

class QLineEdit;

namespace threed {

// False when refused.
bool TakeTypedReal(QLineEdit& edit, double& value);
// The same for a point limit, which must be at least 1 ("max.nr. of points must be at least 1").
bool TakeTypedPointLimit(QLineEdit& edit, int32_t& value);

}  // namespace threed
