#pragma once
// The grids of the modelling runs: each run's raster covers the part of the model the window
// shows, so zooming in before a run restricts it to the zoomed part. The controls they read
// (model names, the 3D boxes, the ray panel's choices) are those the window mirrors in
// ModellingControls.
#include "modelling/FDParameters.h"
#include "modelling/ModelRecord.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/TomographyRecord.h"

namespace modelling {

// The part of the model the modelling window shows (the whole model after a load or a plot
// reset, less after zooming), in model units.
struct ShownModelWindow {
  double XMin = 0, XMax = 0;
  double ZMin = 0, ZMax = 0;
};

// Model type and bounds into `fd`: the model type of `model`, the x and z bounds of `shown`, NY
// 0; with DeltaX > 0 also DeltaZ = DeltaX and NX, NZ the rounded quotients of the extents by
// DeltaX, and with "3D-FD" checked FD3DYRange = YMax - YMin and NY its rounded quotient. Called
// by the finite-difference start and the rasteriser and before a model is saved.
void UpdateFDRasterFromModel(TFDParameterRecord& fd, const TModelRecord& model, const ShownModelWindow& shown);

// The tomography grid: the bounds of `shown`; with a positive SpaceIncrement and a window of
// positive width and height also NX, NZ (and NY with "3D-tomography", else 0), the start and
// final model names from the window and the model type of `model`. Refuses a start model name
// of more than 20 characters, a final one of more than 16, an increment <= 0 and an empty
// window with their messages. False when something was refused. Called by the tomography start.
bool SetTomographyGrid(TTomographyRecord& tomography, const TModelRecord& model, const ShownModelWindow& shown);

// The ray grid and run choices: the bounds of `shown`; with a positive DeltaX and a window of
// positive width and height also NX, NZ (and NY with "3D-ray"), Interfaces (the model's
// topography, or a source or receiver depth type other than "value"), the output and model
// names (at most 40 characters), the model type, Podvin, the tracing type and discretisation
// from the ray panel, and for "exploding reflector" the source at (XMin, ZMin). Refuses an
// increment <= 0 and an empty window with their messages. False when something was refused.
// Called by the ray start.
bool CheckRayParameters(TRayTracingRecord& ray, const TModelRecord& model, const ShownModelWindow& shown);

}  // namespace modelling
