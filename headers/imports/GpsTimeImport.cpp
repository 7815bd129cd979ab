#include "headers/imports/GpsTimeImport.h"

#include <cmath>
#include <vector>

#include "headers/TraceHeaderInterpolation.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/text/NumberFormat.h"

namespace headerimport {
namespace {

// The trace header dialog's "ignore time collect" is on while the import runs: the traces it
// zeroes keep their TimeCollect and must not count as anchors of the interpolation.
class IgnoreTimeCollectDuringImport {
 public:
  IgnoreTimeCollectDuringImport() : kept_(io::TraceHeaderDialog.IgnoreTimeCollect) {
    io::TraceHeaderDialog.IgnoreTimeCollect = true;
  }
  ~IgnoreTimeCollectDuringImport() { io::TraceHeaderDialog.IgnoreTimeCollect = kept_; }
  IgnoreTimeCollectDuringImport(const IgnoreTimeCollectDuringImport&) = delete;
  IgnoreTimeCollectDuringImport& operator=(const IgnoreTimeCollectDuringImport&) = delete;

 private:
  bool kept_;
};

// The times, ensemble numbers, positions and distances of the traces of `dataFile` (the current
// profile), 1-based. False when the file cannot be opened.
bool ReadGpsTraceTimes(const std::string& dataFile, std::vector<GpsTimeTrace>& traces, std::vector<double>& distances) {
  platform::RecordFile file;
  if (!shell::OpenRewriteSource(file, dataFile)) return false;
  const int32_t count = shell::FileHeader.NumberOfTraces;
  traces.assign(static_cast<std::size_t>(count) + 1, GpsTimeTrace{});
  distances.assign(static_cast<std::size_t>(count) + 1, 0.0);
  const shell::TTraceRecord& header = shell::Traces.TraceHeader;
  for (int32_t i = 1; i <= count; ++i) {
    shell::ReadTrace(file, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples);
    traces[i] = GpsTimeTrace{TraceTime(header.TimeStamp, header.TimeCollect), header.EnsembleNumber, header.ShotX,
                             header.ShotY, header.ShotZ};
    distances[i] = header.Distance;
  }
  return true;
}

// The new positions as update tables. A trace placed by its time is tied by setting its own
// distance again (the rewrite ties every trace whose distance entry is set); a dropped trace
// gets coordinates and distance 0.
TraceUpdateTables GpsPositionTables(const GpsTimeMatch& match, const std::vector<double>& distances, bool tieTraces) {
  const int32_t count = static_cast<int32_t>(match.Traces.size()) - 1;
  TraceUpdateTables tables(count);
  for (int32_t i = 1; i <= count; ++i) {
    const GpsTimePosition& position = match.Traces[i];
    tables.ShotX[i] = tables.RecX[i] = position.X;
    tables.ShotY[i] = tables.RecY[i] = position.Y;
    tables.ShotZ[i] = tables.RecZ[i] = position.Z;
    if (position.Dropped) {
      tables.Distance[i] = 0;
    } else if (tieTraces && position.ByOwnTime) {
      tables.Distance[i] = distances[i];
    }
  }
  return tables;
}

void ShowGpsScanRates(const GpsTimeMatch& match) {
  const auto acquired = static_cast<int64_t>(std::nearbyint(shell::FileHeader.ScansPerSecond));
  platform::ShowInformation("acquired scans/s: " + std::to_string(acquired) +
                            " / calc. scans/s: " + shell::FormatFixed(match.CalcScansPerSecond, 15, 2));
}

}  // namespace

void UpdateTraceHeadersFromGpsTimes(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                                    bool tieTraces, const GpsTimesSettings& settings) {
  failed = true;
  const IgnoreTimeCollectDuringImport ignoreTimeCollect;
  if (!OpenTargetProfile(dataFile)) return;
  if (settings.Match.UseLineParts) {
    bool repeatFailed = false;
    shell::RepeatFirstEnsembleCoordinates(dataFile, repeatFailed);
    if (repeatFailed) return;
  }

  GpsTrack track;
  if (!LoadGpsTimeTrack(sourceFile, settings.TimesFormat, settings.NoDegreeConversion, settings.LatitudeInY, track)) {
    platform::ShowError("error during opening GPS ASCII-file " + sourceFile);
    return;
  }
  if (track.Count() == 0) {
    platform::ShowError("no gps points with times found within GPS ASCII-file " + sourceFile);
    return;
  }

  std::vector<GpsTimeTrace> traces;
  std::vector<double> distances;
  if (!ReadGpsTraceTimes(dataFile, traces, distances)) {
    platform::ShowError("error during opening input data file " + dataFile);
    return;
  }
  const GpsTimeMatch match = MatchTracesToGpsTrack(track, traces, settings.Match);
  if (match.NoTraceTimes && settings.ShowMessages) ShowGpsScanRates(match);

  // Traces spread along the track keep their trace numbers; the others are tied with tieTraces.
  const bool tieByTime = tieTraces && !match.NoTraceTimes;
  RewriteTraceHeaders(failed, dataFile, GpsPositionTables(match, distances, tieByTime), tieByTime,
                      ScratchNameUse::StoreInOutputFileName);
  if (failed) return;
  if (settings.Match.UseLineParts) shell::RepeatFirstEnsembleCoordinates(dataFile, failed);
  if (failed) return;

  if (!match.NoTraceTimes) {
    if (match.Dropped) {
      io::InterpolateTraceHeaderCoordinates(dataFile, false, true, false, failed, match.InterpolationMode);
    } else if (tieTraces) {
      InterpolateTiedTraces(failed, dataFile);
    }
  }

  bool anyByOwnTime = false;
  for (const GpsTimePosition& position : match.Traces) anyByOwnTime = anyByOwnTime || position.ByOwnTime;
  if (settings.ShowMessages && match.AllOutside && anyByOwnTime) {
    platform::ShowWarning(
        "gps times did not fit in with the Sonvexw traceheader times - pure extrapolation has been done - please "
        "check, maybe the wrong gps-file has been loaded");
  }
}

}  // namespace headerimport
