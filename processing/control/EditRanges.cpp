/*
 * Answers, for the trace a loop is at, whether it lies in a range of shell::EditValues or which
 * value the list gives there. The list is sorted before the loop, and the range table is built
 * from it as merged, ascending ranges. Both kinds of lookup keep their place in run.EditIndex,
 * which PrepareEditList sets to 1 and the lookups move forward, so traces have to come in
 * ascending order.
 */
#include "processing/control/EditRanges.h"

#include <algorithm>
#include <utility>

#include "shell/numeric/NumericRoutines.h"
#include "shell/scans/ScanState.h"
#include "signal/EditCurveFiles.h"

namespace processing {

namespace {

constexpr int RangeStartRow = 1;
constexpr int RangeEndRow = 3;

// Exchanges entries i and j in all four rows of the range table.
void SwapRangeEntries(int32_t i, int32_t j) {
  for (int row = 1; row <= 4; ++row) std::swap(shell::EditValues.IntTable[row][i], shell::EditValues.IntTable[row][j]);
}

}  // namespace

void BuildEditRangeTable(TraceRun& run, bool singleTraces) {
  shell::EditPointTable& list = shell::EditValues;
  auto& starts = list.IntTable[RangeStartRow];
  auto& ends = list.IntTable[RangeEndRow];
  const int32_t count = std::clamp(list.Count, 0, shell::EditPointCapacity);
  for (int32_t i = 1; i <= count; ++i) {
    starts[i] = list.TraceNumbers[i];
    if (singleTraces) list.Values[i] = static_cast<float>(list.TraceNumbers[i]);
    ends[i] = shell::RoundHalfEven(list.Values[i]);
    // An entry at trace 40 with value 12 becomes the range 12..40.
    if (ends[i] < starts[i]) std::swap(starts[i], ends[i]);
  }
  for (int32_t i = 1; i < count; ++i) {
    for (int32_t j = i + 1; j <= count; ++j) {
      // Entries with a start of 0 or less are never exchanged and keep their place.
      if (starts[j] < starts[i] && starts[i] > 0 && starts[j] > 0) SwapRangeEntries(i, j);
    }
  }
  int32_t last = count;
  int32_t i = 2;
  while (i <= last) {
    // Ranges that share a trace merge, adjoining ones do not: 10..20 and 15..30 become 10..30,
    // while 1..5 and 6..9 stay apart. After a merge i stands still, because the next range has
    // moved into its place and may overlap the widened one.
    if (starts[i] <= ends[i - 1] && ends[i] > 0) {
      ends[i - 1] = std::max(ends[i - 1], ends[i]);
      for (int32_t k = i; k < last; ++k) {
        for (int row = 1; row <= 4; ++row) list.IntTable[row][k] = list.IntTable[row][k + 1];
      }
      for (int row = 1; row <= 4; ++row) list.IntTable[row][last] = 0;
      --last;
    } else {
      ++i;
    }
  }
  run.EditRangeCount = last;
}

void PrepareEditList(TraceRun& run, bool separateEqual) {
  SortEditValues();
  GetEditValueRange(run.MinEditValue, run.MaxEditValue);
  // Has to come before the removal, which would otherwise drop the entries with equal trace
  // numbers.
  if (separateEqual) SeparateEqualEditTraceNumbers();
  RemoveDuplicateEditValues();
  run.EditIndex = 1;
  run.BaseShift = 0;
}

bool CurrentTraceInRange(TraceRun& run) {
  const auto& starts = shell::EditValues.IntTable[RangeStartRow];
  const auto& ends = shell::EditValues.IntTable[RangeEndRow];
  while (run.EditIndex < run.EditRangeCount && run.CurrentTrace > ends[run.EditIndex]) ++run.EditIndex;
  return run.EditIndex <= run.EditRangeCount && run.CurrentTrace >= starts[run.EditIndex] &&
         run.CurrentTrace <= ends[run.EditIndex];
}

float InterpolatePointValue(TraceRun& run, std::span<const int32_t> traces, std::span<const float> values,
                            int32_t count, bool allowNegative, int32_t& sample) {
  const auto places = static_cast<int32_t>(std::min(traces.size(), values.size()));
  const int32_t n = std::clamp(count, 0, places - 1);
  int32_t k = std::clamp(run.EditIndex, 1, std::max(n, 1));
  const int32_t c = run.CurrentTrace;
  float value = values[k];
  // At or before point k that point's own value stands. Otherwise the walk stops at the last point
  // before the current trace.
  if (traces[k] < c && k < n) {
    while (k < n && traces[k + 1] < c) ++k;
    if (k >= n) {
      value = values[n];
    } else if (traces[k + 1] == traces[k]) {
      value = values[k];
    } else {
      // Between trace 10 with value 2 and trace 20 with value 4, trace 15 gives fraction 0.5 and
      // value 3.
      const double fraction = static_cast<double>(c - traces[k]) / (traces[k + 1] - traces[k]);
      value = values[k] + static_cast<float>(fraction) * (values[k + 1] - values[k]);
    }
  }
  run.EditIndex = k;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  sample = header.TimeIncrement != 0 ? shell::RoundHalfEven((value - header.StartTime) / header.TimeIncrement) : 0;
  if (sample < 0 && !allowNegative && header.TimeIncrement >= 0) sample = 0;
  return value;
}

float InterpolateEditValue(TraceRun& run, bool allowNegative, int32_t& sample) {
  const shell::EditPointTable& list = shell::EditValues;
  return InterpolatePointValue(run, list.TraceNumbers, list.Values, list.Count, allowNegative, sample);
}

}  // namespace processing
