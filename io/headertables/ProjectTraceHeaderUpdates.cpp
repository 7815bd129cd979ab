/*
 * Applies the chosen trace-header updates to one profile at a time. PrepareProjectUpdates creates
 * the run state once, and RunProjectUpdates is then called per file with that same state, which
 * carries the answers of file dialogs, the channel slot and the first-file flag from one profile
 * to the next. For each file the choice-list entry comes first, usually finding a companion file
 * by the profile's name, followed by conversion, latency, offset, smoothing, distance and marker
 * steps. The work itself is done by the routines passed in, which take part of their settings from
 * shared dialog globals that must be set before the call.
 */
#include "io/headertables/ProjectTraceHeaderUpdates.h"

#include <cmath>
#include <optional>
#include <vector>

#include "headers/IoState.h"
#include "headers/imports/CorrectOffsetFile.h"
#include "headers/imports/GpsColumnImport.h"
#include "headers/imports/GpsLogImport.h"
#include "headers/imports/GpsTimeImport.h"
#include "headers/imports/TraceTimesImport.h"
#include "io/headertables/ProjectHeaderTable.h"
#include "io/import/PositionSources.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace headers {
namespace {

using headerimport::GpsColumnKind;
using headerimport::GpsLogKind;
using headerimport::HeaderUpdateParameters;

// Entry 18 is also tested in PrepareProjectUpdates, and entry 11 again in GpsTimes, where it
// differs from 12 by an interpolation run beforehand.
constexpr int32_t OffsetCorrectionEntry = 18;
constexpr int32_t GpsTimesEntry = 11;
constexpr int32_t GpsTimesSpatialEntry = 12;

// Works on its own copy, so the caller's untrimmed name stays available as a separate candidate.
std::string TrimmedBase(std::string base) {
  shell::TrimTrailingUnderscores(base);
  return base;
}

// The IDS variants: '1' at the fourth character, with `third` also '0' at the third.
std::string IdsDigits(std::string base, bool third) {
  // "ABCDEF" becomes "ABC1EF", and with `third` "AB01EF". A name too short for a position is left
  // unchanged there.
  if (base.size() >= 4) base[3] = '1';
  if (third && base.size() >= 3) base[2] = '0';
  return base;
}

// The companion-file names of one profile and the search over them.
class Companions {
 public:
  // trimmed_ is built from base_, so base_ must stay declared before it. The base name is in upper
  // case; the search for existing files ignores case.
  explicit Companions(const std::string& dataFile)
      : base_(shell::UpperCaseText(io::PositionBaseName(dataFile, true))), trimmed_(TrimmedBase(base_)) {}

  const std::string& Base() const { return base_; }
  const std::string& Trimmed() const { return trimmed_; }
  void Add(const std::string& name, int32_t kind) { AddPath(platform::JoinPath(ProjectAsciiFolder(), name), kind); }
  void AddPath(const std::string& path, int32_t kind) { list_.push_back({path, kind}); }
  // The exact name goes in first and so wins over the trimmed one. Without trailing underscores
  // both are the same candidate.
  void AddPlainAndTrimmed(const std::string& extension, int32_t kind) {
    Add(base_ + extension, kind);
    Add(trimmed_ + extension, kind);
  }
  // The first that can be opened, else the last tried; `kind` its kind.
  std::string Choose(int32_t& kind) const {
    std::string path;
    const io::PositionCandidate* chosen = io::ChoosePositionCandidate(list_, path);
    // When no candidate comes back, the caller's `kind` keeps its value.
    if (chosen != nullptr) kind = chosen->Kind;
    return path;
  }
  // Tells whether a candidate really exists, which the path from Choose cannot, as that may be
  // just the last one tried.
  bool AnyFound() const {
    for (const io::PositionCandidate& candidate : list_) {
      const std::optional<std::string> found = platform::ResolvePathIgnoringCase(candidate.Path);
      if (found && platform::FileExists(*found)) return true;
    }
    return false;
  }
  void Clear() { list_.clear(); }

