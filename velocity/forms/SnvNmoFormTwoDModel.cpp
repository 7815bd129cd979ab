// The 2D model tab of the CMP velocity analysis window: a 2D model created from chosen 1D
// velocity files (a .2DM list, optionally with a core file) or loaded, its velocity section in
// the analysis image, and the interval-velocity raster profile built by the modelling editor.
// These work on models of their own: the window's model keeps its unsaved changes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/TextTrim.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityModelSaving.h"
#include "velocity/VelocitySection.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

std::string RawDataFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"); }

std::string AsciiFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"); }

ModelSavingUnits SavingUnits() {
  return {.DistanceUnitPerMeter = plot::GetDistanceUnitPerMeter(),
          .DistanceUnitPerBaseUnit = plot::GetDistanceUnitPerBaseUnit(),
          .DistanceDimension = shell::FileHeader.DistanceDimension.Str()};
}

// The file chosen in the open dialog of ROHDATA with `filter`, several with `multiSelect`.
std::vector<std::string> ChooseRawDataFiles(const char* filter, bool multiSelect) {
  // Both callers take an empty list to mean that nothing was chosen and return without changing
  // the model.
  platform::FileDialogRequest request;
  request.folder = RawDataFolder() + "/";
  request.filter = filter;
  request.multiSelect = multiSelect;
  return platform::CurrentPrompter().ChooseOpenFiles(request);
}

// The name of the raster edit, trimmed; none when it names a folder (refused with its message).
std::optional<std::string> RasterFileName(const QLineEdit* edit) {
  // A blank edit is not reported here. Create2DLayerRasterFileClick tests for an empty name
  // itself, while TwoDModelShowClick passes it on.
  std::string name = platform::TrimmedOf(platform::ToWin1252(edit->text()));
  if (!AcceptTypedFileName(name)) return std::nullopt;
  return name;
}

// The plot settings a section drawing of the window switches, put back afterwards.
struct SectionPlotSettings {
  // The initialisers take the values at the moment of construction, so an object must be created
  // before the drawing. There is no destructor that restores them; the caller copies them back.
  shell::ShortString PlotMode = shell::FileHeader.PlotMode;
  bool ShowWiggle = plot::PlotGlobals.ShowWiggle;
};

}  // namespace

// Draws the profile named in slot 5. It leaves that slot's header in the global header and the
// plot mode and wiggle setting changed, so callers save these beforehand and restore them
// afterwards. A failed range check returns before the settings are touched.
void TSnvNmoForm::PlotSectionOfSlotFive() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::ReadListedFileHeader(5);
  bool failed = false;
  plot::CheckPlotRange(failed, h.DataFileNames[5], 5);
  if (failed) return;
  h.PlotMode = "Pointmode";
  g.ShowWiggle = g.TraceNormalize = false;
  PlotDataWindow(5, true);
}

// Cancelling or leaving the name empty skips just the saving: the chosen models still become the
// current 2D model and are shown.
void TSnvNmoForm::TwoDModelSaveClick() {
  const std::vector<std::string> chosen = ChooseRawDataFiles("1D-models(*.vel)|*.vel", true);
  if (chosen.empty()) return;
  TwoDModelNames = TwoDModelNamesOfChosenFiles(chosen);
  std::string name;
  if (platform::AskText("2D-velocity model", "enter filename of 2D-file containing the names of the choosen 1D-models",
                        name) &&
      !name.empty()) {
    // A typed line1.2dm becomes line1, giving line1.2DM for the list and line1.COR for the core
    // file. The name is tested again because one made up of an extension alone can end up empty.
    shell::RemoveFileExtension(name);
    if (!name.empty() && AcceptTypedFileName(name)) {
      const std::string listName = platform::JoinPath(RawDataFolder(), name + ".2DM");
      TwoDModelName->setText(platform::FromWin1252(listName));
      WriteTwoDModelFile(listName, TwoDModelNames);
      if (GenerateCoreFile->isChecked()) {
        std::vector<std::string> files;
        for (const std::string& entry : TwoDModelNames) files.push_back(ListedModelPath(RawDataFolder(), entry));
        WriteCoreFileOfModels(platform::JoinPath(AsciiFolder(), name + ".COR"), files, SavingUnits());
      }
    }
  }
  NmoWindowState& w = NmoWindow;
  // A scratch model for reading the listed files, so that the window's own model is not
  // overwritten.
  VelocityModel1D work;
  Get2DModelRanges(TwoDModelNames, RawDataFolder() + "/", plot::GetDistanceUnitPerMeter(), work, w.TwoDMinDistance,
                   w.TwoDMaxDistance, w.TwoDMinDepth, w.TwoDMaxDepth);
  // The new ranges must reach the edits before the section is shown, because TwoDModelShowClick
  // reads the edits back and would otherwise work with the old ranges.
  WritePanelEdits();
  TwoDModelShowClick();
}

