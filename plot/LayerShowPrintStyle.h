#pragma once
// How a printed layer show is drawn: the layer-show controls of the 2D window that the print
// reads.
#include <cstdint>
#include <string>

namespace plot {

// The layer-show controls of the 2D window that the print reads.
struct LayerShowPrintStyle {
  bool Fill = false;            // "fill": the interpretation is filled in the layer colours
  // "with velocities": with Fill, the velocity section (DataFileNames 7) is printed under the
  // layers in place of the layer colours.
  bool FillWithVelocities = false;
  bool ShowPicks = true;        // the layer boundaries over the profile
  bool UseColors = true;        // boundaries in the layer colours, else the symbol font's colour
  int32_t ThickLineWidth = 2;   // pen width of the boundaries and of thick layers
  std::string LegendName;       // prefix of the legend lines; empty: no legend
  int32_t LegendSize = 20;      // characters of a legend column
  int32_t LegendRows = 3;       // rows of the legend; below 1: 3

  bool FilledWithVelocities() const { return Fill && FillWithVelocities; }
};

}  // namespace plot
