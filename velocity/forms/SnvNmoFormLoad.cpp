// LoadDataClick of the CMP velocity analysis window: every data load and every replot of its
// data images runs through it. Gathers and second lines from the menus, travel times alone,
// the recent files of the File menu, and the replot with the Reset item as sender.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cctype>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "plot/AxisTitles.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/NmoTravelTimes.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

constexpr const char* kRawFilter = "rohdata(*.dat)|*.dat";
constexpr const char* kProcFilter = "procdata(*.??t)|*.??t";
// An entry's position is its pick format number, counted from 1: ChoosePickFile hands the filter
// index on, and LoadTravelTimesOnly takes 3 and 4, the two Tomo entries, as tomography picks. A
// new entry belongs at the end, or these numbers shift.
constexpr const char* kPickFilter =
    "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|Tomo-3D-coordinates (*.*)|*.*|Tomo-2D-coordinates "
    "(*.*)|*.*";
// Item index in ReflectionTypeGroupBox. The model code compares the same group with its own
// constant, so reordering the items means changing both.
constexpr int32_t kReflectionTypeVsp = 2;

// Reads ProjectDir at the moment of the call, so once LoadRecentFile has switched the project, the
// next dialog opens in the new one.
std::string ProjectFolder(const char* name) { return shell::ProjectSubfolder(shell::Globals.ProjectDir, name) + "/"; }

// The characters of the file name (after the last separator) before its first '.'.
std::string DataNameOf(const std::string& path) {
  // With either kind of separator, "C:\data\line.01.dat" gives "line". A name without a '.' is
  // kept whole, because substr then runs to the end.
  const std::string name = platform::FileNameOfPath(platform::ToForwardSlashes(path));
  return name.substr(0, name.find('.'));
}

// The pick dialog; the file chosen with its filter index (the pick file format), none when
// cancelled.
std::optional<std::pair<std::string, int>> ChoosePickFile() {
  platform::FileDialogRequest request;
  request.title = "single file choice";
  request.folder = ProjectFolder("LINEDATA");
  request.filter = kPickFilter;
  // Preselects the first entry and is passed by reference, so it comes back as the entry the user
  // settled on.
  int filterIndex = 1;
  const std::vector<std::string> files = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (files.empty()) return std::nullopt;
  return std::pair{files.front(), filterIndex};
}

void ReadTravelTimes(const std::string& chosen, int format) {
  NmoWindowState& w = NmoWindow;
  // The loader takes the name as a variable of its own, so the caller's string is left alone.
  std::string fileName = chosen;
  bool failed = false;
  picks::LoadPickFile(w.TravelTimePickCount, w.LoadedTravelTimes, failed, fileName,
                      {.ResetCount = true, .ShowName = true, .Format = format, .CheckTraces = false});
  // The count decides how many picks the plots use, so a failed read must not leave a number
  // behind.
  if (failed) w.TravelTimePickCount = 0;
}

void ClearTravelTimes() {
  // Count and values go together, because code that loops up to the count indexes the value list.
  // The header record with its units is left as it is.
  NmoWindow.TravelTimePickCount = 0;
  NmoWindow.LoadedTravelTimes.LineGraphValues.clear();
}

}  // namespace

// Tells the nine gather items from the other senders. LoadDataClick uses it both to choose the
// loader and, at its common end, to decide on the VSP corridor width.
bool TSnvNmoForm::IsDataItem(QObject* Sender) const {
  for (const QObject* item : {rohdata1, procdata1, procdatafilter1, rohdata2, procdata2, procdatafilter2, rohdata3,
                              procdata3, procdatafilter3}) {
    if (Sender == item) return true;
  }
  return false;
}

