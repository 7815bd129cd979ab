#pragma once
// Small operations on one pick set, which is always handed over with its count.
#include <cstdint>

#include "picks/PickRecord.h"

namespace picks {

// Dest := the entries i of Source (first <= i <= last, i <= sourceCount) whose
// (TraceNumber - 1) mod n equals k; nothing for n < 1. Dest's header stays.
void ExtractPicksForComponent(TotalLineGraphRecord& source, TotalLineGraphRecord& dest, int32_t& sourceCount,
                              int32_t& destCount, int32_t first, int32_t last, int32_t n, int32_t k);

// All 84 bytes of entry i (1-based) to zero; nothing when the entry does not exist.
void ClearPickValue(TotalLineGraphRecord& picks, int32_t i);

}  // namespace picks
