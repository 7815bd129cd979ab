/*
 * Turns the comparison of two pick sets into lines of text on a canvas. The statistics are
 * calculated first, formatted into a list of strings, then drawn from the top down and handed back
 * to the caller. The shot, the projection and the colouring switches come from ModelView. The ray
 * counts are taken from RayPlotBuffers as they stand and are not counted here.
 */
#include "modelling/forms/TravelTimeStatistics.h"

#include <string>
#include <vector>

#include "modelling/ModellingState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

std::string StatisticNumber(double value) { return shell::FormatGeneral(value, 7); }

}  // namespace

TravelTimeDifferenceRange ShowTravelTimeDifferences(const picks::TotalLineGraphRecord& data, int32_t dataCount,
                                                    const picks::TotalLineGraphRecord& calculated,
                                                    int32_t calculatedCount, platform::Canvas& image,
                                                    double tolerance, bool allCoordinates, bool highlightedShotOnly) {
  // 0 leaves the statistics unrestricted; otherwise the picks of the highlighted shot alone are
  // compared.
  const int32_t shot = highlightedShotOnly ? ModelView.HighlightedShot : 0;
  const TravelTimeDifferenceRange statistics = CalcTravelTimeStatistics(
      data, dataCount, calculated, calculatedCount, tolerance, allCoordinates, ModelView.TravelTimeProjection, shot);
  if (highlightedShotOnly && statistics.Count == 0) return statistics;
  std::vector<std::string> lines{
      "total absolute timedifference: " + StatisticNumber(statistics.MeanAbsolute) + " ",
      "total timedifference: " + StatisticNumber(statistics.Mean) + " ",
      "RMS deviation: " + StatisticNumber(statistics.Rms) + " ",
      "nr. of identical positions: " + std::to_string(statistics.Count) + " of max. " +
          std::to_string(picks::ValidPickCount(dataCount, data)) + " ",
  };
  if (ModelView.ColorRaysOnDt && ModelView.ColorRaysPanelVisible) {
    const RayPlotBufferState& rays = RayPlotBuffers;
    const int32_t factor = ModelView.ColorRaysFactor;
    // The percentage is printed as a time as well: a factor of 50 with an RMS of 4 gives 2.
    lines.push_back(std::to_string(rays.GreenRays) + " green smaller equal " + std::to_string(factor) +
                    " % of total RMS-deviation: " + StatisticNumber(factor / 100.0 * statistics.Rms));
    lines.push_back(std::to_string(rays.BlueRays) + " blue - smaller calc.traveltimes - velocities too high/layer(s) too low");
    lines.push_back(std::to_string(rays.RedRays) + " red - larger calc.traveltimes - velocities too low/layer(s) too high");
  }
  image.font = shell::Globals.TextFont;
  // With a clear brush the text does not paint a background over the picture.
  image.brush.style = platform::BrushStyle::Clear;
  const int32_t lineHeight = image.TextHeight("H");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first line starts one text height below the top edge, so line i + 1 sits at (i + 1) *
    // lineHeight.
    image.TextOut(0, static_cast<int32_t>(i + 1) * lineHeight, lines[i]);
  }
  image.brush.style = platform::BrushStyle::Solid;
  return statistics;
}

}  // namespace modelling