// The sender alone selects the work. A loader that returns early, on a cancelled dialog or a
// failed range check, still comes back to the common end, so the panel is read and the curves are
// redrawn in that case too.
void TSnvNmoForm::LoadDataClick(QObject* Sender) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool vsp = ReflectionTypeGroupBox->ItemIndex() == kReflectionTypeVsp;
  // The flag is only switched on at this point; another reflection type leaves it as it was.
  if (vsp) g.Rotate90Degree = true;
  const plot::PaletteGlobals& p = plot::Palettes;
  // Palettes count from 1, so index 0 or one beyond the count leaves the present colour table in
  // use.
  if (p.ColorPaletteIndex >= 1 && p.ColorPaletteIndex <= p.ColorPaletteCount) {
    plot::SetColorTableFromPalette(p.ColorPalettes[static_cast<size_t>(p.ColorPaletteIndex)]);
  }
  ApplyWindowPalette();
  if (!g.ManualScaling) {
    // Qt keeps a scroll bar's value within its range, so a maximum of 0 also takes the position
    // back to the start. Under manual scaling the position is part of the chosen view and stays.
    VerScrollBar2->setMaximum(0);
    HorScrollBar2->setMaximum(0);
  }

  if (IsDataItem(Sender)) {
    LoadGather(Sender);
  } else if (Sender == loadtraveltimes1) {
    LoadTravelTimesOnly();
  } else if (Sender == Reset1) {
    Replot();
  } else {
    // Takes every remaining sender; LoadRecentFile itself ignores one that is not a menu action.
    LoadRecentFile(Sender);
  }

  // Common end.
  ReadPanelEdits();
  if (vsp && IsDataItem(Sender) && !h.DataFileNames[8].empty()) {
    // The corridor starts out as the whole record: 1000 samples at an increment of 0.5 give a
    // width of 500. The edit gets the same value, so that field and variable agree.
    NmoWindow.CorridorWidth = static_cast<float>(static_cast<double>(h.NumberOfSamples) * h.TimeIncrement);
    CorridorWidthEdit->setText(platform::FromWin1252(shell::FormatGeneral(NmoWindow.CorridorWidth, 7)));
    if (CorridorStackUpgoingFilter->isChecked()) PrepareUpgoingWaveFile();
  }
  // With false the views derived from the gather are left alone; the model and the curves over the
  // data are redrawn.
  ReplotDataAndDerivedImages(false);
  // The time range is kept for Reset1Click, which puts it back when no data file is loaded. A
  // manually scaled range is not stored, or a reset would return to the zoomed section.
  if (!g.ManualScaling) {
    NmoWindow.GatherTimeStart = g.YMinValues[8];
    NmoWindow.GatherTimeEnd = g.YMaxValues[8];
  }
}

