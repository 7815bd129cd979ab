#include "processing/steps/ReorderTraces.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRunSupport.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

using P = ReorderParams;

constexpr int32_t kMaxSamples = 65500;
// Keys at or beyond this (and NaN) are not sorted; they follow the others in input order.
constexpr float kLargestKey = 1e20F;

enum class Variant { XYExchange, FlipProfile, Flip3DFile, ResortHeader, ResortGroup };

Variant VariantOf(std::string_view name) {
  if (name == "XY-Exchange") return Variant::XYExchange;
  if (name == "XFlipProfile") return Variant::FlipProfile;
  if (name == "XFlip-3DFile") return Variant::Flip3DFile;
  if (name == "resort-traceheader") return Variant::ResortHeader;
  return Variant::ResortGroup;
}

int32_t NearestInteger(float value) {
  constexpr double kFarAway = 1e9;
  return shell::RoundHalfEven(std::clamp(static_cast<double>(value), -kFarAway, kFarAway));
}

// The input traces, from memory when the file has at most `memoryLimit` traces and fits,
// otherwise by record from the file.
class ReorderSource {
 public:
  // False, with the message of OpenTraceFile, when the file cannot be read.
  bool Open(int32_t memoryLimit) {
    const std::string& name = shell::FileHeader.DataFileNames[1];
    if (shell::FileHeader.NumberOfTraces <= memoryLimit) {
      int32_t recordLength = 0;
      shell::LoadDataFileIntoRam(name, inMemory_, records16_, recordsFloat_, recordLength,
                                 platform::CurrentProgress(), true);
    }
    return inMemory_ || shell::OpenTraceFile(file_, name);
  }
  bool InMemory() const { return inMemory_; }

  // Input trace j (from 1) into Traces.TraceHeader and `samples`; false when it cannot be read.
  bool Fetch(int32_t j, FilterArray& samples) {
    if (inMemory_) {
      if (Record(j).empty()) return false;
      // Only the records of the file's kind are loaded; they serve as either argument.
      shell::CopyTraceFromRamRecord(Record(j), Record(j), shell::Traces.TraceHeader, samples);
      return true;
    }
    shell::SeekRecord64(file_, j - 1);
    return shell::ReadTrace(file_, samples, shell::FileHeader.NumberOfSamples);
  }
  // At least the header of input trace j into Traces.TraceHeader (from memory only the header).
  bool FetchHeader(int32_t j, FilterArray& samples) {
    if (!inMemory_) return Fetch(j, samples);
    const shell::RamTraceRecord& record = Record(j);
    if (record.size() < static_cast<size_t>(shell::RamRecordHeaderBytes)) return false;
    std::memcpy(static_cast<shell::TTraceHeader*>(&shell::Traces.TraceHeader), record.data(),
                shell::RamRecordHeaderBytes);
    return true;
  }
  // The memory record of trace j: the float one for the float formats, else the 16-bit one.
  const shell::RamTraceRecord& Record(int32_t j) const {
    const shell::RamTraceRecords& records = recordsFloat_.empty() ? records16_ : recordsFloat_;
    static const shell::RamTraceRecord kNone;
    return static_cast<size_t>(j) < records.size() ? records[static_cast<size_t>(j)] : kNone;
  }
  // Frees the memory record of trace j once it is no longer needed.
  void Release(int32_t j) {
    const auto at = static_cast<size_t>(j);
    if (at < records16_.size()) shell::RamTraceRecord().swap(records16_[at]);
    if (at < recordsFloat_.size()) shell::RamTraceRecord().swap(recordsFloat_[at]);
  }

 private:
  shell::RamTraceRecords records16_;
  shell::RamTraceRecords recordsFloat_;
  platform::RecordFile file_;
  bool inMemory_ = false;
};

// What a run reads from the trace headers of every input trace before writing.
struct HeaderColumns {
  std::vector<int32_t> ensembles;
  std::vector<int32_t> fieldRecords;
  std::vector<float> keys;
};

