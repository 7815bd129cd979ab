/*
 * Works out how far each analysis window's last point picture was stretched and, for a print,
 * swaps the window's data file for a copy refined by those factors. PrintRefinementFactors reads
 * the stretch from the window state, and RefineWindowsForPrint feeds it to the interpolation
 * through the shared shell and header globals. PrintTitlesOf is independent of both and works only
 * on the names passed in.
 */
#include "analysis/PrintRefinement.h"

#include "analysis/AnalysisState.h"
#include "platform/FileSystem.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/RefinedCopies.h"
#include "shell/state/ShellState.h"

namespace analysis {

void PrintRefinementFactors(int32_t window, int32_t& traceFactor, int32_t& sampleFactor) {
  traceFactor = 1;
  sampleFactor = 1;
  if (!plot::PlotGlobals.AutoInterpolation) return;
  const plot::SectionWindowState& w = AnalysisWindow.Win[static_cast<std::size_t>(window)];
  const bool rotated = plot::PlotGlobals.Rotate90Degree;
  // A rotated picture has traces running along y, so the two stretches change places: StretchX 3
  // and StretchY 2 give trace factor 2 and sample factor 3 when rotated.
  traceFactor = rotated ? w.StretchY : w.StretchX;
  sampleFactor = rotated ? w.StretchX : w.StretchY;
}

void RefineWindowsForPrint() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  for (int32_t k = 1; k <= 4; ++k) {
    const bool takesPart = k == 1 || (k == 2 && g.ShowSecondLine) || (k == 3 && g.DataSlotCount > 2) ||
                           (k == 4 && g.DataSlotCount > 3);
    if (!takesPart || h.PlotMode != "Pointmode") continue;
    int32_t traceFactor = 1, sampleFactor = 1;
    PrintRefinementFactors(k, traceFactor, sampleFactor);
    // One factor above 1 is enough to need a copy.
    if (traceFactor <= 1 && sampleFactor <= 1) continue;
    const std::string base = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDA" + std::to_string(k));
    shell::Globals.OutputFileName = base + ".DAT";
    h.OutputHeaderFileName = base + ".PAR";
    shell::AutoInterpolateDataFile(h.DataFileNames[static_cast<std::size_t>(k)], shell::Globals.OutputFileName, traceFactor,
                                   sampleFactor, k, plot::IsChecked(plot::PlotOptionControls.IgnoreMinColorForAutointerpolation));
    // From here on the slot names the refined copy, so whatever reads DataFileNames[k] next gets
    // the refined traces.
    h.DataFileNames[static_cast<std::size_t>(k)] = shell::Globals.OutputFileName;
  }
}

PrintSlotNames PrintTitlesOf(const PrintSlotNames& names, bool singlePrint) {
  PrintSlotNames titles;
  if (shell::Globals.Quick2DMode && singlePrint) {
    // Titles 2..4 stay empty strings.
    titles[1] = shell::Globals.AutoImportFileName;
    return titles;
  }
  for (std::size_t n = 1; n <= 4; ++n) titles[n] = platform::FileNameOfPath(names[n]);
  return titles;
}

}  // namespace analysis
