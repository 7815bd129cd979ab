// The next and previous file of the folder ("next", "prev.", the keys F11 and F12 and the
// autoscroll through files) and the exchange of the primary and secondary profile ("2.->1.",
// "2<->1"; in the quick-2D edition the menu item saves the primary profile as a profile of this
// program).
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <utility>

#include "analysis/AnalysisState.h"
#include "analysis/ProfilePairCopy.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/export/DataExportRun.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "picks/forms/PickAutoSave.h"
#include "platform/Prompter.h"
#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// The windows that show a profile: window 1, and with the second line shown windows 2 to the
// number of data slots in use.
int32_t LastWindowInUse() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // A slot count below 2 still gives 2 while the second line is shown; without it the result is 1
  // whatever the slot count, so the loops over the windows touch the primary profile alone.
  return g.ShowSecondLine ? std::clamp(g.DataSlotCount, 2, AnalysisWindowCount) : 1;
}

// Label `label` shows `text`, as wide as the text but not wider than `maxWidth`.
void SetInfoLabel(QLabel* label, const std::string& text, int maxWidth) {
  label->setText(platform::FromWin1252(text));
  // The 4 extra pixels keep the last character from being clipped. A text of 200 pixels in an
  // image 150 wide gives min(204, 150) = 150; a negative limit counts as 0.
  const int width = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
  label->resize(std::min(width, std::max(maxWidth, 0)), label->height());
}

}  // namespace

// Runs the button's own handler, so an automatic step does the same work as a click, with
// autoScrollFileStep_ set for its duration. False means the primary file did not change: the
// folder has no further file, or none is loaded.
bool TDataAnalysis::AutoScrollFileStep(bool forwards) {
  // A copy, since the step rewrites this entry in place and a reference would compare equal to
  // itself.
  const std::string before = shell::FileHeader.DataFileNames[1];
  autoScrollFileStep_ = true;
  SpeedButton18Click(forwards ? SpeedButton18 : SpeedButton19);
  autoScrollFileStep_ = false;
  return shell::FileHeader.DataFileNames[1] != before;
}

// Replaces the window's entry in the header's file list through a reference, so the range check
// that follows already works on the new name. Window 1 passes the kind from the caption of
// SpeedButton8, the other windows SecondOpenKind.
void TDataAnalysis::StepWindowFile(int32_t window, const std::string& kind, bool forwards) {
  std::string& name = shell::FileHeader.DataFileNames[static_cast<size_t>(window)];
  shell::GetNeighbourDataFile(name, kind, forwards);
  bool failed = false;
  plot::CheckPlotRange(failed, name, window);
}

// Forwards for SpeedButton18 itself; a call with another sender steps backwards.
void TDataAnalysis::SpeedButton18Click(QObject* Sender) {
  std::array<std::string, shell::NumberOfDataSlots + 1>& names = shell::FileHeader.DataFileNames;
  if (names[1].empty()) return;
  const bool forwards = Sender == SpeedButton18;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  AnalysisWindow.CrossingPointsCount = 0;
  const int32_t last = LastWindowInUse();
  // Taken before any window steps: the "1/2." mode compares with it and restores from it.
  const std::array<std::string, shell::NumberOfDataSlots + 1> before = names;
  // Has to come before the step, while the file list still names the profile the picks were made
  // on.
  if (SpeedPick->isChecked()) picks::OfferAutomaticPickSave(this);

  if (!SpeedButton23->isChecked()) {
    StepWindowFile(1, platform::ToWin1252(SpeedButton8->text()), forwards);
    if (SpeedPick->isChecked() && !PickUse3DPicks->isChecked()) ClearActualPicks();
    if (interactivechoice2->isChecked() && maps::IntChoiceForm != nullptr) maps::IntChoiceForm->FormShow(LineMapRequestFor(maps::LineMapOpener::DataAnalysis));
  }
  // With SpeedButton22 the primary and the other windows step, with SpeedButton23 only the others,
  // and with neither only window 1.
  if (g.ShowSecondLine && (SpeedButton22->isChecked() || SpeedButton23->isChecked())) {
    for (int32_t n = 2; n <= last; ++n) StepWindowFile(n, AnalysisWindow.SecondOpenKind, forwards);
  }
  // "1/2.": the windows stay in step; when one has no further file, none moves.
  if (SpeedButton22->isChecked()) {
    // Example: window 1 went from its 3rd to its 4th file but window 2 already stood at its last
    // one. Its name equals the one before, so both entries are set back.
    bool oneKept = false;
    for (int32_t n = 1; n <= last; ++n) oneKept = oneKept || names[static_cast<size_t>(n)] == before[static_cast<size_t>(n)];
    if (oneKept) names = before;
  }

  const bool keep = SpeedButton20->isChecked();
  // The zoom is saved before Reset1Click and brought back after it. The image is hidden in between
  // so that the intermediate plot is not seen.
  if (keep) {
    Images[1]->hide();
    savezoomvalues1Click(Sender);
  }
  Reset1Click(Sender);
  shell::ReadPrimaryFileDistances();
  Images[1]->show();
  if (keep) getzoomvalues1Click(Sender);
  PrepareLineMapsAfterFileChange();

  // The picks are loaded after the section was plotted, so it is plotted once more. With a kept
  // zoom that goes through SpeedButton6Click, as another Reset1Click would undo the zoom just
  // brought back.
  if (SpeedPick->isChecked() && PickAutoLoad->isChecked()) {
    AutoLoadPicks();
    if (keep) {
      SpeedButton6Click(Sender);
    } else {
      Reset1Click(Sender);
    }
  }
  AutoLoadCores();
}

