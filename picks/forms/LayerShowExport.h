#pragma once
// The layer-show export of the data windows: the export question, the ASCII layer model and, when
// asked, the velocity profile the modelling window fills from that model. The question and the
// fill are windows above the pick windows; the program installs them at start-up
// (AskLayerShowExport, FillLayerShowModel: picks/forms/PickFormsState.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace picks {

// The export's question: the model name, the raster size of the velocity profile and the model
// options, answered "start" or not.
struct LayerShowExportQuestion {
  std::string ModelName;
  int32_t XPoints = 0;
  int32_t YPoints = 0;
  bool RasterFile = false;               // "generate Sonvexw rasterfile"
  bool HorizontalExtrapolation = false;  // "horizontal extrapolation"
  bool PinchedOutLayers = false;         // "pinching out layers"
  bool DefaultVelocity = false;          // "default velocity f. last layer"
};

// What the export asks of the modelling window: the exported .MOD file (full name) loaded as a
// seismic layer model over the given distance and depth range, extrapolated horizontally when
// asked, and filled into a velocity profile of Traces x Samples.
struct LayerShowModelFill {
  std::string ModelFile;
  double XMin = 0, XMax = 0, ZMin = 0, ZMax = 0;
  int32_t Traces = 0, Samples = 0;
  bool HorizontalExtrapolation = false;
};

// One export of a window's layer show.
struct LayerShowExportRun {
  std::string LayerShowFile;  // the window's layer show (.LAY); empty: nothing happens
  std::string NameSuffix;     // the proposed model name is the layer show's name and this
  int32_t XPoints = 0;        // the proposed raster size
  int32_t YPoints = 0;
  // The range the velocity profile covers: distances and depths.
  double XMin = 0, XMax = 0, ZMin = 0, ZMax = 0;
  float BottomDepth = 0;           // the depth at the bottom of the window's layer image
  float DepthAxisVelocity = 0.1F;  // the velocity of a boundary without a layer below
};

// Asks the export question (the model name proposed as the upper-case name of the layer show
// without folder and extension, and the suffix) and writes ProjectDir/ASCII/<name>.mod. A model
// name holding a folder is refused with a message. With "generate Sonvexw rasterfile" the
// modelling window fills the model into a velocity profile; for radar data (time unit "ns") that
// profile's header then holds the distance unit vertically and "v [m/ns]" as value unit. True when
// the modelling window was asked to fill: the caller then reads its profile's header again and
// replots.
bool RunLayerShowExport(const LayerShowExportRun& run);

}  // namespace picks
