#pragma once
// The sample files of the radar formats whose traces are plain runs of signed integers without
// trace headers: opening them as companions and reading one trace.
#include <cstdint>
#include <string>

#include "io/import/ImportFormatReader.h"
#include "io/import/RadarTraceInput.h"

namespace io {

// Opens the sample file `path`, found whatever the case of its name; false after the message
// "error during assigning import file " + path.
bool OpenRadarSampleFile(RadarTraceInput& input, const std::string& path);

// Reads the next trace of `input`: frame.InputSampleCount integers of `width` bytes (2 or 4), of
// which NumberOfSamples are kept, times `scale`, into TraceBuffer; the trace header cleared and
// numbered. False, after the message and with frame.Aborted, when the file cuts the trace off.
bool ReadHeaderlessRadarTrace(RadarTraceInput& input, ImportFrame& frame, int32_t width, float scale);

// A reader of such traces; the format's OpenInput opens `input_` and sets the sample layout.
class HeaderlessRadarReader : public ImportFormatReader {
 public:
  bool ReadTrace(ImportFrame& frame) override;
  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 protected:
  RadarTraceInput input_;
  int32_t sampleBytes_ = 2;
  bool scaled_ = false;  // the samples are multiplied by InputScaling
};

}  // namespace io
