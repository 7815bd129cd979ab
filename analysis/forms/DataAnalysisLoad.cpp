// LoadDataClick: loads profiles into the data-file slots of the 2D data analysis window and
// replots its display windows. The Sender tells what to do: one file into window 1 or 2, one
// to four lines, a reload or replot of all windows, the print preparation, an import result or
// a recent file.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "maps/forms/IntChoiceForm.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickAutoSave.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/scans/TraceLookups.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

constexpr const char* kRawFilter = "rohdata(*.dat)|*.dat";
constexpr const char* kProcFilter = "procdata(*.??t)|*.??t";

std::string RawFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/"; }
std::string ProcFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA") + "/"; }

// ActFileNameOnly and ActFileBaseName from the primary path.
void SetActFileNames(const std::string& path) {
  AnalysisWindowState& w = AnalysisWindow;
  w.ActFileNameOnly = platform::FileNameOfPath(platform::ToForwardSlashes(path));
  // The base name ends at the first dot: LINE01.00T gives LINE01, and a.b.00T gives a. Without a
  // dot the whole name is kept, because substr takes npos as the rest of the string.
  w.ActFileBaseName = w.ActFileNameOnly.substr(0, w.ActFileNameOnly.find('.'));
}

// The project is the folder that holds the profile's ROHDATA or PROCDATA folder.
void MakeProjectOfProfileCurrent(const std::string& path) {
  std::string projectDir;
  shell::ExtractParentFolderName(path, projectDir);
  shell::Globals.ProjectDir = projectDir;
  // This creates folders on disk, so a mistyped or vanished path would leave an empty project
  // behind; LoadRecentFile tests the file before it comes here.
  shell::CreateProjectSubdirectories(projectDir);
}

bool IsPointMode() { return shell::FileHeader.PlotMode == "Pointmode"; }

}  // namespace

bool TDataAnalysis::IsSenderOneOf(QObject* Sender, std::initializer_list<QObject*> controls) const {
  return std::find(controls.begin(), controls.end(), Sender) != controls.end();
}

// Runs in three steps: stop what depends on the old view, take exactly one branch by the identity
// of Sender, then bring buttons, slides, picks and overlays up to date. The load methods return
// here even after a cancelled dialog, so the last step also runs when nothing was loaded.
void TDataAnalysis::LoadDataClick(QObject* Sender) {
  // "2. line/lay" shows its windows unrotated only.
  plot::PlotOptionControls.Rotate90Degree.Enabled = !LoadSecLineAndLayerShow->isChecked();
  // Plot1 stands for a mere redraw and disturbs neither the phase follower nor the auto scroll.
  // Reset1 reloads the same profiles: it stops the follower but leaves the scroll running.
  if (Sender != Plot1) StopPhaseFollower();
  if (Sender != Plot1 && Sender != Reset1) StopAutoScrollBeforeLoad();
  if (SpeedButton20->isChecked() && Sender != Plot1 && Sender != Reset1) {
    SpeedButton20->setChecked(false);
    getzoomvalues1Click(SpeedButton20);  // "keep" again
  }
  // Labels 3 and 4 are emptied up front, so that a load with fewer windows does not leave the
  // texts of an earlier one in them.
  InfoLabels[3]->clear();
  InfoLabels[4]->clear();

  if (IsSenderOneOf(Sender, {rohdata1, procdata1, procdatafilter1, rohdata2, procdata2, procdatafilter2})) {
    LoadOneFile(Sender);
  } else if (IsSenderOneOf(Sender, {rohdata14, procdata14, procdatafilter14})) {
    LoadOneToFourLines(Sender);
  } else if (Sender == Reset1) {
    ReloadAllWindows();
  } else if (Sender == print1) {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // Printing uses window 1 alone, so second line and splits go off before the layout is made. A
    // failed range check still gets the new layout, but no plot.
    g.ShowSecondLine = g.VerticalSplit = g.HorizontalSplit = false;
    bool failed = false;
    plot::CheckPlotRange(failed, shell::FileHeader.DataFileNames[1], 1);
    GenerateBoxSizes(true, Sender);
    if (!failed) PlotWindow(1, false, false);
  } else if (Sender != nullptr && Sender == maps::IntChoiceForm) {
    // The null test in this condition matters while the map form does not exist: a null Sender
    // would otherwise equal the null form pointer and be taken for a choice on the map.
    LoadChosenLines();
  } else if (Sender == import1) {
    LoadImportResult();
  } else if (Sender == Plot1) {
    ReplotAllWindows();
  } else {
    // Whatever is not named above ends here, and any QAction among it is read as a recent-file
    // entry. A new menu command that calls LoadDataClick therefore needs a branch of its own.
    LoadRecentFile(Sender);
  }

  // Epilogue: the split buttons follow the window count of this load.
  ShowSplitMode();
  AnalysisWindowState& w = AnalysisWindow;
  // Cleared after the branches, because FormResize sets the flag for the very replot that has just
  // run.
  w.PlotScaleChanged = false;
  AddSlideWhileRecording();
  // The 3D picks go into the views once all of them are plotted (the plots leave them out).
  if (PickUse3DPicks->isChecked()) {
    picks::PickSetGlobals& p = picks::PickSets;
    PlotPicksInWindow(1, p.ActLineGraphPointCount, p.ActLineGraph, 1, p.ActLineGraphPointCount, false, false, false);
  }
  DrawProfileOverlaysAfterLoad();
}

