/*
 * Gathers the traces that share a shot, receiver, CMP or offset number, sorts them and copies them
 * from the mapped line into a scratch profile. The index is built once from CMPGeometryArrays;
 * then each ensemble is collected into a list, sorted, stripped of repeats and written, while the
 * statistics follow the traces read. The geometry arrays and header globals must describe the
 * input on entry. The header globals are changed along the way and describe the output at the end,
 * after the data file has been committed.
 */
#include "velocity/EnsembleExtraction.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/MappedReadFile.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"

namespace velocity {

namespace {

const std::vector<int32_t>& NumbersOf(EnsembleKind kind) {
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  switch (kind) {
    case EnsembleKind::Cmp:
      return g.CmpNumbers;
    case EnsembleKind::Receiver:
      return g.ReceiverNumbers;
    case EnsembleKind::Shot:
      return g.ShotNumbers;
    case EnsembleKind::Offset:
      return g.OffsetNumbers;
  }
  return g.CmpNumbers;
}

// The key is a number that can differ within the ensemble. In shot and receiver ensembles equal
// keys mean equal shot-receiver pairs, so sorting makes repeats neighbours, which the extraction
// needs to drop them.
int32_t SortKey(EnsembleKind kind, const EnsembleEntry& e) {
  switch (kind) {
    case EnsembleKind::Cmp:
    case EnsembleKind::Shot:
      return e.ReceiverNumber;
    case EnsembleKind::Receiver:
      return e.ShotNumber;
    case EnsembleKind::Offset:
      return e.CmpNumber;
  }
  return 0;
}

const char* AxisTextOf(EnsembleKind kind) {
  switch (kind) {
    case EnsembleKind::Cmp:
      return "CMP";
    case EnsembleKind::Receiver:
      return "RECEIVER";
    case EnsembleKind::Shot:
      return "SHOT";
    case EnsembleKind::Offset:
      return "OFFSET";
  }
  return "CMP";
}

// What the extraction measures over the traces it reads: the distance between the points of
// neighbouring ensembles (midpoint, shot or receiver by the kind) and the offset steps within
// an ensemble.
class EnsembleStatistics {
 public:
  EnsembleStatistics(EnsembleKind kind, int32_t first) : kind_(kind), first_(first) {}

  // Position j = 1 opens an ensemble. Calls must follow the sorted order, because each trace is
  // compared with the one before it.
  void Add(int32_t ensemble, int32_t j, int32_t trace) {
    // Offset ensembles are not measured, so Store then sets both means to 0.
    if (kind_ == EnsembleKind::Offset) return;
    const CMPGeometryArrayState& g = CMPGeometryArrays;
    const auto t = static_cast<size_t>(trace);
    if (j == 1) {
      const auto [x, y] = PointOf(t);
      if (ensemble > first_) {
        ensembleSum_ += std::sqrt((x - pointX_) * (x - pointX_) + (y - pointY_) * (y - pointY_));
        ++ensembleCount_;
      }
      pointX_ = x;
      pointY_ = y;
    }
    const double dx = g.GeometryShotX[t] - g.GeometryReceiverX[t];
    const double dy = g.GeometryShotY[t] - g.GeometryReceiverY[t];
    // The sign of the x difference separates the two sides of a spread: offsets of -6 and 6 lie 12
    // apart, where bare distances would show no step.
    const double s = (dx < 0 ? -1.0 : 1.0) * std::sqrt(dx * dx + dy * dy);
    // Steps are taken only within an ensemble, and equal offsets do not count, so they cannot pull
    // the mean down: offsets 2, 4, 4, 8 give steps of 2 and 4 and a mean of 3.
    if (j > 1 && s != offset_) {
      traceSum_ += std::fabs(s - offset_);
      ++traceCount_;
    }
    offset_ = s;
  }

