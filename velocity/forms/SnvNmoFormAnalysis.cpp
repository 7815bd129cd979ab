// The analyses of the velocity analysis window: "start" on the analysis tabs, "load" of an
// earlier result, the four view boxes of the analysis image, its palette, and the semblance
// converted to depth under the model.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotChecks.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "velocity/SemblanceDepthFile.h"
#include "velocity/VelocityAnalysis.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SemblancePalette.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Default result files in the project folder: semblance and correlation have a pair of their
// own (the extracted CMP ensembles of the 2D window use DUMMYDAT), the CV kinds share one.
constexpr const char* kWindowSumResult = "DUMMYSEM.DAT";
constexpr const char* kCvResult = "DUMMYDA0.DAT";
constexpr const char* kCorrelationScratch = "DUMMY.PLT";
constexpr const char* kDepthSemblance = "DUMMYDA2.DAT";

std::string ProjectFile(const char* name) { return shell::Globals.ProjectDir + "/" + name; }

std::string RohdataFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/"; }

}  // namespace

// The index is 1-based. An index outside 1 to ColorPaletteCount is still stored, but the colour
// table then stays as it was.
void UseSemblancePalette(int32_t index) {
  plot::PaletteGlobals& p = plot::Palettes;
  p.ColorPaletteIndex = index;
  if (index >= 1 && index <= p.ColorPaletteCount) {
    plot::SetColorTableFromPalette(p.ColorPalettes[static_cast<size_t>(index)]);
  }
}

// The tab index doubles as the analysis kind, so it has to be read before the window returns to
// tab 0. When ReadPanelEdits returns false, neither the analysis nor the tab change happens.
void TSnvNmoForm::StartAnalysisClick() {
  if (!ReadPanelEdits()) return;
  RunVelocityAnalysis(TabControl2->currentIndex());
  TabControl2->setCurrentIndex(0);
  TabControl2Change();
}