bool TDataAnalysis::AskProcNameFilter(std::string& filter, std::string& dialogFilter) {
  // The plain filter is preset, so the dialog has a usable one even after a cancel or an empty
  // entry; the callers can therefore ignore the result. An entry of *.05T gives "procdata - filter
  // |*.05T".
  dialogFilter = kProcFilter;
  if (!platform::InputQueryText("name filter", "enter individual name filter", filter) || filter.empty()) return false;
  dialogFilter = "procdata - filter |" + filter;
  return true;
}

// Senders ending in 1 load the primary profile into slot 1, those ending in 2 the second profile
// into slot 2. The two ways share the dialog and the range check and part after it: a second
// profile needs a window, a primary one also brings picks, cores, distances and the list of recent
// files.
void TDataAnalysis::LoadOneFile(QObject* Sender) {
  AnalysisWindowState& w = AnalysisWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  w.CrossingPointsCount = 0;
  SwitchOffThreeCompAndGps();
  g.DataSlotCount = 2;
  if (Sender == rohdata1) SpeedButton24->setText(QStringLiteral("raw"));
  if (Sender == procdata1) SpeedButton8->setText(QStringLiteral("proc"));
  if (Sender == procdatafilter1) SpeedButton8->setText(QStringLiteral("procf"));
  if (Sender == rohdata2) w.SecondOpenKind = "secondraw";
  if (Sender == procdata2) w.SecondOpenKind = "secondproc";
  if (Sender == procdatafilter2) w.SecondOpenKind = "secondprocf";
  if (IsSenderOneOf(Sender, {rohdata2, procdata2, procdatafilter2})) {
    SpeedButton25->setText(QString::fromStdString(w.SecondOpenKind == "secondraw"    ? "raw"
                                                  : w.SecondOpenKind == "secondproc" ? "proc"
                                                                                     : "procf"));
  }

  platform::FileDialogRequest request;
  request.title = "single file choice";
  if (Sender == rohdata1 || Sender == rohdata2) {
    request.folder = RawFolder();
    request.filter = kRawFilter;
  } else if (Sender == procdatafilter1) {
    request.folder = ProcFolder();
    AskProcNameFilter(w.ProcNameFilter, request.filter);
  } else if (Sender == procdatafilter2) {
    request.folder = ProcFolder();
    // The second filter starts as a copy of the primary one on first use and is remembered
    // separately from then on.
    if (w.ProcNameFilter2.empty()) w.ProcNameFilter2 = w.ProcNameFilter;
    AskProcNameFilter(w.ProcNameFilter2, request.filter);
  } else {
    request.folder = ProcFolder();
    request.filter = kProcFilter;
  }

  const bool primary = IsSenderOneOf(Sender, {rohdata1, procdata1, procdatafilter1});
  const int32_t slot = primary ? 1 : 2;
  // What belongs to the old primary profile ends before the new one is chosen. The offer to save
  // the picks has to come before ClearActualPicks, or there would be nothing left to save. Picks
  // in 3D use are not tied to this one profile and stay.
  if (primary) {
    if (SpeedGPSCom->isChecked()) SpeedGPSComClick(GpsComSynchronization);
    if (SpeedPick->isChecked()) picks::OfferAutomaticPickSave(this);
    if (!PickUse3DPicks->isChecked()) ClearActualPicks();
    h.NumberOfTraces = 0;
    h.NumberOfSamples = 0;
  }
  // The name is a reference into DataFileNames, so assigning it below is what hands the file to
  // PlotWindow. It is emptied before the dialog, hence after a cancel the slot has no file.
  std::string& name = h.DataFileNames[static_cast<size_t>(slot)];
  name.clear();
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  name = chosen.front();
  SetActFileNames(name);

  bool failed = false;
  plot::CheckPlotRange(failed, name, slot);
  if (!failed && g.HeaderOptionsAlways && g.OverlaySplit && slot == 1) {
    h.HeaderFileName = shell::HeaderFileNameFor(name);
    h.HeaderFileName4 = h.HeaderFileName;
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  }
  if (failed) return;

  if (!primary) {
    g.ShowSecondLine = true;
    // Without a split, window 2 has no place yet: one split flag is switched on and the reset lays
    // out and draws everything. With a split in place it is enough to plot window 2 and leave
    // window 1 alone.
    if (!WindowsSplit()) {
      // A second line in point mode gets a window of its own; wiggles are overlaid.
      (IsPointMode() ? g.VerticalSplit : g.OverlaySplit) = true;
      Reset1Click(Sender);
    } else {
      PlotWindow(2, false, false);
    }
    return;
  }
  // A second line needs a split to be shown in, so without one it goes off here and the plot of
  // window 2 at the end is skipped.
  if (!WindowsSplit()) g.ShowSecondLine = false;
  g.XScale = 1;
  g.YScale = 1;
  GenerateBoxSizes(true, Sender);
  shell::WarnIfFileOver2GB(name);
  AskReceiverGeometryUpdate("?");
  // Picks and cores are read before the plot, so that they are available when PlotWindow draws
  // data and overlays in one go.
  if (PickAutoLoad->isChecked()) AutoLoadPicks();
  AutoLoadCores();
  PlotWindow(1, true, true);
  OldFileAct(name);
  shell::ReadPrimaryFileDistances();
  if (g.ShowSecondLine) PlotWindow(2, false, false);
}

