#pragma once
// The question that a pick set loaded with the trace check asks when its trace numbers do not
// fit the active profile: the query dialog's pick group, whose buttons renumber the picks or
// re-place them along the profile.
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace shell {

// Shows the query dialog's PickTraceCheck group modally (creating the dialog when it does not
// exist and freeing it afterwards); "update trace numbers" and "update distancies" repair
// count/picks, "cancel" changes nothing.
void AskPickTraceRepair(int32_t& count, picks::TotalLineGraphRecord& picks);

// Lets every pick file loaded with the trace check ask AskPickTraceRepair.
void InstallPickTraceQuery();

}  // namespace shell
