#pragma once
// One shot of the ray method "network": the shot geometry checked against the ray grid, a
// permittivity raster converted to velocities, the input files of the network ray tracer
// written, the tracer `net` (in the program's executable folder) started in a run folder of its
// own and waited for, and its travel times saved as the shot's pick file
// <project>/LINEDATA/<OutputName>.PCK. Called once per shot by the modelling window's ray start
// for "single shot" and "several shots".
#include <cstdint>
#include <string>

#include "modelling/RayTracingRecord.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// The name of the network ray tracer's executable.
inline constexpr const char* NetworkRayTracerName = "net";

// Relative permittivities are at most this; a raster with a larger value holds velocities.
inline constexpr float LargestRasterPermittivity = 30;

// What a network shot takes from the ray panel and the run besides the ray record.
struct NetworkShot {
  bool ThreeD = false;           // "3D-ray"
  bool DataTravelTimes = false;  // "calculate:" shows "data traveltimes"
  int32_t SecondCoordinate = 0;  // the second-coordinate box: 0 y, 1 z
  int32_t ShotNumber = 0;        // the run's shot counter, the picks' profile number
  std::string SourceZType = "value";    // depth types of the source and the receivers
  std::string ReceiverZType = "value";
  // In 3D with "data traveltimes": the picks of the shot, whose receivers are used.
  const picks::TotalLineGraphRecord* ShotPicks = nullptr;
  int32_t ShotPickCount = 0;
};

// Clears `rayRunError`, then shows a message and sets it for every bound the source or the
// receiver line violates: "source outside x-borders", "source outside z-borders", with
// `threeD` "source outside y-borders", and the same for "receivers". Bounds are inclusive.
void CheckNetworkGeometry(const TRayTracingRecord& record, bool threeD, bool& rayRunError);

// Reads <MODEL>/<ModelName>.FDP (planes 0..NY, columns 0..NX of NZ + 1 values). When no value
// exceeds LargestRasterPermittivity the raster holds relative permittivities: isPermittivity is
// set and every value e is written as the velocity 300 / sqrt(e) m/us (0 for e <= 0) into
// <ModelName>.FDP1 in the same layout, 8 characters with 2 decimals for electromagnetic model
// types, 12 with 4 otherwise. False after "error during reading rasterfile " + path for a raster
// that cannot be read whole, or after a failed write.
bool ConvertPermittivityRaster(const TRayTracingRecord& record, bool& isPermittivity);

// Computes the current shot: the geometry check (an error sets rayRunError and nothing is
// written), the raster conversion, the input files, the tracer run and the pick file. A tracer
// that cannot be started shows the start error; one that ends with an error sets
// platform::CancelProcessing; in both cases no pick file is made. True when the pick file was
// written. OutputScale below 1 becomes 1 in `record`.
bool RunNetworkRayTracer(TRayTracingRecord& record, const NetworkShot& shot, bool& rayRunError);

}  // namespace modelling