void TDataAnalysis::PrepareLineMapsAfterFileChange() {
  // Left out while the GPS synchronisation is active, because ShowGpsPosition marks the receiver's
  // position in this same map window.
  if (profileline1->isChecked() && !ActivatePort->isChecked() && maps::IntChoiceForm != nullptr) {
    maps::IntChoiceForm->FormShow(LineMapRequestFor(maps::LineMapOpener::ProfileLine));
  }
  if (gpsmap1->isChecked() && maps::GPSMapForm != nullptr) {
    maps::GPSMapForm->FormShow(maps::WebMapRequest(maps::WebMapCaller::DataAnalysisGpsMap));
  }
}

// Three ways: quick-2D saves the primary profile, three or more windows in use rotate their files,
// and otherwise the second file is exchanged with the first or replaces it.
void TDataAnalysis::SecondToPrimaryClick(QObject* Sender) {
  if (shell::Globals.Quick2DMode) {
    SaveAsProgramProfile();
    return;
  }
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  std::array<std::string, shell::NumberOfDataSlots + 1>& names = shell::FileHeader.DataFileNames;
  const int32_t inUse = std::min(g.DataSlotCount, AnalysisWindowCount);
  // With three windows showing A, B, C the list becomes B, C, A; entry 0 takes no part, as the
  // slots count from 1.
  if (inUse >= 3) {
    // Each window takes the file of the next one; the last takes the first.
    std::rotate(names.begin() + 1, names.begin() + 2, names.begin() + inUse + 1);
    Reset1Click(Sender);
    shell::ReadPrimaryFileDistances();
    if (SpeedButton20->isChecked()) getzoomvalues1Click(Sender);
    PrepareLineMapsAfterFileChange();
    return;
  }
  if (names[2].empty()) return;
  // The header globals hold the old primary profile while the gain mode is switched off; the
  // second read below, after the names have changed, loads the new one.
  shell::ReadListedFileHeader(1);
  SetAdjustTraceGainMode(false);
  if (Sender == SpeedButton15) {
    std::swap(names[1], names[2]);
  } else {
    // The file also stays in slot 2, but the second line is no longer shown.
    names[1] = names[2];
    g.ShowSecondLine = false;
  }
  shell::ReadListedFileHeader(1);
  g.TraceGain = false;
  // Taken from the header just read, so the menu item follows the new primary profile: enabled for
  // formats 2 and 3 only.
  const int32_t format = shell::FileHeader.DataFormat;
  adjusttracegain1->setEnabled(format == 2 || format == 3);
  Reset1Click(Sender);
  shell::ReadPrimaryFileDistances();
  if (SpeedButton20->isChecked()) getzoomvalues1Click(Sender);
  if (ImageInfo1->isChecked()) {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    SetInfoLabel(InfoLabels[1],
                 "1. " + names[1] + " / traces: " + std::to_string(h.NumberOfTraces) +
                     " / samples: " + std::to_string(h.NumberOfSamples),
                 Images[1]->width());
    SetInfoLabel(InfoLabels[2], "2. " + names[2], Images[2]->width());
  }
  PrepareLineMapsAfterFileChange();
}

// Proposes the imported file's name in upper case without its extension. A cancelled dialog or an
// empty name ends it with nothing written.
void TDataAnalysis::SaveAsProgramProfile() {
  const shell::GlobalState& g = shell::Globals;
  std::string name = shell::ExtractFileNameUpper(g.AutoImportFileName);
  shell::RemoveFileExtension(name);
  if (!platform::InputQueryText("name filter", "enter Sonvexw file name", name) || name.empty()) return;
  // The profile goes into PROCDATA: a name with a folder would put it elsewhere.
  if (!io::IsPlainFileNamePart(name)) {
    platform::ShowError("the file name must be a name without folder: " + name);
    return;
  }
  // The name LINE1 gives LINE1.dat and LINE1.par in the project's PROCDATA folder.
  const std::string base = shell::ProjectSubfolder(g.ProjectDir, "PROCDATA") + "/" + name;
  CopyProfilePair(shell::FileHeader.DataFileNames[1], base + ".dat", base + ".par");
}

}  // namespace analysis
