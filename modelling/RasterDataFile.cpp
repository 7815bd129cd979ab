/*
 * Writes the raster as a profile, one trace per column. BeginRasterDataFile must come first, then
 * WriteRasterDataTrace for the columns, then FinishRasterDataFile. The session carries the file,
 * the failure flag and the sample range between them, while the header values live in the shell's
 * globals until the end.
 */
#include "modelling/RasterDataFile.h"

#include <cmath>

#include "modelling/ModellingState.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace modelling {

bool BeginRasterDataFile(RasterizationSession& s, const std::string& name, const TFDParameterRecord& fd) {
  SetRasterProfileHeader(fd, (fd.NX + 1) * (fd.NY + 1), fd.DeltaZ,
                         RasterValueDimension(fd.ModelType, MarkedParameterColumn), name);
  s.DataPath = name;
  shell::ClearTraceRecord();
  if (s.DataFile.Begin(name, shell::TraceRecordLength())) return true;
  s.DataFile.IoResult();
  platform::ShowError("error during opening file " + name);
  return false;
}

void WriteRasterDataTrace(RasterizationSession& s, const RasterColumn& column, int32_t nodes) {
  // After a failure the remaining traces are skipped, and FinishRasterDataFile abandons the file.
  if (s.DataFailed) return;
  const std::vector<float>& source =
      MarkedParameterColumn == 1 ? column.V2 : MarkedParameterColumn == 2 ? column.V3 : column.V1;
  const bool seismic = ModelData->ModelType >= 10 && MarkedParameterColumn != 2;
  // Samples are numbered from 1, so sample 1 is node 0 and entry 0 stays 0.
  std::vector<float> samples(static_cast<std::size_t>(nodes) + 1, 0.0F);
  for (int32_t s1 = 1; s1 <= nodes; ++s1) {
    float v = source[static_cast<std::size_t>(s1 - 1)];
    if (seismic && std::fabs(v - 1.0F) <= 0.001F) v = 0;  // the seismic air value
    samples[static_cast<std::size_t>(s1)] = v;
    s.Samples.Add(v);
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
  // The scale needs the range of all samples, so it is set only now, before the header is written.
  SetRasterPlotScale(s.Samples);
  if (!shell::WriteFileHeader(false)) error = true;
}

}  // namespace modelling
