#pragma once
// The velocity raster of the 2D-velocity steps: a profile whose traces hold velocities (or
// relative permittivities) over time, or over depth when its time unit is "METER" or "FOOT".
// The steps read its header once, then for each of their traces the raster trace at the trace's
// position, turned into mean velocities on the input's time axis.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shell/profile/ShortString.h"

namespace processing {

// Velocity sources of the 2D-velocity steps that read a raster.
inline constexpr int32_t RasterMeanSource = 2;   // "rasterfile mean": mean velocities
inline constexpr int32_t RasterLayerSource = 3;  // "rasterfile layer": interval velocities

// The raster's header values the steps keep.
struct VelocityRaster {
  std::string DataFile{};
  int32_t Traces = 0;
  int32_t Samples = 0;
  double ProfileStart = 0;
  double StartValue = 0;  // time or depth of the first sample
  double TraceIncrement = 0;
  double SampleIncrement = 0;
  int32_t DataFormat = 0;
  shell::ShortString TimeDimension{};
  int32_t RecordLength = 0;

  // The samples lie over depth ("METER" or "FOOT").
  bool DepthAxis() const;
};

// Reads the header of `dataFile` into `raster`; the header globals are as they were afterwards.
// A raster whose header or traces cannot be opened ("velocity rasterfile <name> cannot be
// opened") or whose trace increment is 0 ("trace increment of the velocity rasterfile <name> is
// 0") is refused with the message: false.
bool ReadVelocityRasterHeader(const std::string& dataFile, VelocityRaster& raster);

class StepRun;
// The header of the second profile's velocity raster, which must hold at least as many samples as
// the input profile; false after the run failed or was refused with the message.
bool ReadRasterCoveringInput(StepRun& run, VelocityRaster& raster);

// samples[1..Samples] := the raster trace at position x: trace round((x - x0) / dx) + 1, the
// first trace left of the raster, the last one right of it. Traces.TraceHeader stays as it was.
void ReadVelocityRasterTrace(const VelocityRaster& raster, double x, std::span<float> samples);

// What turning a raster trace into mean velocities needs of the input profile.
struct RasterConversion {
  int32_t Source = RasterMeanSource;
  // The first factor of the plot engine's GetVelocityUnitAndFactors for the input's units.
  float VelocityFactor = 1;
  // The input's time unit is "ns" or "ps": a raster whose first value is 1 or more holds
  // relative permittivities.
  bool PermittivityUnits = false;
  double InputStartTime = 0;
  double InputTimeIncrement = 0;
  // A depth raster is mapped onto the input's time axis (false: it stays on depth, for a step
  // that images in depth).
  bool OntoTimeAxis = true;
};

// Turns the raw raster trace r[1..Samples] into mean velocities v[1..Samples]: permittivities
// into velocities (0.3 / sqrt), interval velocities of "rasterfile layer" into time-weighted
// means, and, with OntoTimeAxis, a depth raster onto the input's time axis (time samples between
// mapped ones repeat the previous velocity, those before the first stay 0). A depth raster with
// a mean velocity of 0 cannot be mapped onto time: "velocity 0 in the velocity rasterfile <name>
// at depth <z>", false.
bool ConvertVelocityRasterTrace(const VelocityRaster& raster, const RasterConversion& conversion,
                                std::span<float> r, std::vector<float>& v);

// Index 1..Samples of the converted raster trace at time t: round((t - r0) / d) + 1 with d the
// input's time increment for a depth raster, the raster's sample increment otherwise.
int32_t VelocityRasterSampleOfTime(const VelocityRaster& raster, double inputTimeIncrement, double t);

}  // namespace processing
