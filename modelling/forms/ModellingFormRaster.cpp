// The modelling window's "DoRaster": the model into the finite-difference rasters that gridpulse
// reads, with the layer picture drawn into the model picture.
#include <QScopeGuard>
#include <QToolButton>

#include "modelling/ModelRasterization.h"
#include "modelling/ModellingState.h"
#include "modelling/RunChecks.h"
#include "modelling/RunGrids.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"

namespace modelling {

void TModellingForm::DoRasterClick() {
  DoRaster->setChecked(true);
  const auto release = qScopeGuard([this] { DoRaster->setChecked(false); });
  if (!ModelData || !GetParametersFromPanels()) return;
  ResetPlotButtonClick(nullptr);
  const ModelPlotState& v = ModelPlot;
  UpdateFDRasterFromModel(FDParameters, *ModelData, {v.ModelXMin, v.ModelXMax, v.ModelZMin, v.ModelZMax});
  if (!CheckFDParameters(FDParameters, false)) return;
  const std::string name = ModellingControls.FileNameEdit;
  if (!WriteFDRFile(FDParameters, name)) return;

  const ModelMargins margins = ModelPictureMargins();
  LayerPicture picture;
  picture.Canvas = &Image1->Picture().GetCanvas();
  picture.XScale = v.PlotXScale;
  picture.ZScale = v.PlotZScale;
  picture.XOrigin = v.PlotXMin;
  picture.ZOrigin = v.PlotZMin;
  picture.XOffset = margins.Left;
  picture.ZOffset = margins.Top;
  for (int32_t i = 0; i < plot::ColorTableSize; ++i) picture.StrengthColors.push_back(plot::Palettes.ColorTable.Entry(i));
  RasterizeRequest request;
  request.Name = name;
  request.Frequency = FDNominalFrequency;
  request.Picture = &picture;
  bool error = false;
  RasterizeModel(request, FDParameters, error);
  Image1->update();
}

}  // namespace modelling
