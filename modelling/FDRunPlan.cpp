/*
 * Turns the panel's parameter record into what a run needs: result codes, output scales and the
 * placement of each run in a series. A series is first derived from the record with FDSeriesOf,
 * then PlaceFDSeriesRun writes one run's geometry back into a record. FDSeriesOf must come first,
 * because it reads position and increment from SourceX and SourceZ, which the placement
 * overwrites.
 */
#include "modelling/FDRunPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/numeric/NumericRoutines.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

constexpr int32_t MaxUnscaledPoints = 8192;

std::string SeriesNumber(double value) { return shell::FormatGeneral(value, 6); }

}  // namespace

std::vector<std::string> FDOutputComponents(int32_t modelType, const FDOutputBoxes& boxes) {
  switch (modelType) {
    case 10: {
      std::vector<std::string> codes;
      if (boxes.VerDisplacement) codes.emplace_back("WZ");
      if (boxes.HorDisplacement) codes.emplace_back("UX");
      return codes;
    }
    case 11: return {"PT"};
    case 12: return {"SH"};
    default: {
      static const char* const Electromagnetic[] = {"EX", "EY", "EZ", "HX", "HY", "HZ"};
      std::vector<std::string> codes;
      for (std::size_t i = 0; i < boxes.Registration.size(); ++i) {
        if (boxes.Registration[i]) codes.emplace_back(Electromagnetic[i]);
      }
      return codes;
    }
  }
}

int64_t RaiseTotalWavefieldScales(TFDParameterRecord& fd) {
  const double steps = fd.DeltaT > 0 ? fd.TMax / fd.DeltaT : 0;
  const int32_t nt = shell::RoundHalfEven(fd.SourceType == 2 ? 0.5 * steps : steps);
  fd.XZScale = std::max(fd.XZScale, 1);
  fd.TimeScale = std::max(fd.TimeScale, 1);
  if (fd.NX > MaxUnscaledPoints || fd.NZ > MaxUnscaledPoints || nt > MaxUnscaledPoints) {
    // With NX = 10000, NZ = 500 and nt = 9000 both scales become 2, giving (5000 + 1) * (4500 + 1)
    // traces. When nt alone is too large, the quotient here is 0 and XZScale keeps its value.
    fd.XZScale = std::max(fd.XZScale, std::max(fd.NX, fd.NZ) / MaxUnscaledPoints + 1);
    if (nt > MaxUnscaledPoints) fd.TimeScale = std::max(fd.TimeScale, nt / MaxUnscaledPoints + 1);
  }
  return (static_cast<int64_t>(fd.NX / fd.XZScale) + 1) * (nt / fd.TimeScale + 1);
}

FDSeries FDSeriesOf(const TFDParameterRecord& fd, int32_t code) {
  FDSeries s;
  s.Code = code;
  s.Position = fd.SourceX;
  s.Increment = fd.SourceZ;
  s.Vertical = (fd.RecXEnd - fd.RecXStart) < (fd.RecZEnd - fd.RecZStart);
  const double first = s.Vertical ? fd.RecZStart : fd.RecXStart;
  const double last = s.Vertical ? fd.RecZEnd : fd.RecXEnd;
  // For a CMP the nearer end of the receiver line sets the smallest half offset: position 50 on a
  // line from 10 to 80 gives min(40, 30) = 30.
  s.Start = code == FDOutputCMP ? std::min(std::fabs(s.Position - first), std::fabs(s.Position - last)) : first;
  // A span of 10 with an increment of 2.5 gives 4 + 1 = 5 runs, both ends included. The check also
  // keeps a zero increment out of the division.
  s.Count = s.Increment > 0 ? shell::RoundHalfEven(std::fabs((last - first) / s.Increment)) + 1 : 0;
  return s;
}

std::string FDSeriesSummary(const FDSeries& s) {
  const double lastStep = (s.Count - 1) * s.Increment + s.Start;
  const std::string count = std::to_string(s.Count);
  if (s.Code == FDOutputCMP) {
    // Start and lastStep are half offsets here, so both are doubled to show full source-receiver
    // distances.
    return count + " calculations for CMP at " + SeriesNumber(s.Position) + " with offsets from " +
           SeriesNumber(2 * s.Start) + " to " + SeriesNumber(2 * lastStep);
  }
  return count + " calculations from " + SeriesNumber(s.Start) + " to " + SeriesNumber(lastStep);
}

void PlaceFDSeriesRun(TFDParameterRecord& fd, const FDSeries& s, int32_t k) {
  const double d = (k - 1) * s.Increment;
  double source = 0, receiver = 0;
  if (s.Code == FDOutputCMP) {
    // Source and receiver move apart symmetrically: position 50, start 5, increment 1 and k = 3
    // give 57 and 43.
    source = s.Position + s.Start + d;
    receiver = s.Position - s.Start - d;
  } else {
    // Start plus d is the midpoint of the pair: offset 4, start 10, increment 2 and k = 2 give
    // source 10 and receiver 14.
    source = d + s.Start - s.Position / 2;
    receiver = source + s.Position;
  }
  if (s.Vertical) {
    fd.SourceZ = static_cast<float>(source);
    fd.RecZStart = fd.RecZEnd = static_cast<float>(receiver);
    // RecXStart is only read here, so the line's fixed coordinate survives repeated placements
    // into the same record.
    fd.SourceX = fd.RecXEnd = fd.RecXStart;
  } else {
    fd.SourceX = static_cast<float>(source);
    fd.RecXStart = fd.RecXEnd = static_cast<float>(receiver);
    fd.SourceZ = fd.RecZEnd = fd.RecZStart;
  }
}

std::string FDNumberedName(const std::string& name, int32_t k) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", k);
  return name + digits;
}

}  // namespace modelling
