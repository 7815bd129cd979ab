/*
 * Exports a cut through the 3D block as a 2D profile. The block is checked first, then the line
 * from point 1 to point 2 and the grid points on the plane are worked out, and the global file
 * header is filled from them. The traces go through an atomic writer under the global output name,
 * and the file header is written last. The result also tells the caller whether the traces run
 * against the direction of the line.
 */
#include "threed/IndividualCutProfile.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace threed {
namespace {

struct CutLine {
  double XStart = 0, XEnd = 0, YStart = 0, YEnd = 0;
  bool AlongY = false;
  bool Backwards = false;
};

CutLine LineOfCut(const IndividualCutBlock& b, const IndividualCutPoints3& p) {
  CutLine line;
  // Grid indices start at 1, so index 1 lies on the origin: origin 100, increment 0.5 and index 5
  // give 102. The third point plays no part in the line.
  line.XStart = b.OriginX + (p.X[0] - 1) * b.XIncrement;
  line.XEnd = b.OriginX + (p.X[1] - 1) * b.XIncrement;
  line.YStart = b.OriginY + (p.Y[0] - 1) * b.YIncrement;
  line.YEnd = b.OriginY + (p.Y[1] - 1) * b.YIncrement;
  // A tie between both extents counts as along x.
  line.AlongY = std::fabs(line.YEnd - line.YStart) > std::fabs(line.XEnd - line.XStart);
  // Traces are gathered by ascending index, so a line whose main coordinate falls from point 1 to
  // point 2 is reported as backwards.
  line.Backwards = line.AlongY ? line.YStart > line.YEnd : line.XStart > line.XEnd;
  return line;
}

void DescribeProfile(const IndividualCutBlock& b, const CutLine& line, int32_t traces, const std::string& description) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataType = 0;
  h.XStart = line.XStart;
  h.XEnd = line.XEnd;
  h.YStart = line.YStart;
  h.YEnd = line.YEnd;
  h.ZStart = h.ZEnd = 0;
  h.ProfileDirection = line.AlongY ? "Y" : "X";
  h.ProfileConstant = line.AlongY ? "X" : "Y";
  h.ProfileStart = line.AlongY ? line.YStart : line.XStart;
  h.ProfileEnd = line.AlongY ? line.YEnd : line.XEnd;
  h.NumberOfSamples = static_cast<uint16_t>(b.ZCount);
  h.StartTime = b.StartTime;
  h.NumberOfTraces = h.HeaderTraceCount = traces;
  // Fewer than two traces have no spacing to divide by. A line of 30 by 40 with 11 traces gives 50
  // / 10 = 5.
  h.TraceIncrement = traces < 2 ? 1.0F
                                : static_cast<float>(std::hypot(line.XEnd - line.XStart, line.YEnd - line.YStart) /
                                                     (traces - 1));
  for (int32_t piece = 0; piece < 6; ++piece) {
    const size_t from = static_cast<size_t>(piece) * 20;
    h.CommentLines[static_cast<size_t>(7 + piece)] = from < description.size() ? description.substr(from, 20) : "";
  }
}

bool WriteTraces(const IndividualCutBlock& b, const std::vector<std::array<int32_t, 2>>& points,
                 platform::AtomicFileWriter& file) {
  const int32_t samples = b.ZCount;
  // Samples sit at 1..ZCount, hence the extra element; index 0 stays 0.
  std::vector<float> trace(static_cast<size_t>(shell::MaxNumberOfSamples) + 1);
  auto record = std::make_unique<shell::TTraceRecord>();
  const int32_t recordLength = shell::TraceRecordLength();
  bool failed = false;
  int32_t count = 0;
  for (const std::array<int32_t, 2>& point : points) {
    ++count;
    // Resets the header part of the reused record, so that no field carries over from the trace
    // before.
    static_cast<shell::TTraceHeader&>(*record) = {};
    record->TraceNumber = record->EnsembleNumber = count;
    record->NumberOfSamples = static_cast<uint16_t>(samples);
    // Shot, receiver and midpoint share the grid point's position.
    record->ShotX = record->RecX = record->CMPX = b.OriginX + (point[0] - 1) * b.XIncrement;
    record->ShotY = record->RecY = record->CMPY = b.OriginY + (point[1] - 1) * b.YIncrement;
    for (int32_t s = 1; s <= samples; ++s) trace[static_cast<size_t>(s)] = (*b.Data)(point[0], point[1], s);
    shell::WriteTrace(file.File(), trace, *record, samples, shell::Globals.OutputFileName, recordLength, failed);
    if (failed) break;
  }
  // Set on success too, which clears an error left by an earlier write.
  shell::Traces.WriteError = failed;
  return !failed;
}

}  // namespace

IndividualCutWrite WriteIndividualCutProfile(const IndividualCutBlock& block, const IndividualCutPoints3& points,
                                             const IndividualCutPlane& plane, const std::string& description) {
  // Indices from 1 need each array size to exceed its count: 100 points in x need Size1 of at
  // least 101. The null test must come first, and a refusal here leaves the header globals
  // untouched.
  if (block.Data == nullptr || block.ZCount < 1 || block.ZCount > shell::MaxNumberOfSamples ||
      block.Data->Size1() <= block.XCount || block.Data->Size2() <= block.YCount ||
      block.Data->Size3() <= block.ZCount) {
    return IndividualCutWrite::Failed;
  }
  const CutLine line = LineOfCut(block, points);
  const std::vector<std::array<int32_t, 2>> traces = IndividualCutTraces(plane, block.XCount, block.YCount);
  // From here on the header globals are changed, even if a later step fails.
  DescribeProfile(block, line, static_cast<int32_t>(traces.size()), description);
  platform::AtomicFileWriter file;
  if (!file.Begin(shell::Globals.OutputFileName, shell::TraceRecordLength())) {
    file.IoResult();
    return IndividualCutWrite::Failed;
  }
  // Commit is reached only when every trace was written; a failure of either one abandons the
  // file.
  if (!WriteTraces(block, traces, file) || !file.Commit()) {
    file.Abandon();
    file.IoResult();
    return IndividualCutWrite::Failed;
  }
  // The header follows the traces, so that a failed profile leaves no header of its own.
  if (!shell::WriteFileHeader(false)) {
    // The traces are already committed under their final name, so they are deleted rather than
    // left without a header.
    platform::DeleteFile(shell::Globals.OutputFileName);
    return IndividualCutWrite::Failed;
  }
  return line.Backwards ? IndividualCutWrite::WrittenBackwards : IndividualCutWrite::Written;
}

}  // namespace threed
