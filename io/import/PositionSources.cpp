/*
 * Turns the chosen position source into a plan: the reader that takes the file, its kind and
 * flags, and the names to look for. PlanPositionSource derives a base name from the input file and
 * lets the helpers fill a CandidateList, by string work alone. ChoosePositionCandidate then tests
 * the names on disk in list order. The order of the Add calls is therefore a priority, and the
 * last name added is also the fallback handed on when none can be opened.
 */
#include "io/import/PositionSources.h"

#include <optional>

#include "platform/FileSystem.h"
#include "shell/project/FileRoutines.h"

namespace io {
namespace {

constexpr size_t MaxPlainExtension = 4;

std::string Trimmed(std::string base) {
  while (!base.empty() && base.back() == '_') base.pop_back();
  return base;
}

// The IDS names: '1' at the fourth character, and with `third` also '0' at the third.
std::string IdsDigits(std::string base, bool third) {
  // Each digit has its own length check, so a three-character name can still get the '0'. ABCDEF
  // gives ABC1EF, and AB01EF with `third`.
  if (base.size() >= 4) base[3] = '1';
  if (third && base.size() >= 3) base[2] = '0';
  return base;
}

std::string WithoutExtension(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

// Collects names in search order. Equal names are kept: without trailing underscores the plain and
// the trimmed form are the same entry twice, which changes neither the file found nor the
// fallback.
class CandidateList {
 public:
  CandidateList(const std::string& folder, std::string base) : folder_(folder), base_(std::move(base)) {}

  const std::string& Base() const { return base_; }
  std::string Name(const std::string& base, const std::string& extension) const {
    return platform::JoinPath(folder_, base + extension);
  }
  void Add(const std::string& path, int32_t kind = 0) {
    if (!path.empty()) list_.push_back({path, kind});
  }
  // `path` less `count` characters with `extension` appended; nothing when the cut reaches the folder.
  void AddCut(const std::string& path, size_t count, const std::string& extension, int32_t kind = 0) {
    // The count includes the extension already in `path`: six characters off LINE_001.cor leave
    // LINE_0, to which `extension` is added again.
    const std::string cut = CutFileName(path, count);
    if (!cut.empty()) Add(cut + extension, kind);
  }
  // The name and its trimmed form.
  void AddPlainAndTrimmed(const std::string& extension, int32_t kind = 0) {
    Add(Name(base_, extension), kind);
    Add(Name(Trimmed(base_), extension), kind);
  }
  // The name, with the fourth character '1', and with the third '0' besides (trimmed when asked).
  void AddIdsDigits(const std::string& extension, bool trimThird, int32_t kind = 0) {
    Add(Name(base_, extension), kind);
    Add(Name(IdsDigits(base_, false), extension), kind);
    // The digits are set before trimming, so underscores in those two places are overwritten
    // first: AB__ gives AB01, not AB.
    const std::string third = IdsDigits(base_, true);
    Add(Name(trimThird ? Trimmed(third) : third, extension), kind);
  }
  std::vector<PositionCandidate> Take() { return std::move(list_); }

 private:
  std::string folder_;
  std::string base_;
  std::vector<PositionCandidate> list_;
};

// RAMAC and the ImpulseRadar WSKTRANS files: the name, trimmed, cut by 6 and by 8 characters,
// and with '1' as its last character.
void AddRamacCandidates(CandidateList& list, const std::string& extension, int32_t kind) {
  // For PROFILE_003 and .cor the list is PROFILE_003.cor twice, PROFILE_0.cor, PROFILE.cor and
  // PROFILE_001.cor, the last being the fallback.
  const std::string plain = list.Name(list.Base(), extension);
  const std::string trimmed = list.Name(Trimmed(list.Base()), extension);
  list.Add(plain, kind);
  list.Add(trimmed, kind);
  list.AddCut(trimmed, 6, extension, kind);
  list.AddCut(plain, 8, extension, kind);
  std::string one = list.Base();
  if (!one.empty()) one.back() = '1';
  list.Add(list.Name(one, extension), kind);
}

void AddWsktransCandidates(CandidateList& list, const std::string& folder, const std::string& inputFilePath) {
  constexpr int32_t kind = 1;
  list.Add(list.Name(list.Base(), ".utm"), kind);
  list.Add(list.Name(list.Base(), ".ut"), kind);
  list.Add(list.Name(Trimmed(list.Base()), ".utm"), kind);
  const std::string inputName = platform::FileNameOfPath(inputFilePath);
  // Nine characters cover, for example, _0001.rd3, so LINE_0001.rd3 gives LINE.utm. A name of nine
  // characters or fewer would leave no stem and adds nothing.
  if (inputName.size() > 9) list.Add(platform::JoinPath(folder, inputName.substr(0, inputName.size() - 9) + ".utm"), kind);
  const std::string pos = list.Name(list.Base(), ".pos");
  list.Add(pos, kind);
  // From LINE_0001.pos these two make LINE_G01.pos and then LINE_0001_G01.pos.
  list.AddCut(pos, 9, "_G01.pos", kind);
  list.AddCut(pos, 4, "_G01.pos", kind);
}

void AddGpsTimesCandidates(CandidateList& list, const PositionSourceRequest& request) {
  constexpr int32_t nmea = 0;
  constexpr int32_t gpx = 3;
  constexpr int32_t proceq = 4;
  // The companion's own path replaces the position folder and base name here: scan.csv gives
  // scan_GNSS.csv. The early return keeps it the sole candidate, so it is also the fallback.
  if (request.ProceqTimeStamp && request.Format == "SEGY" && !request.CompanionFileName.empty()) {
    list.Add(WithoutExtension(request.CompanionFileName) + "_GNSS.csv", proceq);
    return;
  }
  list.Add(list.Name(list.Base(), ".gps"), nmea);
  list.Add(list.Name(list.Base(), ".gpx"), gpx);
  list.Add(list.Name(Trimmed(list.Base()), ".gps"), nmea);
  list.Add(list.Name(IdsDigits(list.Base(), false), ".gps"), nmea);
  list.Add(list.Name(IdsDigits(list.Base(), true), ".gps"), nmea);
}

}  // namespace

// The index is the case label in PlanPositionSource, so reordering PositionSourceNames changes
// which reader a source gets. The comparison is exact, including upper and lower case.
int32_t PositionSourceIndex(std::string_view name) {
  for (size_t i = 0; i < PositionSourceNames.size(); ++i) {
    if (PositionSourceNames[i] == name) return static_cast<int32_t>(i);
  }
  return -1;
}

std::string PositionBaseName(const std::string& inputFilePath, bool anyExtension) {
  const std::string name = platform::FileNameOfPath(inputFilePath);
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name;
  if (!anyExtension && name.size() - dot - 1 > MaxPlainExtension) return name;
  return name.substr(0, dot);
}

std::string CutFileName(const std::string& path, size_t count) {
  const size_t slash = path.find_last_of("/\\");
  const size_t nameLength = slash == std::string::npos ? path.size() : path.size() - slash - 1;
  // Equality counts as reaching the folder, since nothing of the name would remain: /d/ab.cor less
  // 6 gives an empty string, less 5 gives /d/a.
  if (count >= nameLength) return {};
  return path.substr(0, path.size() - count);
}

PositionSourcePlan PlanPositionSource(const PositionSourceRequest& request, bool oneFile) {
  const bool impulse = request.Format == "IMPULSERADAR";
  CandidateList list(request.Folder, PositionBaseName(request.InputFilePath, impulse));
  PositionSourcePlan plan;
  const auto reader = [&plan](PositionReader r) { plan.Reader = r; };
  switch (request.Source) {
    case 2:
    case 3:
      reader(PositionReader::GeometryFile);
      plan.Interpolate = request.Source == 3;
      list.AddPlainAndTrimmed(".dst");
      break;
    case 4:
      reader(PositionReader::GpsCoordinateFile);
      // The blank-lines option picks another extension here and is not copied into the plan,
      // unlike for the log and time readers.
      AddRamacCandidates(list, request.ConsiderBlankLines ? ".corc" : ".cor", 0);
      break;
    case 5:
      reader(PositionReader::GpsCoordinateFile);
      // The format is tested first, so an ImpulseRadar profile gets .tsp names even when `oneFile`
      // is set.
      if (impulse) AddRamacCandidates(list, ".tsp", 1);
      else if (oneFile) plan.AskForOneFile = true;
      else AddWsktransCandidates(list, request.Folder, request.InputFilePath);
      break;
    case 6:
      reader(PositionReader::GpsCoordinateFile);
      list.AddPlainAndTrimmed(".csv", 2);
      plan.NoDegreeConversion = request.NoDegreeConversion;
      break;
    case 7:
      reader(PositionReader::GpsFile);
      list.AddIdsDigits(".gps", true, 0);
      break;
    case 8:
      reader(PositionReader::GpsFile);
      // Both .gps names are tried before the .gp2 ones, and the kind, 1 or 10, travels with the
      // name that is chosen.
      list.AddPlainAndTrimmed(".gps", 1);
      list.AddPlainAndTrimmed(".gp2", 10);
      break;
    case 9:
      reader(PositionReader::GpsFile);
      list.AddPlainAndTrimmed(".gps", 4);
      break;
    case GpsTimesSource:
    case GpsTimesSpatialSource:
      reader(PositionReader::GpsTimes);
      plan.Interpolate = request.Source == GpsTimesSource;
      AddGpsTimesCandidates(list, request);
      break;
    case 12:
      reader(PositionReader::GpsCoordinateFile);
      list.AddPlainAndTrimmed(".nwi", 4);
      break;
    case 13:
      reader(PositionReader::GpsFile);
      list.AddPlainAndTrimmed(".log", 2);
      break;
    case 14:
      reader(PositionReader::GpsFile);
      list.AddPlainAndTrimmed(".dzg", 3);
      break;
    case 15:
      reader(PositionReader::GpsFile);
      list.AddPlainAndTrimmed(".gps", 5);
      break;
    case 16:
      reader(PositionReader::GpsCoordinateFile);
      list.AddPlainAndTrimmed(".geox", 6);
      plan.NoDegreeConversion = request.NoDegreeConversion;
      break;
    case 17:
      reader(PositionReader::GpsCoordinateFile);
      list.AddIdsDigits(".gec", true, 7);
      plan.NoDegreeConversion = request.NoDegreeConversion;
      break;
    default:
      break;
  }
  // Done after the switch, where Reader is known. The coordinate-file sources that honour the
  // degree option copy it in their own case.
  if (plan.Reader == PositionReader::GpsFile || plan.Reader == PositionReader::GpsTimes) {
    plan.NoDegreeConversion = request.NoDegreeConversion;
    plan.ConsiderBlankLines = request.ConsiderBlankLines;
  }
  plan.Candidates = list.Take();
  return plan;
}

// The result points into `candidates`, which must outlive it.
const PositionCandidate* ChoosePositionCandidate(const std::vector<PositionCandidate>& candidates, std::string& path) {
  for (const PositionCandidate& candidate : candidates) {
    const std::optional<std::string> found = platform::ResolvePathIgnoringCase(candidate.Path);
    const bool last = &candidate == &candidates.back();
    // The last candidate is tested as well: if it can be opened, `path` gets the spelling on disk,
    // otherwise the spelling from the plan.
    if (found && shell::FileCanBeOpened(*found)) {
      path = *found;
      return &candidate;
    }
    if (last) {
      path = candidate.Path;
      return &candidate;
    }
  }
  return nullptr;
}

}  // namespace io
