#pragma once
// What the quick-2D geometry and processing dialog measures of the loaded line whenever it
// becomes active: the frequency estimated from the zero crossings, the largest absolute
// amplitude (the first-arrival threshold of the static correction) and, for a line converted
// from SEG-Y or SEG-2, the shot and receiver positions of its trace headers. Everything comes
// from one pass over the traces, and a line measured before that has not changed since is not
// read again.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace analysis {

// The positions of a line's trace headers: of the first trace, and the receiver x range.
struct QuickLineTracePositions {
  double FirstShotX = 0;
  double FirstShotY = 0;
  double FirstReceiverY = 0;
  double SmallestReceiverX = 0;
  double LargestReceiverX = 0;
};

class QuickLineMeasurement {
 public:
  // Reads the header of `dataFile` into the header globals, keeping the display settings
  // (HeaderFileName and HeaderFileName4 := its header name), then measures the line: with
  // `withPositions` its trace positions too. The traces are read only when the file, its size,
  // its time or the header's traces, samples and times differ from the last measurement (or
  // positions are wanted that it did not take). False when the header could not be read.
  bool Measure(const std::string& dataFile, bool withPositions);

  // The estimated frequency; none when no trace changes its sign.
  std::optional<float> Frequency() const { return frequency_; }
  float MaxAbsAmplitude() const { return maxAbsAmplitude_; }
  const QuickLineTracePositions& Positions() const { return positions_; }
  // Passes over the traces so far (for the tests of the reuse).
  int32_t Passes() const { return passes_; }

 private:
  // What the measurement depends on.
  struct LineIdentity {
    std::string DataFile;
    platform::FileStamp Stamp;
    int32_t Traces = 0;
    int32_t Samples = 0;
    float TimeRange = 0;
    float TimeIncrement = 0;
    bool operator==(const LineIdentity&) const = default;
  };

  std::optional<LineIdentity> measured_;
  bool withPositions_ = false;
  std::optional<float> frequency_;
  float maxAbsAmplitude_ = 0;
  QuickLineTracePositions positions_;
  int32_t passes_ = 0;
};

}  // namespace analysis
