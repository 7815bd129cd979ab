/*
 * Small independent steps applied to travel times once they are read: ray file names derived from
 * pick file names, and times and depth coordinates changed in place.
 */
#include "modelling/TravelTimeLoading.h"

#include <algorithm>

#include "shell/project/FileNameRoutines.h"

namespace modelling {

std::vector<std::string> RayFileNamesOfPickFiles(const std::vector<std::string>& files) {
  std::vector<std::string> names;
  names.reserve(files.size());
  for (const std::string& file : files) {
    std::string name = shell::ExtractFileNameUpper(file);
    shell::RemoveFileExtensionAnyLength(name);
    names.push_back(std::move(name));
  }
  // The result no longer follows the order of files, so an index into one does not fit the other;
  // duplicates stay.
  std::sort(names.begin(), names.end());
  return names;
}

void ScaleTravelTimes(picks::TotalLineGraphRecord& set, int32_t count, double factor) {
  const int32_t n = picks::ValidPickCount(count, set);
  for (int32_t i = 0; i < n; ++i) {
    picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<std::size_t>(i)];
    pick.Time = pick.Time * factor;
  }
}

bool ConvertAltitudesToDepths(picks::TotalLineGraphRecord& set, int32_t count, double reference, bool useZ) {
  const int32_t n = picks::ValidPickCount(count, set);
  const auto first = set.LineGraphValues.begin();
  // One nonzero value is enough to convert the whole set, zeros included. An empty set counts as
  // all zero and returns false.
  const bool allZero = std::all_of(first, first + n, [useZ](const picks::LineGraphValueRecord& p) {
    return useZ ? p.SourceZ == 0 && p.ReceiverZ == 0 : p.SourceY == 0 && p.ReceiverY == 0;
  });
  if (allZero) return false;
  for (int32_t i = 0; i < n; ++i) {
    picks::LineGraphValueRecord& p = set.LineGraphValues[static_cast<std::size_t>(i)];
    if (useZ) {
      // With reference 500, altitude 480 becomes depth 20 and 530 becomes -30. A second call would
      // turn them back into altitudes.
      p.SourceZ = reference - p.SourceZ;
      p.ReceiverZ = reference - p.ReceiverZ;
    } else {
      p.SourceY = reference - p.SourceY;
      p.ReceiverY = reference - p.ReceiverY;
    }
  }
  return true;
}

}  // namespace modelling
