#pragma once
// What the tests of the pick operations on traces share: a small synthetic profile written
// through the profile writer, and building and reading back pick sets by trace and time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"
#include "shell/testing/ScanTestProfile.h"

namespace picks::testsupport {

// Trace number, time and code of a pick.
struct TracePick {
  int32_t trace;
  double time;
  int32_t code = 0;
  bool operator==(const TracePick&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TracePick& pick) {
  return out << "{" << pick.trace << ", " << pick.time << ", " << pick.code << "}";
}

class PickProfileTest : public shell::scantest::ScanTest {
 protected:
  // Replaces the set by picks at these traces and times (Distance from the profile's layout).
  void SetPicks(const std::vector<TracePick>& values) {
    picks_.LineGraphValues.clear();
    for (const TracePick& v : values) {
      LineGraphValueRecord pick;
      pick.TraceNumber = v.trace;
      pick.Time = v.time;
      pick.Code = v.code;
      pick.Distance = shell::FileHeader.ProfileStart + (v.trace - 1.0) * shell::FileHeader.TraceIncrement;
      picks_.LineGraphValues.push_back(pick);
    }
    count_ = static_cast<int32_t>(values.size());
  }
  std::vector<TracePick> Picks() const {
    EXPECT_EQ(picks_.LineGraphValues.size(), static_cast<size_t>(count_));
    std::vector<TracePick> values;
    for (int32_t i = 0; i < count_ && static_cast<size_t>(i) < picks_.LineGraphValues.size(); ++i) {
      const LineGraphValueRecord& pick = picks_.LineGraphValues[static_cast<size_t>(i)];
      values.push_back({pick.TraceNumber, pick.Time, pick.Code});
    }
    return values;
  }
  const LineGraphValueRecord& Pick(int32_t index) const {
    return picks_.LineGraphValues.at(static_cast<size_t>(index - 1));
  }

  TotalLineGraphRecord picks_;
  int32_t count_ = 0;
};

}  // namespace picks::testsupport
