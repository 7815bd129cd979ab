/*
 * Turns trace headers into the shot and receiver layout of a prestack line. A private copy of the
 * headers first gets positions for a constant-offset line, then neighbouring traces are compared
 * to find which coordinates move. That result decides whether shots or receivers count as a
 * borehole line, and which coordinate is stored for each trace while the ranges and header
 * topography are gathered.
 */
#include "processing/steps/PrestackGeometry.h"

#include <algorithm>

#include "platform/Prompter.h"

namespace processing {
namespace {

// Which of the shot and receiver coordinates vary from trace to trace.
struct Varying {
  bool ShotY = false;
  bool ReceiverY = false;
  bool ShotZ = false;
  bool ReceiverZ = false;
};

// The headers with the positions of a constant-offset line put in.
std::vector<shell::TTraceHeader> PlacedHeaders(std::span<const shell::TTraceHeader> headers,
                                               const PrestackLineInput& input) {
  std::vector<shell::TTraceHeader> placed(headers.begin(), headers.end());
  if (!input.ConstantOffset) return placed;
  for (size_t j = 0; j < placed.size(); ++j) {
    // Index 0 sits on ProfileStart itself. With start 10, increment 0.5 and SRDistance 2, index 3
    // has p = 11.5, its receiver at 10.5 and its shot at 12.5.
    const double p = input.ProfileStart + static_cast<double>(j) * input.TraceIncrement;
    placed[j].RecX = p - input.SRDistance / 2;
    placed[j].ShotX = p + input.SRDistance / 2;
    // One shared ensemble whose x moves makes the test below rule out boreholes, whatever y and z
    // hold.
    placed[j].EnsembleNumber = 1;
  }
  return placed;
}

}  // namespace

bool IdentifyPrestackLine(std::span<const shell::TTraceHeader> headers, const PrestackLineInput& input,
                          PrestackLine& line) {
  // Cleared first, so a refusal leaves an empty line; no headers at all still succeed, with only
  // the unused entry 0.
  line = {};
  const std::vector<shell::TTraceHeader> placed = PlacedHeaders(headers, input);
  bool constantWithinEnsembles = true;
  Varying varies;
  // Only adjacent traces are compared, so the traces of an ensemble must follow one another for a
  // move in x to be noticed.
  for (size_t j = 1; j < placed.size(); ++j) {
    const shell::TTraceHeader& a = placed[j - 1];
    const shell::TTraceHeader& b = placed[j];
    if (a.EnsembleNumber == b.EnsembleNumber && (a.ShotX != b.ShotX || a.RecX != b.RecX)) {
      constantWithinEnsembles = false;
    }
    varies.ShotY = varies.ShotY || a.ShotY != b.ShotY;
    varies.ReceiverY = varies.ReceiverY || a.RecY != b.RecY;
    varies.ShotZ = varies.ShotZ || a.ShotZ != b.ShotZ;
    varies.ReceiverZ = varies.ReceiverZ || a.RecZ != b.RecZ;
  }
  if (!constantWithinEnsembles) {
    // x moves inside an ensemble, so this is a surface line and changes in y or z are ignored.
    varies = {};
  } else if ((varies.ShotY && varies.ReceiverZ && !varies.ReceiverY) ||
             (varies.ShotZ && varies.ReceiverY && !varies.ReceiverZ)) {
    platform::ShowError(
        "the identification of the shot/receiver lines was not possible because both y- and z-coordinates of the "
        "shots/receivers vary - please check");
    return false;
  } else {
    // Where both y and z vary, y wins, leaving at most one varying coordinate a side.
    varies.ShotZ = varies.ShotZ && !varies.ShotY;
    varies.ReceiverZ = varies.ReceiverZ && !varies.ReceiverY;
  }
  line.ShotLine = varies.ShotY || varies.ShotZ;
  line.ReceiverLine = varies.ReceiverY || varies.ReceiverZ;

  line.Traces.resize(placed.size() + 1);
  for (size_t j = 0; j < placed.size(); ++j) {
    const shell::TTraceHeader& h = placed[j];
    PrestackTracePosition& t = line.Traces[j + 1];
    t.Ensemble = h.EnsembleNumber;
    t.ShotX = static_cast<float>(h.ShotX);
    t.ReceiverX = static_cast<float>(h.RecX);
    t.Receiver = static_cast<float>(varies.ReceiverZ ? h.RecZ : varies.ReceiverY ? h.RecY : h.RecX);
    t.Shot = static_cast<float>(varies.ShotZ ? h.ShotZ : varies.ShotY ? h.ShotY : h.ShotX);
    const double low = std::min<double>(t.ShotX, t.ReceiverX);
    const double high = std::max<double>(t.ShotX, t.ReceiverX);
    // The first trace seeds the ranges; starting from the zero defaults would pull 0 into a line
    // running from 100 to 200.
    line.MinX = j == 0 ? low : std::min(line.MinX, low);
    line.MaxX = j == 0 ? high : std::max(line.MaxX, high);
    line.MinShot = j == 0 ? t.Shot : std::min(line.MinShot, t.Shot);
    line.MaxShot = j == 0 ? t.Shot : std::max(line.MaxShot, t.Shot);
    line.MinReceiver = j == 0 ? t.Receiver : std::min(line.MinReceiver, t.Receiver);
    line.MaxReceiver = j == 0 ? t.Receiver : std::max(line.MaxReceiver, t.Receiver);
    if ((input.Topography == 3 || input.Topography == 4) &&
        static_cast<int32_t>(line.HeaderTopography.size()) < kMaxSurfacePoints) {
      SurfacePoint point;
      point.X = h.RecX;
      point.Y = h.RecY;
      point.Z = input.Topography == 4 ? -h.RecZ : h.RecZ;
      line.HeaderTopography.push_back(point);
    }
  }
  // Along x the coordinates' ranges are those of all shots and receivers.
  if (!varies.ShotY && !varies.ShotZ) {
    // Shots at 0 to 10 and receivers at 5 to 20 both get 0 to 20, so columns counted from either
    // minimum share one origin.
    line.MinShot = static_cast<float>(line.MinX);
    line.MaxShot = static_cast<float>(line.MaxX);
  }
  if (!varies.ReceiverY && !varies.ReceiverZ) {
    line.MinReceiver = static_cast<float>(line.MinX);
    line.MaxReceiver = static_cast<float>(line.MaxX);
  }
  return true;
}

}  // namespace processing
