/*
 * Measures a line in one pass over its traces and keeps the results until the line changes. Each
 * Measure call reads the header again, forms an identity from it and the file stamp, and compares
 * that with the stored one to decide whether the pass is needed. The accessors return what the
 * last completed pass stored.
 */
#include "analysis/QuickLineMeasurement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/WholeFileScans.h"

namespace analysis {

bool QuickLineMeasurement::Measure(const std::string& dataFile, bool withPositions) {
  if (!shell::ReadDataFileHeader(dataFile)) return false;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  std::optional<LineIdentity> identity;
  if (const std::optional<platform::FileStamp> stamp = platform::FileStampOf(dataFile)) {
    identity = LineIdentity{dataFile, *stamp, h.NumberOfTraces, h.NumberOfSamples, h.TimeRange, h.TimeIncrement};
  }
  // Results taken with positions also serve a call without them, but not the reverse. Without a
  // file stamp the identity stays empty and the traces are read on every call.
  if (identity && identity == measured_ && (withPositions_ || !withPositions)) return true;

  QuickLineTracePositions positions;
  positions.SmallestReceiverX = std::numeric_limits<double>::max();
  positions.LargestReceiverX = std::numeric_limits<double>::lowest();
  const auto takePositions = [&positions](int32_t t) {
    const shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    if (t == 1) {
      positions.FirstShotX = trace.ShotX;
      positions.FirstShotY = trace.ShotY;
      positions.FirstReceiverY = trace.RecY;
    }
    positions.SmallestReceiverX = std::min<double>(positions.SmallestReceiverX, trace.RecX);
    positions.LargestReceiverX = std::max<double>(positions.LargestReceiverX, trace.RecX);
  };
  // NaN marks "not written": the estimate leaves the frequency alone without a crossing.
  float frequency = std::numeric_limits<float>::quiet_NaN();
  float meanAmplitude = 0;
  int32_t periodSamples = 0;
  ++passes_;
  if (withPositions) {
    shell::EstimateFrequencyFromZeroCrossings(dataFile, frequency, maxAbsAmplitude_, meanAmplitude, periodSamples,
                                              takePositions);
  } else {
    shell::EstimateFrequencyFromZeroCrossings(dataFile, frequency, maxAbsAmplitude_, meanAmplitude, periodSamples);
  }
  // The starting limits are also still crossed when takePositions was not handed over, so a
  // measurement without positions stores zeros and not the extreme values.
  if (positions.SmallestReceiverX > positions.LargestReceiverX) positions = {};  // no trace read
  positions_ = positions;
  frequency_ = std::isnan(frequency) ? std::nullopt : std::optional<float>(frequency);
  measured_ = identity;
  withPositions_ = withPositions;
  return true;
}

}  // namespace analysis
