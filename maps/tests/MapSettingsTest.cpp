// Defaults of the map settings that the settings file keeps when their keys are missing, so
// that a start without a settings file runs with them.
#include "maps/MapState.h"

#include <gtest/gtest.h>

namespace maps {
namespace {

TEST(MapSettings, WithoutStoredValuesTheLineChoiceWindowKeepsItsOwnSize) {
  const MapSettingsState settings;
  EXPECT_EQ(settings.IntChoiceWindowWidth, 0);
  EXPECT_EQ(settings.IntChoiceWindowHeight, 0);
}

}  // namespace
}  // namespace maps