bool ReadHeaderColumns(ReorderSource& source, int32_t n, int32_t sortKey, HeaderColumns& columns, FilterArray& samples) {
  columns.ensembles.assign(static_cast<size_t>(n) + 1, 0);
  columns.fieldRecords.assign(static_cast<size_t>(n) + 1, 0);
  columns.keys.assign(static_cast<size_t>(n) + 1, 0.0F);
  for (int32_t j = 1; j <= n; ++j) {
    if (!source.FetchHeader(j, samples)) return false;
    const shell::TTraceRecord& h = shell::Traces.TraceHeader;
    const auto at = static_cast<size_t>(j);
    columns.ensembles[at] = h.EnsembleNumber;
    columns.fieldRecords[at] = h.FieldRecordNumber;
    const double key = sortKey == 2 ? h.EnsembleNumber : (sortKey == 1 ? h.TimeCollect : h.Distance);
    columns.keys[at] = static_cast<float>(key);
  }
  return true;
}

// "XFlip-3DFile": each run of equal ensemble numbers reversed when mode m flips it.
void FlipEnsembles(const HeaderColumns& columns, int32_t n, int32_t m, std::vector<int32_t>& from) {
  int32_t a = 1;
  while (a <= n) {
    const int32_t e = columns.ensembles[static_cast<size_t>(a)];
    int32_t b = a;
    while (b < n && columns.ensembles[static_cast<size_t>(b) + 1] == e) ++b;
    const bool flipped = m == 1   ? e % 2 == 0
                         : m == 2 ? e % 2 == 1
                         : m == 3 ? columns.fieldRecords[static_cast<size_t>(a)] == 32000
                                  : true;
    for (int32_t N = a; N <= b; ++N) from[static_cast<size_t>(N)] = flipped ? b - (N - a) : N;
    a = b + 1;
  }
}

// "resort-traceheader": a stable ascending sort of the keys as singles; keys at or beyond 1e20
// and NaN follow in input order.
void SortByKeys(const HeaderColumns& columns, std::vector<int32_t>& from) {
  const auto sorted = [&](int32_t j) {
    const float key = columns.keys[static_cast<size_t>(j)];
    return !std::isnan(key) && key < kLargestKey;
  };
  const auto end = std::stable_partition(from.begin() + 1, from.end(), sorted);
  std::stable_sort(from.begin() + 1, end, [&](int32_t i, int32_t j) {
    return columns.keys[static_cast<size_t>(i)] < columns.keys[static_cast<size_t>(j)];
  });
}

// The input trace of every output trace (from[N], N from 1), and for "resort-group" the group of
// each (group[N], else empty). The derived parameters go back into IntParams.
bool PlanOrder(Variant variant, ReorderRequest& request, ReorderSource& source, int32_t n, std::vector<int32_t>& from,
               std::vector<int32_t>& group, FilterArray& samples) {
  from.resize(static_cast<size_t>(n) + 1);
  std::iota(from.begin(), from.end(), 0);
  std::array<int32_t, 9>& ints = request.IntParams;
  switch (variant) {
    case Variant::FlipProfile:
      for (int32_t N = 1; N <= n; ++N) from[static_cast<size_t>(N)] = n - N + 1;
      return true;
    case Variant::ResortGroup: {
      int32_t& k = ints[P::TracesCombinedUsed];
      int32_t& d = ints[P::TraceDifferenceUsed];
      k = NearestInteger(request.FloatParams[P::TracesCombined]);
      d = NearestInteger(request.FloatParams[P::TraceDifference]);
      if (k <= 1 && d >= 1) k = n / d;
      else if (d <= 1 && k >= 1) d = n / k;
      k = std::max(k, 1);
      d = std::max(d, 1);
      group.assign(static_cast<size_t>(n) + 1, 0);
      for (int32_t N = 1; N <= n; ++N) {
        const int32_t g = (N - 1) / k + 1;
        const int64_t j = g + int64_t{(N - 1) % k} * d;
        from[static_cast<size_t>(N)] = j < 1 || j > n ? g : static_cast<int32_t>(j);
        group[static_cast<size_t>(N)] = g;
      }
      return true;
    }
    case Variant::Flip3DFile:
    case Variant::ResortHeader: {
      if (variant == Variant::Flip3DFile) ints[P::FlipModeUsed] = NearestInteger(request.FloatParams[P::FlipMode]);
      HeaderColumns columns;
      if (!ReadHeaderColumns(source, n, ints[P::SortKey], columns, samples)) return false;
      if (variant == Variant::Flip3DFile) FlipEnsembles(columns, n, ints[P::FlipModeUsed], from);
      else SortByKeys(columns, from);
      return true;
    }
    case Variant::XYExchange:
      return true;
  }
  return true;
}