// The first and third groups of menu items load window 8, the second group loads window 9, and the
// third also asks for a pick file. The name must pass CheckPlotRange before a window is plotted,
// and only a gather for window 8 goes on to the recent files, the offset question and the model.
void TSnvNmoForm::LoadGather(QObject* Sender) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  NmoWindowState& w = NmoWindow;
  g.ManualScaling = false;
  platform::FileDialogRequest request;
  request.title = "single file choice";
  if (Sender == rohdata1 || Sender == rohdata2 || Sender == rohdata3) {
    request.folder = ProjectFolder("ROHDATA");
    request.filter = kRawFilter;
  } else {
    request.folder = ProjectFolder("PROCDATA");
    request.filter = kProcFilter;
    // The order of the conditions matters: the name prompt appears for the filter items alone, and
    // a cancelled or empty entry keeps the normal procdata filter. An entry of "a*.01t" gives the
    // filter "procdata - filter |a*.01t".
    if ((Sender == procdatafilter1 || Sender == procdatafilter2 || Sender == procdatafilter3) &&
        platform::InputQueryText("name filter", "enter individual name filter", w.ProcNameFilter) &&
        !w.ProcNameFilter.empty()) {
      request.filter = "procdata - filter |" + w.ProcNameFilter;
    }
  }
  const bool secondLine = Sender == rohdata2 || Sender == procdata2 || Sender == procdatafilter2;
  const int32_t target = secondLine ? 9 : 8;
  std::string& fileName = h.DataFileNames[static_cast<size_t>(target)];
  // The slot is emptied before the dialog opens, so cancelling leaves this window without a data
  // file, which other methods recognise by the empty name.
  fileName.clear();
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  fileName = chosen.front();
  CmpWalk.CurrentDataName = DataNameOf(fileName);
  bool failed = false;
  plot::CheckPlotRange(failed, fileName, target);
  if (failed) return;

  if (secondLine) {
    // When the second line first appears or was hidden, the layout changes to make room for it, so
    // window 8 has to be drawn again as well. Otherwise the new file concerns window 9 alone.
    if (!w.SecondLineLoaded || !g.ShowSecondLine) {
      w.SecondLineLoaded = g.ShowSecondLine = true;
      ArrangeWindowLayout(true);
      PlotDataWindow(8, true);
    }
    PlotDataWindow(9, true);
    // Leaves before the picks are cleared: the travel times belong to the gather in window 8 and
    // outlast a change of the second line.
    return;
  }

  // The old picks belong to the previous gather. They go even if no pick file is chosen below, in
  // which case the gather is shown without travel times.
  ClearTravelTimes();
  if (Sender == rohdata3 || Sender == procdata3 || Sender == procdatafilter3) {
    if (const auto pickFile = ChoosePickFile()) ReadTravelTimes(pickFile->first, pickFile->second);
  }
  g.XScale = g.YScale = 1;
  ArrangeWindowLayout(true);
  PlotDataWindow(8, true);
  // Counterpart of RestorePlotOptionsState, which Replot calls before it redraws the data windows.
  SavePlotOptionsState();
  UpdateRecentFiles(h.DataFileNames[8]);
  // The new layout applies to the second line too, so its image is drawn again at the same zoom.
  if (w.SecondLineLoaded && g.ShowSecondLine) PlotDataWindow(9, true);

  // Outside the walk through the ensembles a lateral offset is offered to be cleared.
  shell::ReadListedFileHeaderWithDisplay(8);
  if (!NextCMP->isEnabled() && h.SRDistance != 0 &&
      platform::AskYesNo("S/R-distance (= lateral offset) <> 0 - do you wish to set to zero?")) {
    // All the header names are pointed at the header of window 8 before writing, so that the zero
    // offset is stored with this gather, even if the second line was plotted last.
    const std::string header = shell::HeaderFileNameFor(h.DataFileNames[8]);
    h.SRDistance = 0;
    h.HeaderFileName = h.HeaderFileName4 = h.OutputHeaderFileName = header;
    shell::WriteFileHeader(false);
  }
  // Not reached by a cancelled or failed load or by a second line, so these keep the present
  // model.
  LoadModelOfCurrentCMP(Sender);
}