 private:
  std::string base_;
  std::string trimmed_;
  std::vector<io::PositionCandidate> list_;
};

// An empty result stands for a cancelled dialog; of several chosen files the first counts.
std::string ChooseOneFile(const std::string& folder, const std::string& filter) {
  platform::FileDialogRequest request;
  request.folder = folder;
  request.filter = filter;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  return chosen.empty() ? std::string() : chosen.front();
}

// A number typed into an edit; an empty field leaves `value`.
void TakeEdit(const std::string& text, float& value) { shell::TextToSingle(text, value); }

// Handles one data file and lives for one call of RunProjectUpdates, since it keeps references to
// the caller's arguments. The candidate list is new for each file, while `run_` outlives the
// object.
class FileUpdates {
 public:
  FileUpdates(const std::string& dataFile, const ProjectUpdateOptions& options, ProjectUpdateRun& run,
              const ProjectUpdateRoutines& routines)
      : data_(dataFile), o_(options), run_(run), r_(routines), files_(dataFile) {}

  bool Run() {
    // Only entry 1 can end the run here; the other entries return true whatever their routine
    // reports, so the steps below still follow. Those steps rework what the chosen update has put
    // into the file, which is why it runs first.
    if (!ChosenUpdate()) return false;
    Convert();
    CorrectLatency();
    if (o_.CorrectForOffset) CorrectOffsets(false);
    if (o_.SmoothXYCoordinates) Smooth("smooth xy-receiver coordinates");
    if (o_.SmoothZCoordinates) Smooth("smooth z-receiver coordinates");
    if (o_.CalculateDistancies) {
      headerimport::DistanceCalculation.DistanceCalcStart = 0;
      io::TraceHeaderDialog.CalculateDistanciesUseZCoordinate = false;
      Named("calculate distancies");
    }
    if (o_.InsertMarkers) Named("insert markers");
    return true;
  }

 private:
  void Named(const std::string& type, const HeaderUpdateParameters& parameters = {},
             const std::string& direction = {}) {
    // The failure flag is dropped here. Entry 1 needs it and therefore calls the routine directly.
    bool failed = false;
    r_.Named(data_, type, failed, parameters, direction);
  }

  // The in-line (1) or lateral (2) offset of the current channel.
  float& Offset(int which) {
    const auto k = static_cast<size_t>(run_.ChannelIndex);
    return which == 1 ? shell::CorrectOffsets.CorrectOffsetValues1[k] : shell::CorrectOffsets.CorrectOffsetValues2[k];
  }

