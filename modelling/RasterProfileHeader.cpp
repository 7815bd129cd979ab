/*
 * Fills the shared header globals for a profile made from a raster, in two steps around the
 * writing of its traces. SetRasterProfileHeader sets geometry, texts and file names beforehand and
 * needs DistanceDimension to be set already. RasterSampleRange then collects the extremes sample
 * by sample, and SetRasterPlotScale turns them into zero level and scale before the header is
 * written.
 */
#include "modelling/RasterProfileHeader.h"

#include <algorithm>

#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"
#include "shell/state/ShellState.h"

namespace modelling {

std::string RasterValueDimension(int32_t modelType, int32_t column) {
  const std::string unit = shell::GlobalSettings.ModellingDistanceUnit;
  static const char* const Electromagnetic[] = {"epsilon", "mue", "sigma (S/m)"};
  // Keeps the table index valid: -1 selects the first name and 7 the third.
  column = std::clamp(column, 0, 2);
  if (modelType < 5) return Electromagnetic[column];
  if (column == 0) return "vp (" + unit + "/s)";
  if (column == 1) return "vs (" + unit + "/s)";
  return "density (g/cm\xb3)";
}

void SetRasterProfileHeader(const TFDParameterRecord& fd, int32_t traces, float sampleIncrement,
                            const std::string& valueDimension, const std::string& dataName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = traces;
  h.NumberOfSamples = static_cast<uint16_t>(fd.NZ + 1);
  h.TimeIncrement = sampleIncrement;
  h.TraceIncrement = fd.DeltaX;
  h.DataFormat = shell::DataFormatNewFloat;
  h.ProfileDirection = "X";
  h.XStart = fd.XMin;
  h.XEnd = fd.XMax;
  h.YStart = fd.YMin;
  h.YEnd = fd.YMax;
  h.StartTime = fd.ZMin;
  h.XAxisText = "distance [" + std::string(h.DistanceDimension.View()) + "]";
  h.YAxisText = "depth [" + std::string(h.DistanceDimension.View()) + "]";
  h.PlotMode = "Pointmode";
  h.InputScaling = 1;
  h.ReservedInt2 = 0;
  h.ValueDimension = valueDimension;
  const std::string header = dataName.size() >= 3 ? dataName.substr(0, dataName.size() - 3) + "PAR" : dataName + "PAR";
  h.OutputHeaderFileName = header;
  h.HeaderFileName = header;
  h.HeaderFileName2 = header;
}

void RasterSampleRange::Add(float v) {
  if (!Seen) {
    Seen = true;
    Max = v;
    Min = 0;
  }
  Max = std::max(Max, v);
  // A Min of 0 means that no non-zero value has come yet. The samples 0, 4, 2 give Min 2 and Max
  // 4.
  if (v != 0 && (Min == 0 || v < Min)) Min = v;
}

void SetRasterPlotScale(const RasterSampleRange& range) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.AmplitudeZeroLevel = 0;
  h.PlotScale = 1;
  // Min 2 and Max 10 give level 6 and scale 4096 / 8 = 512. A constant raster keeps 0 and 1, which
  // avoids a division by zero.
  if (range.Max > range.Min) {
    h.AmplitudeZeroLevel = (range.Min + range.Max) / 2;
    h.PlotScale = 4096 / (range.Max - range.Min);
  }
}

}  // namespace modelling
