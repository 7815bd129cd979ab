// The core adaptation's layer edits: which layer velocity a click takes, and which layers a
// new velocity changes.
#include <gtest/gtest.h>

#include "platform/testing/SharedStateTest.h"
#include "velocity/CoreData.h"
#include "velocity/CoreLayerEdits.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

class CoreLayerEditsTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    // The table is global, so cores left in it would alter the cases that expect an empty slot.
    ClearCoreData();
    // Core 1: layers at 0.1 and 0 m/ns; core 2: one layer at 0.3 m/ns.
    CoreDataRecord& first = CoreTable.Cores[1];
    first.NumberOfLayers = 2;
    first.Velocity[1] = 0.1F;
    first.Velocity[2] = 0;
    CoreDataRecord& second = CoreTable.Cores[2];
    second.NumberOfLayers = 1;
    second.Velocity[1] = 0.3F;
  }
};

TEST_F(CoreLayerEditsTest, OnlyAnExistingLayerWithAVelocityAboveZeroIsTaken) {
  struct Case {
    int32_t core, layer;
    bool taken;
  };
  // The refused pairs are, in order: a layer with velocity 0, a layer past the last one, core 0, a
  // core without layers, a core past the end of the table, and layer 0. The out-of-range numbers
  // must give an empty result, not an access outside the table.
  for (const Case c : {Case{1, 1, true}, Case{2, 1, true}, Case{1, 2, false}, Case{1, 3, false}, Case{0, 1, false},
                       Case{3, 1, false}, Case{MaxCores + 1, 1, false}, Case{1, 0, false}}) {
    EXPECT_EQ(UsableCoreLayerVelocity(c.core, c.layer).has_value(), c.taken) << c.core << "/" << c.layer;
  }
  EXPECT_FLOAT_EQ(*UsableCoreLayerVelocity(2, 1), 0.3F);
}

TEST_F(CoreLayerEditsTest, ANewVelocityChangesTheChosenLayerOrWithAllEveryLayer) {
  // Both numbers count from 1, so 0 means that nothing is chosen.
  CoreTable.SelectedCore = CoreTable.SelectedCoreLayer = 0;
  EXPECT_FALSE(SetCoreLayerVelocity(0.2F, false)) << "no layer chosen";
  CoreTable.SelectedCore = 1;
  CoreTable.SelectedCoreLayer = 3;
  EXPECT_FALSE(SetCoreLayerVelocity(0.2F, false)) << "core 1 has two layers";
  CoreTable.SelectedCoreLayer = 2;
  EXPECT_TRUE(SetCoreLayerVelocity(0.2F, false));
  // The chosen layer had velocity 0, which is no obstacle to setting one, although such a layer
  // cannot be taken as a source.
  EXPECT_FLOAT_EQ(CoreTable.Cores[1].Velocity[2], 0.2F);
  EXPECT_FLOAT_EQ(CoreTable.Cores[1].Velocity[1], 0.1F);
  EXPECT_FLOAT_EQ(CoreTable.Cores[2].Velocity[1], 0.3F);
  // Core 1, layer 2 is still chosen, but with the flag set the value also reaches its other layer
  // and core 2.
  EXPECT_TRUE(SetCoreLayerVelocity(0.5F, true));
  for (const float v : {CoreTable.Cores[1].Velocity[1], CoreTable.Cores[1].Velocity[2], CoreTable.Cores[2].Velocity[1]}) {
    EXPECT_FLOAT_EQ(v, 0.5F);
  }
  EXPECT_FLOAT_EQ(CoreTable.Cores[3].Velocity[1], 0) << "cores not in use stay empty";
}

}  // namespace
}  // namespace velocity
