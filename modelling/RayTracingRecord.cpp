/*
 * Sets the ray panel's start values and hands the ray grid over to the raster parameters.
 */
#include "modelling/RayTracingRecord.h"

#include "modelling/FDParameters.h"

namespace modelling {

void InitRayParameters(TRayTracingRecord& record) {
  const int32_t tracingType = record.TracingType;
  // Clears every field, so the tracing type has to be saved before and put back afterwards.
  record = {};
  record.TracingType = tracingType;
  record.OutputScale = 1;
  record.Discretization = 4;
  record.SpareInteger = 40;
  record.Iterations = 1;
  record.StarSize = 10;
  record.CalcRays = true;
  record.ExactRays = true;
}

void SetRasterParametersFromRayGrid(const TRayTracingRecord& ray, TFDParameterRecord& fd, int32_t modelType) {
  // The ray grid is held in double and narrowed to the raster's float; the interval counts are
  // passed on unchanged.
  fd.XMin = static_cast<float>(ray.XMin);
  fd.XMax = static_cast<float>(ray.XMax);
  fd.ZMin = static_cast<float>(ray.ZMin);
  fd.ZMax = static_cast<float>(ray.ZMax);
  fd.YMin = static_cast<float>(ray.YMin);
  fd.YMax = static_cast<float>(ray.YMax);
  fd.DeltaX = static_cast<float>(ray.DeltaX);
  fd.NX = ray.NX;
  fd.NZ = ray.NZ;
  fd.NY = ray.NY;
  fd.SourceType = -1;
  fd.ModelType = modelType;
}

}  // namespace modelling
