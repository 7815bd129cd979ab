// Window sizes, view choices and the last opened files in the settings file. Sizes are in
// pixels; a stored size of 0 leaves the window's size unchanged when it is shown.
#include <string>

#include "analysis/AnalysisState.h"
#include "app/settingsfile/GlobalIniFileKeys.h"
#include "app/settingsfile/GlobalIniFileSections.h"
#include "maps/MapState.h"
#include "modelling/ModellingState.h"
#include "pickfiles/PickState.h"
#include "platform/WebMap.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "velocity/VelocityState.h"

namespace shell {
namespace {

// A text that is not a number in a window section.
constexpr int32_t kWindowNotANumber = 1000;

// Both keys belong to the section set last, so the caller sets the section first. A missing key
// leaves width or height as the caller prepared it, and the two are independent: "width=wide"
// gives a width of 1000 and does not touch the height.
void WindowSizeKeys(SettingsKeyPass& pass, int32_t& width, int32_t& height) {
  pass.Integer("width", width, kWindowNotANumber);
  pass.Integer("height", height, kWindowNotANumber);
}

// "split screen": 1 vertical split, 2 horizontal split, 0 neither; another stored value keeps
// both flags. Quick-2D mode never splits. The overlay split is always off afterwards.
void SplitScreenKey(SettingsKeyPass& pass) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  int32_t split = 0;
  // If both flags are set, the vertical split wins and 1 is written. A reading pass starts from 0,
  // so a file without the key ends with no split.
  if (pass.Writing()) split = g.VerticalSplit ? 1 : g.HorizontalSplit ? 2 : 0;
  pass.Integer("split screen", split, kWindowNotANumber);
  if (!pass.Reading()) return;
  // A text that is not a number arrives here as 1000 and is treated like any other value outside 0
  // to 2: the flags stay as they were.
  if (split == 0 || split == 1 || split == 2) {
    g.VerticalSplit = split == 1;
    g.HorizontalSplit = split == 2;
  }
  // This must follow the stored value, which would otherwise switch a split back on.
  if (Globals.Quick2DMode) {
    g.VerticalSplit = false;
    g.HorizontalSplit = false;
  }
  g.OverlaySplit = false;
}

void DataAnalysisSections(SettingsKeyPass& pass) {
  analysis::AnalysisSettingsState& a = analysis::AnalysisSettings;
  pass.Section("data-analysis window");
  WindowSizeKeys(pass, a.DataAnalysisWindowWidth, a.DataAnalysisWindowHeight);
  SplitScreenKey(pass);

  pass.Section("data-analysis view");
  // Flag takes only 1 and 0, so these defaults decide the result when a key is missing or holds
  // another text. A writing pass must skip them, or it would store 0 for all four.
  if (pass.Reading()) a.ShowColorBars = a.ShowAmplitudes = a.ShowPickPanel = a.ShowHypPanel = false;
  pass.Flag("color bars", a.ShowColorBars);
  pass.Flag("amplitudes", a.ShowAmplitudes);
  pass.Flag("pick panel", a.ShowPickPanel);
  pass.Flag("hyp panel", a.ShowHypPanel);
}

// "display mode": 0 the first of the two display modes, 1 the second; mode 0 unless 1 is stored.
void DisplayModeKey(SettingsKeyPass& pass) {
  threed::ThreeDSettingsState& t = threed::ThreeDSettings;
  // The written value comes from DisplayMode0 alone. It is taken before the reading defaults below
  // change that flag.
  int32_t mode = t.DisplayMode0 ? 0 : 1;
  if (pass.Reading()) {
    t.DisplayMode0 = true;
    t.DisplayMode1 = false;
  }
  pass.Integer("display mode", mode, kWindowNotANumber);
  if (!pass.Reading()) return;
  // A stored 5, or the 1000 of a text that is not a number, fails this test and leaves the first
  // mode on, as set above.
  if (mode == 0 || mode == 1) {
    t.DisplayMode0 = mode == 0;
    t.DisplayMode1 = mode == 1;
  }
}

void ThreeDAnalysisSection(SettingsKeyPass& pass) {
  threed::ThreeDSettingsState& t = threed::ThreeDSettings;
  pass.Section("3D-data-interpretation window");
  WindowSizeKeys(pass, t.Snv3DAnalysisWindowWidth, t.Snv3DAnalysisWindowHeight);
  // A missing key therefore gives sorting 1 and not the order used before the read.
  if (pass.Reading()) t.Sorting = 1;
  pass.Integer("sorting", t.Sorting, kWindowNotANumber);
  DisplayModeKey(pass);
  if (pass.Reading()) t.ShowName = false;
  pass.Flag("show name", t.ShowName);
}

}  // namespace

