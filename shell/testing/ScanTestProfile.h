#pragma once
// Fixture of the whole-file scan tests: a fresh folder, the scripted prompter, the shared state
// reset with the header globals at their defaults, and a writer of small synthetic profiles
// (header and trace file).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/testing/SyntheticProfile.h"

namespace shell::scantest {

using testprofile::ProfileShape;
using testprofile::TraceFiller;

class ScanTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    SetFileHeaderDefaults();
  }
  void TearDown() override {
    SetScanServices(nullptr);
    SharedStateTest::TearDown();
  }

  std::string PathOf(const std::string& name) const { return folder_ / name; }

  static std::string Contents(const std::string& path) {
    std::string content;
    EXPECT_EQ(platform::ReadWholeFile(path, content), 0);
    return content;
  }

  // Names in the folder besides `expected` (scratch and temporary files left behind).
  std::vector<std::string> FilesOtherThan(std::initializer_list<std::string_view> expected) const {
    std::vector<std::string> names;
    for (const std::string& name : folder_.Entries()) {
      bool known = false;
      for (const std::string_view e : expected) known = known || name == e;
      if (!known) names.push_back(name);
    }
    return names;
  }

  // Writes `name` (a .DAT name) and its .PAR header; the header globals describe it afterwards.
  std::string WriteProfile(const std::string& name, const ProfileShape& shape, const TraceFiller& fill) {
    const std::string path = PathOf(name);
    EXPECT_TRUE(testprofile::WriteSyntheticProfile(path, shape, fill));
    return path;
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

// Plot-engine settings for the scans: header distances on or off and fixed comment texts.
class FakeScanServices : public ScanServices {
 public:
  bool headerDistances = false;
  std::function<std::string(int32_t)> comments = [](int32_t) { return std::string(); };
  bool TraceHeaderDistances() const override { return headerDistances; }
  void SetTraceHeaderDistances(bool on) override { headerDistances = on; }
  std::string CommentMarkerText(int32_t marker, const std::string&) const override { return comments(marker); }
};

}  // namespace shell::scantest
