#include "modelling/RasterDataFile.h"

#include <algorithm>
#include <cmath>

#include "modelling/ModellingState.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

std::string DataValueDimension(int32_t modelType) {
  const std::string unit = shell::GlobalSettings.ModellingDistanceUnit;
  static const char* const Electromagnetic[] = {"epsilon", "mue", "sigma (S/m)"};
  const int32_t column = std::clamp(MarkedParameterColumn, 0, 2);
  if (modelType < 5) return Electromagnetic[column];
  if (column == 0) return "vp (" + unit + "/s)";
  if (column == 1) return "vs (" + unit + "/s)";
  return "density (g/cm\xb3)";
}

}  // namespace

bool BeginRasterDataFile(RasterizationSession& s, const std::string& name, const TFDParameterRecord& fd) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = (fd.NX + 1) * (fd.NY + 1);
  h.NumberOfSamples = static_cast<uint16_t>(fd.NZ + 1);
  h.TimeIncrement = fd.DeltaZ;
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
  h.ValueDimension = DataValueDimension(fd.ModelType);
  const std::string header = name.size() >= 3 ? name.substr(0, name.size() - 3) + "PAR" : name + "PAR";
  h.OutputHeaderFileName = header;
  h.HeaderFileName = header;
  h.HeaderFileName2 = header;
  s.DataPath = name;
  shell::ClearTraceRecord();
  if (s.DataFile.Begin(name, shell::TraceRecordLength())) return true;
  s.DataFile.IoResult();
  platform::ShowError("error during opening file " + name);
  return false;
}

void WriteRasterDataTrace(RasterizationSession& s, const RasterColumn& column, int32_t nodes) {
  if (s.DataFailed) return;
  const std::vector<float>& source =
      MarkedParameterColumn == 1 ? column.V2 : MarkedParameterColumn == 2 ? column.V3 : column.V1;
  const bool seismic = ModelData->ModelType >= 10 && MarkedParameterColumn != 2;
  std::vector<float> samples(static_cast<std::size_t>(nodes) + 1, 0.0F);
  for (int32_t s1 = 1; s1 <= nodes; ++s1) {
    float v = source[static_cast<std::size_t>(s1 - 1)];
    if (seismic && std::fabs(v - 1.0F) <= 0.001F) v = 0;  // the seismic air value
    samples[static_cast<std::size_t>(s1)] = v;
    if (!s.SampleSeen) {
      s.SampleSeen = true;
      s.SampleMax = v;
      s.SampleMin = 0;
    }
    s.SampleMax = std::max(s.SampleMax, v);
    if (v != 0 && (s.SampleMin == 0 || v < s.SampleMin)) s.SampleMin = v;
  }
  shell::WriteTrace(s.DataFile.File(), samples, shell::Traces.TraceHeader, nodes, s.DataPath,
                    shell::TraceRecordLength(), s.DataFailed);
}

void FinishRasterDataFile(RasterizationSession& s, bool& error) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (s.DataFailed || !s.DataFile.Commit()) {
    s.DataFile.Abandon();
    error = true;
    return;
  }
  // A cancelled run holds fewer traces than planned.
  h.NumberOfTraces = static_cast<int32_t>(s.ColumnsWritten);
  h.AmplitudeZeroLevel = 0;
  h.PlotScale = 1;
  if (s.SampleMax > s.SampleMin) {
    h.AmplitudeZeroLevel = (s.SampleMin + s.SampleMax) / 2;
    h.PlotScale = 4096 / (s.SampleMax - s.SampleMin);
  }
  if (!shell::WriteFileHeader(false)) error = true;
}

}  // namespace modelling