void TSnvNmoForm::TwoDModelLoadClick() {
  const std::vector<std::string> chosen = ChooseRawDataFiles("2D-models(*.2DM)|*.2DM", false);
  if (chosen.empty()) return;
  TwoDModelName->setText(platform::FromWin1252(chosen.front()));
  // When the list cannot be read, the name is cleared again and the earlier distance and depth
  // ranges stay in place.
  if (!Read2DModelFile(chosen.front(), TwoDModelNames)) {
    TwoDModelName->clear();
    return;
  }
  NmoWindowState& w = NmoWindow;
  VelocityModel1D work;
  Get2DModelRanges(TwoDModelNames, RawDataFolder() + "/", plot::GetDistanceUnitPerMeter(), work, w.TwoDMinDistance,
                   w.TwoDMaxDistance, w.TwoDMinDepth, w.TwoDMaxDepth);
  WritePanelEdits();
  TwoDModelShowClick();
}

// The header of slot 8 is read at the start so that units and edits refer to the gather, and again
// at the end because drawing slot 5 has replaced it. Refused edits or a refused name return before
// any plot setting is changed.
void TSnvNmoForm::TwoDModelShowClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  NmoWindowState& w = NmoWindow;
  shell::ReadListedFileHeader(8);
  if (!ReadPanelEdits()) return;
  const std::optional<std::string> name = RasterFileName(TwoDRasterFileEdit);
  if (!name) return;
  const SectionPlotSettings kept;
  const VelocitySectionResult section = Write2DModelVelocitySection(
      TwoDModelNames, plot::GetDistanceUnitPerMeter(),
      {w.TwoDMinDistance, w.TwoDMaxDistance, w.TwoDMinDepth, w.TwoDMaxDepth, w.RasterXPoints, w.RasterYPoints}, *name);
  // The section's velocity range has to be in place before the drawing starts. If nothing was
  // written, the old range stays and the restoring below still runs.
  if (section.Written) {
    w.AnalysisMinValue = section.MinVelocity;
    w.AnalysisMaxValue = section.MaxVelocity;
    PlotSectionOfSlotFive();
  }
  RestorePlotOptionsState();
  h.PlotMode = kept.PlotMode;
  g.ShowWiggle = kept.ShowWiggle;
  shell::ReadListedFileHeader(8);
}

void TSnvNmoForm::Create2DLayerRasterFileClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const NmoWindowState& w = NmoWindow;
  shell::ReadListedFileHeader(8);
  if (!ReadPanelEdits()) return;
  const std::optional<std::string> name = RasterFileName(TwoDRasterFileEdit);
  if (!name) return;
  if (name->empty()) {
    platform::ShowError("enter the name of the raster file first");
    return;
  }
  // The raster builder is an optional hook; if none is installed, the click ends here without a
  // message.
  if (!NmoHooks.BuildIntervalVelocityRaster) return;
  const SectionPlotSettings kept;
  const std::optional<IntervalRasterResult> raster = NmoHooks.BuildIntervalVelocityRaster(
      this, {.ModelName = *name, .MinDistance = w.TwoDMinDistance, .MaxDistance = w.TwoDMaxDistance,
             .MinDepth = w.TwoDMinDepth, .MaxDepth = w.TwoDMaxDepth, .Traces = w.RasterXPoints,
             .Samples = w.RasterYPoints});
  // An empty result skips header, core file and drawing, but the plot settings and the header of
  // slot 8 are restored all the same.
  if (raster) {
    if (h.TimeDimension == "ns") {
      // A GPR raster holds velocities over depth.
      h.TimeDimension = h.DistanceDimension;
      h.ValueDimension = "v [m/ns]";
      h.OutputHeaderFileName = shell::HeaderFileNameFor(raster->RasterFileName);
      shell::WriteFileHeader(false);
    }
    // The builder's file list is used as it stands, whereas TwoDModelSaveClick first has to
    // resolve its entries against ROHDATA.
    if (GenerateCoreFile->isChecked()) {
      WriteCoreFileOfModels(platform::JoinPath(AsciiFolder(), *name + ".COR"), raster->ModelFiles, SavingUnits());
    }
    // The analysis image shows the raster.
    h.DataFileNames[5] = raster->RasterFileName;
    PlotSectionOfSlotFive();
  }
  RestorePlotOptionsState();
  h.PlotMode = kept.PlotMode;
  g.ShowWiggle = kept.ShowWiggle;
  shell::ReadListedFileHeader(8);
}

}  // namespace velocity
