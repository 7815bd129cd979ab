// The modelling window's rasters: "DoRaster" writes the model into the finite-difference rasters
// that gridpulse reads, with the layer picture drawn into the model picture, slice by slice from
// the cuts of "3D-FD" (and, with "sonvex rasterfile", the chosen parameter's raster as a
// profile); "show additional rasterfile" shows a profile or a converted raster behind the model;
// "export" and "import" of "FDRaster" move the rasters to and from an ASCII table.
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QScopeGuard>
#include <QToolButton>
#include <memory>
#include <vector>

#include "modelling/FDSliceCuts.h"
#include "modelling/ModelFile.h"
#include "modelling/ModelInterpolation.h"
#include "modelling/ModelRasterization.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterAsciiTable.h"
#include "modelling/RasterProfileConversion.h"
#include "modelling/RunChecks.h"
#include "modelling/RunGrids.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelRaster.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

// The raster of the parameter chosen in the table window (.FDP, .FDS or .FDD) of model `name` as
// <project>/ROHDATA/<name>.DAT.
void ConvertChosenParameterRaster(const std::string& name, bool threeD) {
  // The index into this table is MarkedParameterColumn itself, so the order of the extensions is
  // fixed: column 1, for example, picks .FDS. The range check must stay ahead of the lookup; a
  // column outside 0 to 2 ends the conversion quietly.
  static const char* const Extensions[] = {".FDP", ".FDS", ".FDD"};
  if (MarkedParameterColumn < 0 || MarkedParameterColumn > 2) return;
  std::string raster;
  if (!ModelFolderFile(name, Extensions[MarkedParameterColumn], raster)) return;
  const std::string profile =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"), name + ".DAT");
  ConvertRasterFileToProfile(raster, profile, 1, threeD);
}

}  // namespace

// Common first step of "DoRaster" and the import: the panels are read, the plot is reset, and the
// model with its ranges goes into FDParameters, which is then checked. ModelPlot is read after the
// reset, so the record gets the ranges the reset leaves. False means no model, refused panel
// values or a failed check, and callers stop there.
bool TModellingForm::TakeModelIntoFDRecord() {
  if (!ModelData || !GetParametersFromPanels()) return false;
  ResetPlotButtonClick(nullptr);
  const ModelPlotState& v = ModelPlot;
  UpdateFDRasterFromModel(FDParameters, *ModelData, {v.ModelXMin, v.ModelXMax, v.ModelZMin, v.ModelZMax});
  return CheckFDParameters(FDParameters, false);
}

// The guard lets the button up again on whichever return is taken. The .FDR file is written before
// the rasters, and the profile is converted last, since it is made from the raster file of this
// run.
void TModellingForm::DoRasterClick() {
  DoRaster->setChecked(true);
  const auto release = qScopeGuard([this] { DoRaster->setChecked(false); });
  if (!TakeModelIntoFDRecord()) return;
  const std::string name = ModellingControls.FileNameEdit;
  if (!WriteFDRFile(FDParameters, name)) return;
  const bool threeD = FD3DCheckBox->isChecked();
  // The slices are built from the files in this list, so an empty list is given the current model
  // as its one cut.
  if (threeD && FD3DListBox->count() == 0) AddCurrentModelToFD3DList();
  const bool rasterized = RasterizeFDModel(threeD);
  if (rasterized && FDSonvexFile->isChecked()) ConvertChosenParameterRaster(name, threeD);
}

void TModellingForm::AddCurrentModelToFD3DList() {
  // The entry is a bare file name without its folder; RasterizeModelOnGrid puts the folder of
  // ModelFileName in front of it, so the cuts are looked for beside the current model.
  FD3DListBox->addItem(QString::fromStdString(shell::UpperCaseText(platform::FileNameOfPath(ModelFileName))));
}

bool TModellingForm::RasterizeFDModel(bool threeD) {
  // A null list stands for the plain two-dimensional raster; with a list the model is rasterised
  // slice by slice.
  return RasterizeModelOnGrid(threeD ? FD3DListBox : nullptr, false, false);
}

