#pragma once
// Fixture for tests of the plot engine's shared state: every test starts from freshly
// constructed plot, palette, control, host and header globals and leaves them as it found them.
#include <gtest/gtest.h>

#include "plot/ColorPalettes.h"
#include "plot/PlotHostState.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionState.h"
#include "shell/profile/FileHeaderGlobals.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/state/GlobalState.h"

namespace plot::testsupport {

// Import settings that name one import format.
class FormatServices : public shell::FileHeaderServices {
 public:
  std::string format;
  std::string InputFormatName() const override { return format; }
};

class PlotStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Palettes = {};
    PlotGlobals = {};
    PlotOptionControls = {};
    PlotHost = {};
    shell::FileHeader = {};
    shell::SetFileHeaderServices(&services_);
  }
  void TearDown() override {
    shell::SetFileHeaderServices(nullptr);
    Palettes = savedPalettes_;
    PlotGlobals = savedPlotGlobals_;
    PlotOptionControls = savedControls_;
    PlotHost = savedHost_;
    shell::FileHeader = savedHeader_;
    shell::Globals.ParameterDir = savedParameterDir_;
  }

  // The import format that SetPointScaleForFormat and SetTimeDimensionForFormat see.
  void SetInputFormat(const std::string& format) { services_.format = format; }

 private:
  FormatServices services_;
  PaletteGlobals savedPalettes_ = Palettes;
  PlotOptionGlobals savedPlotGlobals_ = PlotGlobals;
  PlotOptionControlState savedControls_ = PlotOptionControls;
  PlotHostState savedHost_ = PlotHost;
  shell::FileHeaderGlobals savedHeader_ = shell::FileHeader;
  std::string savedParameterDir_ = shell::Globals.ParameterDir;
};

}  // namespace plot::testsupport
