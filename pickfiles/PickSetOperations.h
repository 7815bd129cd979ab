#pragma once
// Small operations on one pick set, which is always handed over with its count.
#include <cstdint>

#include "pickfiles/PickRecord.h"

namespace picks {

// Dest := the entries i of Source (first <= i <= last, i <= sourceCount) whose
// (TraceNumber - 1) mod n equals k; nothing for n < 1. Dest's header stays.
void ExtractPicksForComponent(TotalLineGraphRecord& source, TotalLineGraphRecord& dest, int32_t& sourceCount,
                              int32_t& destCount, int32_t first, int32_t last, int32_t n, int32_t k);

// All 84 bytes of entry i (1-based) to zero; nothing when the entry does not exist. Called by
// the 3D window's picking (not built yet); the tests reach it directly.
void ClearPickValue(TotalLineGraphRecord& picks, int32_t i);

// Sorts by TraceNumber, stably; with force 0 nothing while PickSets.DifferencePick is set.
void SortPicksByTraceNumber(int32_t force, int32_t& count, TotalLineGraphRecord& picks);
// The same sort by Distance (a distance that is no number last); mode is not read.
void SortPicksByDistance(int32_t mode, int32_t& count, TotalLineGraphRecord& picks);
// Groups the picks by ascending Code, each group sorted as SortPicksByTraceNumber(force).
void SortPicksByCodeAndTrace(int32_t force, int32_t& count, TotalLineGraphRecord& picks);

// Deletes repeated picks of one trace (times within `tolerance` with useTolerance). With the
// global PickUseCode only picks of actCode are compared, each against every earlier kept one;
// without it neighbours are compared, so the set is sorted by trace number first. useCode is
// not read.
void RemoveDoublePicks(int32_t& count, TotalLineGraphRecord& picks, bool useTolerance, float tolerance, bool useCode,
                       int32_t actCode);
// Keeps only neighbouring pairs of picks of one trace, each pair with the earlier time first.
void RemoveNonDoublePicks(int32_t& count, TotalLineGraphRecord& picks);
// Deletes picks whose time exceeds 100 times the median time of the first 65500; with force 0
// nothing while PickSets.DifferencePick is set. Called by the modelling window's ray tracing on
// the travel times it computed.
void RemoveOutlierPickTimes(int32_t force, int32_t& count, TotalLineGraphRecord& picks);
// With the global PickUseCode, every pick of oldCode gets newCode; useCode is not read.
void ReplacePickCode(int32_t& count, TotalLineGraphRecord& picks, bool useCode, int32_t oldCode, int32_t newCode);

// Every pick with first <= TraceNumber <= last gets `code`.
void SetPickCodeInTraceRange(int32_t& count, TotalLineGraphRecord& picks, int32_t& code, int32_t first, int32_t last);
// Deletes the picks whose source-receiver line lies maxAngle degrees or more off every
// coordinate axis (each axis angle above 45 counted as 90 minus itself); the header stays.
// Called by the modelling window's tomography data preparation with "restrict to max. angle".
void RemovePicksByRayAngle(int32_t& count, TotalLineGraphRecord& picks, float maxAngle);

// Mirrors the picks along the profile shown (header globals ProfileStart, ProfileEnd,
// NumberOfTraces): Distance := ProfileStart + ProfileEnd - Distance, trace n := traces - n + 1.
void XFlipPicks(int32_t& count, TotalLineGraphRecord& picks);
// Swaps the source and receiver coordinates of every pick. Called by the refraction travel-time
// analysis window's "exchange source receiver".
void ExchangeSourceAndReceiver(int32_t& count, TotalLineGraphRecord& picks);

// Smallest and largest distance, time and amplitude of picks 1..count (as singles) and the
// SourceX of pick 1; with count < 1 the outputs are left as they are. Called by the velocity
// analysis window's load of a travel-time pick file (not built yet); the tests reach it directly.
void GetPickRanges(int32_t& count, TotalLineGraphRecord& picks, float& minDistance, float& maxDistance, float& minTime,
                   float& maxTime, float& minAmplitude, float& maxAmplitude, float& firstSourceX);
// True when some pick of 1..count is on `trace`.
bool IsTraceNumberPicked(int32_t& trace, int32_t& count, TotalLineGraphRecord& picks);
}  // namespace picks