// Shows picks without a gather. As no data file supplies ranges, sampling and units, they are
// derived from the picks and put into the same globals that a gather would fill. A cancelled pick
// dialog still ends in an empty plot, since the old picks and the data file name are gone by then.
void TSnvNmoForm::LoadTravelTimesOnly() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  NmoWindowState& w = NmoWindow;
  h.DataFileNames[8].clear();
  // These views are computed from the traces of a gather, and none is loaded now.
  for (QAction* view : {NMOcorrectedfile1, StackTrace, stacktracesAdjacentCMPS}) view->setChecked(false);
  ClearTravelTimes();
  if (const auto pickFile = ChoosePickFile()) {
    std::string name = platform::FileNameOfPath(platform::ToForwardSlashes(pickFile->first));
    shell::RemoveFileExtension(name);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented characters would give where char is signed. "line1.pck" becomes "LINE1"; gather
    // names, by contrast, keep their case.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    CmpWalk.CurrentDataName = name;
    const int format = pickFile->second;
    ReadTravelTimes(pickFile->first, format);
    const bool tomography = format == 3 || format == 4;
    // A reference into the loaded record, so the unit set below is stored with the picks.
    picks::LineGraphHeaderRecord& header = w.LoadedTravelTimes.LineGraphHeader;
    if (tomography) {
      // Without the hook the answer counts as 0 and the times are taken as ms; only item 1 selects
      // ns.
      const int32_t item = NmoHooks.AskPicksTimeDimension ? NmoHooks.AskPicksTimeDimension() : 0;
      header.TimeDimension = item == 1 ? "ns" : "ms";
    }
    if (SortTravelTimesByDistance->isChecked()) {
      picks::SortPicksByDistance(1, w.TravelTimePickCount, w.LoadedTravelTimes);
    } else {
      picks::SortPicksByTraceNumber(1, w.TravelTimePickCount, w.LoadedTravelTimes);
    }
    const bool vsp = ReflectionTypeGroupBox->ItemIndex() == kReflectionTypeVsp;
    const bool depthInZ = VspDepthInZ(h.DataType);
    // Follows the sorting and precedes the tomography distances, which are therefore worked out
    // from the normalised picks.
    if (vsp) NormaliseVspTravelTimes(w.LoadedTravelTimes, w.TravelTimePickCount, depthInZ);
    if (tomography) SetTomographyPickDistances(w.LoadedTravelTimes, w.TravelTimePickCount, vsp, depthInZ);
    // With no pick there is nothing to take a range from, so the axes and header values stay as
    // they were.
    if (w.TravelTimePickCount >= 1) {
      float dMin = 0, dMax = 0, tMin = 0, tMax = 0, aMin = 0, aMax = 0, shot = 0;
      picks::GetPickRanges(w.TravelTimePickCount, w.LoadedTravelTimes, dMin, dMax, tMin, tMax, aMin, aMax, shot);
      h.ShotPosition = shot;
      w.CurveShotPosition = shot;
      // A margin of 5 percent on each side: distances 0 to 100 give an axis from -5 to 105.
      const float margin = 0.05F * (dMax - dMin);
      g.XMinValues[8] = dMin - margin;
      g.XMaxValues[8] = dMax + margin;
      g.YMinValues[8] = 0;
      // The time axis starts at 0 and runs past the last pick by 40 percent of the pick range:
      // times 20 to 120 end at 160.
      g.YMaxValues[8] = tMax + 0.4F * (tMax - tMin);
      w.GatherTimeStart = g.YMinValues[8];
      w.GatherTimeEnd = g.YMaxValues[8];
      // Reset1Click takes the distance range back from these two and the time range from the
      // gather times set above, as there is no file to read them from.
      plot::PlotBlocks.BlockXMin[8] = g.XMinValues[8];
      plot::PlotBlocks.BlockXMax[8] = g.XMaxValues[8];
      // Stands in for the sampling of a trace file: 512 steps up to the latest pick, so that a
      // tMax of 128 gives an increment of 0.25.
      h.NumberOfSamples = 512;
      h.TimeIncrement = tMax / 512;
      h.StartTime = tMin;
      h.TimeDimension = header.TimeDimension;
      h.DistanceDimension = header.DistanceDimension;
      // The titles take no arguments and depend on the units in the header, so both calls follow
      // the assignments above.
      plot::SetTimeAxisTitle();
      plot::SetDistanceAxisTitle();
    }
  }
  g.XScale = g.YScale = 1;
  ArrangeWindowLayout(true);
  PlotDataWindow(8, true);
  if (w.SecondLineLoaded && g.ShowSecondLine) PlotDataWindow(9, true);
  LoadModelOfCurrentCMP(loadtraveltimes1);
}

