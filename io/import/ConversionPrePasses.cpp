// Passes over the headers of every listed file before the conversion: the earliest start time
// the BGR recordings are aligned to, and the longest trace combined files are padded to. Only
// the value sought is kept: the header globals and the frame are as before each pass.
#include <algorithm>
#include <string>

#include "headers/GeometryFiles.h"
#include "headers/IoState.h"
#include "io/import/ConversionRun.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// Keeps the header globals and the frame values a header read sets, and puts them back.
class HeaderReadGuard {
 public:
  explicit HeaderReadGuard(ImportFrame& frame)
      : frame_(frame), header_(shell::FileHeader), channels_(frame.ChannelCount), samples_(frame.InputSampleCount) {}
  ~HeaderReadGuard() {
    shell::FileHeader = header_;
    frame_.ChannelCount = channels_;
    frame_.InputSampleCount = samples_;
  }
  HeaderReadGuard(const HeaderReadGuard&) = delete;
  HeaderReadGuard& operator=(const HeaderReadGuard&) = delete;

 private:
  ImportFrame& frame_;
  const shell::FileHeaderGlobals header_;
  const int32_t channels_;
  const int32_t samples_;
};

// Reads the header of list entry n; false when it cannot be opened (or leaves the input folder).
bool ReadListedHeader(ImportFormatReader& reader, ImportFrame& frame, int32_t n, std::string& path) {
  const std::string& entry = ImportConversion.ImportFileList[static_cast<size_t>(n)];
  path = platform::JoinPath(shell::GlobalSettings.ImportDir, entry);
  frame.InputSampleCount = 0;  // each file gives its own count, as at the start of a run
  return FileNameStaysInFolder(entry) && reader.ReadHeaderOnly(path, frame);
}

}  // namespace

void ConversionRun::FindEarliestStartTime() {
  const HeaderReadGuard guard(frame_);
  double earliest = 1e20;
  std::string path;
  for (int32_t n = 1; n <= ImportConversion.ImportFileCount; ++n) {
    // A file that cannot be read here is reported when its turn comes.
    if (ReadListedHeader(*reader_, frame_, n, path)) earliest = std::min(earliest, shell::FileHeader.StartTime);
  }
  frame_.EarliestStartTime = earliest;
}

void ConversionRun::FindLongestTrace() {
  const HeaderReadGuard guard(frame_);
  int32_t longest = 0;
  std::string path;
  for (int32_t n = 1; n <= ImportConversion.ImportFileCount; ++n) {
    if (!ReadListedHeader(*reader_, frame_, n, path)) {
      platform::ShowError("error during assigning import file " + path);
      break;
    }
    longest = std::max(longest, frame_.InputSampleCount);
  }
  frame_.MaxSampleCount = std::min(longest, MaxConvertedSamples);
}

}  // namespace io
