/*
 * Pairs the marked traces of two profiles by their order and copies the trace headers across.
 * ReadMarkedHeaders collects the marked headers of the second profile in memory, and a rewrite
 * callback then hands them out one by one to the marked traces of the target. Both profiles go
 * through the same header globals, so the second one must be finished before the target is opened.
 */
#include "io/headertables/MarkerPositionTransfer.h"

#include <cstddef>
#include <vector>

#include "headers/imports/TraceHeaderTransform.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace headers {
namespace {

// The headers of the marked traces of `secondFile`, in file order, read with its own header;
// false (message shown) when it cannot be read.
bool ReadMarkedHeaders(const std::string& secondFile, std::vector<shell::TTraceHeader>& marked) {
  if (!headerimport::OpenTargetProfile(secondFile)) return false;
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, secondFile)) {
    platform::ShowError("error during opening inputdatafile " + secondFile);
    return false;
  }
  shell::TraceGlobals& t = shell::Traces;
  // Only the headers are wanted: no sample is converted.
  for (int32_t i = 1; i <= shell::FileHeader.NumberOfTraces; ++i) {
    if (!shell::ReadTrace(file, t.TraceBuffer, 0)) break;
    if (t.TraceHeader.Marker != 0) marked.push_back(t.TraceHeader);
  }
  file.Close();
  file.ClearIoResult();
  return true;
}

}  // namespace

void TransferMarkerPositions(const std::string& fileName, const std::string& secondFileName, bool& failed) {
  failed = true;
  std::vector<shell::TTraceHeader> marked;
  if (!ReadMarkedHeaders(secondFileName, marked)) return;
  if (!headerimport::OpenTargetProfile(fileName)) return;
  std::size_t next = 0;
  std::string unmatched;
  headerimport::RewriteTraceHeadersWith(failed, fileName, [&](int32_t trace, shell::TTraceRecord& h) {
    if (h.Marker == 0) return;
    // With three collected headers and marked traces 10, 20, 30, 40 and 50, the last two end here
    // and the warning lists "40, 50".
    if (next == marked.size()) {
      unmatched += (unmatched.empty() ? "" : ", ") + std::to_string(trace);
      return;
    }
    // Saved first, because the assignment below overwrites the whole header.
    const float delay = h.TimeDelay;
    const float gain = h.Gain;
    // The cast limits the assignment to the TTraceHeader part, so the other members of the record
    // keep their values.
    static_cast<shell::TTraceHeader&>(h) = marked[next++];
    h.TraceNumber = trace;
    h.NumberOfSamples = shell::FileHeader.NumberOfSamples;
    h.TimeDelay = delay;
    h.Gain = gain;
  });
  if (!failed && !unmatched.empty()) {
    platform::ShowWarning("no marked trace left in " + secondFileName + " for the marked traces " + unmatched);
  }
}

}  // namespace headers
