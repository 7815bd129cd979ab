#pragma once
// The time-term analysis of the travel-time window: every travel time of a refractor taken as
// shot term + receiver term + offset / refractor velocity, solved for the terms of every shot
// and receiver and the one velocity, optionally converted to refractor depths with the velocity
// of the first layer, and the result file <name>.TimeTerm.
#include <cstdint>
#include <string>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace modelling {

// Numbers the receiver positions of entries 1..count: TraceNumber := the number (1..n) of its
// receiver position, entries at one position sharing it. Numbers grow with the receiver y and,
// at equal y, with x (along a line of one y: with x). Returns n.
int32_t NumberReceiverPositions(picks::TotalLineGraphRecord& set, int32_t count);

// One picked cell of the shot x receiver table (0-based shot and receiver).
struct TimeTermCell {
  int32_t Shot = 0;
  int32_t Receiver = 0;
  float Time = 0;
  float Offset = 0;          // horizontal source-receiver distance
  bool Reciprocal = false;   // a pick of a reciprocal pair lies in the cell
};

struct TimeTermSolution {
  std::vector<float> ShotTerms;
  std::vector<float> ReceiverTerms;
  float Velocity = 0;  // in the units of offset and time
};

// Solves the terms of `shots` x `receivers` tables from their picked cells (cells with a time
// above 0 take part; one cell at most per shot and receiver). Shots and receivers without a
// picked cell keep 0; without any picked cell the velocity is 0 too. The mean shot term comes
// from the cells of reciprocal pairs, or is half the mean intercept without them. Threads give
// the result of one thread.
TimeTermSolution SolveTimeTerms(int32_t shots, int32_t receivers, const std::vector<TimeTermCell>& cells);

struct TimeTermOptions {
  int32_t Layer = 1;           // 0: every pick of at least MinTravelTime
  float MinTravelTime = 0;
  bool PerReceiver = false;    // one term a receiver, else one a shot
  bool ConvertToDepths = false;
  bool AutoFirstLayerVelocities = false;  // from the layer-1 picks of every shot
  float FirstLayerVelocity = 0;           // without the auto analysis
  float MaxTimeForFirstVelocity = 0;      // layer 0: the picks below it give the velocity
  float LengthFactor = 1;      // data lengths to model lengths (depths)
  float VelocityFactor = 1;    // data velocities to model velocities
};

struct TimeTermResult {
  picks::TotalLineGraphRecord Terms;  // one entry a shot or receiver, Code the layer
  float RefractorVelocity = 0;        // times VelocityFactor
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, MinTime = 0, MaxTime = 0;
};

// The analysis over entries 1..count of `set` (shot numbers in ProfileNumber, 1 up). Leaves in
// `set` the receiver numbers in TraceNumber and, with the depth conversion, the first-layer
// velocity of every pick in Velocity.
TimeTermResult RunTimeTermAnalysis(picks::TotalLineGraphRecord& set, int32_t count, const TimeTermOptions& options);

// The text of <name>.TimeTerm: the refractor velocity in 12 characters with 6 decimals, then a
// line an entry with time term, x, y, first-layer velocity and depth in fields of `places`
// characters with `decimals` decimals; lines end with CR LF.
std::string TimeTermFileText(const TimeTermResult& result, int places, int decimals);

}  // namespace modelling
