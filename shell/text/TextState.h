#pragma once
// The shared state of the text and number routines: the program's decimal separator.
// ResetTextState gives it its start-up value back.
#include "platform/SharedStateRegistry.h"

namespace shell {

// The decimal separator of the program's number format (the "decimal separator" setting); read
// and set through DecimalSeparator and SetDecimalSeparator.
inline char ProgramDecimalSeparator = '.';

// Every instance above back to its start-up value.
inline void ResetTextState() { ProgramDecimalSeparator = '.'; }

inline const bool TextStateResetRegistered = platform::RegisterSharedStateReset(&ResetTextState);

}  // namespace shell
