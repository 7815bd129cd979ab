#pragma once
// What the tests of the layer-show creation and the layer velocity file share: a project folder
// with LINEDATA and ASCII, and pick files of one layer boundary each, added to the chosen files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace picks::testsupport {

struct LayerPick {
  double x;
  double t;
  float amplitude = 0;
  float velocity = 0;
};

// The header values of a pick file of one boundary.
struct LayerPickFileHead {
  int32_t layer = 1;
  std::string code;
  float layerVelocity = 0;
  float offset = 0;  // source-receiver distance
};

class LayerPickFilesTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    platform::CreateFolder(PathOf("LINEDATA"));
    platform::CreateFolder(PathOf("ASCII"));
    shell::FileHeader.TimeDimension = "ns";
  }

  // Saves the pick file `name` in LINEDATA and adds it to LayerShowPickFiles.
  void AddPickFile(const std::string& name, const LayerPickFileHead& head, const std::vector<LayerPick>& values) {
    TotalLineGraphRecord set;
    LineGraphHeaderRecord& header = set.LineGraphHeader;
    header.LayerNumber = head.layer;
    header.LayerVelocity = head.layerVelocity;
    header.SRDistance = head.offset;
    header.TimeDimension = "ns";
    header.Code1[0] = static_cast<uint8_t>(head.code.size());
    head.code.copy(reinterpret_cast<char*>(header.Code1 + 1), head.code.size());
    for (const LayerPick& v : values) {
      LineGraphValueRecord pick;
      pick.Distance = v.x;
      pick.Time = v.t;
      pick.Amplitude = v.amplitude;
      pick.Velocity = v.velocity;
      set.LineGraphValues.push_back(pick);
    }
    int32_t count = static_cast<int32_t>(values.size());
    bool failed = false;
    SavePickFile(count, set, failed, name);
    ASSERT_FALSE(failed);
    LayerShows.LayerShowPickFiles.push_back(PickSets.LastPickFileName);
  }

  LayerShowGlobals& shows_ = LayerShows;
};

}  // namespace picks::testsupport
