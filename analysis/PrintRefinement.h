#pragma once
// What the print command of the 2D data analysis window prepares before the profile print:
// refined copies of the windows that show refined point pictures, and the titles printed above
// the windows.
#include <array>
#include <string>

namespace analysis {

// The data-file names of windows 1..4 (index 0 unused).
using PrintSlotNames = std::array<std::string, 5>;

// The refinement factors of window k's last point picture (1 when it was not refined).
void PrintRefinementFactors(int32_t window, int32_t& traceFactor, int32_t& sampleFactor);

// For every window that takes part (1 always, 2 with the second line shown, 3 and 4 when that
// many slots are in use), in point mode and with a factor above 1: the refined copy of the
// slot's profile is written to the project's DUMMYDA<k>.DAT (header DUMMYDA<k>.PAR) and the
// slot takes that copy.
void RefineWindowsForPrint();

// Titles 1..4: the file names without folder of `names`; in the quick-2D edition the single
// print shows the instrument file as title 1 and no other titles.
PrintSlotNames PrintTitlesOf(const PrintSlotNames& names, bool singlePrint);

}  // namespace analysis
