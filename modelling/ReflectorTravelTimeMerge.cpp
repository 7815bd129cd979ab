/*
 * Keeps the smaller time of two pick sets, matched by index alone, and saves the result under the
 * given name. Sets with different valid counts are refused before anything changes.
 */
#include "modelling/ReflectorTravelTimeMerge.h"

#include <algorithm>

#include "pickfiles/PickFile.h"

namespace modelling {

bool MergeReflectorTravelTimes(picks::TotalLineGraphRecord& calc, const picks::TotalLineGraphRecord& second,
                               int32_t calcCount, int32_t secondCount, const std::string& name) {
  int32_t count = picks::ValidPickCount(calcCount, calc);
  if (count != picks::ValidPickCount(secondCount, second)) return false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    picks::LineGraphValueRecord& pick = calc.LineGraphValues[i];
    pick.Time = std::min<double>(pick.Time, second.LineGraphValues[i].Time);
  }
  bool failed = false;
  picks::SavePickFile(count, calc, failed, name);
  // `calc` keeps the merged times even when saving failed.
  return !failed;
}

}  // namespace modelling
