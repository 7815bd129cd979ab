// Fonts, axis language and titles, folders and plot options in the settings file.
#include <array>
#include <string>

#include "analysis/AnalysisState.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "app/settingsfile/GlobalIniFileKeys.h"
#include "app/settingsfile/GlobalIniFileSections.h"

namespace shell {
namespace {

// Font sizes above this many points are written (and kept) as kFallbackFontSize.
constexpr int kLargestFontSize = 100;
constexpr int kFallbackFontSize = 10;

// "color palette": a number outside 1..50 or of a palette without a name selects the default
// palette; the colour table is then loaded from the selected palette. A missing key changes
// neither.
void ColorPaletteKey(SettingsKeyPass& pass) {
  plot::PaletteGlobals& p = plot::Palettes;
  int32_t index = p.ColorPaletteIndex;
  if (!pass.Integer("color palette", index, 1) || pass.Writing()) return;
  if (index < 1 || index > plot::MaxColorPalettes || p.ColorPalettes[index].Name.Empty()) {
    index = plot::DefaultColorPaletteIndex;
  }
  p.ColorPaletteIndex = index;
  plot::SetColorTableFromPalette(p.ColorPalettes[index]);
}

}  // namespace

void FontsSection(SettingsKeyPass& pass) {
  GlobalState& g = Globals;
  const std::array<platform::Font*, 4> fonts{&g.TextFont, &g.NumberFont, &g.SymbolFont, &g.ReportFont};
  const std::array<std::string, 4> prefixes{"textfont ", "numberfont ", "symbolfont ", "ReportFont "};
  pass.Section("fonts");
  for (size_t i = 0; i < fonts.size(); ++i) {
    pass.Text((prefixes[i] + "name").c_str(), fonts[i]->name);
    if (i == 0 && pass.Writing()) {
      for (platform::Font* font : fonts) {
        if (font->size > kLargestFontSize) font->size = kFallbackFontSize;
      }
    }
  }
  for (size_t i = 0; i < fonts.size(); ++i) pass.Integer((prefixes[i] + "size").c_str(), fonts[i]->size, 12);
  for (size_t i = 0; i < fonts.size(); ++i) pass.Colour((prefixes[i] + "color").c_str(), fonts[i]->color, 12);
  // Only the bold style is stored: "fsBold" for a font that is bold and nothing else.
  for (size_t i = 0; i < 3; ++i) {
    std::string style = pass.Writing() && fonts[i]->IsBoldOnly() ? "fsBold" : "";
    pass.TextAlways((prefixes[i] + "style").c_str(), style);
    if (pass.Reading() && style == "fsBold") fonts[i]->style = platform::fsBold;
  }
}

void LanguageSection(SettingsKeyPass& pass) {
  pass.Section("language");
  pass.Integer("axis", plot::PlotGlobals.AxisLanguage, 0);
  if (pass.Reading()) Globals.EnglishTexts = plot::PlotGlobals.AxisLanguage == 0;
}

void AxisLabellingSection(SettingsKeyPass& pass) {
  // Read into the axis titles, written from the plot options dialog's title edits.
  const bool reading = pass.Reading();
  plot::PlotOptionControlState& edits = plot::PlotOptionControls;
  pass.Section("axis labelling");
  pass.TextAlways("x-axis", reading ? FileHeader.XAxisText : edits.XAxisEdit.Text);
  pass.TextAlways("y-axis", reading ? FileHeader.YAxisText : edits.YAxisEdit.Text);
  pass.TextAlways("z-axis", reading ? plot::PlotGlobals.ZAxisText : edits.ZAxisEdit.Text);
  pass.TextAlways("depth-axis", reading ? plot::PlotGlobals.DepthAxisText : edits.DepthAxisEdit.Text);
}

void DirectoriesSection(SettingsKeyPass& pass) {
  GlobalState& g = Globals;
  pass.Section("directories");
  pass.TextAlways("project root", g.ProjectRoot);
  if (pass.Reading() && g.ProjectRoot.empty()) g.ProjectRoot = g.ProgramDir;
  pass.TextAlways("import directory", GlobalSettings.ImportDir);
  if (pass.Reading() && GlobalSettings.ImportDir.empty()) GlobalSettings.ImportDir = g.ProjectRoot;
  pass.Integer("working directory", analysis::AnalysisSettings.WorkingDir, 0);
}

void PlotOptionsSection(SettingsKeyPass& pass) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  FileHeaderGlobals& h = FileHeader;
  const bool reading = pass.Reading();
  pass.Section("plot options");
  pass.Text("plotmode", h.PlotMode);
  if (reading && h.PlotMode == "Wigglemode") g.ShowWiggle = true;
  ColorPaletteKey(pass);
  if (reading) g.WiggleColor = platform::clBlack;
  pass.Colour("wiggle color", g.WiggleColor, 1);
  if (reading) g.SecWiggleColor = platform::clRed;
  pass.Colour("sec.wiggle color", g.SecWiggleColor, 1);
  if (reading) g.WiggleFillColor = platform::clBlack;
  pass.Colour("wiggle fillcolor", g.WiggleFillColor, 1);
  pass.Real("wiggle scale", h.WiggleScale);
  pass.Integer("wiggle scale norm", h.WiggleScaleNorm, 1);
  pass.Integer("wiggle clip", h.WiggleClip, 1);
  pass.Flag("XAxisName", g.XAxisNameManual);
  pass.Flag("YAxisName", g.YAxisNameManual);
  pass.Flag("ZAxisName", g.ZAxisNameManual);
  pass.Flag("DepthAxisName", g.DepthAxisNameManual);
  pass.Flag("trace normalize", g.TraceNormalize);
  pass.Flag("show marker", g.ShowMarker);
  pass.Flag("depth axis", g.DepthAxis);
  pass.Flag("pixels per trace", g.PixelsPerTrace);
  pass.Flag("pixels per sample", g.PixelsPerSample);
  pass.Real("velocity", g.DepthAxisVelocity);
  // Trace-header distances are stored as on only outside point mode.
  bool headerDistances = g.TraceHeaderDistances && (reading || h.PlotMode != "Pointmode");
  pass.Flag("traceheader distancies", headerDistances);
  if (reading) g.TraceHeaderDistances = headerDistances;
  pass.Flag("flip y-axis", g.FlipYAxis);
  pass.Real("dewow window", g.DewowWindow);
}

}  // namespace shell
