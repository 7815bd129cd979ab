// Settings derived from the global settings: the modelling distance unit and its vacuum velocity.
#include "shell/state/GlobalSettings.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(VacuumVelocityTest, FeetAreTheSpeedOfLightInFeet) {
  EXPECT_FLOAT_EQ(VacuumVelocityPerNs("METER"), 0.3F);
  EXPECT_FLOAT_EQ(VacuumVelocityPerNs("FOOT"), 0.984F);
  // 0.984 ft/ns is 0.2999 m/ns: the same velocity as 0.3 m/ns within a part in a thousand.
  EXPECT_NEAR(VacuumVelocityPerNs("FOOT") * 0.3048, VacuumVelocityPerNs("METER"), 0.0003);
}

}  // namespace
}  // namespace shell
