// "multi components": each input file holds the traces of one station; its x, y and z traces are
// kept, rotated into the line's frame when the file ends and written as three traces.
#include <algorithm>
#include <span>

#include "headers/IoState.h"
#include "io/import/ConversionRun.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace io {

bool ConversionRun::ReadStationComponents(int32_t n) {
  const size_t samples = shell::FileHeader.NumberOfSamples;
  for (shell::SampleArray& plane : componentPlanes_) std::fill(plane.begin() + 1, plane.begin() + 1 + samples, 0.0F);
  const ImportConversionState& c = ImportConversion;
  return ReadMultiComponentGeometry(c.GeometryFileName, c.ImportFileList[static_cast<size_t>(n)], station_);
}

bool ConversionRun::CollectComponent() {
  const int32_t position = frame_.FileTraceCounter;
  const int32_t components[3] = {station_.X, station_.Y, station_.Z};
  for (size_t plane = 0; plane < 3; ++plane) {
    if (position == components[plane]) componentPlanes_[plane] = shell::Traces.TraceBuffer;
  }
  return !reader_->AtEnd() || WriteRotatedComponents();
}

bool ConversionRun::WriteRotatedComponents() {
  RotateComponents(station_, componentPlanes_[0], componentPlanes_[1], componentPlanes_[2],
                   shell::FileHeader.NumberOfSamples);
  shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  for (int32_t component = 1; component <= 3; ++component) {
    ++frame_.WrittenTraceCount;
    trace.EnsembleNumber = (frame_.WrittenTraceCount - 1) / 3 + 1;  // the station
    trace.FieldRecordNumber = component;
    const shell::SampleArray& plane = componentPlanes_[static_cast<size_t>(component - 1)];
    if (!WriteSamples(output_.File(), plane, shell::FileHeader.NumberOfSamples, frame_.RecordLength)) return false;
  }
  return true;
}

}  // namespace io
