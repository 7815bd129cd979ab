/*
 * Writes a pick set, or several pick files joined into one, as text in the layout chosen by the
 * request's Format. SavePicksAsAscii works out the target name, loads or sorts the picks, gathers
 * the lines in a buffer through AsciiPickWriter or AppendFreeAsciiLine, and passes it in blocks to
 * an AtomicFileWriter that is committed at the end. Coordinates come from the picks or from trace
 * headers; for the latter the writer's data pointer has to be set before the first line is built.
 * Dimensions, sampling and number widths are read from shared shell state.
 */
#include "picks/PickAsciiExport.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "pickfiles/PickFile.h"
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
#include "shell/text/NumberFormat.h"
#include "signal/ThreeComponentPolarisation.h"

namespace picks {
namespace {

// Lines are gathered up to 1048576 bytes before a write, so that not every pick costs one.
constexpr size_t kFlushBytes = 1 << 20;

// What a line takes from the trace header or the pick.
struct PickPlace {
  double sx = 0, sy = 0, sz = 0, rx = 0, ry = 0, rz = 0;
  double timeCollect = 0;
  bool fromHeader = false;
};

// An unset factor counts as 1 and leaves the value unscaled.
float CallOr1(const std::function<float()>& factor) { return factor ? factor() : 1.0F; }

// The order of the tests matters: crosshole mode without a project tree puts the file straight
// into the project directory, whatever the format. Otherwise the format decides the extension, so
// that a name line1 becomes ASCII/line1.3DD for AsciiGeoTomCG.
std::string FullFileName(const AsciiPickExportRequest& r, const std::string& name) {
  const std::string& project = shell::Globals.ProjectDir;
  const bool tomography = r.Format == AsciiTomography2D || r.Format == AsciiTomography3D;
  if (shell::Globals.CrossholeMode && !shell::Globals.CrossholeProjectTree) return project + "/" + name + ".TOM";
  if (tomography) return project + "/ASCII/" + name + ".TOM";
  if (r.Format == AsciiGeoTomCG) return project + "/ASCII/" + name + ".3DD";
  // OutputPath is joined without a separator, so it has to end with its own.
  if (r.Format == AsciiPickDifference) return r.OutputPath + name + ".PCK";
  return project + "/ASCII/" + name + ".PCK";
}

// Serves the disk space check only. A line with times and codes counts 116 + 8 = 124 bytes, so
// 1000 picks ask for 124000.
int64_t BytesPerLine(const AsciiPickExportRequest& r) {
  if (r.Format == AsciiTomography2D) return 48;
  int64_t bytes = r.WithTimes ? 116 : (r.WithReceiverXYZ || r.WithShotReceiverXYZ || r.SeveralFiles ? 100 : 56);
  return r.WithCodes ? bytes + 8 : bytes;
}

// The width passed to ShowFile; a code field is not counted in.
int32_t ShownLineWidth(const AsciiPickExportRequest& r) {
  if (r.Format == AsciiTomography2D) return 50;
  if (r.WithTimes) return 118;
  return r.WithReceiverXYZ || r.WithShotReceiverXYZ ? 102 : 58;
}

// Crosshole picks from this number on keep no velocity and depth.
constexpr int32_t kMaxVelocityDepthPick = 65536;

// Appends lines to a string and leaves the writing to its user. It keeps references to the request
// and the picks, so both must outlive it. Reading a place from the data file replaces the contents
// of shell::Traces.
class AsciiPickWriter {
 public:
  AsciiPickWriter(const AsciiPickExportRequest& r, TotalLineGraphRecord& picks, bool fromPicks, float velocity)
      : r_(r), picks_(picks), fromPicks_(fromPicks), velocity_(velocity) {}

  // Not owned. While it is null, PlaceOf uses the coordinates of the pick and Angle gives 0.
  platform::RecordFile* data = nullptr;  // the data file when trace headers are needed
  std::string dataName;                   // upper-case name of the data file
  // Set by CheckPlaces and read after the export for the warning.
  bool placesTooSmall = false;

  void Line(int32_t a, std::string& out);
  // Picks below kMaxVelocityDepthPick leave their crosshole velocity and source z.
  void KeepVelocityDepth(int32_t a, double velocity, double sourceZ);
  void DifferenceLine(int32_t a, std::string& out);

