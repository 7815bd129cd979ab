#pragma once
// What the pick file tests share: a temporary folder, a scripted prompter, the pick set under
// test with its count and Failed flag, and writing little-endian values into byte fixtures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pickfiles/PickRecord.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"

namespace picks::testsupport {

class PickFileFixture : public ::testing::Test {
 protected:
  template <class T>
  static void PutAt(std::string& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  TotalLineGraphRecord picks_;
  int32_t count_ = 0;
  bool failed_ = false;
};

}  // namespace picks::testsupport
