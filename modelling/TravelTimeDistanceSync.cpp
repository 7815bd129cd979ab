/*
 * Copies Distance values from measured picks to calculated ones by a nearest-neighbour search over
 * the projected source and receiver coordinates, then saves the calculated set. The search
 * compares each calculated pick with each data pick, so its cost grows with the product of the two
 * counts. The calculated set is changed in place before it is written.
 */
#include "modelling/TravelTimeDistanceSync.h"

#include <cmath>

#include "modelling/ModellingState.h"
#include "pickfiles/PickFile.h"

namespace modelling {

namespace {

struct SourceReceiver {
  double Source = 0;
  double Receiver = 0;
};

SourceReceiver Projected(const picks::LineGraphValueRecord& p, int32_t projection) {
  if (projection == YProjection) return {p.SourceY, p.ReceiverY};
  if (projection == ZProjection) return {p.SourceZ, p.ReceiverZ};
  return {p.SourceX, p.ReceiverX};
}

}  // namespace

void SynchronizeTravelTimeDistances(picks::TotalLineGraphRecord& calc, const picks::TotalLineGraphRecord& data,
                                    int32_t calcCount, int32_t dataCount, int32_t projection,
                                    const std::string& outputName) {
  const int32_t calcs = picks::ValidPickCount(calcCount, calc);
  const int32_t datas = picks::ValidPickCount(dataCount, data);
  for (int32_t c = 0; c < calcs; ++c) {
    picks::LineGraphValueRecord& pick = calc.LineGraphValues[static_cast<std::size_t>(c)];
    const SourceReceiver own = Projected(pick, projection);
    double best = 1e20;
    bool found = false;
    double distance = 0;
    for (int32_t d = 0; d < datas; ++d) {
      const picks::LineGraphValueRecord& measured = data.LineGraphValues[static_cast<std::size_t>(d)];
      const SourceReceiver other = Projected(measured, projection);
      const double match = std::abs(own.Source - other.Source) + std::abs(own.Receiver - other.Receiver);
      // Accepting equality lets a later tie replace an earlier one: matches 5, 2, 2 end with the
      // Distance of the third data pick. There is no upper limit on how far a practical match may
      // lie.
      if (best >= match) {
        best = match;
        distance = measured.Distance;
        found = true;
      }
    }
    if (found) pick.Distance = distance;
  }
  int32_t count = calcs;
  bool failed = false;
  picks::SavePickFile(count, calc, failed, outputName);
}

}  // namespace modelling
