#pragma once
// The finite-difference parameter record of the modelling window: one modelling run's raster,
// source and receivers, time stepping, signal, boundary, model type and output. Its 292-byte
// image follows the model in the model file, so the field order and widths are a file format.
// The modelling window keeps one instance, FDParameters (ModellingState.h); others read its
// model type to tell the time unit of modelled data. The record is also the text file
// <project>/MODEL/<model name>.FDR, one value a line, which gridpulse reads as its parameters.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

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
static_assert(std::is_trivially_copyable_v<TFDParameterRecord>);

// Every field 0 but BoundaryCondition 1, FDScheme 1, OutputType 2 and the EY source and output
// components 1.
void InitFDParameters(TFDParameterRecord& record);

// The defaults of InitFDParameters, then the values of the .FDR text file `fileName` (found
// ignoring case when the exact name does not exist), one a line, as far as the file goes and
// each line holds a number of its field's type; the signal lines are not read. The reserved fields
// are 0 afterwards, and a seismic model (ModelType 10 and above) comes back with
// BoundaryCondition 0 unless it is 10 or above. A missing file leaves the defaults, silently.
void ReadFDRFile(TFDParameterRecord& record, const std::string& fileName);

// Writes <project>/MODEL/<modelName>.FDR (atomically, lines ending CR LF): FDScheme becomes 11
// when the window's "3D-FD" box is checked (ModellingControls), else 1, and the reserved fields
// 0. With SignalType 3 it asks for a profile whose first trace, resampled to DeltaT and
// normalised to a largest magnitude of 1, becomes the digitized source signal written behind
// line 49 (cancelled: the signal of the previous write is repeated). Nothing for an empty
// name; a name holding a folder is refused and a failed write reported, both with a message.
// True when written. Called by the modelling window's raster and run commands.
bool WriteFDRFile(TFDParameterRecord& record, const std::string& modelName);

// The time unit of data modelled with `modelType`: "ns" for the electromagnetic types, "ms"
// for the seismic ones.
inline const char* ModelledTimeDimension(int32_t modelType) {
  return modelType < FirstSeismicModelType ? "ns" : "ms";
}

}  // namespace modelling
