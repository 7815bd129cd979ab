/*
 * Fills the shared edit point table from a text file of position and value pairs. The target
 * profile is opened first, because its header globals convert a position into a trace number. Rows
 * without a valid trace are skipped, and the others go through an appender that hands out the
 * table index.
 */
#include "headers/imports/EditPointsFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "headers/imports/ImportNumberReader.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/EditPointTable.h"

namespace headerimport {

namespace {

// The trace at a position of the profile (0 when there is none).
int32_t EditPointTraceAt(double position) {
  const double increment = shell::FileHeader.TraceIncrement;
  if (increment <= 0) return 0;
  // With a profile start of 0 and an increment of 0.5, position 10 gives 20 + 1 = trace 21.
  const double t = std::nearbyint((static_cast<float>(position) - shell::FileHeader.ProfileStart) / increment) + 1;
  // Checked before the cast, since converting a double outside the int32_t range is undefined.
  return t >= 1 && t <= INT32_MAX ? static_cast<int32_t>(t) : 0;
}

}  // namespace

void ReadEditPointsFile(bool& failed, const std::string& dataFile, const std::string& sourceFile) {
  if (!OpenTargetProfile(dataFile)) {
    failed = true;
    return;
  }
  failed = false;
  ImportNumberReader reader;
  if (!reader.Open(sourceFile)) {
    platform::ShowError("error during opening topography file " + sourceFile);
    failed = true;
    return;
  }
  shell::EditPointTable& table = shell::EditValues;
  // Emptied only once the source is open, so a failed open keeps the previous points.
  table.Count = 0;
  table.TraceNumbers.fill(0);
  table.Values.fill(0);
  const bool headerDistances = shell::CurrentScanServices().TraceHeaderDistances();
  shell::EditPointAppender appender(table);
  double position = 0, value = 0;
  int32_t trace = 0;
  while (!reader.AtEnd()) {
    // A line that lacks a number reuses the one from the line before.
    if (!reader.AtLineEnd()) position = reader.ReadNumber();
    if (!reader.AtLineEnd()) value = reader.ReadNumber();
    reader.SkipLine();
    trace = headerDistances ? std::max(trace, 1) : EditPointTraceAt(position);
    if (trace <= 0) continue;
    // Index 0 means that no entry was added; the row is dropped and the loop goes on, with the
    // overflow reported after it.
    if (const int32_t k = appender.Append()) {
      table.Values[static_cast<size_t>(k)] = static_cast<float>(value < 0 ? 0 : value);
      table.TraceNumbers[static_cast<size_t>(k)] = trace;
    }
  }
  appender.ReportOverflow();
}

}  // namespace headerimport
