/*
 * Turns a block of samples in memory into a 3D-file, one trace per map point. The running trace
 * number gives the point, the input's trace header fills the global trace record where headers are
 * wanted, then numbers, samples and scaling are set and the trace is written. The header globals
 * must describe the output beforehand, as the sample count is taken from them; they get the new
 * trace count once the writer has committed.
 */
#include "threed/forms/BlockFileWriter.h"

#include <algorithm>
#include <memory>

#include "platform/AtomicFileWriter.h"
#include "platform/MappedReadFile.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace threed {

bool WriteBlockAs3DFile(const std::string& output, const processing::T3DSmallIntArray& data, int32_t nx, int32_t ny,
                        bool linesAlongX, const BlockTraceHeaders* headers, const BlockTraceScaling& scaling) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t samples = h.NumberOfSamples;
  // The input traces themselves are read only to find the zero ones; otherwise their headers.
  const bool readSamples = headers != nullptr && headers->ZeroWhenInputZero;
  platform::RecordFile input;
  platform::MappedReadFile inputHeaders;
  if (readSamples && !input.Open(headers->InputFile, platform::OpenMode::ReadOnly, headers->InputRecordLength)) {
    input.IoResult();
    headers = nullptr;
  }
  if (headers != nullptr && !readSamples && !inputHeaders.Open(headers->InputFile)) headers = nullptr;
  platform::AtomicFileWriter writer;
  if (!writer.Begin(output, shell::TraceRecordLength())) {
    writer.IoResult();
    platform::ShowError("error during assigning output file " + output);
    return false;
  }
  const auto trace = std::make_unique<shell::SampleArray>();
  const auto inputTrace = std::make_unique<shell::SampleArray>();
  shell::TTraceRecord& record = shell::Traces.TraceHeader;
  const int64_t traces = int64_t{nx} * ny;
  bool failed = false;
  for (int64_t n = 1; n <= traces && !failed; ++n) {
    // With nx = 3 and ny = 2, trace 4 is point (1, 2) for lines along x and point (2, 2)
    // otherwise.
    const int32_t x = static_cast<int32_t>(linesAlongX ? (n - 1) % nx + 1 : (n - 1) / ny + 1);
    const int32_t y = static_cast<int32_t>(linesAlongX ? (n - 1) / nx + 1 : (n - 1) % ny + 1);
    bool zero = false;
    if (readSamples) {
      shell::SeekRecord64(input, headers->InputRecord(x, y));
      if (shell::ReadTrace(input, *inputTrace, headers->InputSamples)) {
        const auto first = inputTrace->begin() + 1;
        zero = std::all_of(first, first + headers->InputSamples, [](float v) { return v == 0; });
      }
    } else if (headers != nullptr) {
      shell::ReadTraceHeaderAt(inputHeaders, headers->InputRecord(x, y));
    }
    // Set after the input's header has been read into the same global record, or the input's own
    // numbers would reach the output.
    record.EnsembleNumber = linesAlongX ? y : x;
    record.TraceNumber = static_cast<int32_t>(n);
    // The samples of a point lie one after the other in the block.
    const int32_t held = zero ? 0 : std::clamp(data.Size3() - 1, 0, samples);
    float* out = trace->data() + 1;
    // Slot 0 is skipped in the block and in the trace, so a Size3 of 401 holds 400 samples; with
    // 512 wanted, the last 112 become zeros.
    if (held > 0) std::copy_n(data.Data() + x * data.Stride1() + y * data.Stride2() + 1, held, out);
    std::fill(out + held, out + samples, 0.0F);
    if (scaling && !zero) scaling(x, y, std::span<float>(*trace).subspan(1, static_cast<size_t>(samples)));
    shell::WriteTrace(writer.File(), *trace, record, samples, output, shell::TraceRecordLength(), failed);
  }
  if (failed || !writer.Commit()) {
    writer.Abandon();
    writer.IoResult();
    if (!failed) platform::ShowError("error during writing " + output);
    return false;
  }
  h.NumberOfTraces = h.HeaderTraceCount = static_cast<int32_t>(traces);
  h.OutputHeaderFileName = shell::HeaderFileNameFor(output);
  return shell::WriteFileHeader(false);
}

}  // namespace threed
