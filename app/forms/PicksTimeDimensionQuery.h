#pragma once
// The question of the CMP velocity analysis window's travel-time load: the query dialog's
// "time dimension" group, offering "ms" and "ns" for travel times of the tomography layouts.
#include <cstdint>

namespace shell {

// Shows the group modally (creating the query dialog with the velocity analysis window as its
// owner and freeing it afterwards); 0 for "ms", 1 for "ns".
int32_t AskPicksTimeDimension();

// Lets the velocity analysis window ask AskPicksTimeDimension.
void InstallPicksTimeDimensionQuery();

}  // namespace shell
