#pragma once
// The layer model of ModelData on the regular grid of a finite-difference parameter record:
// every node takes the parameters of the layer it lies in, interpolated along the boundary above
// it and continued downward with the boundary's gradients, with the random layers' fluctuations,
// the transition zones and, for exploding-reflector runs, the source strengths. One routine
// serves four uses: the raster files <project>/MODEL/<name>.FDP, .FDS, .FDD, .FDQ and .FDI that
// gridpulse, the ray tracer and the tomography read; a profile with a trace per raster column;
// the parameters at one point (the cursor read-out); and, with any of them, a picture of the
// layers, a pixel per node.
//
// A 3D raster is one call per y slice 0..NY with the slice's 2D model: the first call creates
// the files, every call appends its columns, the last adds the strengths and puts the files in
// place. The caller stops its slices when a call reports an error.
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"
#include "platform/Canvas.h"

namespace modelling {

// Where the layer picture lies on its canvas: model units per pixel, the model coordinates of
// the picture's origin and the pixel offsets of that origin. StrengthColors are the display
// colour-table entries 0..128 that colour the exploding-reflector strengths.
struct LayerPicture {
  platform::Canvas* Canvas = nullptr;
  double XScale = 0, ZScale = 0;
  double XOrigin = 0, ZOrigin = 0;
  int32_t XOffset = 0, ZOffset = 0;
  std::vector<platform::Color> StrengthColors;
};

enum class RasterOutput { RasterFiles, DataFile, PointQuery };

struct RasterizeRequest {
  RasterOutput Output = RasterOutput::RasterFiles;
  // The raster files' model name; for data-file output the full name of the data file (its
  // header: the name's last three characters replaced by "PAR").
  std::string Name;
  float Frequency = 0;  // MHz, for the electromagnetic exploding-reflector strengths
  const LayerPicture* Picture = nullptr;  // the layer picture is drawn when set (raster files)
  bool NetworkVelocities = false;     // velocities for the network ray tracer
  bool AirWithoutParameters = false;  // air nodes 0, for the other ray tracers
  bool FirstCall = true;
  bool LastCall = true;
  int32_t Slice = 0;      // y slice of a 3D raster
  double QueryDepth = 0;  // depth of a point query
};

// The result of a point query: the parameter chosen in the table window (MarkedParameterColumn)
// and the layer number at the queried depth.
struct RasterPointValue {
  bool Found = false;
  float Value = 0;
  float Layer = 0;
};

// Rasterises ModelData onto the grid of `fd` (columns XMin + ix DeltaX, ix = 0..NX, the last at
// most XMax; nodes ZMin + iz DeltaZ, iz = 0..NZ). Raster files always have square cells: their
// calls set fd.DeltaZ to fd.DeltaX. At most 31,999 nodes a column and 32,001 columns. Runs with
// the progress window and the modelling window disabled (not for point queries nor while the
// reflector adaptation runs); Cancel ends the columns after the one at XMax, with the error
// flag. Undefined parameters and capped conductivities are reported once after the call.
// Point queries compute one column at the query's x (fd.XMin, which is fd.XMax) without
// fluctuations and fill `point`.
// Called by the modelling window's "DoRaster" and, as they come, its run, fill, pick-file and
// raster commands, the ray and tomography starts and the cursor read-out.
void RasterizeModel(const RasterizeRequest& request, TFDParameterRecord& fd, bool& error,
                    RasterPointValue* point = nullptr);

}  // namespace modelling
