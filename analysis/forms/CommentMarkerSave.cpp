/*
 * Rewrites a data file with the marker field of each trace set from the shared list. The file's
 * own header is loaded into the shared globals first, because the trace count, sample count and
 * distances used later come from it. Traces are then copied one by one into a temporary file, with
 * the list row for each found by distance or by trace number. The data file is replaced only by
 * the final Commit; the earlier failure exits set failed and leave it as it was. The list itself
 * is only read.
 */
#include "analysis/forms/CommentMarkerSave.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/forms/CommentMarkerList.h"
#include "headers/CommentMarkerCodes.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/scans/ScratchRewrite.h"  // OpenRewriteSource
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// The rows of the list ordered by distance, for "distance based": each trace takes the first row
// (in list order) within the tolerance of its distance that no earlier trace took.
class RowsByDistance {
 public:
  // Keeps a reference to the list and a sorted index over it, so the list must outlive this object
  // and its distances must not change meanwhile. The flags are indexed by row number, hence the
  // extra slot for the unused row 0.
  explicit RowsByDistance(const shell::EditPointTable& list) : list_(list), unused_(static_cast<size_t>(list.Count) + 1, true) {
    for (int32_t i = 1; i <= list.Count; ++i) order_.push_back(i);
    std::stable_sort(order_.begin(), order_.end(), [&list](int32_t a, int32_t b) { return Value(list, a) < Value(list, b); });
  }

  // The row, 0 for none.
  int32_t TakeFirstUnused(double d, double tolerance) {
    // A little wider than the tolerance, so that the exact test below decides at the borders.
    const double slack = 1e-6 * (std::abs(d) + std::abs(tolerance)) + 1e-9;
    // Binary search finds the start of the window, so a trace looks only at rows near its distance
    // instead of the whole list.
    auto it = std::lower_bound(order_.begin(), order_.end(), d - tolerance - slack,
                               [this](int32_t row, double x) { return Value(list_, row) < x; });
    int32_t best = 0;
    for (; it != order_.end() && Value(list_, *it) <= d + tolerance + slack; ++it) {
      const int32_t row = *it;
      // The lowest row number wins, not the nearest distance. For d = 10 and tolerance 0.5, row 2
      // at 10.4 is taken before row 3 at 10.0, and row 3 stays available to a later trace.
      if (unused_[static_cast<size_t>(row)] && std::abs(Value(list_, row) - d) <= tolerance && (best == 0 || row < best)) {
        best = row;
      }
    }
    // A taken row is spent; otherwise a marker lying midway between two traces would be written to
    // both.
    if (best > 0) unused_[static_cast<size_t>(best)] = false;
    return best;
  }

 private:
  static double Value(const shell::EditPointTable& list, int32_t row) {
    return static_cast<double>(list.Values[static_cast<size_t>(row)]);
  }

  const shell::EditPointTable& list_;
  std::vector<bool> unused_;
  std::vector<int32_t> order_;
};

}  // namespace