// Reads the gathers from file slot 8 and, on success, puts the result into slot 5. Kinds 1 and 2
// are the window sums (semblance, correlation), 3 and 4 the CV panel and CV stack; any other kind,
// such as 0 from the first tab, returns before any state is touched.
void TSnvNmoForm::RunVelocityAnalysis(int32_t kind) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  NmoWindowState& w = NmoWindow;
  const std::string gatherFile = h.DataFileNames[8];
  if (kind < 1 || kind > 4 || gatherFile.empty()) return;
  shell::ReadListedFileHeader(8);
  SavePlotOptionsState();
  // Plot mode and wiggle display are kept by hand beside the saved plot options and are written
  // back after RestorePlotOptionsState at the end.
  const shell::ShortString plotMode = h.PlotMode;
  const bool showWiggle = g.ShowWiggle;

  const bool windowSum = kind <= 2;
  float f1 = 1, f2 = 1;
  shell::ShortString unit = h.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  VelocityAnalysisParameters p;
  p.Kind = static_cast<VelocityAnalysisKind>(kind);
  p.MinVelocity = w.AnalysisMinVelocity;
  p.MaxVelocity = w.AnalysisMaxVelocity;
  p.VelocityStep = w.AnalysisVelocityStep;
  p.FirstTrace = w.AnalysisFirstTrace;
  p.LastTrace = w.AnalysisLastTrace;
  p.TraceStep = w.AnalysisTraceStep;
  p.TimeWindow = w.AnalysisTimeWindow;
  p.ShotPosition = w.CurveShotPosition;
  p.AdjacentCount = CVSEnsembles->value();
  p.VelocityTimeFactor = f2;
  p.VelocityUnitFactor = f1;
  p.DistancePerBaseUnit = plot::GetDistanceUnitPerBaseUnit();
  // Without a positive sample interval there is no time axis to compute the trace on, so
  // Heterogeneity then keeps its default, as it does for the CV kinds.
  if (windowSum && SemblanceHeterCorr->isChecked() && h.TimeIncrement > 0) {
    p.Heterogeneity = CalcHeterogeneityTrace(NmoModel, h.NumberOfSamples, h.TimeIncrement, p.TimeWindow, f1);
  }
  const std::string name = platform::ToWin1252((windowSum ? SemblanceRasterFileName : CVSRasterFileName)->text());
  const bool blank = name.find_first_not_of(' ') == std::string::npos;
  // A name that is empty or only spaces selects the default file in the project folder. For
  // example, "LINE7" gives LINE7.DAT in the ROHDATA folder, while a blank name with kind 3 gives
  // DUMMYDA0.DAT in the project folder.
  p.ResultFile = blank ? ProjectFile(windowSum ? kWindowSumResult : kCvResult) : RohdataFolder() + name + ".DAT";
  p.CorrelationScratch = ProjectFile(kCorrelationScratch);
  static const char* const kAxisTitles[] = {"velocity [", "velocity [", "CV panel [", "CV stack ["};
  p.XAxisText = std::string(kAxisTitles[kind - 1]) + std::string(unit.View()) + "]";

  // The namespace qualifier is needed: inside this method the plain name would find the member
  // function itself and hide the free function.
  const VelocityAnalysisResult result =
      velocity::RunVelocityAnalysis(gathers_, neighbourWalk_, gatherFile, p, platform::CurrentProgress());
  // With any other outcome slot 5, the value range and the view boxes keep their earlier state;
  // the restoring steps below run either way.
  if (result.Outcome == VelocityAnalysisOutcome::Written) {
    w.AnalysisMinValue = result.MinValue;
    w.AnalysisMaxValue = result.MaxValue;
    h.DataFileNames[5] = p.ResultFile;
    // Only a window sum becomes the semblance file that PlotSemblanceInModelImage converts to
    // depth; a CV result leaves the earlier one in place.
    if (windowSum) {
      w.SemblanceFileName = p.ResultFile;
      ViewSemblance->setEnabled(true);
    }
    shell::ReadListedFileHeader(5);
    // The result's ranges replace slot 5's, manual scaling or not.
    plot::SetWindowPlotRange(5, p.ResultFile, plot::ScanTraceHeaderDistances);
    bool failed = false;
    plot::CheckPlotRange(failed, p.ResultFile, 5);
    QCheckBox* const views[] = {SemblanceButton, CorrelationButton, CVMoveoutButton, CVStackButton};
    // Clearing all four boxes before setting one leaves exactly one view on. setChecked does not
    // emit clicked, so SemblanceButtonClick is called directly to update the back shift controls.
    for (QCheckBox* view : views) view->setChecked(false);
    views[kind - 1]->setChecked(true);
    SemblanceButtonClick();
  }
  RestorePlotOptionsState();
  h.PlotMode = plotMode;
  g.ShowWiggle = showWiggle;
  // Slot 5 was read into the shared header above, so the gather's header is loaded again for the
  // code that follows.
  shell::ReadListedFileHeader(8);
}

// Cancelling the dialog changes nothing. Otherwise the current tab decides which view the file is
// shown as, and on tab 0 all four boxes end up off.
void TSnvNmoForm::LoadSemblanceRasterFileClick() {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "rohdata") + "/";
  request.filter = "rohdata(*.dat)|*.dat";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[5] = chosen.front();
  const int32_t tab = TabControl2->currentIndex();
  QCheckBox* const views[] = {SemblanceButton, CorrelationButton, CVMoveoutButton, CVStackButton};
  for (QCheckBox* view : views) view->setChecked(false);
  if (tab >= 1 && tab <= 4) views[tab - 1]->setChecked(true);
  if (tab == 1 || tab == 2) {
    // A semblance or correlation result is coloured over the range its header was scaled to.
    shell::ReadListedFileHeaderWithDisplay(5);
    // The range lies 2048 / PlotScale either side of the zero level: a scale of 16 and a level of
    // 100 give -28 to 228. A zero or negative scale keeps the previous range and avoids a division
    // by zero.
    if (h.PlotScale > 0) {
      NmoWindow.AnalysisMinValue = h.AmplitudeZeroLevel - 2048 / h.PlotScale;
      NmoWindow.AnalysisMaxValue = h.AmplitudeZeroLevel + 2048 / h.PlotScale;
    }
    shell::ReadListedFileHeader(8);
  }
  SemblanceButtonClick();
  Reset1Click();
}

