#pragma once
// Fixture of the settings-file tests: every state the settings file reads or writes is reset
// to its start-up values before and after each test, in a fresh program folder, with a
// scripted prompter answering the questions.
#include <gtest/gtest.h>
#include <string>

#include "analysis/AnalysisSettings.h"
#include "io/AdConversionSettings.h"
#include "io/ExportSettings.h"
#include "io/ImportSettings.h"
#include "maps/MapSettings.h"
#include "modelling/ModellingSettings.h"
#include "picks/PickSettings.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHostState.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionState.h"
#include "shell/state/FileFilterState.h"
#include "shell/profile/FileHeaderGlobals.h"
#include "shell/project/FileNaming.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/GlobalState.h"
#include "shell/state/LayerShowSettings.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDSettings.h"
#include "velocity/VelocitySettings.h"

namespace shell::testsupport {

// The start-up state that the settings file meets, with `programDir` as the program folder.
inline void ResetSettingsState(const std::string& programDir) {
  Globals = GlobalState{};
  Globals.ProgramDir = Globals.ParameterDir = Globals.ProjectRoot = Globals.ProjectDir = programDir;
  Globals.TextFont.name = "Arial";
  Globals.TextFont.size = 7;
  Globals.NumberFont.name = "Small";
  FileHeader = FileHeaderGlobals{};
  FileFilters = FileFilterState{};
  FileNaming = FileNamingState{};
  GlobalSettings = GlobalSettingsState{};
  GlobalSettingsControls = GlobalSettingsControlState{};
  LayerShow = LayerShowTables{};
  plot::PlotGlobals = plot::PlotOptionGlobals{};
  plot::PlotOptionControls = plot::PlotOptionControlState{};
  plot::PlotHost = plot::PlotHostState{};
  plot::Palettes = plot::PaletteGlobals{};
  plot::CreateStandardPalettes(false);
  plot::InitPlotOptionDefaults();
  analysis::AnalysisSettings = analysis::AnalysisSettingsState{};
  threed::ThreeDSettings = threed::ThreeDSettingsState{};
  velocity::VelocitySettings = velocity::VelocitySettingsState{};
  modelling::ModellingSettings = modelling::ModellingSettingsState{};
  maps::MapSettings = maps::MapSettingsState{};
  picks::PickSettings = picks::PickSettingsState{};
  io::ImportSettings = io::ImportSettingsState{};
  io::ExportSettings = io::ExportSettingsState{};
  io::AdConversionSettings = io::AdConversionSettingsState{};
  SetDecimalSeparator('.');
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

class GlobalIniFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSettingsState(folder.Path()); }
  void TearDown() override { ResetSettingsState(std::string()); }

  // Writes `text` ("\n" line ends) as the settings file of the program folder; its path.
  std::string WriteSettings(const std::string& text) { return folder.Write("Sonvexw.Ini", WithCrLf(text)); }

  platform::testsupport::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter installed{prompter};
};

}  // namespace shell::testsupport
