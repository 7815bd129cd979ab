// The model contours of the 3D data interpretation window: the layer boundaries of a model of
// the modelling window drawn over the slices of the primary 3D-file ("primary file") or of the
// second one ("secondary file"), and over the y-cuts of finite-difference snapshots.
#include <QAction>
#include <algorithm>
#include <vector>

#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/ModelContours.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// The model file chosen in the dialog of both items; empty when cancelled.
std::string ChooseModelFile() {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "MODEL") + "/";
  request.filter = "model datafiles(*.dat,*.MOD)|*.dat;*.mod";
  // A cancelled dialog gives an empty vector, which becomes the empty string both click handlers
  // test for.
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  return chosen.empty() ? std::string() : chosen.front();
}

// The model, allocated and cleared on first use.
modelling::TModelRecord& AllocatedModel(std::unique_ptr<modelling::TModelRecord>& model) {
  // The pointer comes in by reference, so the new record stays with its owner. An existing record
  // is returned untouched, so a model loaded earlier survives a cancelled file dialog.
  if (!model) {
    model = std::make_unique<modelling::TModelRecord>();
    modelling::ClearModelLayers(*model, false);
  }
  return *model;
}

bool IsFDSnapshotData() { return shell::FileHeader.SortingType.Str().substr(0, 12) == "FD-Snapshots"; }

// Layers and points count from 1; a layer with points becomes one contour of X and Z pairs.
void DrawModelContours(platform::Canvas& canvas, const modelling::TModelRecord& model,
                       const ContourPlacement& placement) {
  std::vector<ContourPoint> points;
  for (int32_t l = 1; l <= modelling::MaxLayers; ++l) {
    const modelling::TLayerRecord& layer = model.Layers[l];
    // The cap holds the loop within MaxLayerPoints if the stored count is larger; a zero or
    // negative count skips the layer.
    const int32_t count = std::min<int32_t>(layer.NumberOfPoints, modelling::MaxLayerPoints);
    if (count <= 0) continue;
    points.clear();
    for (int32_t p = 1; p <= count; ++p) points.push_back({layer.Points[p].X, layer.Points[p].Z});
    DrawContour(canvas, points, placement);
  }
}

}  // namespace

// Works as a switch with modelsurfaces1 as its state: if that is checked, or no primary file is
// loaded, the contours go off. Otherwise a model is chosen, loaded and plotted, and a cancelled
// dialog leaves them off.
void TSnv3DAnalysis::modelcontoursprimaryfile1Click() {
  if (!Analysis3D.Primary3DFileLoaded || modelsurfaces1->isChecked()) {
    modelsurfaces1->setChecked(false);
  } else {
    AllocatedModel(modelling::ModelData);
    const std::string file = ChooseModelFile();
    if (!file.empty()) {
      ModelFileName = file;
      modelling::LoadModelFile(ModelFileName, false, *modelling::ModelData, true);
      // Has to come before the plot, since DrawModelContoursOfCut draws nothing while
      // modelsurfaces1 is unchecked.
      modelsurfaces1->setChecked(true);
      PlotButtonClick(modelcontoursprimaryfile1);
    } else {
      modelsurfaces1->setChecked(false);
    }
  }
  modelcontoursprimaryfile1->setChecked(modelsurfaces1->isChecked());
}

void TSnv3DAnalysis::modelcontourssecondaryfile1Click() {
  if (!Analysis3D.Primary3DFileLoaded || modelcontourssecondaryfile1->isChecked()) {
    modelcontourssecondaryfile1->setChecked(false);
    return;
  }
  AllocatedModel(modelling::ModelData);
  AllocatedModel(ModelData2);
  const std::string file = ChooseModelFile();
  if (file.empty()) {
    modelcontourssecondaryfile1->setChecked(false);
    return;
  }
  ModelFileName = file;
  modelling::LoadModelFile(ModelFileName, false, *ModelData2, true);
  modelcontourssecondaryfile1->setChecked(true);
  // DrawModelContoursOfCut tests modelsurfaces1 for both windows, so the second file's contours
  // need it checked too. If no primary contours are shown, the same model therefore goes into
  // ModelData as well; otherwise the primary model stays as it is.
  if (!modelcontoursprimaryfile1->isChecked()) {
    modelling::LoadModelFile(ModelFileName, false, *modelling::ModelData, true);
    modelsurfaces1->setChecked(true);
    modelcontoursprimaryfile1->setChecked(true);
  }
  PlotButtonClick(modelcontourssecondaryfile1);
}

void TSnv3DAnalysis::DrawModelContoursOfCut(platform::Canvas& canvas, const CutPlotCall& call, double ye) {
  const Analysis3DState& a = Analysis3D;
  if (!modelsurfaces1->isChecked() || !a.Primary3DFileLoaded) return;
  const bool snapshots = IsFDSnapshotData();
  // Ordinary data gets contours on slices and snapshots get them on y-cuts; x-cuts and the other
  // combinations leave here.
  if (!((a.SlicesMode && !snapshots) || (a.YCutsMode && snapshots))) return;
  // Window 2 takes the second model if its item is checked, else the primary one. DataWindow picks
  // the model here, while UnitsWindow below picks the scale.
  const bool secondFile = call.DataWindow == 2 && modelcontourssecondaryfile1->isChecked();
  const modelling::TModelRecord* model = secondFile ? ModelData2.get() : modelling::ModelData.get();
  if (model == nullptr) return;
  const CutViewState& v = CutView;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const platform::Font& symbolFont = shell::Globals.SymbolFont;
  canvas.pen.width = symbolFont.IsBoldOnly() ? 2 : 1;
  canvas.pen.color = symbolFont.color;
  const auto w = static_cast<size_t>(call.UnitsWindow);
  ContourPlacement placement;
  placement.Xs = call.Xs;
  placement.Ys = call.Ys;
  placement.Ye = ye;
  placement.Ux = v.WindowUnitsPerPixelX[w];
  placement.Uy = v.WindowUnitsPerPixelY[w];
  placement.Left = v.WindowOffsetX + v.PlotMarginLeft3D;
  placement.Top = v.WindowOffsetY + g.PlotMarginTop;
  placement.Rotated = g.Rotate90Degree;
  // In the xyz-cuts view the flip holds for the slice but not for the x- and y-cuts; outside that
  // view the option alone decides.
  placement.Flipped = g.FlipYAxis && !(v.XYZCutsMode && !a.SlicesMode);
  placement.Clip = {call.Rect.Left, call.Rect.Top, call.Rect.Right, call.Rect.Bottom};
  DrawModelContours(canvas, *model, placement);
}

}  // namespace threed
