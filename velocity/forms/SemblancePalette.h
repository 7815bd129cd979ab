#pragma once
// The colour table of the velocity analysis window's analysis image.
#include <cstdint>

namespace velocity {

// The palette `index` (1-based) as colour table; an index outside the list keeps the table.
void UseSemblancePalette(int32_t index);

}  // namespace velocity
