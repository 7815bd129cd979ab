// The modelling window's read-out under the cursor: model coordinates or travel time, the
// altitude, the model's parameter at the cursor and the sample of the background raster there.
#include <QAction>
#include <QListWidget>
#include <algorithm>
#include <cmath>
#include <string>

#include "modelling/FDParameters.h"
#include "modelling/ModelRasterization.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelRaster.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/SampleReads.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

constexpr int32_t ModelPictureCode = 1;
constexpr int32_t TravelTimePictureCode = 2;

// The 1-based index of `value` on an axis from `start` in steps of `increment`; 0 without a
// positive increment or before the axis.
int32_t ReadoutIndex(double value, double start, double increment) {
  if (!(increment > 0)) return 0;
  const double index = std::nearbyint((value - start) / increment) + 1;
  return static_cast<int32_t>(std::clamp(index, 0.0, 2.0e9));
}

// The model's parameter at (x, z): the rasteriser asked for the one column at x through the
// shown depth range, a node per picture row.
std::string ModelParameterAt(float x, float z) {
  const ModelPlotState& v = ModelPlot;
  TFDParameterRecord fd = FDParameters;
  fd.XMin = fd.XMax = x;
  fd.NX = 0;
  fd.ZMin = v.PlotZMin;
  fd.ZMax = v.PlotZMax;
  fd.NZ = std::max(v.PlotAreaHeight, 1);
  fd.DeltaZ = (v.PlotZMax - v.PlotZMin) / static_cast<float>(fd.NZ);
  fd.DeltaX = fd.DeltaZ;
  RasterizeRequest request;
  request.Output = RasterOutput::PointQuery;
  request.Frequency = FDNominalFrequency;
  request.QueryDepth = z;
  RasterPointValue point;
  bool error = false;
  RasterizeModel(request, fd, error, &point);
  return point.Found && !error ? shell::FloatToTextShort(point.Value) : std::string();
}

// The sample of the background raster (display slot 7) nearest to (x, z).
std::string RasterSampleAt(float x, float z) {
  shell::ReadListedFileHeader(RasterSlot);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  int32_t sample = ReadoutIndex(z, h.StartTime, h.TimeIncrement);
  int32_t trace = ReadoutIndex(x, h.ProfileStart, h.TraceIncrement);
  float value = 0;
  float distance = 0;
  shell::ReadSampleAndDistanceSingle(h.DataFileNames[RasterSlot], trace, sample, value, distance);
  return shell::FloatToTextShort(value);
}

}  // namespace

void TModellingForm::SetReadoutLine(int line, const std::string& text) {
  while (ShowCoordinates->count() <= line) ShowCoordinates->addItem(QString());
  ShowCoordinates->item(line)->setText(platform::FromWin1252(text));
}

void TModellingForm::ShowCursorPosition(int32_t picture, int32_t column, int32_t row, float& x, float& z) {
  const ModelPlotState& v = ModelPlot;
  const ModelMargins margins = ModelData ? ModelPictureMargins() : ModelMargins{};
  x = v.PlotXMin + static_cast<float>(column - margins.Left) * v.PlotXScale;
  z = 0;
  if (picture == ModelPictureCode) z = v.PlotZMin + static_cast<float>(row - margins.Top) * v.PlotZScale;
  if (picture == TravelTimePictureCode) z = v.TimeMin + static_cast<float>(row - margins.Top) * v.TimeScale;
  SetReadoutLine(0, "x: " + shell::FloatToTextShort(x));
  SetReadoutLine(1, (picture == TravelTimePictureCode ? "t: " : "z: ") + shell::FloatToTextShort(z));
  if (!ModelData) return;
  if (ModelData->Altitude != 0) {
    SetReadoutLine(3, "z1: " + shell::FloatToTextShort(ModelData->AltitudeReference - z));
  }
  if (ShowVelocities->isChecked()) SetReadoutLine(2, "par:" + ModelParameterAt(x, z));
  if (ModelView.ShowAdditionalRasterFile && !shell::FileHeader.DataFileNames[RasterSlot].empty()) {
    SetReadoutLine(3, "par: " + RasterSampleAt(x, z));
  }
  shell::FileHeader.TimeDimension = ModelledTimeDimension(ModelData->ModelType);
}

}  // namespace modelling
