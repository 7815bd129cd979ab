/*
 * Imports a line made of a text header, a sample file and an optional marker list that share one
 * base name. OpenInput reads the marker list and the header before it opens the samples, since the
 * header decides sample width and count. Traces are read by the base class, and ReadTrace then
 * adds the markers by looking up the trace number in the sorted list.
 */
#include "io/import/HcdImport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "headers/HcdHeader.h"
#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "io/import/HeaderlessRadarTraces.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"

namespace io {

namespace {

// Entries of the marker list at most.
constexpr int32_t kMarkerListEntries = 65500;

// The trace numbers of the marker list `path` (a title line, then a number a line), zeros and
// repeats removed; nullopt without the file.
std::optional<std::vector<int32_t>> ReadHcdMarkerList(const std::string& path) {
  std::ifstream in(CompanionFilePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  // Entry 0 is unused; entries without a line stay 0 and drop out with the zeros.
  std::vector<float> list(static_cast<size_t>(kMarkerListEntries) + 1, 0.0F);
  std::string line;
  std::getline(in, line);
  for (int32_t entry = 1; entry <= kMarkerListEntries && std::getline(in, line); ++entry) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    const size_t last = line.find_last_not_of(" \t");
    // A blank line counts as 0 and is removed below.
    const double value = first == std::string::npos ? 0 : PointNumberOrZero(line.substr(first, last - first + 1));
    list[static_cast<size_t>(entry)] = static_cast<float>(value);
  }
  shell::RemoveZeroAndRepeatedValues(list);
  std::vector<int32_t> traces;
  for (size_t i = 1; i < list.size() && list[i] != 0; ++i) traces.push_back(RoundedTraceNumber(list[i]));
  // ReadTrace uses a binary search, which needs ascending numbers.
  std::sort(traces.begin(), traces.end());
  return traces;
}

class HcdReader final : public HeaderlessRadarReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    // Any of the three files may be chosen.
    const std::string base = PathWithExtension(path, "");
    markers_ = ReadHcdMarkerList(base + ".HCM");
    // The list's markers (code 1) are to show as markers.
    if (markers_) shell::FileHeader.FormatMarkerMode = 1;
    const std::string headerPath = base + ".HAD";
    const std::optional<std::vector<std::string>> lines = ReadRadarHeaderLines(headerPath);
    if (!lines) {
      platform::ShowError("error during assigning import had-file " + headerPath);
      return false;
    }
    const int32_t sampleBits = ReadHcdHeader(*lines, frame.InputSampleCount, ImportConversion.ReadTraceIncrement);
    // Any width other than 32 bits is read as 16-bit samples.
    sampleBytes_ = sampleBits == 32 ? 4 : 2;
    scaled_ = true;
    // Valid only after ReadHcdHeader has run; an increment still 0 is left for the run to derive.
    const bool noIncrement = shell::FileHeader.TraceIncrement == 0;
    ImportRun.DeriveTraceIncrement = noIncrement;
    ImportConversion.TraceIncrementMissing = noIncrement;
    return OpenRadarSampleFile(input_, base + ".HCD");
  }

  bool ReadTrace(ImportFrame& frame) override {
    // The base class clears the trace header, so a marker set before this call would be lost.
    if (!HeaderlessRadarReader::ReadTrace(frame)) return false;
    if (markers_ && std::binary_search(markers_->begin(), markers_->end(), frame.TraceCounter)) {
      shell::Traces.TraceHeader.Marker = 1;
    }
    return true;
  }

 private:
  // Empty optional when there is no list file; a list without entries still switches the marker
  // mode on.
  std::optional<std::vector<int32_t>> markers_;  // trace numbers with a marker, sorted
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeHcdReader() { return std::make_unique<HcdReader>(); }

}  // namespace io