// Fills the scales, origins and margins that place the layers in the shown picture. The canvas is
// borrowed from Image1 and not owned. Colours are appended, so the picture must come in with an
// empty StrengthColors.
void TModellingForm::DescribeLayerPicture(LayerPicture& picture) const {
  const ModelPlotState& v = ModelPlot;
  const ModelMargins margins = ModelPictureMargins();
  picture.Canvas = &Image1->Picture().GetCanvas();
  picture.XScale = v.PlotXScale;
  picture.ZScale = v.PlotZScale;
  picture.XOrigin = v.PlotXMin;
  picture.ZOrigin = v.PlotZMin;
  picture.XOffset = margins.Left;
  picture.ZOffset = margins.Top;
  for (int32_t i = 0; i < plot::ColorTableSize; ++i) picture.StrengthColors.push_back(plot::Palettes.ColorTable.Entry(i));
}

// Shared by "DoRaster" and the ray panel's runs, which differ in the cut list and the two
// switches. The grid comes from FDParameters, so the caller must have filled that record first.
// Returns true on success, the reverse of the error flag used inside.
bool TModellingForm::RasterizeModelOnGrid(const QListWidget* cutList, bool networkVelocities, bool airWithoutParameters) {
  LayerPicture picture;
  DescribeLayerPicture(picture);
  RasterizeRequest request;
  request.Name = ModellingControls.FileNameEdit;
  request.Frequency = FDNominalFrequency;
  // The request keeps the address of a local; picture and request both live until the rasterising
  // calls below have returned.
  request.Picture = &picture;
  request.NetworkVelocities = networkVelocities;
  request.AirWithoutParameters = airWithoutParameters;
  bool error = false;
  if (cutList) {
    std::vector<std::string> cuts;
    for (int i = 0; i < cutList->count(); ++i) {
      cuts.push_back(platform::JoinPath(platform::FolderOfPath(ModelFileName), cutList->item(i)->text().toStdString()));
    }
    error = !RasterizeFDSlices(request, cuts);
  } else {
    RasterizeModel(request, FDParameters, error);
  }
  // The repaint is asked for after a failure too, so whatever was drawn into the canvas by then is
  // shown.
  Image1->update();
  return !error;
}

// Makes one model per slice by interpolating between two cuts and rasterises it. RasterizeModel is
// handed no model, so the slice has to be put into ModelData itself.
bool TModellingForm::RasterizeFDSlices(RasterizeRequest& request, const std::vector<std::string>& cuts) {
  // The slices replace ModelData one after the other; the model being edited and its undo copy
  // come back afterwards as they were, saved or not.
  const auto edited = std::make_unique<TModelRecord>(*ModelData);
  // Without an undo record there is nothing to copy, and the guard below then leaves UndoModelData
  // alone.
  const std::unique_ptr<TModelRecord> undo = UndoModelData ? std::make_unique<TModelRecord>(*UndoModelData) : nullptr;
  const auto refreshTable = [] {
    if (ModellingHandOver.RefreshModelTable) ModellingHandOver.RefreshModelTable();
  };
  // Also runs when a cut fails to load halfway. The table is refreshed after the model is back, or
  // it would go on showing the values of the last slice.
  const auto restore = qScopeGuard([&] {
    *ModelData = *edited;
    if (undo) *UndoModelData = *undo;
    refreshTable();
  });
  auto below = std::make_unique<TModelRecord>();
  auto above = std::make_unique<TModelRecord>();
  std::vector<float> yCoords;
  // A first pass collects the Y coordinates in the order of the cuts, so an index into yCoords is
  // also an index into cuts. An unreadable cut ends the run here, before a slice is rasterised.
  for (const std::string& cut : cuts) {
    if (!LoadModelFile(cut, false, *below, false)) return false;
    yCoords.push_back(below->YCoord);
  }
  bool error = false;
  // NY counts intervals, so there are NY + 1 slices, spaced by DeltaX as in the x-direction. With
  // YMin = 10, DeltaX = 0.5 and NY = 4 they lie at 10, 10.5, 11, 11.5 and 12.
  for (int32_t iy = 0; iy <= FDParameters.NY && !error; ++iy) {
    const double y = static_cast<double>(FDParameters.YMin) + iy * static_cast<double>(FDParameters.DeltaX);
    const FDSliceCuts pair = ChooseFDSliceCuts(yCoords, y);
    if (pair.Below < 0) continue;
    // The first pass kept just the coordinates, so the two chosen cuts are read again for this
    // slice.
    if (!LoadModelFile(cuts[pair.Below], false, *below, false) || !LoadModelFile(cuts[pair.Above], false, *above, false)) {
      return false;
    }
    InterpolateModelAtY(*ModelData, *below, *above, static_cast<float>(y));
    refreshTable();  // the rasteriser takes the table's values back into the slice
    request.Slice = iy;
    request.FirstCall = iy == 0;
    request.LastCall = iy == FDParameters.NY;
    RasterizeModel(request, FDParameters, error);
  }
  return !error;
}

