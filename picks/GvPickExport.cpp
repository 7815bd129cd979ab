/*
 * Turns the picks of a profile into a text of fixed columns in one go and puts it in place only at
 * the final commit. The caller's picks are sorted first, then a single loop reads the trace of a
 * pick, takes the shot and receiver positions from its header or from the profile's fixed offset,
 * and appends one line. The offset found there feeds the reflector distance, so the trace must be
 * read before the distance is formed. Reading goes through the shared trace buffer and header,
 * which are left changed.
 */
#include "picks/GvPickExport.h"

#include <cmath>
#include <cstdlib>

#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

// Air velocity over which the air-triggered offset delays the pick (distance per time unit).
constexpr double kAirTriggerVelocity = 0.221239;

// `text` padded with blanks or cut to `width`.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// With w = t * v the root is that of (w + a)² - a²: the time counts from the direct arrival over
// the offset a, so the reflected path is w + a long. For w = 8 and a = 5 this gives sqrt(64 + 80)
// / 2 = 6. The air-trigger branch uses the same form after taking the air delay off the time.
double ReflectorDistance(double t, double v, double a, bool airTrigger) {
  double d2 = 0;
  if (airTrigger) {
    const double tAir = t - a / kAirTriggerVelocity;
    d2 = (tAir * v) * (tAir * v) + 2 * a * tAir * v;
  } else {
    const double w = t * v;
    d2 = w * w + 2 * w * a;
  }
  // A negative value has no root and is written as distance 0, not as NaN.
  return d2 >= 0 ? std::sqrt(d2) / 2 : 0;
}

}  // namespace

// For 9 classes and reference 2048, amplitude 1024 gives trunc(4.5) + 1 = 5 and class 5; 2048
// gives 10, cut to 9, hence class 1. Amplitude 0, or a reference not above 0, gives the last
// class.
int32_t GvAmplitudeClass(float amplitude, int32_t classes, float reference) {
  int32_t n = 1;
  if (reference > 0) {
    n = static_cast<int32_t>(std::trunc(static_cast<double>(classes) * std::fabs(amplitude) / std::fabs(reference))) + 1;
  }
  n = std::min(n, classes);
  return classes - n + 1;
}

void SaveGVPickFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const GvPickExportRequest& r) {
  std::string name = r.Name;
  shell::RemoveFileExtension(name);
  if (name.empty()) {
    platform::ShowError("file name not specified");
    failed = true;
    return;
  }
  failed = false;
  const std::string fullName = shell::Globals.ProjectDir + "/ASCII/" + name + ".GVP";
  float velocity = r.Velocity == 0 ? 0.13F : r.Velocity;
  const int32_t total = ValidPickCount(count, picks);
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  if (!shell::CheckDiskSpaceForFile(fullName, int64_t{102} * total, header.CheckDiskSpace)) {
    failed = true;
    return;
  }
  platform::AtomicFileWriter out;
  if (!out.Begin(fullName)) {
    platform::ShowError("error during opening outputfile " + fullName);
    failed = true;
    return;
  }
  SortPicksByTraceNumber(0, count, picks);
  // Applied after the default is chosen, so the 0.13 is scaled as well.
  velocity *= r.VelocityUnitFactor;
  platform::RecordFile data;
  if (!data.Open(r.DataFileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) {
    platform::ShowError("error during opening file " + r.DataFileName);
    failed = true;
    return;
  }
  // Split at the first comma; without one the whole text is the direction and the position stays
  // blank.
  const auto& [directionText, positionText] = [&] {
    const size_t comma = r.Direction.find(',');
    return comma == std::string::npos ? std::pair{r.Direction, std::string()}
                                      : std::pair{r.Direction.substr(0, comma), r.Direction.substr(comma + 1)};
  }();
  const std::string objectNumber = Padded(r.ObjectNumber, 8);
  const std::string direction = Padded(directionText, 6) + Padded(positionText, 12);
  double offset = 0;
  std::string text;
  for (int32_t i = 1; i <= total; ++i) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i - 1)];
    const double x = pick.Distance;
    double start = 0, end = 0, distance = 0;
    // The seek must precede the read. Trace numbers count from 1 and records from 0; a pick
    // without a readable trace still gets a line, with distance and positions 0.
    const bool found = pick.TraceNumber >= 1 &&
                       (shell::SeekRecord64(data, int64_t{pick.TraceNumber} - 1),
                        shell::ReadTrace(data, shell::Traces.TraceBuffer, header.NumberOfSamples));
    if (found) {
      distance = x;
      if (r.UseHeaderPositions) {
        start = shell::Traces.TraceHeader.ShotX;
        end = shell::Traces.TraceHeader.RecX;
        offset = std::fabs(end - start);
      } else {
        offset = header.SRDistance;
        start = x - offset / 2;
        end = x + offset / 2;
      }
    }
    text += objectNumber;
    shell::AppendFixedField(text, distance * 0.1, 8, 2);
    text += Padded(std::to_string(shell::RoundHalfEven(start / 10)) + "/" + std::to_string(shell::RoundHalfEven(end / 10)), 32);
    text += std::string(8, ' ');
    text += direction;
    shell::AppendFixedField(text, offset, 8, 2);
    shell::AppendFixedField(text, pick.Time * 0.001, 8, 2);
    shell::AppendFixedField(text, ReflectorDistance(pick.Time, velocity, offset, r.AirTrigger), 10, 3);
    text += shell::IntegerField(GvAmplitudeClass(pick.Amplitude, r.AmplitudeClasses, r.ReferenceAmplitude), 2);
    text += shell::IntegerField(pick.Code, 5);
    text += "\r\n";
  }
  out.File().Bytes().Write(text);
  if (!out.Commit()) {
    platform::ShowError("error during opening outputfile " + fullName);
    failed = true;
    return;
  }
  if (r.ShowFile) r.ShowFile(fullName, 109);
}

}  // namespace picks
