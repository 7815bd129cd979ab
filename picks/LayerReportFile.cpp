// Where a layer report goes: a file of fixed-length lines, and the marker-comment table the
// report reads.
#include <algorithm>
#include <string_view>
#include <vector>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickState.h"
#include "picks/LayerReport.h"
#include "picks/LayerReportDevice.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/EditPointTable.h"
#include "shell/scans/ScanState.h"
#include "shell/text/TextRoutines.h"

namespace picks {

namespace {

class ReportFileSink : public ReportLineSink {
 public:
  explicit ReportFileSink(platform::AtomicFileWriter& out) : out_(out) {}
  // Passes the line on unchanged: its line end must already be in it. The writer is only
  // referenced, so it has to outlive this sink.
  void WriteLine(const std::string& line) override { out_.File().Bytes().Write(line); }

 private:
  platform::AtomicFileWriter& out_;
};

// The report's lines kept without their line ends, for a device.
class ReportLinesSink : public ReportLineSink {
 public:
  void WriteLine(const std::string& line) override {
    // Strips a whole run of trailing CR and LF characters, since the device routines do their own
    // line breaks. A line made up of line ends alone is kept as an empty row. The view points into
    // the argument, and emplace_back makes the copy that lasts.
    std::string_view kept(line);
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r')) kept.remove_suffix(1);
    lines.emplace_back(kept);
  }
  std::vector<std::string> lines;
};

// The report sent to the printer (LPT1, LPT2) or a serial port (COM1, COM2); with "reverse
// chainage" the lines after the head in reverse order, as in a report file.
void SendLayerReport(const LayerReportRequest& request, const std::string& device, bool& failed) {
  ReportLinesSink sink;
  const LayerReportOutcome outcome = BuildLayerReport(request, sink);
  // Nothing goes to the device when no lines were made. An empty report is not a failure by
  // itself; only the builder's Failed flag is handed on.
  if (!outcome.Written) {
    failed = outcome.Failed;
    return;
  }
  if (request.Options.ReverseChainage) {
    // Clamped to 0 up to the number of lines, so the iterator below stays inside the vector. With
    // two head lines, H1 H2 a b c becomes H1 H2 c b a.
    const auto head = static_cast<std::ptrdiff_t>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(outcome.HeadLines, 0)), sink.lines.size()));
    std::reverse(sink.lines.begin() + head, sink.lines.end());
  }
  std::string message;
  if (!SendLayerReportToDevice(device, sink.lines, message)) {
    platform::ShowError(message);
    failed = true;
  }
}

}  // namespace

void WriteLayerReport(const LayerReportRequest& request, const std::string& outputFileName,
                      const std::function<void(const std::string&)>& showWrittenFile, bool& failed) {
  failed = false;
  // Tested before the writer begins, so a device name is never opened as an output file.
  if (IsLayerReportDeviceName(outputFileName)) {
    SendLayerReport(request, outputFileName, failed);
    return;
  }
  platform::AtomicFileWriter out;
  if (!out.Begin(outputFileName)) {
    platform::ShowError("error during opening outputfile " + outputFileName);
    failed = true;
    return;
  }
  ReportFileSink sink(out);
  const LayerReportOutcome outcome = BuildLayerReport(request, sink);
  if (!outcome.Written) {
    // Drops what was begun, so that a report without lines does not replace a file already
    // standing under this name.
    out.Abandon();
    failed = outcome.Failed;
    return;
  }
  if (!out.Commit()) {
    platform::ShowError("error during writing outputfile " + outputFileName);
    failed = true;
    return;
  }
  // Has to come after Commit, because the reversal works on the file by its name. It is given the
  // line width and the number of head lines to find the data lines, and it can still set failed,
  // in which case the file is not shown.
  if (request.Options.ReverseChainage) ReverseReportLines(outputFileName, outcome.LineWidth, outcome.HeadLines, failed);
  if (failed) return;
  if (showWrittenFile) showWrittenFile(outputFileName);
  if (outcome.LineTooLong)
    platform::ShowInformation(
        "number of digits obviously too small - viewing of report may cause problems on different editors because "
        "of missing linefeed");
}

bool ReadLayerShowOverview(const std::string& fileName, std::array<bool, LayerShowLayers + 1>& present) {
  LayerShowReader reader;
  // Only an Unreadable result is turned away, before the shared header and `present` are touched,
  // so both keep their former values on failure.
  if (reader.Open(fileName) == LayerShowOpenResult::Unreadable) return false;
  LayerShows.Header = reader.Header();
  present.fill(false);
  LayerShowRecord record;
  // Records are numbered from 1. The scan ends at the first record that cannot be read; layers
  // found up to then stay marked and the result is still true. One nonzero time or depth in one
  // record is enough to mark a layer, and element 0 of `present` stays false.
  for (int64_t i = 1; i <= reader.RecordCount() && reader.ReadRecord(i, record); ++i)
    for (int32_t k = 1; k <= LayerShowLayers; ++k)
      if (record.Layers[k].Time != 0 || record.Layers[k].Depth != 0) present[static_cast<std::size_t>(k)] = true;
  return true;
}

std::vector<MarkerComment> LoadMarkerCommentTable(const std::string& dataFileName, bool onlyConstruction) {
  shell::EditPointTable& markers = shell::EditValues;
  // The table is shared program state, so its former entries are given up by this call. Setting
  // the count to 0 first means that if no markers are collected, the loop below does not run and
  // the result is empty.
  markers.Count = 0;
  shell::CollectCommentMarkers(dataFileName, onlyConstruction);
  std::vector<MarkerComment> table;
  const shell::ScanServices& services = shell::CurrentScanServices();
  for (int32_t k = 1; k <= markers.Count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The entries are 1-based. Values holds the marker's position, and the integer beside it is
    // what the comment text is looked up by.
    table.push_back({markers.Values[i], services.CommentMarkerText(markers.IntValues[i], dataFileName)});
  }
  return table;
}

}  // namespace picks