void TDataAnalysis::LoadOneToFourLines(QObject* Sender) {
  AnalysisWindowState& w = AnalysisWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::GlobalState& shellGlobals = shell::Globals;
  w.CrossingPointsCount = 0;
  InfoLabels[3]->show();
  InfoLabels[4]->show();
  SwitchOffThreeCompAndGps();
  plot::PlotOptionControls.Rotate90Degree.Enabled = false;
  g.Rotate90Degree = false;

  platform::FileDialogRequest request;
  request.title = "single file choice";
  request.multiSelect = true;
  if (Sender == rohdata14) {
    const bool importFolder = shellGlobals.CrossholeMode && !shellGlobals.CrossholeProjectTree;
    // In crosshole mode without a project tree the raw files are looked for in the import folder
    // instead of ROHDATA.
    request.folder = importFolder ? shell::GlobalSettings.ImportDir : RawFolder();
    request.filter = kRawFilter;
    SpeedButton24->setText(QStringLiteral("raw"));
  } else if (Sender == procdatafilter14) {
    request.folder = ProcFolder();
    AskProcNameFilter(w.ProcNameFilter, request.filter);
    SpeedButton8->setText(QStringLiteral("procf"));
    w.SecondOpenKind = "secondprocf";
    w.ProcNameFilter2 = w.ProcNameFilter;
  } else {
    request.folder = ProcFolder();
    request.filter = kProcFilter;
    SpeedButton8->setText(QStringLiteral("proc"));
    w.SecondOpenKind = "secondproc";
  }

  std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (!chosen.empty()) {
    // Sorting makes the windows follow the file names rather than the order of clicking.
    std::sort(chosen.begin(), chosen.end());
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(chosen.size()), AnalysisWindowCount);
    // The layout is never given fewer than 2 slots here, so the second line is governed by its own
    // flag: one file gives 2 slots and no second line, three files give 3 slots and a second line.
    // A fifth file would be left out.
    g.DataSlotCount = std::max(count, 2);
    g.ShowSecondLine = count > 1;
    if (!WindowsSplit() && count > 1) g.VerticalSplit = true;
    GenerateBoxSizes(true, Sender);
    for (int32_t i = 1; i <= count; ++i) {
      h.DataFileNames[static_cast<size_t>(i)] = chosen[static_cast<size_t>(i - 1)];
      bool failed = false;
      plot::CheckPlotRange(failed, h.DataFileNames[static_cast<size_t>(i)], i);
      // A file that fails the range check leaves its window unplotted but does not move the others
      // up: if the second of three fails, the third still goes into window 3.
      if (failed) continue;
      if (i == 1) {
        // Picks, cores and distances belong to the primary profile, so they are read for window 1
        // alone and before the further windows are plotted.
        if (PickAutoLoad->isChecked()) AutoLoadPicks();
        AutoLoadCores();
        PlotWindow(1, false, true);
        shell::ReadPrimaryFileDistances();
      } else {
        PlotWindow(i, false, false);
      }
    }
  }
  if (!PickUse3DPicks->isChecked()) ClearActualPicks();
}

