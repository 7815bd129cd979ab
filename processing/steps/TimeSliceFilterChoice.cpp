#include <array>

#include "processing/steps/SpeckleFilter.h"
#include "processing/steps/TimeSliceFilter.h"
#include "processing/steps/Walsh2DSteps.h"

namespace processing {
namespace {

struct TimeSliceFilterEntry {
  std::string_view StepName;
  StepSliceFilter Filter;
};

// The steps that run on the time slices of a 3D-file ("use 3D-data") and their slice filters.
constexpr std::array kTimeSliceFilters{
    TimeSliceFilterEntry{"2D-Walsh filter", {&FilterTimeSliceWalsh, false}},
    TimeSliceFilterEntry{"speckle filter", {&FilterTimeSliceSpeckle, true}},
};

}  // namespace

StepSliceFilter FindTimeSliceFilter(std::string_view stepName) {
  for (const TimeSliceFilterEntry& entry : kTimeSliceFilters) {
    if (entry.StepName == stepName) return entry.Filter;
  }
  return {};
}

}  // namespace processing