  bool ChosenUpdate() {
    const int32_t entry = o_.Update;
    bool failed = false;
    const int32_t latitude = o_.LatitudeChoice;
    const auto coordinates = [&](GpsColumnKind kind, bool noDegree, int32_t latitudeInY, const std::string& file) {
      r_.Base.GpsCoordinateFile(failed, data_, file, true, true, noDegree, kind, latitudeInY, 0);
    };
    const auto log = [&](int32_t kind, const std::string& file) {
      r_.Base.GpsFile(failed, data_, file, true, true, o_.NoDegreeConversion, o_.ConsiderBlankGPSLines,
                      static_cast<GpsLogKind>(kind), latitude, 0);
    };
    // Only entry 9 uses the kind that Choose puts here, because there the file found decides the
    // format; the other entries name their format themselves.
    int32_t kind = 0;
    switch (entry) {
      case 1: {
        // "offset -> x": a shot line is laid along y for the update.
        const bool alongY = run_.AllSingleShot && o_.OffsetOnXPostition;
        // The direction is saved and put back, so the header global is the same after the update
        // as before, whether or not "Y" was passed.
        const shell::ShortString direction = shell::FileHeader.ProfileDirection;
        r_.Named(data_, "fileheader", failed, {}, alongY ? "Y" : "");
        shell::FileHeader.ProfileDirection = direction;
        return !failed;
      }
      case 2:
      case 3: {
        files_.AddPlainAndTrimmed(".dst", 0);
        const std::string file = files_.Choose(kind);
        // Entries 2 and 3 look for the same .dst file; entry 3 interpolates, and by distances when
        // that option is set.
        if (entry == 3 && o_.AsciiInterpolUseDistancies) {
          r_.Base.GeometryFileInterpolated(failed, data_, file);
        } else {
          r_.Base.GeometryFile(failed, data_, file, true, entry == 3);
        }
        return true;
      }
      case 4:
        files_.AddPlainAndTrimmed(o_.ConsiderBlankGPSLines ? ".corc" : ".cor", 0);
        coordinates(GpsColumnKind::Ramac, false, latitude, files_.Choose(kind));
        return true;
      case 5: {
        std::string file;
        if (o_.GPSReadFromoneSingleFile) {
          if (!run_.GpsFileChosen) {
            run_.GpsFile = ChooseOneFile(ProjectAsciiFolder(), "gps utm-file|*.utm|gps file|*.*");
            // Set after a cancelled dialog too, so the user is asked once per run and not once per
            // profile.
            run_.GpsFileChosen = true;
          }
          file = run_.GpsFile;
        } else {
          files_.AddPlainAndTrimmed(".utm", 1);
          file = files_.Choose(kind);
        }
        coordinates(GpsColumnKind::Wsktrans, false, latitude, file);
        return true;
      }
      case 6:
        files_.AddPlainAndTrimmed(".csv", 2);
        coordinates(GpsColumnKind::Csv, o_.NoDegreeConversion, latitude, files_.Choose(kind));
        return true;
      case 7:
        // For a base name "ABCDEF__" the names tried are "ABCDEF__.gps", "ABC1EF__.gps" and
        // "AB01EF.gps", in this order.
        files_.Add(files_.Base() + ".gps", 0);
        files_.Add(IdsDigits(files_.Base(), false) + ".gps", 0);
        files_.Add(TrimmedBase(IdsDigits(files_.Base(), true)) + ".gps", 0);
        log(static_cast<int32_t>(GpsLogKind::Ids), files_.Choose(kind));
        return true;
      case 8: {
        // Takes up to four characters from the fifth on: "LINE0012" gives "INFO0012.txt", "LINE01"
        // gives "INFO01.txt", and a name of four characters or fewer gives "INFO.txt".
        const std::string digits = files_.Base().size() > 4 ? files_.Base().substr(4, 4) : std::string();
        const std::string file = platform::JoinPath(ProjectAsciiFolder(), "INFO" + digits + ".txt");
        // The channel is rounded, not cut off, so a stored 1.9999 still means channel 2.
        const auto channel = static_cast<int32_t>(std::nearbyint(shell::FileHeader.ChannelNumber));
        r_.Base.TraceTimesFile(failed, data_, platform::ResolvePathIgnoringCase(file).value_or(file), 1, 2, 8,
                               headerimport::TimeFormatHhMmSs, channel, 1, true);
        return true;
      }
      case 9: {
        files_.AddPlainAndTrimmed(".gps", static_cast<int32_t>(GpsLogKind::PulseEkko));
        if (!files_.AnyFound()) {
          // The .gp2 file counts only when neither .gps name exists. The list is emptied first, so
          // that the path chosen and its kind are those of the .gp2 file even if that is missing
          // as well.
          files_.Clear();
          files_.Add(files_.Trimmed() + ".gp2", static_cast<int32_t>(GpsLogKind::PulseEkkoGp2));
        }
        const std::string file = files_.Choose(kind);
        log(kind, file);
        return true;
      }
      case 10: {
        files_.AddPlainAndTrimmed(".gps", static_cast<int32_t>(GpsLogKind::Utsi));
        const std::string file = files_.Choose(kind);
        log(static_cast<int32_t>(GpsLogKind::Utsi), file);
        return true;
      }
      case GpsTimesEntry:
      case GpsTimesSpatialEntry:
        GpsTimes(entry);
        return true;
      case 13:
        files_.AddPlainAndTrimmed(".nwi", 4);
        coordinates(GpsColumnKind::Nwi, false, 0, files_.Choose(kind));
        return true;
      case 14:
      case 15:
      case 16: {
        const GpsLogKind logKind = entry == 14 ? GpsLogKind::Geode : entry == 15 ? GpsLogKind::Gssi : GpsLogKind::Marker;
        files_.AddPlainAndTrimmed(entry == 14 ? ".log" : entry == 15 ? ".dzg" : ".gps", static_cast<int32_t>(logKind));
        const std::string file = files_.Choose(kind);
        log(static_cast<int32_t>(logKind), file);
        return true;
      }
      case 17:
        files_.AddPlainAndTrimmed(".geox", 6);
        coordinates(GpsColumnKind::IdsGeox, o_.NoDegreeConversion, latitude, files_.Choose(kind));
        return true;
      case OffsetCorrectionEntry:
        // With CorrectForOffset set, Run makes the correction itself after the conversion and
        // latency steps; doing it here too would apply it twice.
        if (!o_.CorrectForOffset) CorrectOffsets(true);
        return true;
      case 19:
        // Skipped for the same reason as entry 18: the offsets are then handled by the later
        // correction step. An empty edit field keeps the value already in the channel's slot.
        if (!o_.CorrectForOffset) {
          TakeEdit(o_.OffsetEdit, Offset(1));
          TakeEdit(o_.LatOffsetEdit, Offset(2));
          Named("subtract constant value", {0, Offset(1), Offset(2), 0, 0});
        }
        return true;
      case 20:
        r_.Base.Interpolate(data_, false, false, true, failed, 0);
        r_.Base.Interpolate(data_, false, false, true, failed, 1);
        return true;
      case 21:
        Named("exchange xy-coordinates");
        return true;
      case 22:
        if (!run_.TopographyAsked) {
          run_.TopographyFile = ChooseOneFile(ProjectAsciiFolder(), "Topography-data(*.TOP)|*.TOP|all files|*.*");
          // As with the GPS file, one answer serves the whole run; after a cancel the topography
          // update is left out for all its profiles.
          run_.TopographyAsked = true;
        }
        if (!run_.TopographyFile.empty()) {
          r_.Base.Topography(failed, data_, run_.TopographyFile, o_.TopographyShot, o_.TopographyReceiver,
                             o_.TopographyUseXReceiverCoordinates, o_.ApplyXZTopography, false);
        }
        return true;
      default:
        // An entry without a case changes nothing itself, but the steps that follow in Run still
        // take place.
        return true;
    }
  }