// Opening a listed file also switches the project to the one it lies in. The recent list keeps its
// order; it changes only when the file is gone.
void TSnvNmoForm::LoadRecentFile(QObject* Sender) {
  auto* item = qobject_cast<QAction*>(Sender);
  if (item == nullptr) return;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string caption = platform::ToWin1252(item->text());
  // Cuts off the "&", the number and the blank that RebuildRecentFileItems puts in front: "&1
  // D:/p/a.dat" gives "D:/p/a.dat". This relies on numbers of one digit.
  const std::string path = caption.size() > 3 ? caption.substr(3) : std::string();
  // An entry whose file has gone is dropped, and no project folder is made where it was.
  if (!platform::FileExists(path) && !platform::ResolvePathIgnoringCase(path)) {
    platform::ShowWarning("file " + path + " does not exist");
    RecentFileList& list = NmoWindow.RecentDataFiles;
    // Entry 0 of the list is not used, so search and menu start at 1.
    const auto gone = std::find(list.begin() + 1, list.end(), path);
    if (gone != list.end()) {
      // Closes the gap and empties the last place: entries a, b, c without a become b, c and an
      // empty one. The clear is needed because a moved-from string has no defined content.
      std::move(gone + 1, list.end(), gone);
      list.back().clear();
    }
    RebuildRecentFileItems();
    return;
  }
  std::string projectDir;
  shell::ExtractParentFolderName(path, projectDir);
  // Set before anything is loaded, because ProjectFolder builds the dialog folders from it.
  shell::Globals.ProjectDir = projectDir;
  shell::CreateProjectSubdirectories(projectDir);
  h.DataFileNames[8] = path;
  CmpWalk.CurrentDataName = DataNameOf(path);
  bool failed = false;
  plot::CheckPlotRange(failed, path, 8);
  if (failed) return;
  g.XScale = g.YScale = 1;
  ArrangeWindowLayout(true);
  PlotDataWindow(8, true);
  if (NmoWindow.SecondLineLoaded && g.ShowSecondLine) PlotDataWindow(9, true);
  LoadModelOfCurrentCMP(Sender);
}

// Redraws the current views without asking for a file. An active analysis view comes first,
// otherwise a visible 2D model; the data windows follow in either case.
void TSnvNmoForm::Replot() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  NmoWindowState& w = NmoWindow;
  const bool correlationView = SemblanceButton->isChecked() || CorrelationButton->isChecked();
  if (correlationView || CVMoveoutButton->isChecked() || CVStackButton->isChecked()) {
    // Semblance and correlation are shown in point mode in the semblance palette, window 5 only.
    plot::PaletteGlobals& p = plot::Palettes;
    const shell::ShortString plotMode = h.PlotMode;
    // The windows share these global options, so they are put aside for the plot of window 5 and
    // restored before the data windows are drawn. The numbers in the restoring lines below follow
    // this order.
    const bool kept[] = {g.ShowWiggle, g.TraceNormalize, g.AGCGain, g.EnergyDecay, g.TraceGain, g.Dewow};
    const int32_t paletteIndex = p.ColorPaletteIndex;
    // Index, colour table and window palette change together, so that none of them still shows the
    // previous choice.
    const auto usePalette = [this, &p](int32_t index) {
      p.ColorPaletteIndex = index;
      if (index >= 1 && index <= p.ColorPaletteCount) {
        plot::SetColorTableFromPalette(p.ColorPalettes[static_cast<size_t>(index)]);
      }
      ApplyWindowPalette();
    };
    if (correlationView) {
      g.AGCGain = g.EnergyDecay = g.TraceGain = g.Dewow = false;
      h.PlotMode = "Pointmode";
      g.ShowWiggle = g.TraceNormalize = false;
      usePalette(w.SemblancePaletteIndex);
    }
    PlotDataWindow(5, correlationView);
    // For the CV views the index has not changed, so this merely applies the same palette again.
    usePalette(paletteIndex);
    h.PlotMode = plotMode;
    g.ShowWiggle = kept[0];
    g.TraceNormalize = kept[1];
    g.AGCGain = kept[2];
    g.EnergyDecay = kept[3];
    g.TraceGain = kept[4];
    g.Dewow = kept[5];
  } else if (!TwoDModelName->text().isEmpty() && !TwoDModelNames.empty() && TwoDModelPanel->isVisible()) {
    if (Read2DModelFile(platform::ToWin1252(TwoDModelName->text()), TwoDModelNames)) {
      VelocityModel1D work;
      Get2DModelRanges(TwoDModelNames, ProjectFolder("ROHDATA"), plot::GetDistanceUnitPerMeter(), work,
                       w.TwoDMinDistance, w.TwoDMaxDistance, w.TwoDMinDepth, w.TwoDMaxDepth);
      // The new ranges go into the edits before the 2D model is shown, so that fields and picture
      // agree.
      WritePanelEdits();
      TwoDModelShowClick();
    }
  }
  RestorePlotOptionsState();
  PlotDataWindow(8, false);
  if (w.SecondLineLoaded && g.ShowSecondLine) PlotDataWindow(9, false);
}

