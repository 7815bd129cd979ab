/*
 * Allocates the per-trace geometry arrays, fills them from the trace headers of a data file and
 * derives midpoints where none are stored. Trace i is at index i in every array and slot 0 stays
 * unused, so each array has one element more than there are traces. AllocCMPGeometry has to run
 * first, because the reading takes its trace count from the table. The midpoint step also follows
 * a cancelled or incomplete reading, so an error can come with a partly filled table.
 */
#include "velocity/CmpGeometry.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"

namespace velocity {

namespace {

constexpr int32_t kReadProgressStep = 1000;

}  // namespace

void AllocCMPGeometry(bool& error) {
  error = false;
  FreeCMPGeometry();
  // A negative count is treated as 0, which leaves arrays with only the unused slot.
  const int32_t traces = shell::FileHeader.NumberOfTraces > 0 ? shell::FileHeader.NumberOfTraces : 0;
  const auto size = static_cast<size_t>(traces) + 1;
  CMPGeometryArrayState& table = CMPGeometryArrays;
  try {
    for (auto* values : {&table.GeometryShotX, &table.GeometryShotY, &table.GeometryReceiverX, &table.GeometryReceiverY,
                         &table.GeometryCmpX, &table.GeometryCmpY, &table.GeometryOffset, &table.GeometryDistance}) {
      values->assign(size, 0.0);
    }
    for (auto* numbers : {&table.GeometryFieldRecord, &table.ShotNumbers, &table.ReceiverNumbers, &table.CmpNumbers,
                          &table.OffsetNumbers, &table.EnsembleTraceNumbers}) {
      numbers->assign(size, 0);
    }
  } catch (const std::bad_alloc&) {
    // Some arrays may already have their new size, so the whole table is dropped instead of
    // keeping arrays of unequal length.
    FreeCMPGeometry();
    platform::ShowError("out of memory");
    error = true;
    return;
  }
  // Count and flag are set last, once every array has its full size.
  table.TraceCount = traces;
  table.CMPGeometryAllocated = true;
}

// Assigning a fresh state also resets the trace count and the flags, not just the arrays.
void FreeCMPGeometry() { CMPGeometryArrays = CMPGeometryArrayState{}; }

void ReadGeometryFromTraceHeaders(const std::string& dataFile, bool& error) {
  // Set in advance so that the early return below reports a failure.
  error = true;
  CMPGeometryArrayState& g = CMPGeometryArrays;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t n = g.TraceCount;
  platform::RecordFile file;
  if (!g.CMPGeometryAllocated || n > h.NumberOfTraces || !shell::OpenRewriteSource(file, dataFile)) return;

  platform::Progress& progress = platform::CurrentProgress();
  const std::string count = std::to_string(n);
  progress.Start("geometry is read in from trace headers\nfrom nr. 1 to " + count + " - please wait", n);
  platform::CancelProcessing = false;
  bool complete = true;
  // Refers to the global record, so each pass of the loop sees the header of the trace just read.
  const shell::TTraceRecord& header = shell::Traces.TraceHeader;
  for (int32_t i = 1; i <= n; ++i) {
    if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) {
      complete = false;
      break;
    }
    const auto k = static_cast<size_t>(i);
    g.GeometryShotX[k] = header.ShotX;
    g.GeometryShotY[k] = header.ShotY;
    g.GeometryReceiverX[k] = header.RecX;
    g.GeometryReceiverY[k] = header.RecY;
    g.GeometryCmpX[k] = header.CMPX;
    g.GeometryCmpY[k] = header.CMPY;
    const double dx = g.GeometryReceiverX[k] - g.GeometryShotX[k];
    const double dy = g.GeometryReceiverY[k] - g.GeometryShotY[k];
    g.GeometryOffset[k] = std::sqrt(dx * dx + dy * dy);
    // With a start of 10 and an increment of 0.5, trace 1 lies at 10 and trace 5 at 12.
    g.GeometryDistance[k] = h.ProfileStart + (i - 1) * static_cast<double>(h.TraceIncrement);
    g.GeometryFieldRecord[k] = header.FieldRecordNumber;
    // A cancel takes effect only here, so up to 1000 more traces may be read first.
    if (i % kReadProgressStep == 0) {
      progress.SetText("reading trace no: " + std::to_string(i) + " of " + count + " ensembles");
      progress.SetPosition(i);
      progress.ProcessPendingEvents();
      if (platform::CancelProcessing) break;
    }
  }
  file.Close();
  file.ClearIoResult();
  SetMissingCMPPositions();
  progress.Finish();
  // Noted before the shared flag is cleared, since the result still depends on it.
  const bool cancelled = platform::CancelProcessing;
  platform::CancelProcessing = false;
  error = cancelled || !complete;
}

void SetMissingCMPPositions() {
  CMPGeometryArrayState& g = CMPGeometryArrays;
  if (!g.CMPGeometryAllocated) return;
  const auto n = static_cast<size_t>(g.TraceCount);
  const auto isZero = [](double v) { return v == 0.0; };
  // Starts at element 1 to leave out the unused slot. A line along x whose CMP y values are all 0
  // keeps its positions, because its x values are not all 0.
  if (!std::all_of(g.GeometryCmpX.begin() + 1, g.GeometryCmpX.begin() + 1 + n, isZero) ||
      !std::all_of(g.GeometryCmpY.begin() + 1, g.GeometryCmpY.begin() + 1 + n, isZero)) {
    return;
  }
  for (size_t i = 1; i <= n; ++i) {
    g.GeometryCmpX[i] = (g.GeometryShotX[i] + g.GeometryReceiverX[i]) / 2;
    g.GeometryCmpY[i] = (g.GeometryShotY[i] + g.GeometryReceiverY[i]) / 2;
  }
}

}  // namespace velocity
