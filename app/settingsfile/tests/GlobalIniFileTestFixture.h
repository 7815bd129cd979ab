#pragma once
// Fixture of the settings-file tests: the shared state is reset before and after each test and
// meets the settings file as at start-up, in a fresh program folder, with a scripted prompter
// answering the questions.
#include <gtest/gtest.h>
#include <string>

#include "platform/ScriptedPrompter.h"
#include "platform/SharedStateRegistry.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionSetup.h"
#include "shell/state/ShellState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/GlobalSettings.h"
#include "shell/text/NumberFormat.h"

namespace shell::testsupport {

// What the settings file meets at start-up beyond the start-up values of the shared state: the
// program folder `programDir` as every folder, the axis fonts, the built-in palettes, the plot
// option defaults and '.' as the decimal separator.
inline void SetStartupSettings(const std::string& programDir) {
  Globals.ProgramDir = Globals.ParameterDir = Globals.ProjectRoot = Globals.ProjectDir = programDir;
  Globals.TextFont.name = "Arial";
  Globals.TextFont.size = 7;
  Globals.NumberFont.name = "Small";
  plot::CreateStandardPalettes(false);
  plot::InitPlotOptionDefaults();
  SetDecimalSeparator('.');
}

// The start-up state that the settings file meets, with `programDir` as the program folder.
inline void ResetSettingsState(const std::string& programDir) {
  platform::ResetSharedState();
  SetStartupSettings(programDir);
}

// What the global settings dialog and the plot options dialog show of the settings once they
// exist: the radio groups and the axis-title edits that the writer reads.
inline void ShowSettingsInDialogs() {
  GlobalSettingsControls.MarkerType.ItemIndex = GlobalSettings.MarkerType;
  GlobalSettingsControls.PickSymbols.ItemIndex = GlobalSettings.PickSymbol;
  if (FileHeader.DistanceDimension == "FOOT") SelectModDefDistDim(1);
  plot::PlotOptionControls.XAxisEdit.Text = FileHeader.XAxisText;
  plot::PlotOptionControls.YAxisEdit.Text = FileHeader.YAxisText;
  plot::PlotOptionControls.ZAxisEdit.Text = plot::PlotGlobals.ZAxisText;
  plot::PlotOptionControls.DepthAxisEdit.Text = plot::PlotGlobals.DepthAxisText;
}

// CR LF line ends for a settings text written with "\n".
inline std::string WithCrLf(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

class GlobalIniFileTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    SetStartupSettings(folder.Path());
  }
  void TearDown() override {
    SetDecimalSeparator('.');
    SharedStateTest::TearDown();
  }

  // Writes `text` ("\n" line ends) as the settings file of the program folder; its path.
  std::string WriteSettings(const std::string& text) { return folder.Write("Sonvexw.Ini", WithCrLf(text)); }

  platform::testsupport::TempFolder folder;
  // The user's key file of the web map key goes into the test's folder.
  platform::testsupport::ScopedEnvironment configFolder{"XDG_CONFIG_HOME", (folder / "config").c_str()};
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed{prompter};
};

}  // namespace shell::testsupport
