#pragma once
// The input files of the network ray tracer `net`, an outside program that reads list-directed
// text: values separated by blanks, names in single quotes (a quote inside a name doubled), a
// record ended by " /" and a line of "/" alone as an empty record. Coordinates and node counts
// are given z first, then x, then y. Lines end CR LF.
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/RayTracingRecord.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// The receiver file holds at most this many receivers.
inline constexpr int32_t MaxNetworkReceivers = 10000;

// The files one shot exchanges with the network ray tracer, full paths.
struct NetworkShotFiles {
  std::string Source;          // MODEL/<output name>.NSO
  std::string Receivers;       // MODEL/<output name>.NRE
  std::string TravelTimes;     // ASCII/<output name>.NRA, written by the tracer
  std::string VelocityRaster;  // MODEL/<model name>.FDP or .FDP1
  std::string IndexRaster;     // MODEL/<model name>.FDI
  std::string SecondResult;    // ASCII/<output name>.NTT, written by the tracer, not read here
};

// `name` in single quotes, a quote inside it doubled.
std::string NetworkQuotedName(const std::string& name);

// The source's depth: SourceZ, or with Interfaces set and a positive interface row k of the
// source column, ZMin + k * DeltaX. `interfaceRows` is indexed by raster column from 1.
double NetworkSourceDepth(const TRayTracingRecord& record, const std::vector<int32_t>& interfaceRows);

// The input deck `path` (NET.DAT): node counts, grid bounds widened by half a spacing, the star
// size and the quoted names of `files`; the y counts and bounds with `threeD`. False after
// "error during writing " + path.
bool WriteNetworkRayInputFile(const std::string& path, const NetworkShotFiles& files, const TRayTracingRecord& record,
                              bool threeD);

// The source file: "/", the line z, x, y, 0 (y = SourceY in 3D, else 0) and "/". False after
// "error during writing " + path.
bool WriteNetworkSourceFile(const std::string& path, const TRayTracingRecord& record,
                            const std::vector<int32_t>& interfaceRows, bool threeD);

// The receivers the receiver file lists, as z, x, y.
struct NetworkReceiver {
  double Z = 0, X = 0, Y = 0;
};

// The receivers of the receiver line on the grid nodes: a line whose longer extent runs in x is
// horizontal (one receiver a column, its row following the line), otherwise vertical (one a
// row); a line entered from its end to its start is taken with its ends swapped. With Interfaces
// set, a column whose interface row is positive takes its receiver one row below that
// interface. Every OutputScale-th receiver is kept (the first always). Nothing for DeltaX <= 0; a
// vertical line longer than the receiver file's limit is cut one receiver beyond it.
std::vector<NetworkReceiver> NetworkLineReceivers(const TRayTracingRecord& record,
                                                  const std::vector<int32_t>& interfaceRows, bool threeD);

// The receiver file `path`: "/", a line z, x, y for every receiver, "/". With `dataPicks` (the
// 3D ray run on "data traveltimes") the receivers are those of the first picks of the set, up to
// pick 9,999; otherwise those of NetworkLineReceivers, up to 10,000. More receivers show "max.
// number of receiver reached - increase outputscale" once and are left out. OutputScale below 1
// becomes 1 in `record`. Without data picks and with DeltaX <= 0 nothing is written (true).
// False after "error during writing " + path.
bool WriteNetworkReceiverFile(const std::string& path, TRayTracingRecord& record,
                              const std::vector<int32_t>& interfaceRows, bool threeD,
                              const picks::TotalLineGraphRecord* dataPicks, int32_t dataPickCount);

}  // namespace modelling
