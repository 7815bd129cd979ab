// The named trace-header updates (declared in FileHeaderCoordinates.h): the set-up of each type,
// the rules that need only the trace itself and the rewrite that applies them.
#include <cmath>
#include <memory>

#include "headers/IoState.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/GridConversionUpdate.h"
#include "headers/imports/NeighbourHeaderUpdates.h"
#include "headers/imports/OffsetDirectionCorrection.h"
#include "headers/imports/TraceHeaderTransform.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/text/NumberFormat.h"

namespace headerimport {
namespace {

using shell::TTraceRecord;

// Shot, receiver, midpoint and Distance of a trace placed at (x, y) with distance d by the file
// header geometry or on a circle; the shot follows the DataType.
void PlaceTrace(TTraceRecord& h, double x, double y, double d) {
  const shell::FileHeaderGlobals& g = shell::FileHeader;
  const bool singleShots = g.DataType == 1 || g.DataType == 2;
  const char direction = ProfileLetter(g.ProfileDirection);
  // For these types and a direction other than 'X' the line runs along y, so the axes change
  // places: x = 5, y = 2 gives RecX 2 and RecY 5, and the fixed ShotPosition goes to ShotY.
  if (singleShots && direction != 'X') {
    h.ShotX = g.ShotOffset, h.ShotY = g.ShotPosition;
    h.RecX = y, h.RecY = x;
  } else if (singleShots || g.DataType == 5 || g.DataType == 6) {
    h.ShotX = g.ShotPosition, h.ShotY = g.ShotOffset;
    h.RecX = x, h.RecY = y;
  } else {
    h.RecX = x, h.RecY = y;
    // Here the shot travels with the receiver, SRDistance ahead along the profile axis: x = 5 and
    // SRDistance 0.5 give ShotX 5.5, unless the direction is 'Y', where y is raised instead.
    h.ShotX = direction == 'Y' ? x : x + g.SRDistance;
    h.ShotY = direction == 'Y' ? y + g.SRDistance : y;
  }
  // Needs the final shot and receiver, so it comes after all three layouts.
  SetMidpoint(h);
  h.Distance = d;
}

// Running values of one rewrite.
struct RunningValues {
  double x = 0, y = 0, distance = 0;
  double previousX = 0, previousY = 0, previousZ = 0, previousShotX = 0;
  int32_t previousEnsemble = 0;
  int32_t lineTrace = 1;
  int32_t counter = 1;
};

// The running values sit behind a shared pointer, so copies of the closure continue the same
// sequence. The traces must arrive in ascending order.
CheckedTraceHeaderChange FileHeaderChange(bool mode3D) {
  auto v = std::make_shared<RunningValues>();
  return [v, mode3D](int32_t n, TTraceRecord& h) {
    if (mode3D) {
      // The trace number within the line restarts with the ensemble: ensembles 1, 1, 2, 2, 2 are
      // placed as traces 1, 2, 1, 2, 3.
      if (h.EnsembleNumber != v->previousEnsemble) v->lineTrace = 1;
      CalcTraceCoordsFromFileHeader(v->lineTrace, h.EnsembleNumber, v->x, v->y, v->distance, true);
      v->previousEnsemble = h.EnsembleNumber;
      ++v->lineTrace;
    } else {
      CalcTraceCoordsFromFileHeader(n, 1, v->x, v->y, v->distance);
    }
    PlaceTrace(h, v->x, v->y, v->distance);
    return true;
  };
}

// A position follows from the trace number, the trace count and P1 to P3 alone, so nothing is
// carried between traces.
CheckedTraceHeaderChange CircleChange(const HeaderUpdateParameters& p) {
  return [p](int32_t n, TTraceRecord& h) {
    double x = 0, y = 0, d = 0;
    CalcCircleTraceCoords(n, shell::FileHeader.NumberOfTraces, x, y, d, p.P1, p.P2, p.P3);
    PlaceTrace(h, x, y, d);
    return true;
  };
}

// Depends on the traces coming in order from 1, because the distance of most data types is a
// running sum over the steps between receivers.
CheckedTraceHeaderChange DistanceChange() {
  auto v = std::make_shared<RunningValues>();
  return [v](int32_t n, TTraceRecord& h) {
    const int32_t type = shell::FileHeader.DataType;
    const bool useZ = io::TraceHeaderDialog.CalculateDistanciesUseZCoordinate;
    if (n == 1) v->previousEnsemble = h.EnsembleNumber;
    double d = 0;
    // For types 1, 5, 6 and 7 the distance is a receiver coordinate itself and nothing is summed.
    if (type == 1) {
      d = h.RecX;
    } else if (type == 5 || type == 6 || type == 7) {
      // The first trace takes the start distance, and with type 3 so does the first trace of each
      // new ensemble.
      d = useZ ? h.RecZ : h.RecY;
    } else if (n == 1 || (type == 3 && h.EnsembleNumber != v->previousEnsemble)) {
      d = DistanceCalculation.DistanceCalcStart;
    } else {
      const double dz = useZ ? h.RecZ - v->previousZ : 0;
      // From a start of 10, a step of 3 in x and 4 in y gives 15; height differences count only
      // with the z option.
      d = v->distance + std::sqrt(std::pow(h.RecX - v->previousX, 2) + std::pow(h.RecY - v->previousY, 2) + dz * dz);
    }
    h.Distance = d;
    // Stored after use, since the sum above needs the values of the trace before.
    v->previousX = h.RecX, v->previousY = h.RecY, v->previousZ = h.RecZ;
    v->distance = d;
    v->previousEnsemble = h.EnsembleNumber;
    // Overwritten by each trace, so after the rewrite it holds the distance of the last one.
    DistanceCalculation.DistanceCalcEnd = d;
    return true;
  };
}

// "project on x-coord.": the receivers laid out on the x axis by their distance along the line,
// every shot placed on that axis from the trace with the shortest shot-receiver distance.
CheckedTraceHeaderChange ProjectionChange(const TracePositionTable& table) {
  // Indexed by trace number like the table, with entry 0 unused. All distances are worked out
  // beforehand because the reference trace may lie anywhere in the line.
  std::vector<double> distances(table.size());
  size_t reference = 1;
  double shortest = 0;
  for (size_t i = 1; i < table.size(); ++i) {
    const TracePositionRow& r = table[i];
    distances[i] = i == 1 ? DistanceCalculation.DistanceCalcStart
                          : distances[i - 1] + std::hypot(r.RecX - table[i - 1].RecX, r.RecY - table[i - 1].RecY);
    const double s = std::hypot(r.ShotX - r.RecX, r.ShotY - r.RecY);
    // The strict comparison keeps the first of several equally short shot-receiver distances.
    if (i == 1 || s < shortest) reference = i, shortest = s;
  }
  // Guards the row access: a table without traces leaves the reference at 0.
  const bool any = table.size() > 1;
  const double referenceD = any ? distances[reference] : 0;
  const double referenceX = any ? table[reference].RecX : 0, referenceY = any ? table[reference].RecY : 0;
  return [distances = std::move(distances), referenceD, referenceX, referenceY](int32_t n, TTraceRecord& h) {
    // The trace number must lie within the table the distances were built from.
    const double d = distances[static_cast<size_t>(n)];
    h.Distance = d;
    h.RecX = d, h.RecY = 0;
    const double dx = h.ShotX - referenceX, dy = h.ShotY - referenceY;
    // The shot keeps its straight-line distance from the reference receiver, and the sign of dx +
    // dy picks the side. With the reference at (3, 4) and distance 15, a shot at (0, 0) has dx +
    // dy = -7 and length 5, so it lands at 10.
    h.ShotX = referenceD + shell::SignOfSingle(static_cast<float>(dx + dy)) * std::sqrt(dx * dx + dy * dy);
    h.ShotY = 0;
    return true;
  };
}

CheckedTraceHeaderChange EnsembleChange() {
  auto v = std::make_shared<RunningValues>();
  return [v](int32_t n, TTraceRecord& h) {
    // The first ten traces stay in ensemble 1 whatever their shots do. From trace 11 on, a ShotX
    // differing from that of the trace before starts a new ensemble: a change at trace 5 is passed
    // over, one at trace 12 gives ensemble 2. ShotY is not compared.
    if (n > 10 && h.ShotX != v->previousShotX) ++v->counter;
    v->previousShotX = h.ShotX;
    h.EnsembleNumber = v->counter;
    return true;
  };
}

// The per-trace changes that need neither other traces nor a set-up.
CheckedTraceHeaderChange SimpleChange(const std::string& type, const HeaderUpdateParameters& p) {
  if (type == "EnsembleNo") return EnsembleChange();
  if (type == "insert markers") {
    return [](int32_t n, TTraceRecord& h) {
      if (n == 1 || n == shell::FileHeader.NumberOfTraces) h.Marker = 1;
      return true;
    };
  }
  if (type == "exchange xy-coordinates") {
    return [](int32_t, TTraceRecord& h) {
      // The x values are saved first, as the next line overwrites them.
      const double recX = h.RecX, shotX = h.ShotX, cmpX = h.CMPX;
      h.RecX = h.RecY, h.ShotX = h.ShotY, h.CMPX = h.CMPY;
      h.RecY = recX, h.ShotY = shotX, h.CMPY = cmpX;
      return true;
    };
  }
  if (type == "exchange rec. -> distance") {
    return [](int32_t, TTraceRecord& h) {
      // Must come before RecX is replaced. The receiver then sits on the shot, so the midpoint
      // does too.
      h.Distance = h.RecX;
      h.RecX = h.ShotX, h.RecY = h.ShotY;
      SetMidpoint(h);
      return true;
    };
  }
  if (type == "subtract constant value") {
    return [p](int32_t, TTraceRecord& h) {
      // P2 is taken off x and P3 off y, for shot and receiver alike, which leaves their offset
      // unchanged.
      h.RecX -= p.P2, h.RecY -= p.P3, h.ShotX -= p.P2, h.ShotY -= p.P3;
      SetMidpoint(h);
      return true;
    };
  }
  if (type == "CopyCMPCoordToShotRecCoord") {
    return [](int32_t, TTraceRecord& h) {
      h.RecX = h.CMPX, h.RecY = h.CMPY, h.ShotX = h.CMPX, h.ShotY = h.CMPY;
      return true;
    };
  }
  if (type == "correct lateral offset") {
    return [](int32_t, TTraceRecord& h) {
      // Measured before any coordinate changes. The receiver is then laid on the x axis at this
      // full distance, on the side of the shot where it was: shot (0, 0) and receiver (3, 4) give
      // d = 5 and RecX 5. Equal x values count as the positive side.
      const double d = std::hypot(h.ShotX - h.RecX, h.ShotY - h.RecY);
      h.RecX = h.RecX - h.ShotX >= 0 ? h.ShotX + d : h.ShotX - d;
      h.RecY = 0, h.ShotY = 0;
      return true;
    };
  }
  if (type == "calculate distancies") return DistanceChange();
  if (type == "fileheader 3D") return FileHeaderChange(true);
  if (type == "circle") return CircleChange(p);
  // Any name not matched above ends here and gets the two-dimensional file header geometry, so a
  // new type needs its own branch before this line.
  return FileHeaderChange(false);
}

// The multiplication factor asked before the rewrite; false when cancelled or not a number.
bool AskFactor(double& factor, bool& failed) {
  std::string text = "1";
  // Cancelling leaves failed as the caller set it, while an unreadable number sets it; that is how
  // the two false results are told apart.
  if (!platform::AskText("multiplication factor", "enter multiplication factor", text)) return false;
  const auto value = shell::TextToFloat(text);
  if (!value) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    failed = true;
    return false;
  }
  factor = *value;
  return true;
}

// Names the types that look at other traces, whose rows must be read before the rewrite alters
// them. TableChange has to handle the same names: one added only here would fall into its last
// branch and get ScanDirectionChange.
bool NeedsPositionTable(const std::string& type) {
  for (const char* name : {"correct for offset in profile direction", "correct latency", "smooth xy-receiver coordinates",
                           "smooth z-receiver coordinates", "project on x-coord.", "generate scandirection",
                           "get ensemble/scandir.from coord."}) {
    if (type == name) return true;
  }
  return false;
}

bool EnoughSpaceFor(const std::string& dataFile) {
  // Widened before multiplying, since 200000 traces of 16384 bytes make 3276800000, more than 32
  // signed bits hold.
  const int64_t bytes = int64_t{shell::TraceRecordLength()} * shell::FileHeader.NumberOfTraces;
  if (!shell::FileHeader.CheckDiskSpace || platform::FreeSpace(platform::FolderOfPath(dataFile)) > bytes) return true;
  platform::ShowError("not enough space on disk");
  return false;
}

bool WriteUpdatedHeader() {
  shell::FileHeader.OutputHeaderFileName = shell::FileHeader.HeaderFileName4;
  return shell::WriteFileHeader(false);
}

// The change of a type that needs the stored rows of all traces; false when its set-up failed.
bool TableChange(const std::string& type, const TracePositionTable& table, const HeaderUpdateParameters& p,
                 CheckedTraceHeaderChange& change) {
  if (type == "correct for offset in profile direction") return OffsetDirectionChange(table, p, change);
  if (type == "correct latency") {
    io::TraceHeaderDialog.TraceHeaderEditsPending = false;
    change = LatencyChange(table, p.P1);
  } else if (type == "smooth xy-receiver coordinates" || type == "smooth z-receiver coordinates") {
    change = SmoothReceiverChange(table, p.P1, type == "smooth z-receiver coordinates");
  } else if (type == "project on x-coord.") {
    change = ProjectionChange(table);
  } else {
    // Serves both remaining table types, "generate scandirection" and "get ensemble/scandir.from
    // coord.".
    change = ScanDirectionChange(table);
  }
  return true;
}

}  // namespace