void OldFilesSection(SettingsKeyPass& pass) {
  analysis::AnalysisSettingsState& a = analysis::AnalysisSettings;
  pass.Section("old files");
  // The key number is also the array index, so the entries run from 1 to 4 and element 0 is not
  // stored. TextAlways makes an entry empty when its key is missing.
  for (int i = 1; i <= 4; ++i) pass.TextAlways(("file " + std::to_string(i)).c_str(), a.OldFiles[i]);
}

void WindowSections(SettingsKeyPass& pass) {
  DataAnalysisSections(pass);

  pass.Section("borehole window");
  WindowSizeKeys(pass, picks::PickSettings.BoreholeWindowWidth, picks::PickSettings.BoreholeWindowHeight);

  pass.Section("WiggleWindow window");
  WindowSizeKeys(pass, analysis::AnalysisSettings.WiggleWindowWidth, analysis::AnalysisSettings.WiggleWindowHeight);

  ThreeDAnalysisSection(pass);

  velocity::VelocitySettingsState& v = velocity::VelocitySettings;
  pass.Section("velocity analysis window");
  WindowSizeKeys(pass, v.SnvNmoWindowWidth, v.SnvNmoWindowHeight);
  // This key shares the section of the window size, so it has to stay ahead of the next Section
  // call.
  pass.Integer("reflection type", v.ReflectionType, kWindowNotANumber);

  modelling::ModellingSettingsState& m = modelling::ModellingSettings;
  pass.Section("modelling window");
  // Clearing first makes a missing key give 0. The borehole size above has no such step here and
  // keeps its value in force.
  if (pass.Reading()) m.ModellingWindowWidth = m.ModellingWindowHeight = 0;
  WindowSizeKeys(pass, m.ModellingWindowWidth, m.ModellingWindowHeight);

  pass.Section("traveltime analysis window");
  if (pass.Reading()) m.TravelTimeWindowWidth = m.TravelTimeWindowHeight = 0;
  WindowSizeKeys(pass, m.TravelTimeWindowWidth, m.TravelTimeWindowHeight);

  // The same section under two spellings; sections are matched ignoring case.
  pass.Section(pass.Reading() ? "intchoice window" : "IntChoice window");
  WindowSizeKeys(pass, maps::MapSettings.IntChoiceWindowWidth, maps::MapSettings.IntChoiceWindowHeight);
}

void LateWindowSections(SettingsKeyPass& pass) {
  threed::ThreeDSettingsState& t = threed::ThreeDSettings;
  pass.Section("3D-cube display window");
  WindowSizeKeys(pass, t.Cube3DWindowWidth, t.Cube3DWindowHeight);

  pass.Section("pick save");
  // A text that is not a number gives 0 here, not the 1000 of the window keys.
  pass.Integer("PickSaveClose", picks::PickSettings.PickSaveClose, 0);
  pass.Text("KmlIconAddress", picks::PickSettings.KmlIconAddress);

  pass.Section("fixed array window");
  WindowSizeKeys(pass, t.FixedArrayWindowWidth, t.FixedArrayWindowHeight);
}

void WebMapSection(SettingsKeyPass& pass) {
  pass.Section("web map");
  for (int32_t s = 0; s < platform::MapServiceCount; ++s) {
    // The service name is part of the stored key, so renaming a service would leave addresses
    // under the old name unread. The service number also indexes the address array, which must
    // have an element for each number below MapServiceCount.
    const std::string key = std::string(platform::MapServiceName(static_cast<platform::MapService>(s))) + " tile address";
    pass.Text(key.c_str(), maps::MapSettings.WebMapTileAddresses[static_cast<size_t>(s)]);
  }
}

}  // namespace shell
