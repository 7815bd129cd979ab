#pragma once
// The input deck of the layered-medium program `stratawave` for the velocity analysis window's
// synthetic seismograms: title, switches, layer records from the window's 1D model, receiver
// line, phase velocities, frequencies and signal, in the program's fixed columns.
#include <cstdint>
#include <string>

#include "velocity/VelocityModelFiles.h"

namespace velocity {

// The radio-group item of the synthetic seismograms panel's "source" (0 explosive, 1 double
// couple, 2 point source, 3 line source, 4 single force) as the program's source code (switch
// 17: 0 explosive, 1 double couple, 2 point source, 4 line source, 5 single force).
int32_t StratawaveSourceCode(int32_t sourceItem);

// What the deck holds besides the model: item indexes of the panel's radio groups, lengths in
// km, velocities in km/s, frequencies in Hz, times in s.
struct ReflectivityDeckParameters {
  std::string Title;
  int32_t Calculate = 0;               // switch 1
  int32_t TransmissionConversion = 0;  // switch 2
  int32_t MotionType = 0;              // switch 3
  int32_t SourceItem = 0;              // switch 17 through StratawaveSourceCode
  int32_t SignalType = 0;              // switch 18
  double SourceDepth = 0, ReceiverDepth = 0;
  double FirstDistance = 0, LastDistance = 0, DistanceIncrement = 0, Azimuth = 0;
  double MinVelocity = 0, LeftVelocity = 0, RightVelocity = 0, MaxVelocity = 0;
  int32_t VelocityCount = 200;
  double MinFrequency = 0, LeftFrequency = 0, RightFrequency = 0, MaxFrequency = 0;
  double SampleInterval = 0;
  int32_t SampleCount = 512;  // a power of two
  int32_t ExtremaCount = 2;
  double SignalLength = 0;
};

// The sublayer count of model point `i` (1-based; velocities in m/s, depths in m): 0 at the top
// of a layer (odd i); at its bottom Round(h / dv) of the thickness and velocity step in km and
// km/s, 5 where that is 0 or less, 1 for a layer of constant velocity.
int32_t SublayerCount(const VelocityPointArray& velocities, const VelocityPointArray& depths, int32_t i);

// A real in `width` columns with 4 decimals (wider when the value needs it).
std::string DeckReal(double value, int width = 10);

// The whole deck for the model points 1..pointCount, lines ended by CR LF.
std::string ReflectivityDeckText(const ReflectivityDeckParameters& deck, const VelocityPointArray& velocities,
                                 const VelocityPointArray& depths, int32_t pointCount);

}  // namespace velocity
