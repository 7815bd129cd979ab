#pragma once
// Layer shows for the tests of the 2D window's layer-show drawing and tools, created from picks
// as the layer-show window creates them.
#include <QImage>
#include <gtest/gtest.h>

#include <string>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/LayerShowFromPicks.h"
#include "platform/FileSystem.h"
#include "shell/profile/ProfileState.h"

namespace analysis::testsupport {

// The colour of layer 1 as the images hold it.
inline constexpr QRgb kLayerRed = 0xFF0000;

// <project>/LINEDATA/<name>.LAY of a profile from 0 to 39 m: one boundary of layer `layer` at
// `time` ns at every metre, with 0.1 m/ns (at 10 ns 0.5 m deep). Returns the file's name.
inline std::string CreateLayerShow(const std::string& project, const std::string& name, int32_t layer = 1,
                                   float time = 10) {
  platform::CreateFolder(project + "/LINEDATA");
  picks::TotalLineGraphRecord set;
  set.LineGraphHeader.LayerNumber = layer;
  set.LineGraphHeader.LayerVelocity = 0.1F;
  set.LineGraphValues.resize(40);
  for (int i = 0; i < 40; ++i) {
    set.LineGraphValues[static_cast<std::size_t>(i)].Distance = i;
    set.LineGraphValues[static_cast<std::size_t>(i)].Time = time;
  }
  bool failed = false;
  int32_t count = 40;
  picks::SavePickFile(count, set, failed, name + "_PICKS");
  EXPECT_FALSE(failed);
  picks::LayerShowGlobals& shows = picks::LayerShows;
  shows.LayerShowStart = 0;
  shows.LayerShowEnd = 39;
  shows.LayerShowIncrement = 1;
  shows.LayerShowPickFiles = {picks::PickSets.LastPickFileName};
  shows.LayerShowOutputFileName = project + "/LINEDATA/" + name + ".LAY";
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::ShortString timeUnit = h.TimeDimension;
  const shell::ShortString distanceUnit = h.DistanceDimension;
  h.TimeDimension = "ns";
  h.DistanceDimension = "METER";
  picks::CreateLayerShowFromPicks(picks::LayerShowRequest{}, failed);
  EXPECT_FALSE(failed);
  h.TimeDimension = timeUnit;
  h.DistanceDimension = distanceUnit;
  return shows.LayerShowOutputFileName;
}

// How many rows of `image` hold a pixel of `colour` (RGB), and the first of them (-1: none).
inline int RowsWith(const QImage& image, QRgb colour, int& firstRow) {
  int rows = 0;
  firstRow = -1;
  for (int y = 0; y < image.height(); ++y) {
    bool found = false;
    for (int x = 0; x < image.width() && !found; ++x) found = (image.pixel(x, y) & 0xFFFFFF) == colour;
    if (!found) continue;
    if (firstRow < 0) firstRow = y;
    ++rows;
  }
  return rows;
}

}  // namespace analysis::testsupport
