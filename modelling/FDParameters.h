#pragma once
// The finite-difference parameter record of the modelling window: one modelling run's raster,
// source and receivers, time stepping, signal, boundary, model type and output. Its 292-byte
// image follows the model in the model file, so the field order and widths are a file format.
// The modelling window keeps one instance, FDParameters (ModellingState.h); others read its
// model type to tell the time unit of modelled data.
#include <array>
#include <cstddef>
#include <cstdint>

namespace modelling {

// Model types of TFDParameterRecord::ModelType below this one are electromagnetic (times in
// ns); from it on they are seismic (times in ms).
inline constexpr int32_t FirstSeismicModelType = 10;

struct TFDParameterRecord {
  float XMin = 0, XMax = 0, ZMin = 0, ZMax = 0, YMin = 0, YMax = 0;
  float DeltaX = 0;
  int32_t NX = 0, NZ = 0, NY = 0;  // raster intervals
  float SourceX = 0, SourceZ = 0, SourceY = 0;
  float RecXStart = 0, RecZStart = 0, RecYStart = 0;
  float RecXEnd = 0, RecZEnd = 0, RecYEnd = 0;
  float TimeOrigin = 0;
  float TMax = 0;  // time range of the run (ns or ms by the model type)
  float DeltaT = 0;
  float Period = 0;  // 1000 / nominal frequency
  int32_t XZScale = 0;
  int32_t TimeScale = 0;
  int32_t SourceType = 0;
  int32_t SignalType = 0;
  int32_t BoundaryCondition = 0;
  int32_t FreeSurface = 0;
  // 0 electromagnetic, 5 radar-velocity, 10 seismic (elastic), 11 acoustic, 12 SH-seismic.
  int32_t ModelType = 0;
  int32_t FDScheme = 0;
  int32_t Reserved31 = 0;
  int32_t OutputType = 0;
  std::array<int32_t, 6> SourceComponents{};  // EX, EY, EZ, HX, HY, HZ
  std::array<int32_t, 6> OutputComponents{};
  std::array<int32_t, 8> Reserved45{};
  float DeltaZ = 0;
  float DeltaY = 0;
  float MinFrequency = 0;
  float MaxFrequency = 0;
  std::array<int32_t, 16> Reserved57{};
};
static_assert(sizeof(TFDParameterRecord) == 292);
static_assert(offsetof(TFDParameterRecord, TMax) == 4 * 20);
static_assert(offsetof(TFDParameterRecord, ModelType) == 4 * 29);
static_assert(offsetof(TFDParameterRecord, SourceComponents) == 4 * 33);
static_assert(offsetof(TFDParameterRecord, DeltaZ) == 4 * 53);
static_assert(offsetof(TFDParameterRecord, MaxFrequency) == 4 * 56);

// The time unit of data modelled with `modelType`: "ns" for the electromagnetic types, "ms"
// for the seismic ones.
inline const char* ModelledTimeDimension(int32_t modelType) {
  return modelType < FirstSeismicModelType ? "ns" : "ms";
}

}  // namespace modelling
