#pragma once
// Statistics of a set of 2D profiles of a project: per profile the largest and the mean absolute
// amplitude and the dominant frequency from zero crossings, over the whole traces or a time
// window, and their table as a comma-separated text file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace threed {

// The values of files 1..n (index 0 unused) and their bounds over all files.
struct ProjectStatisticsValues {
  std::vector<float> MaxValues{0.0F};
  std::vector<float> MeanValues{0.0F};
  std::vector<float> Frequencies{0.0F};
  float MaxMin = 0, MaxMax = 0;
  float MeanMin = 0, MeanMax = 0;
  float FrequencyMin = 0, FrequencyMax = 0;
  // The time window of the statistics: the one given, or the union of the files' time ranges.
  float TimeStart = 0, TimeEnd = 0;
};

struct StatisticsTimeWindow {
  double Start = 0;
  double End = 0;
};

// Computes the values of `files` (full paths) into `values`, within `window` when given; the
// header globals describe the last file read. `afterFile(i)` runs after file i. False at the
// first file whose header cannot be read (the reader's message): the later files keep their
// old values and the bounds and time window hold what was found so far. A file without a sign
// change gets frequency 0.
bool CalcProjectStatistics(const std::vector<std::string>& files, const std::optional<StatisticsTimeWindow>& window,
                           ProjectStatisticsValues& values, const std::function<void(int32_t)>& afterFile);

// The table: a header line, then one line per file i whose `included(i)` holds: i in 5 places,
// its name, the three values in PickPlaces places with PickDecimalPlaces decimals, separated by
// commas; CR LF line ends. The I/O result of writing `path` (0 on success; the file that stood
// there is unchanged on failure).
int WriteStatisticsCsv(const std::string& path, const std::vector<std::string>& names,
                       const ProjectStatisticsValues& values, const std::function<bool(int32_t)>& included);

}  // namespace threed