void TDataAnalysis::LoadChosenLines() {
  AnalysisWindowState& w = AnalysisWindow;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The line map has filled DataFileNames before it calls, so no dialog is needed. The reference
  // follows slot 1 and is not a copy.
  const std::string& primary = shell::FileHeader.DataFileNames[1];
  w.CrossingPointsCount = 0;
  SwitchOffThreeCompAndGps();
  SpeedButton8->setText(QStringLiteral("int."));
  if (!PickUse3DPicks->isChecked()) ClearActualPicks();
  bool failed = false;
  plot::CheckPlotRange(failed, primary, 1);
  if (failed) return;
  g.XScale = 1;
  g.YScale = 1;
  // The same choice as for a second file in LoadOneFile: point mode gets a window of its own,
  // other plot modes an overlay. An existing split is kept.
  if (!WindowsSplit() && g.ShowSecondLine) (IsPointMode() ? g.VerticalSplit : g.OverlaySplit) = true;
  GenerateBoxSizes(true, maps::IntChoiceForm);
  PlotWindow(1, true, true);
  AskReceiverGeometryUpdate("??");
  OldFileAct(primary);
  shell::ReadPrimaryFileDistances();
  if (!g.ShowSecondLine) return;
  PlotWindow(2, false, false);
  // With 2 slots the loop does not run; with 4 it plots windows 3 and 4. The upper limit keeps the
  // index inside the label and window arrays.
  for (int32_t n = 3; n <= std::min(g.DataSlotCount, AnalysisWindowCount); ++n) {
    InfoLabels[static_cast<size_t>(n)]->show();
    PlotWindow(n, false, false);
  }
}

// Goes through PlotWindow with both flags false, so the files already in the slots are plotted
// again without being treated as new. Windows 3 and 4 are reached just when a second line is
// shown.
void TDataAnalysis::ReloadAllWindows() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  PlotWindow(1, false, false);
  if (!g.ShowSecondLine) return;
  PlotWindow(2, false, false);
  if (g.DataSlotCount > 2) PlotWindow(3, false, false);
  if (g.DataSlotCount > 3) PlotWindow(4, false, false);
}

void TDataAnalysis::ReplotAllWindows() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const std::array<std::string, shell::NumberOfDataSlots + 1>& names = shell::FileHeader.DataFileNames;
  // Without a second line just window 1 is redrawn. With one, at least window 2 is included even
  // if the count says 1, and a count of 3 redraws three windows.
  const int32_t last = !g.ShowSecondLine ? 1 : std::clamp(g.DataSlotCount, 2, AnalysisWindowCount);
  for (int32_t n = 1; n <= last; ++n) {
    // Calls the plot method directly because PlotWindow does not pass on the last two arguments,
    // which set a redraw apart from a reload.
    PlotDataAndOverlaysIntoImage(n, names[static_cast<size_t>(n)], false, false, false, true);
  }
}

void TDataAnalysis::LoadImportResult() {
  const io::ImportResultState& import = io::ImportResult;
  SwitchOffThreeCompAndGps();
  plot::PlotGlobals.DataSlotCount = 2;
  // The picks belong to the primary profile, so they go when the import replaces window 1. Any
  // target other than 1 is shown in window 2 and leaves them alone.
  if (import.ImportTarget == 1) {
    ClearActualPicks();
    PlotDataAndOverlaysIntoImage(1, import.ImportResultFileName, false, true);
  } else {
    PlotDataAndOverlaysIntoImage(2, import.ImportResultFileName, false, false);
  }
}

// Returns false when the range check fails, before the slot's file name, the split flags or the
// import state are touched. On success the display goes through the import branch of
// LoadDataClick, so the usual clean-up and overlays run as for any import.
bool TDataAnalysis::LoadConvertedProfile(const std::string& output, int32_t slot) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  bool failed = false;
  plot::CheckPlotRange(failed, output, slot);
  if (failed) return false;
  if (slot == 2) {
    g.ShowSecondLine = true;
    if (!g.HorizontalSplit && !g.VerticalSplit) g.VerticalSplit = true;
  }
  // The slot shows the output under its name; the import's own target stays as it was chosen.
  shell::FileHeader.DataFileNames[static_cast<size_t>(slot)] = output;
  if (slot == 1) SetActFileNames(output);
  io::ImportResult.ImportResultFileName = output;
  // LoadImportResult picks the window from ImportTarget, so the slot is lent to it for one call.
  // With slot 2 and a user choice of 1 the target is 2 during the load and 1 again afterwards.
  const int32_t target = std::exchange(io::ImportResult.ImportTarget, slot);
  LoadDataClick(import1);
  io::ImportResult.ImportTarget = target;
  show();
  return true;
}

