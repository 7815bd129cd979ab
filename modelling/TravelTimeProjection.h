#pragma once
// The projection of the travel-time window: sources and receivers of a line of any direction
// put onto one x axis as their distance from an origin receiver; y becomes 0.
#include <cstdint>
#include <string>

#include "pickfiles/PickRecord.h"

namespace modelling {

// The origin of the projection, in the order of the box's "starting point" items.
enum class ProjectionOrigin { FirstReceiver, MinX, MinY, MaxX, MaxY };

struct ProjectionRequest {
  ProjectionOrigin Origin = ProjectionOrigin::FirstReceiver;
  double StartDistance = 0;  // distance given to the origin
  // Fields of the DST lines: width and decimals.
  int Places = 10;
  int Decimals = 3;
};

// Projects entries 1..count and returns the DST text of the coordinates before: per entry its
// number in 6 characters, the projected receiver distance, SourceX, SourceY, ReceiverX,
// ReceiverY, SourceZ, ReceiverZ in fields of Places characters, lines ending with CR LF.
std::string ProjectTravelTimesOnX(picks::TotalLineGraphRecord& set, int32_t count, const ProjectionRequest& request);

}  // namespace modelling
