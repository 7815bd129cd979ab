/*
 * Gathers amplitude and frequency figures per profile and writes them as a table. For each file
 * the global header is read first, because the sample window and the scaling of the scan results
 * are derived from it. The results go into arrays indexed from 1, parallel to the file list, and
 * widen the common bounds. The table writer relies on that same numbering.
 */
#include "threed/ProjectStatistics.h"

#include <algorithm>
#include <cmath>

#include "platform/AtomicFileWriter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace threed {
namespace {

// Holds magnitudes: the signs are removed before it is returned.
struct FileStatistics {
  float Max = 0;
  float Mean = 0;
  float Frequency = 0;
};

// The statistics of the file whose header was read last over samples first..last (clipped to
// the trace). The whole-file scan measures its period over the full TimeRange and divides its
// mean by every sample; both are referred here to the samples of the window.
FileStatistics StatisticsOfFile(const std::string& file, int32_t first, int32_t last) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t n = h.NumberOfSamples;
  // On a trace of 1000 samples, 501..2000 becomes 501..1000. A window wholly past the end shrinks
  // to the last sample; its duration is then 0 and so is the frequency.
  first = std::max(first, 1);
  last = std::min(last, n);
  if (last < first) first = last;
  FileStatistics s;
  int32_t periodSamples = 0;
  shell::EstimateFrequencyFromZeroCrossingsInWindow(file, first, last, s.Frequency, s.Max, s.Mean, periodSamples);
  const double windowDuration = static_cast<double>(last - first) * h.TimeIncrement;
  if (s.Frequency != 0) {
    // With a TimeRange of 100 and a window lasting 50, the scan's frequency is doubled.
    s.Frequency = windowDuration > 0 ? static_cast<float>(s.Frequency * h.TimeRange / windowDuration) : 0.0F;
  }
  // For 200 of 1000 samples the mean is multiplied by 5.
  if (last >= first && first >= 1) s.Mean = static_cast<float>(static_cast<double>(s.Mean) * n / (last - first + 1));
  s.Max = std::fabs(s.Max);
  s.Mean = std::fabs(s.Mean);
  s.Frequency = std::fabs(s.Frequency);
  return s;
}

// The first value replaces both bounds, so their initial 0 does not count: 5 and 8 give 5..8, not
// 0..8.
void Widen(float value, bool first, float& low, float& high) {
  if (first) {
    low = high = value;
  } else {
    low = std::min(low, value);
    high = std::max(high, value);
  }
}

}  // namespace

bool CalcProjectStatistics(const std::vector<std::string>& files, const std::optional<StatisticsTimeWindow>& window,
                           ProjectStatisticsValues& v, const std::function<void(int32_t)>& afterFile) {
  v.MaxMin = v.MaxMax = v.MeanMin = v.MeanMax = v.FrequencyMin = v.FrequencyMax = 0;
  v.TimeStart = v.TimeEnd = 0;
  // The arrays grow but never shrink, so entries beyond the current file count can stem from an
  // earlier, longer run.
  const size_t size = std::max(v.MaxValues.size(), files.size() + 1);
  v.MaxValues.resize(size, 0.0F);
  v.MeanValues.resize(size, 0.0F);
  v.Frequencies.resize(size, 0.0F);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  for (size_t i = 1; i <= files.size(); ++i) {
    const std::string& file = files[i - 1];
    // The names are set before the read, and everything below uses the header of this file.
    h.HeaderFileName = h.HeaderFileName4 = shell::HeaderFileNameFor(file);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplayAndRange, 0);
    if (h.HeaderReadError) return false;
    int32_t first = 1;
    int32_t last = h.NumberOfSamples;
    // With a time increment of 0 no sample number can be derived, so the whole trace is used.
    if (window && h.TimeIncrement != 0) {
      v.TimeStart = static_cast<float>(window->Start);
      v.TimeEnd = static_cast<float>(window->End);
      // Time to sample number from 1: with start time 0 and increment 0.5, time 10 is sample 21.
      // The clamp keeps the cast in range; clipping to the trace follows in StatisticsOfFile.
      first = static_cast<int32_t>(std::clamp(std::nearbyint((v.TimeStart - h.StartTime) / h.TimeIncrement) + 1, -1e9, 1e9));
      last = static_cast<int32_t>(std::clamp(std::nearbyint((v.TimeEnd - h.StartTime) / h.TimeIncrement) + 1, -1e9, 1e9));
    }
    const FileStatistics s = StatisticsOfFile(file, first, last);
    v.MaxValues[i] = s.Max;
    v.MeanValues[i] = s.Mean;
    v.Frequencies[i] = s.Frequency;
    const bool firstFile = i == 1;
    Widen(s.Max, firstFile, v.MaxMin, v.MaxMax);
    Widen(s.Mean, firstFile, v.MeanMin, v.MeanMax);
    Widen(s.Frequency, firstFile, v.FrequencyMin, v.FrequencyMax);
    if (!window) {
      const auto start = static_cast<float>(h.StartTime);
      // n samples span n - 1 increments.
      const auto end = static_cast<float>(h.StartTime + (h.NumberOfSamples - 1) * static_cast<double>(h.TimeIncrement));
      v.TimeStart = firstFile ? start : std::min(v.TimeStart, start);
      v.TimeEnd = firstFile ? end : std::max(v.TimeEnd, end);
    }
    // Runs once the values and bounds of file i are stored, so the callback can already show them.
    if (afterFile) afterFile(static_cast<int32_t>(i));
  }
  return true;
}

int WriteStatisticsCsv(const std::string& path, const std::vector<std::string>& names,
                       const ProjectStatisticsValues& values, const std::function<bool(int32_t)>& included) {
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  std::string text = "number  filename  max. value  mean value  dom.frequency \r\n";
  // Stops at the shorter of the names and the values. The mean and frequency arrays are read under
  // the size of MaxValues and must be at least as long.
  for (size_t i = 1; i <= names.size() && i < values.MaxValues.size(); ++i) {
    // Called without a test for an empty function, so a callable must be passed.
    if (!included(static_cast<int32_t>(i))) continue;
    // The number is the position in the full list: leaving out file 2 gives rows 1 and 3.
    text += shell::IntegerField(static_cast<int64_t>(i), 5) + "," + names[i - 1];
    for (const float value : {values.MaxValues[i], values.MeanValues[i], values.Frequencies[i]}) {
      text += "," + shell::FixedField(value, settings.PickPlaces, settings.PickDecimalPlaces);
    }
    text += "\r\n";
  }
  return platform::WriteFileAtomically(path, text);
}

}  // namespace threed