void TDataAnalysis::LoadRecentFile(QObject* Sender) {
  // LoadDataClick passes on all senders it does not know; one that is not a menu action yields
  // null and is ignored.
  auto* item = qobject_cast<QAction*>(Sender);
  if (item == nullptr) return;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  SwitchOffThreeCompAndGps();
  g.DataSlotCount = 2;
  const std::string caption = platform::ToWin1252(item->text());
  // The first three characters of the caption are not part of the path: "1: /p/a.dat" gives
  // "/p/a.dat". A caption of three characters or fewer gives an empty path.
  const std::string path = caption.size() > 3 ? caption.substr(3) : std::string();
  // A recent file that has gone away creates no project folders where it was.
  if (!platform::ResolvePathIgnoringCase(path)) {
    platform::ShowWarning("file " + path + " does not exist");
    return;
  }
  MakeProjectOfProfileCurrent(path);
  h.DataFileNames[1] = path;
  SetActFileNames(path);

  bool failed = false;
  plot::CheckPlotRange(failed, path, 1);
  if (!failed && g.HeaderOptionsAlways && g.OverlaySplit) shell::ReadListedFileHeaderWithDisplay(1);
  // Slot 1 already names the new file at this point, so the picks of the previous profile go even
  // when the range check has failed and nothing is plotted.
  ClearActualPicks();
  if (failed) return;
  g.XScale = 1;
  g.YScale = 1;
  GenerateBoxSizes(true, Sender);
  shell::ReadPrimaryFileDistances();
  PlotWindow(1, true, true);
  AskReceiverGeometryUpdate("??");
  if (g.ShowSecondLine) PlotWindow(2, false, false);
}

void TDataAnalysis::SetPrimaryProfile(const std::string& path) {
  // The name has to be in the slot first, because ReadListedFileHeader is given just the slot
  // number.
  shell::FileHeader.DataFileNames[1] = path;
  SetActFileNames(path);
  shell::ReadListedFileHeader(1);
}

void TDataAnalysis::LoadStartupProfile(const std::string& path) {
  // The project is set before the profile is shown, so that whatever the reset looks up by project
  // folder finds the right one. The distances are read last, once slot 1 names the file and its
  // header has been read.
  MakeProjectOfProfileCurrent(path);
  SetPrimaryProfile(path);
  Reset1Click(Reset1);
  shell::ReadPrimaryFileDistances();
}

void TDataAnalysis::PlotWindow(int32_t window, bool headerOptions, bool newFile) {
  // Window and slot share one number here, so DataFileNames[window] has to be filled before the
  // call.
  PlotDataAndOverlaysIntoImage(window, shell::FileHeader.DataFileNames[static_cast<size_t>(window)], headerOptions,
                               newFile);
}

void TDataAnalysis::SwitchOffThreeCompAndGps() {
  // The click handler is called instead of just clearing the button, so that its own switching-off
  // steps run. Testing the state first keeps it from switching the analysis on.
  if (Speed3Comp->isChecked()) Speed3CompClick(N3componentanalysis1);
  // A running synchronisation follows the positions of the profile it started with.
  StopGpsSynchronisation();
}

void TDataAnalysis::AskReceiverGeometryUpdate(const std::string& questionEnd) {
  if (!SpeedPick->isChecked()) return;
  // The header is read before the type test because DataType comes from it and might still
  // describe another slot.
  shell::ReadListedFileHeader(1);
  const std::string& primary = shell::FileHeader.DataFileNames[1];
  const int32_t type = shell::FileHeader.DataType;
  if (type != 1 && type != 2 && type != 5 && type != 6) return;
  // One receiver coordinate other than zero is enough to leave the trace headers alone. The
  // question comes last, so the user is asked just when there is something to fill in, and a
  // refusal changes nothing.
  if (!shell::ReceiverCoordinatesAllZero(primary)) return;
  if (!platform::AskYesNo("traceheader receiver geometries are all 0 - automatic acutalizing based on the fileheader "
                          "coordinates" +
                          questionEnd)) {
    return;
  }
  bool failed = false;
  headerimport::UpdateTraceHeaders(primary, "fileheader", failed);
}

}  // namespace analysis
