#pragma once
// The ray-tracing parameters of the modelling window's ray panel: the ray grid, the source and
// receiver line, the tracing method and its options, and the raster and output names. Held in
// memory only.
#include <cstdint>
#include <string>

namespace modelling {

struct TFDParameterRecord;

// The tracing methods of TRayTracingRecord::TracingType, also the items of the ray panel's
// method box "type:".
inline constexpr int32_t NetworkTracing = 0;             // "network"
inline constexpr int32_t FDVidaleTracing = 1;            // "FD-Vidale"
inline constexpr int32_t WavefrontInversionTracing = 2;  // "wavefront-inversion"

struct TRayTracingRecord {
  double XMin = 0, XMax = 0, ZMin = 0, ZMax = 0;  // the ray grid
  double YMin = 0, YMax = 0;
  double DeltaX = 0;
  int32_t NX = 0, NZ = 0, NY = 0;  // grid intervals; the raster has N + 1 nodes
  // Source x, z, y, receiver line start x, z, y and end x, z, y.
  double SourceX = 0, SourceZ = 0, SourceY = 0;
  double RecXStart = 0, RecZStart = 0, RecYStart = 0;
  double RecXEnd = 0, RecZEnd = 0, RecYEnd = 0;
  int32_t TracingType = 0;  // 0 "network", 1 "FD-Vidale", 2 "wavefront-inversion"
  int32_t OutputScale = 0;  // every n-th receiver or refractor column
  int32_t ModelType = 0;
  int32_t Discretization = 0;  // 4 "low", 2 "med.", 1 "high"
  int32_t SpareInteger = 0;    // fit radius of the wavefront inversion, in grid spacings
  int32_t Iterations = 0;
  int32_t StarSize = 0;  // star size of the network ray tracer
  bool Podvin = false;
  bool CalcRays = false;
  bool ExactRays = false;
  bool SmoothRays = false;
  bool Interfaces = false;  // sources and receivers lie on a layer interface
  std::string ModelName;    // raster base name under MODEL (at most 40 characters)
  std::string OutputName;   // base name of the output files (at most 40 characters)
};

// The start values of the ray panel: every field 0 or empty but OutputScale 1, Discretization 4
// ("low"), SpareInteger 40, Iterations 1, StarSize 10, CalcRays and ExactRays on; the tracing
// type is kept (the panel sets it). Called when the modelling window is created.
void InitRayParameters(TRayTracingRecord& record);

// Prepares `fd` for rastering the model on the ray grid: its bounds, spacing and node intervals
// (x, z and y), source type -1 and `modelType`; every other field, DeltaZ among them, stays.
// Called by the ray start and "DoRaster" of the ray panel before they raster the model.
void SetRasterParametersFromRayGrid(const TRayTracingRecord& ray, TFDParameterRecord& fd, int32_t modelType);

}  // namespace modelling
