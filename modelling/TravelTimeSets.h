#pragma once
// The travel-time window's sets as a whole: emptied at its opening and closing, and the undo
// snapshot of the travel times.
namespace modelling {

// All four sets and the combined curve emptied (counts 0, entries freed).
void ClearTravelTimeSets();

// The travel times copied into the undo set, taken before every change that Undo takes back.
void TakeTravelTimeSnapshot();

// The travel times replaced by the undo set (which keeps its copy, so Undo twice gives the same
// set; without a snapshot the set becomes empty).
void RestoreTravelTimeSnapshot();

}  // namespace modelling