// Returns to the full view: zoom and manual scaling go first, then the layout is made anew, and
// LoadDataClick with Reset1 as sender runs Replot.
void TSnvNmoForm::Reset1Click() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  SavePlotOptionsState();
  g.ManualScaling = false;
  SpeedButton10->setChecked(true);
  g.XScale = g.YScale = g.XPixelScale = g.YPixelScale = 1;
  ArrangeWindowLayout(true);
  // Without a data file the ranges cannot come from one, so those kept by the last automatic load
  // or by LoadTravelTimesOnly are put back.
  if (shell::FileHeader.DataFileNames[8].empty()) {
    g.YMinValues[8] = NmoWindow.GatherTimeStart;
    g.YMaxValues[8] = NmoWindow.GatherTimeEnd;
    g.XMinValues[8] = plot::PlotBlocks.BlockXMin[8];
    g.XMaxValues[8] = plot::PlotBlocks.BlockXMax[8];
  }
  LoadDataClick(Reset1);
  // The button is down only while the replot runs.
  SpeedButton10->setChecked(false);
}

void TSnvNmoForm::Options1SpeedButtonClick() {
  plot::TPlotOptions* options = plot::PlotOptions;
  if (options == nullptr) return;
  options->show();
  options->FormShow(options);
  // FormShow runs a second time with this window as sender, after the dialog's own call, so what
  // it sets for this window stands.
  options->FormShow(this);
}

// Goes through LoadDataClick rather than straight to LoadRecentFile, so that palette, scroll bars
// and the common end are handled as for other loads.
void TSnvNmoForm::OpenRecentFileClick(QObject* Sender) { LoadDataClick(Sender); }

void TSnvNmoForm::UpdateRecentFiles(const std::string& fileName) {
  RecordRecentFile(NmoWindow.RecentDataFiles, fileName);
  RebuildRecentFileItems();
}

// Whatever follows exit1 in the File menu counts as a recent file. A fixed item placed after it
// would be removed at the next rebuild.
std::vector<QAction*> TSnvNmoForm::RecentFileItems() const {
  const QList<QAction*> items = File1->actions();
  const auto exit = std::find(items.begin(), items.end(), exit1);
  return exit == items.end() ? std::vector<QAction*>{} : std::vector<QAction*>(exit + 1, items.end());
}

void TSnvNmoForm::RebuildRecentFileItems() {
  for (QAction* item : RecentFileItems()) {
    File1->removeAction(item);
    // Deletion waits for the event loop, because the rebuild can be running inside the triggered
    // signal of one of these items.
    item->deleteLater();
  }
  const RecentFileList& list = NmoWindow.RecentDataFiles;
  int number = 0;
  for (size_t i = 1; i < list.size(); ++i) {
    if (list[i].empty()) continue;
    // Counts only filled entries, so the numbers have no gaps. The text built below must keep its
    // three-character prefix, which LoadRecentFile cuts off.
    ++number;
    QAction* item = File1->addAction(platform::FromWin1252("&" + std::to_string(number) + " " + list[i]));
    connect(item, &QAction::triggered, this, [this, item] { OpenRecentFileClick(item); });
  }
}

}  // namespace velocity
