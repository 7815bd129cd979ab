#include "analysis/AmplitudeSums.h"

#include <algorithm>
#include <cmath>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/ReadAheadFile.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/text/FieldTexts.h"

namespace analysis {
namespace {

// The text is handed to the file in pieces of about this size.
constexpr size_t kTextPieceBytes = size_t{1} << 20;

}  // namespace

// Also built for processors with AVX2, which convert and add twice as many samples at once; the
// one that fits the processor is chosen at start-up.
__attribute__((target_clones("avx2", "default"))) double MeanAbsoluteAmplitude(std::span<const float> samples,
                                                                                int32_t n) {
  n = std::min<int32_t>(n, static_cast<int32_t>(samples.size()) - 1);
  if (n < 1) return 0;
  // Eight running sums side by side let the compiler add several samples at once.
  constexpr int32_t kLanes = 8;
  double lanes[kLanes] = {};
  const float* x = samples.data() + 1;
  int32_t i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    for (int32_t k = 0; k < kLanes; ++k) lanes[k] += std::fabs(static_cast<double>(x[i + k]));
  }
  double sum = 0;
  for (double lane : lanes) sum += lane;
  for (; i < n; ++i) sum += std::fabs(static_cast<double>(x[i]));
  return sum / n;
}

bool WriteAmplitudeSums(const std::string& dataFile, const std::string& textFile) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The trace file checked against its header (reported when that fails), then read in order.
  std::string path;
  {
    platform::RecordFile checked;
    if (!shell::OpenTraceFile(checked, dataFile)) return false;
    path = checked.Path();
    checked.Close();
    checked.ClearIoResult();
  }
  const int32_t traces = std::max(h.NumberOfTraces, 0);
  const int32_t n = h.NumberOfSamples;
  platform::ReadAheadFile in;
  if (!in.Open(path, 0, int64_t{traces} * shell::TraceRecordLength())) {
    platform::ShowError("error during opening inputfile " + dataFile);
    return false;
  }
  platform::AtomicFileWriter out;
  if (!out.Begin(textFile)) {
    out.IoResult();
    platform::ShowError("error during opening outputfile " + textFile);
    return false;
  }
  std::string text;
  text.reserve(kTextPieceBytes + 64);
  bool written = true;
  for (int32_t i = 1; i <= traces && written; ++i) {
    if (!shell::ReadTrace(in, shell::Traces.TraceBuffer, n)) {
      platform::ShowError("error during reading inputfile " + dataFile);
      return false;  // the scratch file goes with the writer
    }
    shell::AppendScientificField(text, h.ProfileStart + (i - 1) * static_cast<double>(h.TraceIncrement), 14);
    text += ' ';
    shell::AppendScientificField(text, MeanAbsoluteAmplitude(shell::Traces.TraceBuffer, n), 14);
    text += "\r\n";
    if (text.size() >= kTextPieceBytes) {
      written = out.File().Bytes().Write(text);
      text.clear();
    }
  }
  if (!written || !out.File().Bytes().Write(text) || !out.Commit()) {
    out.IoResult();
    platform::ShowError("error during writing outputfile " + textFile);
    return false;
  }
  return true;
}

}  // namespace analysis