// "XY-Exchange": the samples of every input trace as columns (rows[(N - 1) n + i - 1] is sample N
// of input trace i), each memory record freed once read.
bool Transpose(ReorderSource& source, int32_t n, int32_t samples, std::vector<float>& rows, FilterArray& buffer) {
  rows.assign(static_cast<size_t>(n) * static_cast<size_t>(samples), 0.0F);
  for (int32_t i = 1; i <= n; ++i) {
    if (!source.Fetch(i, buffer)) return false;
    source.Release(i);
    for (int32_t N = 1; N <= samples; ++N) {
      rows[static_cast<size_t>(N - 1) * static_cast<size_t>(n) + static_cast<size_t>(i - 1)] =
          buffer[static_cast<size_t>(N)];
    }
  }
  return true;
}

// "XY-Exchange": the trace and sample axes exchanged in the header globals.
void ExchangeAxes() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  std::swap(h.TraceIncrement, h.TimeIncrement);
  const int32_t traces = h.NumberOfTraces;
  h.NumberOfTraces = h.NumberOfSamples;
  h.NumberOfSamples = static_cast<uint16_t>(traces);
  std::swap(h.StartTime, h.ProfileStart);
  h.ProfileEnd = h.ProfileStart + (h.NumberOfTraces - 1) * static_cast<double>(h.TraceIncrement);
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  h.TraceIncrement = std::abs(h.TraceIncrement);
  h.HeaderTraceCount = h.NumberOfTraces;
  h.TimeRange = static_cast<float>(h.NumberOfSamples - 1) * h.TimeIncrement;
}

// "XFlipProfile" of a line that runs backwards: start and end exchanged on the axes of
// ProfileDirection and ProfileConstant.
void ExchangeStartAndEnd() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.ProfileStart <= h.ProfileEnd) return;
  for (const std::string_view axis : {h.ProfileDirection.View(), h.ProfileConstant.View()}) {
    if (axis == "X") std::swap(h.XStart, h.XEnd);
    else if (axis == "Y") std::swap(h.YStart, h.YEnd);
    else if (axis == "Z") std::swap(h.ZStart, h.ZEnd);
  }
}

// The history entry: CurrentStep's name, menu code, IntParams 5..8 and flags with the request's
// parameters 1..4.
void AppendHistoryEntry(const ReorderRequest& request) {
  shell::RecordCurrentStep(shell::FileHeader.ProcessingHistory, false);
  shell::ProcessingStepRecord& entry = shell::StepGlobals.CurrentHistoryEntry;
  for (int k = 1; k <= 4; ++k) {
    entry.IntParams[k] = static_cast<int16_t>(request.IntParams[static_cast<size_t>(k)]);
    entry.FloatParams[k] = request.FloatParams[static_cast<size_t>(k)];
  }
  shell::AppendProcessingStep(entry, shell::FileHeader.ProcessingHistory);
}

