// The modelling window's exports of the model as tables: the pick files of vertical-incidence
// reflections down the shown range, and the "csv tabella" of depths and parameters.
#include <QAction>
#include <QCheckBox>

#include "modelling/LayerSearch.h"
#include "modelling/ModelCsvTable.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModelPickFile.h"
#include "modelling/ModelRasterization.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModellingForm.h"
#include "pickfiles/PickFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {

// Rasterises the shown range into two raster files, one of parameters and one of layers, and
// searches the reflections in them. Which item called decides between travel times and depths.
void TModellingForm::generatepickfile1Click(QAction* sender) {
  if (!ModelData) return;
  const bool topography = TopographyBox->isChecked();
  // Only the travel time item is refused with a topography; the depth item goes on and passes the
  // topography to the search.
  if (topography && sender == generatepickfile1) {
    platform::ShowError(
        "generate pickfile (2-way traveltimes) not supported if the model includes a topography, please use "
        "generate pickfile (depths) instead");
    return;
  }
  std::string pickName;
  if (!platform::AskText("pickfilename", "enter pickfilename", pickName) || pickName.empty()) return;
  if (!GetParametersFromPanels()) return;

  const ModelPlotState& v = ModelPlot;
  const ModelMargins margins = ModelPictureMargins();
  // One raster column for each pixel between the side margins: a width of 1000 with margins of 60
  // and 40 gives 900 columns. A picture narrower than its margins ends in the message.
  const int32_t columns = Image1->width() - margins.Right - margins.Left;
  if (columns < 1) {
    platform::ShowError("number of grid points or rasterincrement <= 0");
    return;
  }
  ModelPickRequest request;
  request.Raster = ModelPickRaster(v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax, columns, ModelData->ModelType);
  request.Topography = topography;
  request.Depths = sender == generatepickfile2;
  LayerPicture picture;
  DescribeLayerPicture(picture);
  RasterizeRequest raster;
  raster.Name = ModellingControls.FileNameEdit;
  raster.Frequency = FDNominalFrequency;
  // The rasterising is given the picture as well, so the image is updated right after it, before
  // the error is looked at.
  raster.Picture = &picture;
  bool error = false;
  RasterizeModel(raster, request.Raster, error);
  Image1->update();
  if (error) return;
  // The search reads its two rasters from the model folder. Both names are built from raster.Name,
  // the name the rasterising was given, so the two must not drift apart.
  if (!ModelFolderFile(raster.Name, ".FDP", request.ParameterRaster) ||
      !ModelFolderFile(raster.Name, ".FDI", request.LayerRaster)) {
    platform::ShowError("error during assigning raster files");
    return;
  }
  // The picks are a set of their own: the travel times the window holds stay as they are.
  picks::TotalLineGraphRecord set;
  if (!CollectModelPicks(request, set)) return;
  auto count = static_cast<int32_t>(set.LineGraphValues.size());
  bool failed = false;
  picks::SavePickFile(count, set, failed, pickName);
}

// Asks for the depth increment and writes the table into the project's ASCII folder under the
// model name held in ModellingControls. An empty answer counts as cancel.
void TModellingForm::ExportModelTotabellaClick() {
  if (!ModelData) return;
  std::string answer;
  if (!platform::AskText("export model to tabella", "enter the rasterincrement for the tabella", answer) ||
      answer.empty()) {
    return;
  }
  float increment = 0;
  if (!shell::TextToSingle(answer, increment)) {
    platform::ShowError("'" + answer + "' is not a valid floating point value");
    return;
  }
  // The negated comparison turns away zero, negative numbers and NaN alike.
  if (!(increment > 0)) {
    platform::ShowError("the rasterincrement for the tabella must be greater than 0");
    return;
  }
  const std::string name = ModellingControls.FileNameEdit;
  const std::string path =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"), name + ".CSV");
  // The table is written up to ActLayer, so this is first moved to the model's last layer. It
  // stays there afterwards, and the window's actual layer has then changed.
  SetActLayerToLastLayer(*ModelData);
  // The name is tested before the write, so an empty name or one with a folder creates no file;
  // all failures share one message.
  if (name.empty() || !IsPlainModelName(name) || !WriteModelCsvTable(*ModelData, increment, ActLayer, path)) {
    platform::ShowError("error during assigning output filename " + path);
  }
}

}  // namespace modelling
