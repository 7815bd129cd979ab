/*
 * Checks that InitLayerShowColors fills the layer colours from a repeating row of ten and clears
 * layer flags, codes and values set before.
 */
#include <gtest/gtest.h>

#include "platform/testing/SharedStateTest.h"
#include "shell/state/LayerShowSettings.h"

namespace shell {
namespace {

using LayerShowColorsTest = platform::testsupport::SharedStateTest;

TEST_F(LayerShowColorsTest, TenDefaultColoursRepeatOverAHundredLayers) {
  LayerShow.LayerThickFlags[37] = 1;
  LayerShow.LayerCodes[100] = 9;
  LayerShow.LayerValues[1] = 2.5f;
  InitLayerShowColors();
  EXPECT_EQ(LayerShow.LayerShowColors[1], 0x008000U);   // green
  EXPECT_EQ(LayerShow.LayerShowColors[4], 0x0000FFU);   // red (0x00BBGGRR)
  EXPECT_EQ(LayerShow.LayerShowColors[10], 0x800000U);  // navy
  // Layers count from 1, so layer n takes colour (n - 1) % 10 + 1: 11 is green again, 100 is navy.
  EXPECT_EQ(LayerShow.LayerShowColors[11], 0x008000U);
  EXPECT_EQ(LayerShow.LayerShowColors[100], 0x800000U);
  EXPECT_EQ(LayerShow.LayerThickFlags[37], 0);
  EXPECT_EQ(LayerShow.LayerCodes[100], 0);
  EXPECT_EQ(LayerShow.LayerValues[1], 0);
}

}  // namespace
}  // namespace shell