void SaveCommentMarkersIntoFile(const std::string& dataFile, const MarkerSaveOptions& options, bool& failed) {
  failed = false;
  // An empty name is no failure: nothing is done and failed stays false.
  if (dataFile.empty()) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The names are set before the read because ReadFileHeader is handed no file name.
  h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  h.HeaderFileName4 = h.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  if (h.HeaderReadError) {
    failed = true;
    return;
  }
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) {
    platform::ShowError("error " + std::to_string(in.IoResult()) + " during opening inputdatafile " + dataFile);
    failed = true;
    return;
  }
  // The new traces go to a file beside the data file, which takes its place when complete.
  const std::string target = in.Path();
  // The old file stays in place until the new one is complete, so room for a full second copy is
  // needed. Free space exactly equal to the size is refused as well.
  const std::int64_t size = shell::FileSizeRecord64(in) * shell::TraceRecordLength();
  if (shell::GlobalSettings.CheckDiskSpaceSetting != 0 && platform::FreeSpace(platform::FolderOfPath(target)) <= size) {
    in.Close();
    in.ClearIoResult();
    platform::ShowError("not enough space on disk");
    failed = true;
    return;
  }
  platform::AtomicFileWriter out;
  if (!out.Begin(target, shell::TraceRecordLength())) {
    out.IoResult();
    in.Close();
    in.ClearIoResult();
    platform::ShowError("error during opening outputdatafile " + dataFile);
    failed = true;
    return;
  }
  const shell::EditPointTable& list = shell::EditValues;
  RowsByDistance nearRows(list);
  // By trace number: the first comment marker of each trace.
  std::vector<int32_t> rowOfTrace(static_cast<size_t>(std::max(h.NumberOfTraces, 0)) + 1, 0);
  // Runs backwards so that the lowest row is stored last and wins: with rows 2 and 5 both on trace
  // 40, row 2 replaces row 5. The range test keeps the index inside the vector.
  for (int32_t i = list.Count; i >= 1; --i) {
    const auto r = static_cast<size_t>(i);
    if (list.EditValueFlags[r] > 0 && list.TraceNumbers[r] >= 1 && list.TraceNumbers[r] <= h.NumberOfTraces) {
      rowOfTrace[static_cast<size_t>(list.TraceNumbers[r])] = i;
    }
  }
  shell::TraceGlobals& t = shell::Traces;
  bool writeFailed = false;
  bool complete = true;
  for (int32_t k = 1; k <= h.NumberOfTraces && !writeFailed; ++k) {
    if (!shell::ReadTrace(in, t.TraceBuffer, h.NumberOfSamples)) {
      complete = false;
      break;
    }
    int32_t row = 0;
    if (options.DistanceBased) {
      const double d = options.HeaderDistances ? static_cast<double>(t.TraceHeader.Distance)
                                               : h.ProfileStart + (k - 1) * static_cast<double>(h.TraceIncrement);
      // Half an increment to each side closes the gaps between neighbouring traces: a trace at 12
      // with increment 0.5 accepts rows from 11.75 to 12.25, borders included.
      row = nearRows.TakeFirstUnused(d, 0.5 * h.TraceIncrement);
    } else {
      row = rowOfTrace[static_cast<size_t>(k)];
    }
    if (row > 0) {
      // A copy, so whatever the code lookup does with the text, the list keeps its own.
      std::string text = CommentMarkers.Comments[static_cast<size_t>(row)];
      uint16_t code = 0;
      io::GetCommentMarkerCode(text, code, "", dataFile);
      t.TraceHeader.Marker = code;
    } else if (t.TraceHeader.Marker > 100 || options.ReplaceAll) {
      // Without a row, a comment code (above 100) is removed, because the list now stands for all
      // comment markers. A distance marker such as 7 survives unless ReplaceAll is set.
      t.TraceHeader.Marker = 0;
    }
    shell::WriteTrace(out.File(), t.TraceBuffer, t.TraceHeader, h.NumberOfSamples, target, shell::TraceRecordLength(),
                      writeFailed);
  }
  // The target is the source's own path, so the source is closed before Commit puts the new file
  // there; Windows usually refuses to replace a file that is held open.
  in.Close();
  in.ClearIoResult();
  if (!complete) platform::ShowError("error during reading inputdatafile " + dataFile);
  if (!complete || writeFailed) {
    // A partial copy must never reach Commit, as it would replace the data file with fewer traces
    // than its header states.
    out.Abandon();
    out.IoResult();
    failed = true;
    return;
  }
  if (!out.Commit()) {
    // Fetched once and kept, as the message depends on whether the disk was full.
    const int result = out.IoResult();
    platform::ShowError(result == platform::IoDiskFull ? "disk full"
                                                       : "error during writing " + dataFile + " - the file is unchanged");
    failed = true;
  }
}

}  // namespace analysis
