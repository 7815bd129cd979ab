/*
 * Moves adaptation entries between files and the shared table Adaptations. Both loaders first read
 * the whole input into a local buffer, then optionally reset the table and append through one
 * common routine, so a failed read returns before the table is touched. The table numbers its
 * entries from 1, and its count is recomputed after each load as the length of the leading run of
 * valid entries. Saving writes either text built in memory or the raw table image, in both cases
 * through an atomic write.
 */
#include "velocity/AdaptationFiles.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"
#include "velocity/PointNumbers.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

// Appends entries until the table is full or an entry is not valid, then counts the table's
// leading valid entries.
void AppendAndRecount(const AdaptationPointRecord* entries, int32_t count) {
  AdaptationState& a = Adaptations;
  auto& points = a.AdaptationTable.Points;
  int32_t slot = a.AdaptationCount;
  for (int32_t j = 0; j < count && slot < MaxAdaptationPoints; ++j) {
    // The first invalid entry ends the copy, so valid entries behind a gap in the file are not
    // taken.
    if (!IsValidAdaptation(entries[j])) break;
    // The slot is advanced before it is used: with 3 entries in the table the first new one goes
    // to number 4.
    points[static_cast<size_t>(++slot)] = entries[j];
  }
  // The count is rebuilt from the table itself rather than taken from slot, so it ends at the
  // first invalid entry wherever that lies.
  a.AdaptationCount = 0;
  while (a.AdaptationCount < MaxAdaptationPoints && IsValidAdaptation(points[static_cast<size_t>(a.AdaptationCount + 1)])) {
    ++a.AdaptationCount;
  }
}

void ReportAssignmentError(const std::string& fileName, bool& error) {
  platform::ShowError("error during assignment of file " + fileName);
  error = true;
}

}  // namespace

void LoadAdaptationFile(const std::string& fileName, bool& error, float& xWeight, bool reset) {
  error = false;
  platform::BinaryFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly)) {
    ReportAssignmentError(fileName, error);
    return;
  }
  // The file size alone tells the two binary layouts apart, so a change in the size of either
  // record makes existing files unreadable.
  const std::int64_t size = file.Size();
  AdaptationTableRecord record{};
  int32_t entries = 0;
  if (size == static_cast<std::int64_t>(sizeof(OldAdaptationTableRecord))) {
    OldAdaptationTableRecord old{};
    if (file.Read(&old, sizeof old)) {
      record.XWeight = old.XWeight;
      record.SecondFactor = old.SecondFactor;
      // Old entries are copied as raw bytes, which requires both records to share the same entry
      // layout. The rest of the new record stays zero from its initialisation.
      std::memcpy(&record.Points[1], &old.Points[1], sizeof old.Points);
      entries = OldAdaptationPoints;
    }
  } else if (size == static_cast<std::int64_t>(sizeof record)) {
    if (file.Read(&record, sizeof record)) entries = MaxAdaptationPoints;
  } else {
    platform::ShowError("filesize not correct of file " + fileName);
    error = true;
    return;
  }
  // A count still at 0 means that the read failed after the size had matched.
  if (entries == 0) {
    ReportAssignmentError(fileName, error);
    return;
  }
  AdaptationState& a = Adaptations;
  if (reset) {
    ResetAdaptations();
    // Set after the reset so that the file's weight is the one that stays. Without reset the table
    // keeps its own weight and the file's is ignored.
    a.AdaptationTable.XWeight = static_cast<float>(record.XWeight);
  }
  AppendAndRecount(&record.Points[1], entries);
  xWeight = a.AdaptationTable.XWeight;
}

