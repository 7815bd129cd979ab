/*
 * Opens sample files and reads their traces one after another for formats without trace headers.
 * The trace length comes from the frame and the kept length from the global file header, so both
 * must be set before the first read.
 */
#include "io/import/HeaderlessRadarTraces.h"

#include "headers/RadarHeaderText.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

bool OpenRadarSampleFile(RadarTraceInput& input, const std::string& path) {
  if (input.Open(CompanionFilePath(path))) return true;
  platform::ShowError("error during assigning import file " + path);
  return false;
}

bool ReadHeaderlessRadarTrace(RadarTraceInput& input, ImportFrame& frame, int32_t width, float scale) {
  const int32_t kept = shell::FileHeader.NumberOfSamples;
  const uint8_t* samples = input.ReadSamples(frame.InputSampleCount, kept, width);
  if (!samples) {
    ReportCutOffTrace(input.Path(), frame.FileTraceCounter);
    frame.Aborted = true;
    return false;
  }
  StartRadarTraceHeader(frame.TraceCounter, kept);
  StoreRadarSamples(samples, kept, width, scale);
  return true;
}

bool HeaderlessRadarReader::ReadTrace(ImportFrame& frame) {
  // Without scaling the factor 1 keeps the stored values.
  return ReadHeaderlessRadarTrace(input_, frame, sampleBytes_, scaled_ ? shell::FileHeader.InputScaling : 1.0F);
}

}  // namespace io
