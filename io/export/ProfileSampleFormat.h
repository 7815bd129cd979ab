#pragma once
// Whether the profile whose header is loaded holds float samples (old or new float format) rather
// than 16-bit integers: the exports choose their sample layout by it.
#include "shell/profile/ProfileState.h"

namespace io {

inline bool ExportProfileHoldsFloats() {
  const int32_t format = shell::FileHeader.DataFormat;
  return format == shell::DataFormatOldFloat || format == shell::DataFormatNewFloat;
}

}  // namespace io