 private:
  // Pick numbers count from 1, the array from 0.
  const LineGraphValueRecord& Pick(int32_t a) const { return picks_.LineGraphValues[static_cast<size_t>(a - 1)]; }
  PickPlace PlaceOf(const LineGraphValueRecord& pick);
  void CheckPlaces(const PickPlace& c);
  void Real(std::string& out, double value, int width, int decimals) const {
    shell::AppendFixedField(out, value, width, decimals);
  }
  void Coordinate(std::string& out, double value, bool easting) const;
  // Half the time multiplied by the velocity: time 40 at velocity 0.1 gives 2. The general
  // velocity_ already includes the velocity unit factor.
  double Depth(const LineGraphValueRecord& pick) const {
    if (!r_.WithDepths || r_.Format == AsciiTomography2D) return 0;
    return pick.Time * 0.5 * (r_.UsePickVelocities ? static_cast<float>(pick.Velocity) : velocity_);
  }
  void TomographyValue(const LineGraphValueRecord& pick, std::string& out) const;
  float Angle(const LineGraphValueRecord& pick);

  const AsciiPickExportRequest& r_;
  TotalLineGraphRecord& picks_;
  bool fromPicks_;
  float velocity_;
  // True until the first CheckPlaces call, which makes that check run once per writer.
  bool placesArmed_ = true;
  const int places_ = shell::GlobalSettings.PickPlaces;
  const int decimals_ = shell::GlobalSettings.PickDecimalPlaces;
};

PickPlace AsciiPickWriter::PlaceOf(const LineGraphValueRecord& pick) {
  PickPlace c;
  // fromPicks_ decides even when a data file is attached.
  if (data == nullptr || fromPicks_) {
    c = {pick.SourceX, pick.SourceY, pick.SourceZ, pick.ReceiverX, pick.ReceiverY, pick.ReceiverZ, 0, false};
    return c;
  }
  shell::SeekRecord64(*data, static_cast<int64_t>(pick.TraceNumber) - 1);
  if (pick.TraceNumber < 1 || !shell::ReadTrace(*data, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) {
    return c;  // an unreadable trace gives zeros
  }
  const shell::TTraceRecord& h = shell::Traces.TraceHeader;
  return {h.ShotX, h.ShotY, h.ShotZ, h.RecX, h.RecY, h.RecZ, h.TimeCollect, true};
}

void AsciiPickWriter::CheckPlaces(const PickPlace& c) {
  if (!placesArmed_) return;
  placesArmed_ = false;
  // Three characters are kept free besides the decimals. With 10 places and 3 decimals the width
  // is 4, so 12345 (logarithm cut to 4) is reported and 9999 (cut to 3) is not.
  const int width = places_ - decimals_ - 3;
  for (double value : {c.sx, c.sy, c.sz, c.rx, c.ry, c.rz}) {
    if (std::trunc(shell::SafeLog10(static_cast<float>(std::fabs(value)))) >= width) placesTooSmall = true;
  }
}

void AsciiPickWriter::Coordinate(std::string& out, double value, bool easting) const {
  // The stripe number goes directly in front of the easting and makes that field longer by its
  // digits.
  if (easting && r_.AddMeridianStripes) out += std::to_string(r_.MeridianStripe);
  out += shell::FormatFixed(value, places_, decimals_);
}

void AsciiPickWriter::TomographyValue(const LineGraphValueRecord& pick, std::string& out) const {
  // The value 1 selects the amplitude; everything else writes the time in the scaled unit.
  if (r_.TomographyValue == 1) {
    out += shell::ScientificField(pick.Amplitude, 14);
  } else {
    Real(out, pick.Time * CallOr1(r_.SubTimeUnitFactor), places_, decimals_);
  }
}

float AsciiPickWriter::Angle(const LineGraphValueRecord& pick) {
  const int32_t n = shell::FileHeader.NumberOfSamples;
  if (data == nullptr || n < 1 || shell::FileHeader.TimeIncrement <= 0) return 0;
  // One entry per sample with slot 0 unused, so that the sample number is the index. The
  // calculation runs anew for every pick.
  std::vector<float> angles(static_cast<size_t>(n) + 1), linearities(static_cast<size_t>(n) + 1);
  float window = r_.AngleWindowLength;
  // Traces are taken as groups of three components: traces 1, 2, 3 give 1, 2, 3, and trace 7 gives
  // 1 again.
  const int32_t component = (pick.TraceNumber - 1) % 3 + 1;
  processing::Calc3CompAngleAndLinearity(r_.DataFileName, *data, true, window, pick.TraceNumber, component, angles,
                                         linearities, false, r_.AngleAnalysis);
  // Rounded to the nearest sample: with StartTime 0 and TimeIncrement 0.5, time 10.2 is 20.4
  // steps, which gives sample 21. A time outside the trace yields an angle of 0 below.
  const double sample =
      std::nearbyint((pick.Time - shell::FileHeader.StartTime) / shell::FileHeader.TimeIncrement) + 1;
  return sample >= 1 && sample <= n ? angles[static_cast<size_t>(sample)] : 0.0F;
}

void AsciiPickWriter::KeepVelocityDepth(int32_t a, double velocity, double sourceZ) {
  CrossholeVelocityDepths* kept = r_.VelocityDepths;
  if (kept == nullptr || a < 1 || a >= kMaxVelocityDepthPick) return;
  const auto index = static_cast<size_t>(a);
  // Both vectors are indexed by pick number and grow together, filled with zeros. Only the size of
  // Velocities is tested, so SourceDepths must never be shorter.
  if (kept->Velocities.size() <= index) {
    kept->Velocities.resize(index + 1, 0.0F);
    kept->SourceDepths.resize(index + 1, 0.0F);
  }
  kept->Velocities[index] = static_cast<float>(velocity);
  kept->SourceDepths[index] = static_cast<float>(sourceZ);
}

// Appends the line of pick `a`, counted from 1. The tomography formats and AsciiGeoTomCG build
// their line and return early; the rest of the method is the column layout with its options.
void AsciiPickWriter::Line(int32_t a, std::string& out) {
  const LineGraphValueRecord& pick = Pick(a);
  const PickPlace c = PlaceOf(pick);
  CheckPlaces(c);
  const auto codeField = [&] {
    if (r_.WithCodes) out += shell::IntegerField(pick.Code, 8);
  };
  if (r_.Format == AsciiTomography2D || r_.Format == AsciiTomography3D) {
    const bool crosshole = r_.Format == AsciiTomography3D && shell::Globals.CrossholeMode;
    TomographyValue(pick, out);
    // Crosshole lines carry the trace number in the column where the others have the code.
    out += shell::IntegerField(crosshole ? pick.TraceNumber : pick.Code, 10);
    if (r_.Format == AsciiTomography3D) {
      for (double value : {c.sx, c.sy, c.sz, c.rx, c.ry, c.rz}) Real(out, value, places_, decimals_);
    } else {
      for (double value : {c.sx, c.sy, c.rx, c.ry}) Real(out, value, places_, decimals_);
    }
    if (crosshole) {
      // The straight distance from source to receiver. From (0, 0, 0) to (3, 4, 0) it is 5, and a
      // scaled time of 2 then gives the velocity 2.5.
      const double d = std::sqrt((c.sx - c.rx) * (c.sx - c.rx) + (c.sy - c.ry) * (c.sy - c.ry) +
                                 (c.sz - c.rz) * (c.sz - c.rz));
      const double tf = pick.Time * CallOr1(r_.SubTimeUnitFactor) * CallOr1(r_.VelocityUnitFactor);
      // A time of 0 or below gives velocity 0 instead of a division by zero.
      const double v = tf > 0 ? d / tf : 0;
      Real(out, d, places_, decimals_);
      Real(out, v, places_, decimals_);
      KeepVelocityDepth(a, v, c.sz);
    }
    out += "\r\n";
    return;
  }
  if (r_.Format == AsciiGeoTomCG) {
    out += shell::IntegerField(a, 5);
    // With YOnZ the y value moves to the z column and y becomes 0: a shot at (5, 7, 2) is written
    // as 5, 0, 7.
    const std::array<double, 6> xyz = r_.YOnZ ? std::array<double, 6>{c.sx, 0, c.sy, c.rx, 0, c.ry}
                                              : std::array<double, 6>{c.sx, c.sy, c.sz, c.rx, c.ry, c.rz};
    for (double value : xyz) Real(out, value, places_, decimals_);
    Real(out, r_.TomographyValue == 1 ? static_cast<double>(pick.Amplitude) : static_cast<double>(pick.Time), places_,
         decimals_);
    out += "\r\n";
    return;
  }
  // The column layout.
  double distance = pick.Distance;
  double constant = r_.ProfileConstant;
  const int32_t profile = pick.ProfileNumber;
  // A profile from 1 to 128 takes its own constant if the array reaches that far; all others keep
  // ProfileConstant.
  if (profile >= 1 && profile <= 128 && static_cast<size_t>(profile) < r_.FixedArrayProfileConstants.size()) {
    constant = r_.FixedArrayProfileConstants[static_cast<size_t>(profile)];
  }
  if (r_.ExchangeDirAndConst) std::swap(distance, constant);
  // 3D picks: distance and constant from the source x and y.
  if (PickSaveShared.PickSaveSource == 1) distance = pick.SourceX, constant = pick.SourceY;
  const double amplitude = r_.WithAmplitudes ? static_cast<double>(pick.Amplitude) : 0.0;
  if (r_.WithDataFileName) out += (fromPicks_ ? picks_.LineGraphHeader.CorrDataFileName.Str() : dataName) + " ";
  if (r_.WithTraceNumber) out += shell::IntegerField(pick.TraceNumber, 6) + " ";
  if (r_.WithSampleNumber && shell::FileHeader.TimeIncrement > 0) {
    // Cut off, not rounded as in Angle: 20.8 steps give sample 21 here.
    const double sample = std::trunc((pick.Time - shell::FileHeader.StartTime) / shell::FileHeader.TimeIncrement) + 1;
    out += shell::IntegerField(static_cast<int64_t>(sample), 6) + " ";
  }
  // Decides which of the two horizontal coordinates counts as the easting and may get the stripe
  // number.
  const bool eastInX = r_.LatLongStoreCode == 1;
  const auto shotAndReceiver = [&](bool withShot) {
    if (withShot) {
      Coordinate(out, c.sx, eastInX), out += ' ';
      Coordinate(out, c.sy, !eastInX), out += ' ';
      Real(out, c.sz, places_, decimals_), out += ' ';
    }
    Coordinate(out, c.rx, eastInX), out += ' ';
    Coordinate(out, c.ry, !eastInX), out += ' ';
    Real(out, c.rz, places_, decimals_);
  };
  const auto timeDepthAmplitude = [&] {
    Real(out, pick.Time, 12, 6), out += ' ';
    Real(out, Depth(pick), 10, 4), out += ' ';
    Real(out, amplitude, places_, decimals_);
  };
  const auto distanceAndConstant = [&] {
    Real(out, distance, 10, 3), out += ' ';
    Real(out, constant, 10, 3), out += ' ';
  };
  // The order settles which option wins when several are set: several files, then times, then
  // coordinates, then angles.
  if (fromPicks_ && r_.SeveralFiles) {
    timeDepthAmplitude(), out += ' ';
    shotAndReceiver(true);
  } else if (r_.WithTimes) {
    distanceAndConstant(), shotAndReceiver(true), out += ' ';
    timeDepthAmplitude();
    int32_t days = 0, hours = 0, minutes = 0, seconds = 0, hundredths = 0;
    // Turned into whole hundredths, so 3661.25 becomes 366125, that is 1 hour, 1 minute, 1 second
    // and 25 hundredths.
    const double stamp = std::nearbyint(c.timeCollect * 100);
    // A value that does not fit into 32 bits is written as time 0, since casting it would be
    // undefined.
    shell::DecodeHundredthsTime(std::fabs(stamp) < 2147483647.0 ? static_cast<int32_t>(stamp) : 0, days, hours,
                                minutes, seconds, hundredths);
    for (int32_t part : {days, hours, minutes, seconds, hundredths}) out += ' ' + shell::IntegerField(part, 3);
  } else if (r_.WithShotReceiverXYZ || r_.WithReceiverXYZ) {
    distanceAndConstant(), shotAndReceiver(r_.WithShotReceiverXYZ), out += ' ';
    timeDepthAmplitude();
  } else if (r_.WithAngles) {
    distanceAndConstant(), timeDepthAmplitude();
    Real(out, Angle(pick), 10, 2);
    // The code is always part of this layout; returning here keeps codeField from adding it a
    // second time.
    out += shell::IntegerField(pick.Code, 8) + "\r\n";
    return;
  } else {
    distanceAndConstant(), timeDepthAmplitude();
  }
  codeField();
  out += "\r\n";
}

// Compares pick `a` with the one before it, so `a` must be at least 2. Times 10 and 14 at velocity
// 0.1 give a time difference of 4 and a depth difference of 4 * 0.5 * 0.1 = 0.2.
void AsciiPickWriter::DifferenceLine(int32_t a, std::string& out) {
  const LineGraphValueRecord& first = Pick(a - 1);
  const LineGraphValueRecord& second = Pick(a);
  const double timeDifference = std::fabs(second.Time - first.Time);
  for (double value : {static_cast<double>(second.Distance), std::fabs(second.Distance - first.Distance),
                       timeDifference * 0.5 * velocity_, timeDifference, static_cast<double>(first.Time),
                       static_cast<double>(second.Time)}) {
    Real(out, value, places_, decimals_);
  }
  out += shell::IntegerField(second.Code, 10);
  if (r_.WithReceiverXYZ || r_.WithShotReceiverXYZ) {
    const PickPlace c = PlaceOf(second);
    CheckPlaces(c);
    const std::array<double, 6> all{c.sx, c.sy, c.sz, c.rx, c.ry, c.rz};
    // Starting at index 3 leaves out the shot and writes the receiver only.
    for (size_t k = r_.WithReceiverXYZ ? 3 : 0; k < 6; ++k) {
      Real(out, all[k], places_, decimals_);
      if (k < 5) out += ' ';
    }
  } else {
    // No coordinates are written in this case, but their width is still checked.
    CheckPlaces(PlaceOf(second));
  }
  out += "\r\n";
}

}  // namespace

void SavePicksAsAscii(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const AsciiPickExportRequest& request) {
  failed = false;
  // A copy, because NthPick and the coordinate flags are adjusted below.
  AsciiPickExportRequest r = request;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // Kept because loading several files puts the dimensions of the first one into the shared
  // header; they are restored before the file is written.
  const shell::ShortString keptDistance = header.DistanceDimension;
  const shell::ShortString keptTime = header.TimeDimension;
  std::string name = r.FileName;
  // FullFileName appends the extension that belongs to the format.
  shell::RemoveFileExtension(name);
  if (name.empty()) {
    platform::ShowError("file name not specified");
    failed = true;
    return;
  }
  // At least 1, since the loop below divides by it.
  r.NthPick = std::max(r.NthPick, 1);
  // The picks of several files, with the number of picks after each file.
  TotalLineGraphRecord& combined = PickSets.TempLineGraph;
  int32_t combinedCount = 0;
  std::vector<int32_t> countAfterFile;
  std::vector<std::string> dataNames;
  if (r.SeveralFiles) {
    // Lines of several files take their coordinates from the picks in a branch of their own.
    // Without these flags no data file is opened on their account.
    r.WithReceiverXYZ = r.WithShotReceiverXYZ = false;
    // This is the shared PickSets.TempLineGraph. It has to start empty, because the files are
    // loaded one after another without resetting the count.
    combined = {};
    for (size_t i = 0; i < r.PickFiles.size(); ++i) {
      std::string pickFile = shell::Globals.ProjectDir + "/LINEDATA/" + r.PickFiles[i];
      bool fileFailed = false;
      LoadPickFile(combinedCount, combined, fileFailed, pickFile, {.ResetCount = false, .Format = 0});
      // A file that fails marks the whole export as failed, but the remaining ones are still
      // loaded and written.
      failed = failed || fileFailed;
      dataNames.push_back(combined.LineGraphHeader.CorrDataFileName.Str());
      // Running totals: files with 3 and 5 picks give 3 and 8.
      countAfterFile.push_back(combinedCount);
      if (i == 0) {
        header.DistanceDimension = combined.LineGraphHeader.DistanceDimension;
        header.TimeDimension = combined.LineGraphHeader.TimeDimension;
      }
    }
  }
  // Evaluated before the dimensions are put back, while the header still holds those of the first
  // pick file.
  const float velocity = r.Velocity * CallOr1(r.VelocityUnitFactor);
  header.DistanceDimension = keptDistance;
  header.TimeDimension = keptTime;
  const std::string fullName = FullFileName(r, name);
  const int32_t total = r.SeveralFiles ? combinedCount : ValidPickCount(count, picks);
  if (!shell::CheckDiskSpaceForFile(fullName, BytesPerLine(r) * total, header.CheckDiskSpace)) return;
  platform::AtomicFileWriter out;
  if (!out.Begin(fullName)) {
    platform::ShowError("error during opening pick file " + fullName);
    failed = true;
    return;
  }
  // Sorts the caller's set itself, so the new order remains after the export.
  if (!r.SeveralFiles && r.SortFirst) SortPicksByTraceNumber(PickSaveShared.PickSaveSource, count, picks);
  TotalLineGraphRecord& set = r.SeveralFiles ? combined : picks;
  AsciiPickWriter writer(r, set, r.SeveralFiles || r.Format == AsciiTomography3D || r.Format == AsciiGeoTomCG,
                         velocity);
  writer.dataName = shell::ExtractFileNameUpper(r.DataFileName);
  platform::RecordFile dataFile;
  // AsciiTomography2D needs the file without any flag, because its coordinates come from the trace
  // headers.
  if (r.WithReceiverXYZ || r.WithShotReceiverXYZ || r.WithTimes || r.WithAngles || r.Format == AsciiTomography2D) {
    if (!dataFile.Open(r.DataFileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) {
      platform::ShowError("error during opening file " + r.DataFileName);
      return;
    }
    writer.data = &dataFile;
  }
  std::string text;
  bool written = true;
  size_t fileOfPick = 0;
  for (int32_t a = 1; a <= total && written; ++a) {
    // With NthPick 3 the picks 3, 6 and 9 are due. This thins out the column layout and the free
    // format of a single set; the other cases write without regard to it.
    const bool due = a % r.NthPick == 0;
    if (r.Format == AsciiFreeFormat) {
      if (r.FreeColumns == nullptr || (!r.SeveralFiles && !due)) continue;
      FreeAsciiLineRequest line = r.FreeLine;
      line.Picks = &set;
      line.Index = a;
      line.ProfileConstant = r.ProfileConstant;
      line.Velocity = velocity;
      line.FixedArrayProfileConstants = r.FixedArrayProfileConstants;
      // A pick belongs to the first file whose running total reaches it: with totals 3 and 8, pick
      // 4 comes from the second file. `a` only grows, so fileOfPick never has to go back.
      if (r.SeveralFiles) {
        while (fileOfPick + 1 < countAfterFile.size() && a > countAfterFile[fileOfPick]) ++fileOfPick;
        line.FileName = dataNames[fileOfPick];
      } else {
        line.FileName = writer.dataName;
      }
      AppendFreeAsciiLine(text, *r.FreeColumns, line);
    } else if (r.Format == AsciiPickDifference) {
      // In several files each pick is compared with its predecessor; a single set is taken in
      // pairs, 1 with 2, 3 with 4, and an odd last pick is left out.
      if (r.SeveralFiles ? a >= 2 : a % 2 == 0) writer.DifferenceLine(a, text);
    } else if (r.Format != AsciiColumns || due) {
      writer.Line(a, text);
    }
    // A failed write ends the loop through `written` and is reported after it.
    if (text.size() >= kFlushBytes) {
      written = out.File().Bytes().Write(text);
      text.clear();
    }
  }
  // Empties the shared set again; the lines are already in the text.
  if (r.SeveralFiles) combined = {};
  // Writes what remained below the flush size.
  written = written && out.File().Bytes().Write(text);
  // Commit is tried only when every write succeeded.
  if (!written || !out.Commit()) {
    platform::ShowError("error during writing pick file " + fullName);
    failed = true;
    return;
  }
  if (r.ShowFile) r.ShowFile(fullName, ShownLineWidth(r));
  // Only a warning: the file is complete at this point and `failed` is left as it is.
  if (writer.placesTooSmall) {
    platform::ShowWarning("number of pick places too small - please increase within the global settings menu");
  }
}

}  // namespace picks
