/*
 * Transposes trace-ordered input into sample-ordered rows: each pass rewinds the input, copies a
 * band of samples from every trace's buffer into one block, then hands the block's rows to the
 * callback. FinishSampleRowExport turns the result of the passes into the end of the output file.
 */
#include "io/export/SampleRowBlocks.h"

#include <algorithm>
#include <memory>
#include <new>

#include "io/export/AsciiExportFiles.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

SampleRowPass ForEachSampleRow(ExportTraceInput& input, int32_t traces, int32_t samples, std::size_t maxBlockValues,
                               const std::function<bool(int32_t j, std::span<const float> values)>& row) {
  if (samples < 1) return SampleRowPass::Done;
  const auto width = static_cast<std::size_t>(std::max(traces, 0));
  // The lower bound of 1 keeps the loop advancing even when a single row exceeds the limit. With
  // 300 traces, 10000 samples and a limit of 1000000, a block holds 3333 rows and four passes are
  // made.
  const std::size_t rowsPerBlock =
      std::clamp<std::size_t>(width == 0 ? samples : maxBlockValues / width, 1, static_cast<std::size_t>(samples));
  std::unique_ptr<float[]> block(new (std::nothrow) float[std::max<std::size_t>(rowsPerBlock * width, 1)]);
  if (!block) return SampleRowPass::OutOfMemory;
  const auto& buffer = shell::Traces.TraceBuffer;
  for (int32_t first = 1; first <= samples; first += static_cast<int32_t>(rowsPerBlock)) {
    const int32_t last = std::min<int32_t>(samples, first + static_cast<int32_t>(rowsPerBlock) - 1);
    input.Rewind();
    for (std::size_t i = 0; i < width; ++i) {
      if (!input.Next()) return SampleRowPass::Stopped;
      for (int32_t j = first; j <= last; ++j) block[static_cast<std::size_t>(j - first) * width + i] = buffer[j];
    }
    for (int32_t j = first; j <= last; ++j) {
      if (!row(j, {block.get() + static_cast<std::size_t>(j - first) * width, width})) return SampleRowPass::Stopped;
    }
  }
  return SampleRowPass::Done;
}

bool FinishSampleRowExport(SampleRowPass pass, AsciiTextOutput& out) {
  if (pass == SampleRowPass::OutOfMemory) {
    platform::ShowError("not enough memory available for loading line into RAM");
    platform::CancelProcessing = true;
    return false;
  }
  // A stop with a failed output still reaches Finish, whose result is then returned.
  if (pass == SampleRowPass::Stopped && !out.Failed()) return false;
  return out.Finish();
}

}  // namespace io