  // Finds the GPS file and its format number, either from one file chosen for the whole run or
  // from the names that fit this profile, and then matches it to the traces by time. The format
  // number travels with the candidate, so the name that is found also fixes how it is read.
  void GpsTimes(int32_t entry) {
    std::string file;
    int32_t kind = 0;
    if (o_.GPSReadFromoneSingleFile) {
      if (!run_.GpsFileChosen) {
        run_.GpsFile = ChooseOneFile(ProjectAsciiFolder(), "gps-file|*.gps|gpx file|*.gpx|csv file|*GNSS.csv");
        const std::string name = platform::FileNameOfPath(run_.GpsFile);
        const size_t dot = name.rfind('.');
        const std::string extension = shell::UpperCaseText(dot == std::string::npos ? std::string() : name.substr(dot));
        // The extension alone decides: .gpx gives 3, .csv gives 4, and everything else, a name
        // without extension included, gives 1.
        run_.GpsKind = extension == ".GPX" ? 3 : extension == ".CSV" ? 4 : 1;
        run_.GpsFileChosen = true;
      }
      file = run_.GpsFile;
      kind = run_.GpsKind;
    } else {
      // The order is the priority: the full name as .gps, then as .gpx, then the trimmed name and
      // its two digit variants.
      files_.Add(files_.Base() + ".gps", 0);
      files_.Add(files_.Base() + ".gpx", 3);
      files_.Add(files_.Trimmed() + ".gps", 0);
      files_.Add(IdsDigits(files_.Trimmed(), false) + ".gps", 0);
      files_.Add(IdsDigits(files_.Trimmed(), true) + ".gps", 0);
      // The GNSS file of a Proceq line beside the data file: its name without the last two
      // characters (the line's number).
      const std::string name = files_.Base();
      const std::string folder = platform::FolderOfPath(data_);
      // "SURVEY_12" leads to "SURVEY_GNSS.csv". AddPath is used because this file lies next to the
      // data and not in the ASCII folder. A name of one or two characters leaves plain "GNSS.csv".
      files_.AddPath(platform::JoinPath(folder, name.substr(0, name.size() > 2 ? name.size() - 2 : 0) + "GNSS.csv"), 4);
      file = files_.Choose(kind);
      // If nothing exists, Choose returns the last name tried, whose kind would be 4; the kind
      // goes back to 0 for that case.
      if (!platform::FileExists(file)) kind = 0;
    }
    bool failed = false;
    if (entry == GpsTimesEntry) {
      // The flag belongs to the shared dialog state, so it is switched off for this one
      // interpolation only and then restored.
      const bool ignore = io::TraceHeaderDialog.IgnoreTimeCollect;
      io::TraceHeaderDialog.IgnoreTimeCollect = false;
      r_.Base.Interpolate(data_, false, true, false, failed, 2);
      io::TraceHeaderDialog.IgnoreTimeCollect = ignore;
    }
    headerimport::GpsTimesSettings settings;
    settings.TimesFormat = static_cast<headerimport::GpsTimesFormat>(kind);
    settings.NoDegreeConversion = o_.NoDegreeConversion;
    settings.Match.LinearOnly = true;
    settings.Match.CheckDeviation = o_.ConsiderBlankGPSLines;
    // RunProjectUpdates clears FirstFile after each profile, so messages appear for the first one
    // and are not repeated for the rest.
    settings.ShowMessages = run_.FirstFile;
    settings.LatitudeInY = o_.LatitudeChoice;
    r_.Base.GpsTimes(failed, data_, file, true, settings);
  }