void LoadAdaptationAsciiFile(const std::string& fileName, bool& error, float& xWeight, int32_t width, bool reset) {
  error = false;
  std::ifstream file;
  if (platform::FileExists(fileName)) file.open(fileName, std::ios::binary);
  if (!file.is_open()) {
    ReportAssignmentError(fileName, error);
    return;
  }
  std::vector<AdaptationPointRecord> read;
  const float traceIncrement = shell::FileHeader.TraceIncrement;
  std::string line;
  // The count is tested before a line is read, and only accepted lines count towards the limit.
  while (static_cast<int32_t>(read.size()) < MaxAdaptationPoints && std::getline(file, line)) {
    // The file is opened in binary mode, so the CR of a CR LF line end is still there and would
    // stick to the last token.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int position = 1;
    // Reads past the first column; position carries on from token to token, so the order of these
    // calls is the order of the columns.
    shell::GetNextToken(line, position);
    const std::optional<float> trace = PointDecimalNumber(shell::GetNextToken(line, position));
    const std::optional<float> time = PointDecimalNumber(shell::GetNextToken(line, position));
    const std::optional<float> velocity = PointDecimalNumber(shell::GetNextToken(line, position));
    if (!trace || !time || !velocity) continue;
    AdaptationPointRecord& point = read.emplace_back();
    // The defaults must be set first, as the lines below replace only some of them.
    InitAdaptationPoint(point);
    point.Width = width;
    // Trace numbers count from 1, so trace 1 lies at position 0. With an increment of 0.5 a trace
    // number of 2.6 is rounded to 3 and gives position 1.
    point.Position = static_cast<float>(std::nearbyint(*trace) - 1) * traceIncrement;
    point.Time = *time;
    point.Velocity = *velocity;
  }
  AdaptationState& a = Adaptations;
  if (reset) {
    ResetAdaptations();
    a.AdaptationTable.XWeight = xWeight;
  }
  // Without a usable line the count is 0 and the data pointer, which may then be null, is not
  // read.
  AppendAndRecount(read.data(), static_cast<int32_t>(read.size()));
  xWeight = a.AdaptationTable.XWeight;
}

void SaveAdaptationFile(bool& error, const std::string& fileName, int32_t mode, AdaptationAsciiColumns columns) {
  error = false;
  AdaptationState& a = Adaptations;
  if (mode == 2) {
    std::string text;
    for (int32_t i = 1; i <= a.AdaptationCount; ++i) {
      const AdaptationPointRecord& p = a.AdaptationTable.Points[static_cast<size_t>(i)];
      std::vector<float> values;
      switch (columns) {
        case AdaptationAsciiColumns::Intercept:
          values = {p.Depth, p.Velocity, p.Intercept, p.Radius, p.Angle};
          break;
        case AdaptationAsciiColumns::Vsp:
          values = {p.Depth, p.Velocity, p.Intercept, p.Angle};
          break;
        case AdaptationAsciiColumns::PositionVelocityTime:
          values = {p.Position, p.Velocity, p.Time};
          break;
      }
      for (float value : values) shell::AppendScientificField(text, value, 14);
      text += "\r\n";
    }
    if (platform::WriteFileAtomically(fileName, text) != 0) {
      platform::ShowError("error during writing file " + fileName);
      error = true;
    }
    return;
  }
  const std::int64_t free = platform::FreeSpace(fileName);
  // A negative figure for the free space does not stop the save; only a known figure that is too
  // small does.
  if (shell::FileHeader.CheckDiskSpace && free >= 0 && free <= static_cast<std::int64_t>(sizeof a.AdaptationTable)) {
    platform::ShowError("not enough space on disk for adaptation file " + fileName);
    error = true;
    return;
  }
  // Changes the table in memory as well, and the new weight stays there even if the write fails.
  a.AdaptationTable.XWeight = HyperbolaParameters.HyperbolaXWeight;
  platform::AtomicFileWriter writer;
  // The conditions run in order and stop at the first failure, so Commit is reached only after the
  // full image has been written.
  if (!writer.Begin(fileName) || !writer.File().Write(&a.AdaptationTable, sizeof a.AdaptationTable) ||
      !writer.Commit()) {
    ReportAssignmentError(fileName, error);
  }
}

}  // namespace velocity