// The run after the input is open: plan, write the output and put it in place. False when it
// stopped (a message shown, or Cancel).
bool WriteReordered(Variant variant, ReorderRequest& request, ReorderSource& source) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t n = header.NumberOfTraces;
  auto samples = std::make_unique<FilterArray>();
  std::vector<int32_t> from;
  std::vector<int32_t> group;
  std::vector<float> rows;
  const std::string readError = "error during reading file " + header.DataFileNames[1];
  const bool planned = variant == Variant::XYExchange
                           ? Transpose(source, n, header.NumberOfSamples, rows, *samples)
                           : PlanOrder(variant, request, source, n, from, group, *samples);
  if (!planned) {
    platform::ShowError(readError);
    return false;
  }
  shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  const shell::TTraceHeader lastHeader = trace;
  if (variant == Variant::XYExchange) ExchangeAxes();

  platform::AtomicFileWriter output;
  const std::string& outputName = shell::Globals.OutputFileName;
  if (!output.Begin(outputName, shell::TraceRecordLength())) {
    output.IoResult();
    platform::ShowError("error during opening output file " + outputName);
    return false;
  }
  output.File().Bytes().WriteOutInBackground();
  const int32_t traces = header.NumberOfTraces;
  const int32_t outSamples = header.NumberOfSamples;
  bool unused = false;
  const StepPreviewImages noPreviews;
  const StepRoutineCall quiet{unused, request.StopFlag, false, {}, noPreviews};
  StepProgress progress(traces, quiet);
  bool writeFailed = false;
  for (int32_t N = 1; N <= traces; ++N) {
    if (variant == Variant::XYExchange) {
      static_cast<shell::TTraceHeader&>(trace) = lastHeader;
      const float* row = rows.data() + static_cast<size_t>(N - 1) * static_cast<size_t>(outSamples);
      std::copy_n(row, outSamples, samples->begin() + 1);
      trace.TraceNumber = N;
      trace.NumberOfSamples = static_cast<uint16_t>(outSamples);
      trace.Marker = 0;
    } else if (!source.Fetch(from[static_cast<size_t>(N)], *samples)) {
      platform::ShowError(readError);
      return false;
    } else if (!group.empty()) {
      trace.EnsembleNumber = group[static_cast<size_t>(N)];
    }
    shell::WriteTrace(output.File(), *samples, trace, outSamples, output.TargetPath(), shell::TraceRecordLength(),
                      writeFailed);
    if (writeFailed) return false;
    if (N % StepProgress::kTracesPerStep == 0) {
      progress.Line("processing trace", N);
      progress.Step();
      if (request.StopFlag) return false;
    }
  }
  if (!output.Commit()) {
    output.IoResult();
    platform::ShowError("error during writing data " + outputName);
    return false;
  }
  return true;
}

// Inputs read from the file need room for a copy of their traces (with the disk-space check on).
bool EnoughDiskSpace(int32_t n) {
  if (!shell::FileHeader.CheckDiskSpace) return true;
  const int64_t free = platform::FreeSpace(platform::FolderOfPath(shell::Globals.OutputFileName));
  return free < 0 || free > int64_t{shell::TraceRecordLength()} * n;
}

}  // namespace

void ProcessReorderTraces(ReorderRequest& request) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  std::vector<std::string>& log = ProcessingStatus.LogLines;
  log.push_back("file will be processed by " + std::string(request.StepName) + " - please wait");
  log.push_back(request.ShowFileNames ? "input file: " + header.DataFileNames[1] : std::string());
  log.push_back(request.ShowFileNames ? "output file: " + shell::Globals.OutputFileName : std::string());
  if (request.ShowFileNames && RefuseInputAsOutput(request.StopFlag)) return;
  request.StopFlag = false;
  const Variant variant = VariantOf(request.StepName);
  const int32_t n = header.NumberOfTraces;
  if (variant == Variant::XYExchange && n > kMaxSamples) {
    platform::ShowError("max. number of samples " + std::to_string(kMaxSamples) + " reached");
    request.StopFlag = true;
    return;
  }
  ReorderSource source;
  if (!source.Open(request.MemoryTraceLimit)) {
    request.StopFlag = true;
    return;
  }
  if (!source.InMemory() && (variant == Variant::XYExchange || !EnoughDiskSpace(n))) {
    platform::ShowError("not enough disk space available");
    request.StopFlag = true;
    shell::Globals.OutputFileName.clear();
    header.OutputHeaderFileName.clear();
    return;
  }
  const shell::FileHeaderGlobals input = header;
  if (!WriteReordered(variant, request, source)) {
    // Nothing was put in place: the header globals describe the input again.
    header = input;
    request.StopFlag = true;
    return;
  }
  if (variant == Variant::FlipProfile) ExchangeStartAndEnd();
  AppendHistoryEntry(request);
  header.HeaderFileName =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA"), "PROCESS.PAR");
  if (!shell::WriteFileHeader(false)) request.StopFlag = true;
}

void ProcessReorderStep(StepRoutineCall& call) {
  if (call.ClearLog) ProcessingStatus.LogLines.clear();
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  ReorderRequest request{call.Cancel, step.StepName.View(), step.IntParams, step.FloatParams};
  ProcessReorderTraces(request);
}

}  // namespace processing