void UpdateTraceHeaders(const std::string& dataFile, const std::string& updateType, bool& failed,
                        const HeaderUpdateParameters& parameters, const std::string& profileDirection) {
  // Starts as a failure so that the early returns below report one without setting it.
  failed = true;
  if (dataFile.empty()) {
    platform::ShowError("no file loaded");
    return;
  }
  // The profile has to be opened first, because the space check takes the trace count from its
  // file header.
  if (!OpenTargetProfile(dataFile) || !EnoughSpaceFor(dataFile)) return;
  // Set before the rewrite, as PlaceTrace reads the direction for each trace.
  if (!profileDirection.empty()) shell::FileHeader.ProfileDirection = profileDirection;
  const std::string& type = updateType;
  if (type == "project on x-coord.") {
    // Asked before the change is built, because ProjectionChange takes the start distance at that
    // moment. Cancelling or entering something unreadable keeps the former start.
    std::string text = shell::FormatGeneral(DistanceCalculation.DistanceCalcStart, 7);
    if (platform::AskText("start distance", "enter start distance", text)) {
      if (const auto value = shell::TextToFloat(text)) DistanceCalculation.DistanceCalcStart = static_cast<float>(*value);
    }
  }
  TracePositionTable table;
  if (NeedsPositionTable(type) && !ReadTracePositionTable(dataFile, table)) {
    platform::ShowError("error during opening inputdatafile " + dataFile);
    return;
  }
  CheckedTraceHeaderChange change;
  if (type == "multiply by constant value") {
    double factor = 1;
    // Lets a cancelled prompt return without counting as a failure.
    failed = false;
    if (!AskFactor(factor, failed)) return;
    change = [factor](int32_t, TTraceRecord& h) {
      h.RecX *= factor, h.RecY *= factor, h.ShotX *= factor, h.ShotY *= factor;
      SetMidpoint(h);
      return true;
    };
  } else if (IsGridConversion(type)) {
    if (!GridConversionChange(type, change)) return;
  } else if (NeedsPositionTable(type)) {
    if (!TableChange(type, table, parameters, change)) return;
  } else {
    // Comes last because SimpleChange accepts any name; a table or grid type reaching it would be
    // given the file header geometry.
    change = SimpleChange(type, parameters);
  }
  RewriteTraceHeadersChecked(failed, dataFile, change);
  if (failed) return;
  // Reached only after a successful rewrite, so the history does not list a correction that
  // failed.
  if (type == "correct for offset in profile direction") {
    shell::ProcessingStepRecord& step = shell::StepGlobals.CurrentHistoryEntry;
    shell::ClearProcessingStep(step);
    step.StepName = "correct for offset";
    shell::AppendProcessingStep(step, shell::FileHeader.ProcessingHistory);
    failed = !WriteUpdatedHeader();
  } else if (type == "UTM-conversion" || type == "UTM-DEGREE-conversion") {
    // The rewrite has set UtmZone in the file header, which has to be saved as well; a failure
    // here makes the whole update count as failed.
    failed = !WriteUpdatedHeader();
  }
}

}  // namespace headerimport
