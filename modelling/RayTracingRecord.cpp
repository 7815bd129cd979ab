#include "modelling/RayTracingRecord.h"

namespace modelling {

void InitRayParameters(TRayTracingRecord& record) {
  const int32_t tracingType = record.TracingType;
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

}  // namespace modelling
