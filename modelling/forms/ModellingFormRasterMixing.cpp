// The modelling window's mixing of the raster shown behind the model with the rasterised model:
// below the lowest boundary of every column the model's parameter, above it the raster, as a new
// profile shown behind the model; and the data export window for the rasters' profiles.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <string>
#include <vector>

#include "io/forms/DataExport.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModelRasterization.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterMixing.h"
#include "modelling/RasterProfileConversion.h"
#include "modelling/forms/ModelRaster.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"

namespace modelling {

// Asks for the raster and shows it behind the model. A ready profile is entered in RasterSlot as
// it is; other kinds are converted to DUMMYRAS.DAT first. False means a cancelled dialog or a
// failed conversion, and the picture is then not redrawn.
bool TModellingForm::ChooseRasterToMix() {
  platform::FileDialogRequest request;
  request.title = "mix rasterfile with with lower layer boundary";
  request.folder = ModelFolder();
  request.filter = AdditionalRasterFilter(MarkedParameterColumn);
  int filterIndex = request.filterIndex;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (chosen.empty()) return false;
  if (filterIndex == ProfileFilterIndex) {
    shell::FileHeader.DataFileNames[RasterSlot] = chosen.front();
  } else if (!ConvertRasterFileToProfile(chosen.front(), platform::JoinPath(shell::Globals.ProjectDir, "DUMMYRAS.DAT"),
                                         filterIndex, false)) {
    return false;
  }
  RedrawModel(false, true, false, true);
  return true;
}

// Besides checking, this reads the raster's header into the shared FileHeader. The mixing takes
// its increment, trace count and sample count from there, so this call has to come before the grid
// is built.
bool TModellingForm::RasterFitsShownRange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string& raster = h.DataFileNames[RasterSlot];
  if (raster.empty()) return false;
  h.HeaderFileName = shell::HeaderFileNameFor(raster);
  shell::ReadFileHeader(RasterSlot, shell::HeaderModeAll, 0);
  if (h.HeaderReadError) return false;
  const double d = h.TraceIncrement;
  // Written as a negation so that a NaN increment is refused as well as zero and negative ones,
  // before it is used as a divisor.
  if (!(d > 0)) {
    platform::ShowError("traceincrement <= 0");
    return false;
  }
  const ModelPlotState& v = ModelPlot;
  bool fits = true;
  // Traces are grid nodes, one more than the intervals: a shown width of 50 with an increment of
  // 0.5 gives 100 intervals and needs 101 traces. Rounding absorbs the small errors of the float
  // ranges. The z-direction is tested with the same increment, and both tests run so that both
  // messages can appear.
  if (shell::RoundHalfEven((static_cast<double>(v.PlotXMax) - v.PlotXMin) / d) != h.NumberOfTraces - 1) {
    platform::ShowError("modelsize in x-direction does not correspond to rasterfile in x-direction");
    fits = false;
  }
  if (shell::RoundHalfEven((static_cast<double>(v.PlotZMax) - v.PlotZMin) / d) != h.NumberOfSamples - 1) {
    platform::ShowError("modelsize in z-direction does not correspond to rasterfile in z-direction");
    fits = false;
  }
  return fits;
}

void TModellingForm::mixrasterfilewithwithlayerbgoundary1Click() {
  QAction* item = mixrasterfilewithwithlayerbgoundary1;
  const bool on = item->isChecked();  // the item has toggled its check mark
  const std::string name = platform::ToWin1252(TwoDRasterFileEdit->text().trimmed());
  if (name.empty()) {
    // The click has already flipped the check mark, so a refused click flips it back.
    item->setChecked(!on);
    platform::ShowError("no rasterfile name entered");
    return;
  }
  if (ModelTableForm && !ModelTableForm->GetParametersFromStringGrid1(true)) {
    item->setChecked(!on);
    return;
  }
  if (!on) {
    // Unticking hides the raster through the other item's handler. That handler goes by the check
    // mark, so the mark is cleared before the call.
    if (showadditionalrasterfile1->isChecked()) {
      showadditionalrasterfile1->setChecked(false);
      showadditionalrasterfile1Click();
    }
    return;
  }
  if (!ModelData) return;
  OpenModelTable();
  if (!showadditionalrasterfile1->isChecked() && !ChooseRasterToMix()) return;
  std::string layerRaster;
  if (!RasterFitsShownRange() || !ModelFolderFile(name, ".FDI", layerRaster)) {
    item->setChecked(false);
    return;
  }

  // The model on the raster's grid: its rasters under the new name, then its chosen parameter
  // as the profile DUMMYDAT.DAT.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const ModelPlotState& v = ModelPlot;
  const auto d = static_cast<float>(h.TraceIncrement);
  TFDParameterRecord grid{};
  grid.XMin = v.PlotXMin;
  grid.XMax = v.PlotXMax;
  grid.ZMin = v.PlotZMin;
  grid.ZMax = v.PlotZMax;
  grid.DeltaX = grid.DeltaZ = d;
  // Interval counts again, one less than the nodes, so the model's raster has as many columns and
  // rows as the one it is mixed with.
  grid.NX = h.NumberOfTraces - 1;
  grid.NZ = h.NumberOfSamples - 1;
  grid.NY = 0;
  grid.ModelType = ModelData->ModelType;
  grid.SourceType = -1;
  // A copy, because the slot is given the new profile's name further down; the old name is still
  // needed as mixing input and to put the slot back after a failure.
  const std::string shownRaster = h.DataFileNames[RasterSlot];
  const std::string modelProfile = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
  LayerPicture picture;
  DescribeLayerPicture(picture);
  RasterizeRequest rasters;
  rasters.Name = name;
  rasters.Frequency = FDNominalFrequency;
  rasters.Picture = &picture;
  bool error = false;
  // The first pass gets its own copy of the record, so the second starts from the same grid
  // whatever the first does to its record.
  TFDParameterRecord rasterGrid = grid;
  RasterizeModel(rasters, rasterGrid, error);
  if (!error) {
    // Both axes are lengths here, so the vertical axis takes the distance unit before the profile
    // is made.
    h.DistanceDimension = shell::ModDefDistDimText();
    h.TimeDimension = h.DistanceDimension;
    RasterizeRequest profile;
    // This output takes a full file path as its name, where the first pass takes the bare model
    // name. No layer picture is given, so the drawing belongs to the first pass.
    profile.Output = RasterOutput::DataFile;
    profile.Name = modelProfile;
    profile.Frequency = FDNominalFrequency;
    RasterizeModel(profile, grid, error);
  }
  h.DataFileNames[RasterSlot] =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"), name + ".DAT");
  // A failed rasterisation skips the mixing. In either failure the slot gets its old raster back,
  // and the redraw shows it again.
  if (error || !MixRasterFileWithLayerBoundaries(shownRaster, modelProfile, layerRaster)) {
    h.DataFileNames[RasterSlot] = shownRaster;
    item->setChecked(false);
    RedrawModel(false, true, false, true);
    return;
  }
  FillButton->setChecked(true);
  showadditionalrasterfile1->setChecked(true);
  ModelView.ShowAdditionalRasterFile = true;
  RedrawModel(false, true, false, true);
}

void TModellingForm::exportSonvexwrasterfiles1Click() {
  // The window is modal: exec returns once it is closed, so the delete cannot meet an open form.
  auto* form = new io::TDataExportForm(this);  // io::DataExportForm while it exists
  form->exec();
  delete form;
}

}  // namespace modelling