  void Convert() {
    const int32_t entry = o_.UTMConversion;
    // Entry 0 and below means no conversion, and the upper bound keeps the index inside the name
    // table.
    if (!o_.UTMConversionEnabled || entry < 1 || entry >= static_cast<int32_t>(ProjectConversionNames.size())) return;
    io::TraceHeaderDialogState& d = io::TraceHeaderDialog;
    const std::string type(ProjectConversionNames[static_cast<size_t>(entry)]);
    // Named passes on nothing but the type, so the remaining settings have to be in the dialog
    // state before the call.
    d.UTMLatitudeCoordinate = o_.LatitudeChoice;
    // Entries 1 and 2 become 0 and 1, while from 3 on the number is kept: 3 stays 3. The value 2
    // is therefore never set.
    d.UTMConversionZone = entry == 1 ? 0 : entry == 2 ? 1 : entry;
    d.UpdateType = type;
    d.UTMComboBox = o_.UtmZoneText;
    Named(type);
  }

  void CorrectLatency() {
    if (!o_.CorrectLatencyCheck) return;
    // An empty or non-numeric latency corrects nothing.
    const std::optional<double> latency = shell::TextToFloat(o_.CorrectLatency);
    // The blank test is separate because an empty text can convert to a number, which would then
    // pass as a latency of 0.
    if (!latency || o_.CorrectLatency.find_first_not_of(' ') == std::string::npos) return;
    Named("correct latency", {static_cast<float>(*latency), 0, 0, 0, 0});
    // A latency of 0 moves nothing, so no interpolation is needed after it.
    if (*latency != 0) {
      bool failed = false;
      r_.Base.Interpolate(data_, false, true, false, failed, 0);
    }
  }