// A box found checked here was off before the click, so it is switched back off. A box found
// unchecked was just turned off by the user, and the layout and data are rebuilt without it.
void TSnvNmoForm::AnalysisViewButtonMouseUp(QCheckBox* view) {
  // The views are switched on by an analysis or a load only: a click may only switch one off.
  if (view->isChecked()) {
    view->setChecked(false);
  } else {
    ArrangeWindowLayout(true);
    LoadDataClick(Reset1);
  }
  SemblanceButtonClick();
}

void TSnvNmoForm::SemblanceButtonClick() {
  const bool backShift = SemblanceButton->isChecked() || CorrelationButton->isChecked();
  SemblanceBackShift->setEnabled(backShift);
  SemblanceBackShiftTime->setEnabled(backShift);
}

void TSnvNmoForm::ViewSemblanceClick() { Reset1Click(); }

void TSnvNmoForm::SemblancePredefinedPalettesChange() {
  const int32_t item = SemblancePredefinedPalettes->currentIndex();
  if (item < 0) return;
  if (!ReadPanelEdits()) return;
  // Combo box items count from 0 and palettes from 1, so the first item selects palette 1.
  NmoWindow.SemblancePaletteIndex = item + 1;
  FormActivate(SemblancePredefinedPalettes);
  Reset1Click();
}

// Borrows slot 7, the plot options and the palette to draw the depth semblance, then puts them
// back. It draws only when a semblance file exists and its box is both checked and enabled.
void TSnvNmoForm::PlotSemblanceInModelImage() {
  NmoWindowState& w = NmoWindow;
  if (w.SemblanceFileName.empty() || !ViewSemblance->isChecked() || !ViewSemblance->isEnabled()) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  plot::PaletteGlobals& palettes = plot::Palettes;
  SavePlotOptionsState();
  // The order here must match the kept[0] to kept[4] assignments at the end. The copy must also be
  // taken before DepthAxis is cleared below.
  const bool kept[] = {g.ShowWiggle, g.TraceNormalize, g.DepthAxis, g.FlipYAxis, g.ManualScaling};
  const float keptScales[] = {g.XScale, g.YScale};
  // Slot 7 is the 2D window's layer raster while this window does not draw into it.
  const std::string keptSlot7 = h.DataFileNames[7];
  const int32_t keptPalette = palettes.ColorPaletteIndex;
  g.DepthAxis = false;
  float f1 = 1, f2 = 1;
  shell::ShortString unit = h.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  const std::string depthFile = ProjectFile(kDepthSemblance);
  // If no depth file can be built, drawing is skipped but the restoring steps still run.
  if (BuildSemblanceDepthFile(w.SemblanceFileName, depthFile, NmoModel, w.MaxDepth, f1)) {
    h.DataFileNames[7] = depthFile;
    g.XScale = g.YScale = 1;
    g.TraceNormalize = g.FlipYAxis = false;
    // Manual scaling makes the plot use the model window's velocity and depth limits set below, so
    // the semblance lines up with the model.
    g.ManualScaling = true;
    g.XMinValues[7] = w.MinVelocity;
    g.XMaxValues[7] = w.MaxVelocity;
    g.YMinValues[7] = w.MinDepth;
    g.YMaxValues[7] = w.MaxDepth;
    UseSemblancePalette(w.SemblancePaletteIndex);
    ApplyWindowPalette();
    PlotDataWindow(7, true);
    // The palette goes back only after the plot has been drawn, and ApplyWindowPalette follows
    // each change of index to carry it to the window.
    UseSemblancePalette(keptPalette);
    ApplyWindowPalette();
  }
  h.DataFileNames[7] = keptSlot7;
  g.ShowWiggle = kept[0];
  g.TraceNormalize = kept[1];
  g.DepthAxis = kept[2];
  g.FlipYAxis = kept[3];
  g.ManualScaling = kept[4];
  g.XScale = keptScales[0];
  g.YScale = keptScales[1];
  RestorePlotOptionsState();
  shell::ReadListedFileHeader(8);
}

}  // namespace velocity