  void Store() const {
    CMPGeometryArrayState& g = CMPGeometryArrays;
    // Without a counted step the sum is still 0 and is stored as it is, which avoids a division by
    // zero.
    g.MeanEnsembleIncrement = static_cast<float>(ensembleCount_ > 0 ? ensembleSum_ / ensembleCount_ : ensembleSum_);
    g.MeanEnsembleTraceIncrement = static_cast<float>(traceCount_ > 0 ? traceSum_ / traceCount_ : traceSum_);
  }

 private:
  std::pair<double, double> PointOf(size_t t) const {
    const CMPGeometryArrayState& g = CMPGeometryArrays;
    switch (kind_) {
      case EnsembleKind::Shot:
        return {g.GeometryShotX[t], g.GeometryShotY[t]};
      case EnsembleKind::Receiver:
        return {g.GeometryReceiverX[t], g.GeometryReceiverY[t]};
      default:
        return {g.GeometryCmpX[t], g.GeometryCmpY[t]};
    }
  }

  EnsembleKind kind_;
  int32_t first_;
  double pointX_ = 0, pointY_ = 0, offset_ = 0;
  double ensembleSum_ = 0, traceSum_ = 0;
  int32_t ensembleCount_ = 0, traceCount_ = 0;
};

bool PassesOffsetSign(OffsetSign sign, int32_t trace) {
  if (sign == OffsetSign::All) return true;
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  const auto t = static_cast<size_t>(trace);
  // Taken as receiver minus shot, the reverse of the difference used in EnsembleStatistics.
  // Components of 5 and -3 give 2 and pass as positive; a sum of 0 passes for either sign.
  const double sum = (g.GeometryReceiverX[t] - g.GeometryShotX[t]) + (g.GeometryReceiverY[t] - g.GeometryShotY[t]);
  return sign == OffsetSign::Positive ? sum >= 0 : sum <= 0;
}

// The trace file of the line, mapped for reading traces in any order. False when it cannot be
// opened or holds fewer traces than the header globals say.
bool OpenLineForExtraction(const std::string& dataFile, platform::MappedReadFile& mapped) {
  // The record file serves to check the line and to give its path; it is closed again before that
  // path is mapped.
  platform::RecordFile file;
  if (!shell::OpenRewriteSource(file, dataFile)) return false;
  const std::string path = file.Path();
  file.Close();
  file.ClearIoResult();
  return mapped.Open(path);
}

}  // namespace

// A counting sort in three passes: find the range present, count per number, place the traces.
// Numbers 5, 7, 5, 6 for traces 1..4 give lowest_ 5, highest_ 7, starts_ 0, 2, 3, 4 and traces_ 1,
// 3, 4, 2.
EnsembleIndex::EnsembleIndex(EnsembleKind kind, int32_t traceCount, int32_t lowest, int32_t highest) {
  const std::vector<int32_t>& numbers = NumbersOf(kind);
  // Slot 0 of the numbers is unused, hence the size less one; an empty array gives -1 and the
  // loops do not run.
  const int32_t n = std::min(traceCount, static_cast<int32_t>(numbers.size()) - 1);
  int32_t present = INT32_MAX, presentLast = INT32_MIN;
  for (int32_t t = 1; t <= n; ++t) {
    const int32_t v = numbers[static_cast<size_t>(t)];
    if (v < lowest || v > highest) continue;
    present = std::min(present, v);
    presentLast = std::max(presentLast, v);
  }
  // With no number in the range, lowest_ 1 and highest_ 0 remain, which marks the index as empty.
  if (presentLast < present) return;
  lowest_ = present;
  highest_ = presentLast;
  // One slot per number plus a closing one, so that the end of the last number can be looked up
  // too. Each count goes one slot up, which lets the running sum turn counts into starts.
  starts_.assign(static_cast<size_t>(highest_ - lowest_) + 2, 0);
  for (int32_t t = 1; t <= n; ++t) {
    const int32_t v = numbers[static_cast<size_t>(t)];
    if (v >= lowest_ && v <= highest_) ++starts_[static_cast<size_t>(v - lowest_) + 1];
  }
  for (size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
  traces_.resize(static_cast<size_t>(starts_.back()));
  // A copy serves as the write positions, since starts_ must stay intact for begin and end. Going
  // through the traces upwards keeps each number's traces in trace order.
  std::vector<int32_t> filled(starts_.begin(), starts_.end() - 1);
  for (int32_t t = 1; t <= n; ++t) {
    const int32_t v = numbers[static_cast<size_t>(t)];
    if (v >= lowest_ && v <= highest_) traces_[static_cast<size_t>(filled[static_cast<size_t>(v - lowest_)]++)] = t;
  }
}

const int32_t* EnsembleIndex::begin(int32_t number) const {
  // Outside the range begin and end both give null, so a loop between them runs zero times; a
  // number inside the range without traces gives two equal pointers.
  if (number < lowest_ || number > highest_) return nullptr;
  return traces_.data() + starts_[static_cast<size_t>(number - lowest_)];
}

const int32_t* EnsembleIndex::end(int32_t number) const {
  if (number < lowest_ || number > highest_) return nullptr;
  return traces_.data() + starts_[static_cast<size_t>(number - lowest_) + 1];
}

void CollectEnsembleTraces(const EnsembleIndex& index, int32_t number, std::vector<EnsembleEntry>& lists) {
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  // Drops the previous ensemble and puts a blank entry at index 0, so the number of traces is the
  // size less one.
  lists.assign(1, EnsembleEntry{});
  for (const int32_t* p = index.begin(number); p != index.end(number); ++p) {
    const auto t = static_cast<size_t>(*p);
    lists.push_back({*p, g.ShotNumbers[t], g.ReceiverNumbers[t], g.CmpNumbers[t], g.OffsetNumbers[t]});
  }
}

void SortEnsembleTraces(EnsembleKind kind, std::vector<EnsembleEntry>& lists) {
  const auto count = static_cast<int32_t>(lists.size()) - 1;
  if (count < 2) return;
  // After this many halvings the gap is exactly 1, so the last pass is a plain insertion sort and
  // leaves the list ordered: 10 entries take 3 passes with gaps 5, 2 and 1.
  const int passes = std::bit_width(static_cast<uint32_t>(count)) - 1;  // the whole part of log2(count)
  int32_t gap = count;
  for (int pass = 0; pass < passes; ++pass) {
    gap /= 2;
    for (int32_t l = 1; l <= count - gap; ++l) {
      // Carries a smaller entry down in steps of the gap; the bound of 1 keeps the unused slot 0
      // out of the exchange.
      for (int32_t i = l; i >= 1; i -= gap) {
        EnsembleEntry& lower = lists[static_cast<size_t>(i)];
        EnsembleEntry& upper = lists[static_cast<size_t>(i + gap)];
        if (!(SortKey(kind, upper) < SortKey(kind, lower))) break;
        std::swap(lower, upper);
      }
    }
  }
}

void ExtractEnsemblesToDummyFile(const std::string& dataFile, const EnsembleExtraction& request, bool& error) {
  // Set first and cleared only near the end, so every early return reports a failure.
  error = true;
  const bool useList = request.UseEnsembleList;
  const int32_t first = useList ? 1 : request.First;
  // The check list runs from 1, so an empty one ends below first and is refused by the same test
  // as a reversed range.
  const int32_t last = useList ? static_cast<int32_t>(request.CheckedEnsembles.size()) - 1 : request.Last;
  const int32_t step = useList ? 1 : std::max(request.Step, 1);
  if (last < first) {
    platform::ShowError("last ensemble smaller first ensemble");
    return;
  }
  platform::MappedReadFile input;
  if (!OpenLineForExtraction(dataFile, input)) {
    platform::ShowError("error during opening inputfile");
    return;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::Globals.OutputFileName = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.DAT");
  h.OutputHeaderFileName = platform::JoinPath(shell::Globals.ProjectDir, "DUMMYDAT.PAR");
  h.HeaderFileName = h.OutputHeaderFileName;
  const std::string& outName = shell::Globals.OutputFileName;
  platform::AtomicFileWriter out;
  if (!out.Begin(outName, shell::TraceRecordLength())) {
    out.IoResult();
    platform::ShowError("error during opening dummy outputfile");
    return;
  }

  CMPGeometryArrayState& g = CMPGeometryArrays;
  // The smallest of the three counts bounds the trace numbers. It is taken here because
  // NumberOfTraces is later replaced by the output's count.
  const int32_t traces = std::min({g.CMPIndexTraceCount, g.TraceCount, h.NumberOfTraces});
  const EnsembleIndex index(request.Kind, traces, first, last);
  EnsembleStatistics statistics(request.Kind, first);
  h.TraceIncrement = 1;
  shell::TraceGlobals& t = shell::Traces;
  const int32_t samples = h.NumberOfSamples;
  t.WriteError = false;
  int32_t k = 0;
  // The first ensemble of the run at or after the lowest number that has traces.
  const int64_t skipped = std::max<int64_t>(0, (int64_t{index.Lowest()} - first + step - 1) / step);
  // Starting on the step grid avoids walking through empty numbers: first 10, step 5 and lowest 22
  // skip (22 - 10 + 4) / 5 = 3 steps and begin at 25. The 64-bit counter cannot overflow when a
  // step passes the largest 32-bit number.
  for (int64_t l = first + skipped * step; l <= index.Highest(); l += step) {
    const auto ensemble = static_cast<int32_t>(l);
    if (useList && !request.CheckedEnsembles[static_cast<size_t>(ensemble)]) continue;
    CollectEnsembleTraces(index, ensemble, g.EnsembleLists);
    SortEnsembleTraces(request.Kind, g.EnsembleLists);
    const std::vector<EnsembleEntry>& entries = g.EnsembleLists;
    for (size_t j = 1; j < entries.size(); ++j) {
      const EnsembleEntry& e = entries[j];
      // Compares with the neighbour in the sorted list, so of several equal pairs in a row only
      // the first is read.
      if (j > 1 && e.ShotNumber == entries[j - 1].ShotNumber && e.ReceiverNumber == entries[j - 1].ReceiverNumber) {
        continue;
      }
      if (!shell::ReadTraceAt(input, e.TraceNumber - 1, t.TraceBuffer, samples)) {
        platform::ShowError("error during reading inputfile " + dataFile);
        return;
      }
      // Measured before the sign test, so choosing one side of the offsets does not change the
      // mean increments.
      statistics.Add(ensemble, static_cast<int32_t>(j), e.TraceNumber);
      if (!PassesOffsetSign(request.Sign, e.TraceNumber)) continue;
      ++k;
      const auto output = static_cast<size_t>(k);
      // The array grows but never shrinks here; entries above the final k can stem from an earlier
      // run, and NumberOfTraces tells how many count.
      if (output >= g.EnsembleTraceNumbers.size()) g.EnsembleTraceNumbers.resize(output + 1);
      g.EnsembleTraceNumbers[output] = e.TraceNumber;
      shell::TTraceRecord& header = t.TraceHeader;
      header.EnsembleNumber = ensemble;
      header.CMPNumber = e.CmpNumber;
      header.ReceiverNumber = e.ReceiverNumber;
      header.ShotNumber = e.ShotNumber;
      header.Distance = h.ProfileStart + (k - 1);
      shell::WriteTrace(out.File(), t.TraceBuffer, header, samples, outName, shell::TraceRecordLength(), t.WriteError);
      if (t.WriteError) return;
    }
  }
  if (!out.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) {
    out.IoResult();
    platform::ShowError("error during writing " + outName);
    return;
  }
  h.XAxisText = AxisTextOf(request.Kind);
  h.NumberOfTraces = k;
  if (!shell::WriteFileHeader(false)) return;
  error = false;
  // Stored last, so a failed extraction leaves the previous mean increments standing.
  statistics.Store();
}

}  // namespace velocity