  // The channel offset correction; `fromChoice` is the choice list's entry 18, which takes
  // channels 1..8 of the offset file only and always corrects along the profile direction.
  void CorrectOffsets(bool fromChoice) {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    // The sources have an order: the offset file wins over the header, and the header over the
    // edit fields. The file's values are already in the tables, so only the slot has to be picked.
    if (o_.OffsetsFromFile) {
      const auto channel = static_cast<int32_t>(std::nearbyint(h.ChannelNumber));
      const int32_t last = fromChoice ? 8 : 64;
      const int32_t first = fromChoice ? 1 : 0;
      // A channel outside the range falls back to 1. Channel 12 is thus used as 12 from the check
      // box but becomes 1 from entry 18, and channel 0 is accepted from the check box only.
      run_.ChannelIndex = channel >= first && channel <= last ? channel : 1;
    } else if (o_.OffsetsFromHeader) {
      // Here the profile start serves as the in-line offset and the constant coordinate as the
      // lateral one; both overwrite the slot's earlier values.
      Offset(1) = static_cast<float>(h.ProfileStart);
      Offset(2) = static_cast<float>(h.ConstantStart);
    } else {
      TakeEdit(o_.OffsetEdit, Offset(1));
      TakeEdit(o_.LatOffsetEdit, Offset(2));
    }
    int32_t recordLength = 0;
    shell::ReadFileDistances(recordLength, data_);
    // The lateral correction needs both DataType 1 and a call from the check box.
    const std::string type = !fromChoice && h.DataType == 1 ? "correct lateral offset"
                                                            : "correct for offset in profile direction";
    Named(type, {static_cast<float>(o_.OffsetSmooth), Offset(1), Offset(2),
                 static_cast<float>(o_.OffsetSmoothDirection), 0});
  }

  void Smooth(const std::string& type) {
    // The start value is shared with the distance calculation, so it is reset before every
    // smoothing run.
    headerimport::DistanceCalculation.DistanceCalcStart = 0;
    Named(type, {static_cast<float>(o_.SmoothCoordinates), 0, 0, 0, 0});
  }

  const std::string& data_;
  const ProjectUpdateOptions& o_;
  ProjectUpdateRun& run_;
  const ProjectUpdateRoutines& r_;
  Companions files_;
};

}  // namespace

ProjectUpdateRun PrepareProjectUpdates(ProjectUpdateOptions& options, bool allSingleShot) {
  ProjectUpdateRun run;
  run.AllSingleShot = allSingleShot;
  // Clears offsets left from an earlier run; this must come before the tables are read, or it
  // would wipe what was just loaded.
  shell::CorrectOffsets = {};
  if ((options.Update == OffsetCorrectionEntry || options.CorrectForOffset) && options.OffsetsFromFile &&
      !headerimport::ReadCorrectOffsetTables()) {
    platform::ShowError("error during reading Correct offset file CorrectOffset.txt");
    // Changes the caller's options, so after the message the run goes on with the offsets from the
    // header or the edit fields.
    options.OffsetsFromFile = false;
  }
  return run;
}

bool RunProjectUpdates(const std::string& dataFile, const ProjectUpdateOptions& options, ProjectUpdateRun& run,
                       const ProjectUpdateRoutines& routines) {
  FileUpdates updates(dataFile, options, run, routines);
  const bool ok = updates.Run();
  // Cleared after a failed update as well, so a later profile never counts as the first.
  run.FirstFile = false;
  return ok;
}

}  // namespace headers