void TModellingForm::showadditionalrasterfile1Click() {
  ModelView.ShowAdditionalRasterFile = showadditionalrasterfile1->isChecked();
  FillButton->setChecked(ModelView.ShowAdditionalRasterFile);
  // Core data follow the raster when they are on: hiding the raster hides them too, while showing
  // it does not switch them on.
  if (coredata1->isChecked()) {
    coredata1->setChecked(ModelView.ShowAdditionalRasterFile);
    ModelView.CoreData = ModelView.ShowAdditionalRasterFile;
  }
  if (!ModelView.ShowAdditionalRasterFile) {
    ResetPlotButtonClick(nullptr);
    return;
  }
  platform::FileDialogRequest request;
  request.title = "show additional rasterfile";
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA");
  request.filter = AdditionalRasterFilter(MarkedParameterColumn);
  request.filterIndex = ProfileFilterIndex;
  // Goes in as the proposed filter and comes back as the one the user picked; that value decides
  // below between a ready profile and a file to convert, and is then the conversion mode.
  int filterIndex = ProfileFilterIndex;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (chosen.empty()) return;
  if (filterIndex == ProfileFilterIndex) {
    shell::FileHeader.DataFileNames[RasterSlot] = chosen.front();
  } else {
    // A raster (mode 1: a physical parameter) or a confidence file (plain values).
    ConvertRasterFileToProfile(chosen.front(), platform::JoinPath(shell::Globals.ProjectDir, "DUMMYRAS.DAT"),
                               filterIndex, false);
  }
  RedrawModel(false, true, false, true);
}

// With the box ticked the model is rasterised first, so the table is made from the present model;
// otherwise the rasters already on disk are exported.
void TModellingForm::ExportRasterClick() {
  if (CheckDoRaster->isChecked()) DoRasterClick();
  std::string raster;
  if (ModelFolderFile(ModellingControls.FileNameEdit, ".FDP", raster)) ExportRasterFilesToAscii(raster);
}

void TModellingForm::ImportRasterClick() {
  if (!TakeModelIntoFDRecord()) return;
  platform::FileDialogRequest request;
  request.title = "import FD-raster file";
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
  request.filter = "ascii raster-file(*.ras)|*.ras";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty() || chosen.front().empty()) return;
  const std::string name = ModellingControls.FileNameEdit;
  std::string raster;
  // The .FDR file is written from the model's record before the table is read; if it cannot be
  // written, or there is no path for the .FDP raster, nothing is imported.
  if (!WriteFDRFile(FDParameters, name) || !ModelFolderFile(name, ".FDP", raster)) return;
  if (!ImportRasterFilesFromAscii(chosen.front(), raster)) return;
  if (FDSonvexFile->isChecked()) ConvertChosenParameterRaster(name, FD3DCheckBox->isChecked());
}

}  // namespace modelling
