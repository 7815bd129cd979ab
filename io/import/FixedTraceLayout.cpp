/*
 * Settles which of two claimed sample counts fits a file of equally long traces, and tells the
 * user when the claims disagree with the file. TakeTraceCount does the reporting and leaves the
 * decision to ChooseTraceCount, whose tests grow weaker from first to last.
 * TraceHeaderCountsFillFile instead walks traces that may differ in length. Stored counts are
 * reached through the countAt callback, and no state is kept between calls.
 */
#include "io/import/FixedTraceLayout.h"

#include <array>

#include "platform/Prompter.h"

namespace io {

int64_t TraceBytes(const FixedTraceLayout& layout, int64_t count) {
  return layout.headerBytes + count * layout.sampleBytes;
}

bool TracesFillFile(const FixedTraceLayout& layout, int64_t count) {
  const int64_t data = layout.fileSize - layout.dataStart;
  if (count < 1 || data < 1) return false;
  // With data from byte 3600, 240-byte trace headers and 4-byte samples, 1000 samples make 4240
  // bytes a trace, so a file of 12080 bytes passes with two traces.
  return data % TraceBytes(layout, count) == 0;
}

bool TraceHeaderCountsFillFile(const FixedTraceLayout& layout, const TraceHeaderCount& countAt, int64_t& largest) {
  largest = 0;
  int64_t position = layout.dataStart;
  if (position >= layout.fileSize) return false;
  while (position < layout.fileSize) {
    const std::optional<int64_t> count = countAt(position);
    if (!count || *count < 1) return false;
    if (*count > largest) largest = *count;
    // A last trace that is cut off carries the position beyond fileSize, which ends the loop but
    // fails the equality below.
    position += TraceBytes(layout, *count);
  }
  return position == layout.fileSize;
}

std::optional<int64_t> ChooseTraceCount(const FixedTraceLayout& layout, int64_t declared, int64_t firstTraceCount,
                                        const TraceHeaderCount& countAt) {
  const std::array<int64_t, 2> candidates{declared, firstTraceCount};
  // Each test tries both candidates before a weaker test is used, so a first-trace count that
  // fills the file beats a declared count that merely is not contradicted. Within one test the
  // declared count wins.
  for (const int64_t count : candidates) {
    if (TracesFillFile(layout, count)) return count;
  }
  // Where the count puts the second trace header: false past the end of the file.
  const auto secondHeaderCount = [&](int64_t count) {
    const int64_t second = layout.dataStart + TraceBytes(layout, count);
    return second + layout.headerBytes <= layout.fileSize ? countAt(second) : std::nullopt;
  };
  for (const int64_t count : candidates) {
    // An empty optional compares unequal to a number, so a second header outside the file does not
    // pass here and is left to the last test.
    if (count >= 1 && secondHeaderCount(count) == firstTraceCount) return count;
  }
  for (const int64_t count : candidates) {
    if (count >= 1 && layout.dataStart + TraceBytes(layout, count) + layout.headerBytes > layout.fileSize) return count;
  }
  return std::nullopt;
}

std::optional<int64_t> TakeTraceCount(const std::string& path, const FixedTraceLayout& layout, int64_t declared,
                                      int64_t firstTraceCount, const TraceHeaderCount& countAt) {
  // A declared count below 1 is replaced without a warning, as there is no usable number to
  // contradict.
  const std::optional<int64_t> count = ChooseTraceCount(layout, declared, firstTraceCount, countAt);
  if (!count) {
    platform::ShowError("number of samples per trace does not fit " + path + " - please check format");
  } else if (*count != declared && declared >= 1) {
    platform::ShowWarning("number of samples " + std::to_string(declared) + " does not fit " + path +
                          " - the traceheader's number " + std::to_string(*count) + " is taken");
  }
  return count;
}

}  // namespace io
