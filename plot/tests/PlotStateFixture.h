#pragma once
// Fixture for tests of the plot engine's shared state: every test starts from the start-up values
// of all shared state and leaves them behind, with file header services whose import format the
// test chooses.
#include <string>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/FileHeaderServices.h"

namespace plot::testsupport {

// Import settings that name one import format.
class FormatServices : public shell::FileHeaderServices {
 public:
  std::string format;
  std::string InputFormatName() const override { return format; }
};

class PlotStateTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::SetFileHeaderServices(&services_);
  }
  void TearDown() override {
    shell::SetFileHeaderServices(nullptr);
    SharedStateTest::TearDown();
  }

  // The import format that SetPointScaleForFormat and SetTimeDimensionForFormat see.
  void SetInputFormat(const std::string& format) { services_.format = format; }

 private:
  FormatServices services_;
};

}  // namespace plot::testsupport
