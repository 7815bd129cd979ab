/*
 * Cuts a pick set into shots and finds the data file that belongs to a shot.
 * WriteSingleShotPickFiles runs once over the entries, closes a group when the source changes or
 * the receiver leaves the range, and names it by AutomaticShotFileName or, through
 * FindShotDataFile, after the data file matching the group's first entry. FindShotDataFile and
 * CollectShotPicks read headers through ShotOfHeader, which overwrites shell::FileHeader, so both
 * copy that global first and put it back. Entries of one shot have to stand together, since a
 * source that returns later opens a second group.
 */
#include "modelling/TravelTimeShotFiles.h"

#include <cmath>
#include <optional>
#include <set>

#include "pickfiles/PickFile.h"
#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/project/ProjectTree.h"

namespace modelling {
namespace {

// The name itself, or with "_2", "_3", ... the first not yet in `used`.
std::string UnusedShotFileName(const std::string& name, std::set<std::string>& used) {
  std::string unused = name;
  // The suffix goes on the original name, not on the last try: a third LINE0125 becomes
  // LINE0125_3, not LINE0125_2_3.
  for (int n = 2; used.count(unused) != 0; ++n) unused = name + "_" + std::to_string(n);
  used.insert(unused);
  return unused;
}

// The data file beside a header: "x.par" -> "x.DAT" (raw data), "x.00R" -> "x.00T"; found in
// another case when it exists so.
std::string DataFileOfHeader(const std::string& header, bool raw) {
  // Raw headers lose the three letters of "par", processed ones only the last letter, so "x.00R"
  // keeps its "00". A name too short for the cut gives an empty string, which FindShotDataFile
  // skips.
  const std::size_t cut = raw ? 3 : 1;
  if (header.size() <= cut) return {};
  const std::string named = header.substr(0, header.size() - cut) + (raw ? "DAT" : "T");
  return platform::ResolvePathIgnoringCase(named).value_or(named);
}

// What a header says of its shot and receivers.
struct HeaderShot {
  double ShotPosition = 0;
  double ShotOffset = 0;
  double YStart = 0;
  double XStart = 0;
  double XEnd = 0;
};

// The header read as a header read takes it (the globals the windows show are the caller's to
// keep).
std::optional<HeaderShot> ShotOfHeader(const std::string& header) {
  shell::TFileHeaderRecord rec;
  if (!shell::ReadFileHeaderRecord(header, rec)) return std::nullopt;
  shell::UnpackFileHeaderToGlobals(rec, 1, shell::HeaderModeNoRefresh);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return HeaderShot{h.ShotPosition, h.ShotOffset, h.YStart, h.XStart, h.XEnd};
}

bool SameValue(double a, double b) { return std::abs(a - b) < 1e-10; }

}  // namespace

ShotDataFolder ShotDataFolderFor(const std::string& projectDir, bool raw, const std::string& processedFilter) {
  ShotDataFolder where;
  where.Raw = raw;
  if (raw) {
    where.Folder = shell::ProjectSubfolder(projectDir, "rohdata");
    where.HeaderMask = "*.par";
    where.DialogFilter = "rohdata(*.dat)|*.dat";
  } else {
    where.Folder = shell::ProjectSubfolder(projectDir, "procdata");
    where.HeaderMask = processedFilter;
    if (!where.HeaderMask.empty() && (where.HeaderMask.back() == 't' || where.HeaderMask.back() == 'T')) {
      where.HeaderMask.back() = 'R';
    }
    where.DialogFilter = "procdata - filter |" + processedFilter;
  }
  return where;
}

ShotDataFile FindShotDataFile(const ShotDataFolder& where, const picks::LineGraphValueRecord& pick) {
  const shell::FileHeaderGlobals shown = shell::FileHeader;
  ShotDataFile found;
  for (const std::string& name : platform::FindEntries(where.Folder, where.HeaderMask)) {
    const std::string header = where.Folder + "/" + name;
    const std::string dataFile = DataFileOfHeader(header, where.Raw);
    if (dataFile.empty() || !shell::FileCanBeOpened(dataFile)) continue;
    const std::optional<HeaderShot> shot = ShotOfHeader(header);
    // Both ends of the range count as inside: a receiver at 100 fits profiles 0..100 and 100..200
    // alike, and the first one found wins.
    if (shot && SameValue(shot->ShotPosition, pick.SourceX) && SameValue(shot->ShotOffset, pick.SourceY) &&
        SameValue(shot->YStart, pick.ReceiverY) && shot->XStart <= pick.ReceiverX && pick.ReceiverX <= shot->XEnd) {
      found = {dataFile, shot->XStart, shot->XEnd};
      break;
    }
  }
  shell::FileHeader = shown;
  return found;
}

picks::TotalLineGraphRecord CollectShotPicks(const picks::TotalLineGraphRecord& set, int32_t count,
                                             const std::string& dataFile) {
  picks::TotalLineGraphRecord shotPicks;
  shotPicks.LineGraphHeader = set.LineGraphHeader;
  const shell::FileHeaderGlobals shown = shell::FileHeader;
  const std::optional<HeaderShot> shot = ShotOfHeader(shell::HeaderFileNameFor(dataFile));
  // Put back before the test below, so the globals are restored on the failure path too.
  shell::FileHeader = shown;
  if (!shot) return shotPicks;
  const int32_t n = picks::ValidPickCount(count, set);
  for (int32_t i = 0; i < n; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    // Only the source is compared; unlike in FindShotDataFile, the receiver may lie outside the
    // profile's x range.
    if (SameValue(e.SourceX, shot->ShotPosition) && SameValue(e.SourceY, shot->ShotOffset)) {
      shotPicks.LineGraphValues.push_back(e);
    }
  }
  return shotPicks;
}

std::string AutomaticShotFileName(const std::string& prefix, double position, float scaling) {
  // llround takes halves away from zero: 12.5 with scaling 1 gives 13, hence "0013". Longer
  // numbers keep their leading digits, 12345 becoming "1234", so neighbouring shots can get the
  // same name here.
  std::string number = std::to_string(std::llround(position * static_cast<double>(scaling)));
  if (number.size() > 4) number.resize(4);
  if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
  return (prefix.size() >= 5 ? prefix.substr(0, 4) : prefix) + number;
}

ShotFilesWritten WriteSingleShotPickFiles(const picks::TotalLineGraphRecord& set, int32_t count,
                                          const ShotFileRequest& request) {
  ShotFilesWritten written;
  std::set<std::string> used;
  picks::TotalLineGraphRecord group;
  group.LineGraphHeader = set.LineGraphHeader;
  std::string groupName;
  // Uses group and groupName as they stand at the call, so it has to run before either is set for
  // the next shot. The first call finds an empty group and writes nothing. After a failed save the
  // group is emptied as well, and its name stays in used.
  const auto writeGroup = [&] {
    if (group.LineGraphValues.empty()) return;
    const std::string name = UnusedShotFileName(groupName, used);
    if (name != groupName) written.Renamed.push_back(name);
    int32_t groupCount = static_cast<int32_t>(group.LineGraphValues.size());
    bool failed = false;
    picks::SavePickFile(groupCount, group, failed, name);
    if (!failed) written.Names.push_back(name);
    group.LineGraphValues.clear();
  };
  // A group ends at another source, or at a receiver outside the x range of its data file.
  double x0 = 1e20;
  double y0 = 1e20;
  double lo = -1e20;
  double hi = 1e20;
  bool first = true;
  const int32_t n = picks::ValidPickCount(count, set);
  for (int32_t i = 0; i < n; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    // Skipped ahead of the group test, so such a pick neither opens a group nor ends one.
    if (request.IgnoreZero && e.ReceiverX == e.SourceX && e.ReceiverY == e.SourceY) continue;
    if (first || std::abs(e.SourceX - x0) > 1e-5 || std::abs(e.SourceY - y0) > 1e-5 || e.ReceiverX < lo ||
        e.ReceiverX > hi) {
      writeGroup();
      // This name stands unless a data file is found below. Without one the range stays at
      // -1e20..1e20, and in practice only a change of source ends the group.
      groupName = AutomaticShotFileName(request.Prefix, request.AlongY ? e.SourceY : e.SourceX, request.Scaling);
      lo = -1e20;
      hi = 1e20;
      if (request.Naming == ShotFileNaming::FromOriginalData) {
        const ShotDataFile data = FindShotDataFile(request.DataFolder, e);
        if (data.DataFile.empty()) {
          written.Unmatched.push_back(groupName);
        } else {
          groupName = shell::ExtractFileNameUpper(data.DataFile);
          shell::RemoveFileExtensionAnyLength(groupName);
          lo = data.XStart;
          hi = data.XEnd;
        }
      }
      // The reference stays the group's first entry, so small steps add up: with sources at x 0,
      // 0.000008 and 0.000016 the third opens a new group.
      x0 = e.SourceX;
      y0 = e.SourceY;
      first = false;
    }
    group.LineGraphValues.push_back(e);
  }
  // No later entry closes the last group, so it is written here.
  writeGroup();
  return written;
}

}  // namespace modelling
