/*
 * Bundles what a section plot needs so that a benchmark can replot or scroll with one call. The
 * constructor fills the palette and the slot 1 ranges in PlotGlobals, and Plot then hands the
 * members to PlotSectionInWindow. Since the ranges are global, constructing a second slot replaces
 * those of the first.
 */
#pragma once
// One display slot of the section benchmarks: 1600 x 1000 pixels with axes, its surfaces and
// palette, plotting a profile of `samples` samples per trace over the distances -0.5 .. xMax.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtPicture.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/SectionWindow.h"
#include "plot/bench/SectionBenchProfile.h"

namespace plot::benchsupport {

struct BenchSlot {
  std::string path;
  platform::QtPicture image{1600, 1000};
  platform::QtPicture bitmap{1, 1};
  plot::ScrollBarState horz;
  plot::ScrollBarState vert;
  platform::PaletteSurface paintBox;
  platform::PaletteSurface rawPaintBox;
  platform::TPalette palette = platform::TPalette::Create();
  plot::SectionWindowState state;

  BenchSlot(std::string profile, int32_t samples, float xMax, float xRange) : path(std::move(profile)) {
    EnsureBenchApplication();
    plot::CreateStandardPalettes(false);
    // Entries 10 to 245 take colours 0 to 235 of the table, hence the offset of 10.
    for (int i = 10; i <= 245; ++i) {
      const plot::TColorTable& t = plot::Palettes.ColorTable;
      palette.LogPalette[static_cast<size_t>(i)] = {t.Red[i - 10], t.Green[i - 10], t.Blue[i - 10], 1};
    }
    // Entry 0 lies outside that range and is set to white separately.
    palette.LogPalette[0] = {255, 255, 255, 1};
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    g.ShowAxis = true;
    g.XMinValues[1] = -0.5F;
    g.XMaxValues[1] = xMax;
    g.XRangeValues[1] = xRange;
    g.YMinValues[1] = 0;
    g.YMaxValues[1] = static_cast<float>(samples);
    g.YRangeValues[1] = static_cast<float>(samples);
  }
  // The controls and the request are built afresh, but `state` lives on between calls: a caller
  // can change its scroll offset and then plot with newPlot false.
  void Plot(bool newPlot) {
    plot::SectionWindowControls c{image, bitmap, horz, vert, paintBox, rawPaintBox, palette, nullptr, nullptr};
    plot::SectionPlotRequest r;
    r.FileName = path;
    r.Slot = 1;
    r.ReadHeader = true;
    r.NewPlot = newPlot;
    plot::PlotSectionInWindow(c, state, r);
  }
};

}  // namespace plot::benchsupport
