/*
 * Opens a TRS2000 line by pairing a text header with its sample file, whichever of the two was
 * chosen. OpenInput works out both paths, takes the sample count and trace length from the header
 * and then opens the samples through input_. Reading the traces is left to the base class, which
 * works on that same input_.
 */
#include "io/import/Trs2000Import.h"

#include <optional>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "headers/Trs2000Header.h"
#include "io/import/HeaderlessRadarTraces.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"

namespace io {

namespace {

// `path` with its last three characters replaced by `extension`.
std::string WithLastThree(const std::string& path, const char* extension) {
  // The dot stays, so the extension is given without one: "L1.PRO" and "DAT" give "L1.DAT". A path
  // under three characters becomes the extension alone.
  return path.substr(0, path.size() >= 3 ? path.size() - 3 : 0) + extension;
}

class Trs2000Reader final : public HeaderlessRadarReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    const std::string extension = UpperExtension(path);
    std::string headerPath = PathWithExtension(path, ".IXC");
    std::string samplePath = path;
    if (ImportConversion.TrsAutoMode) {
      // One header serves every file of the folder: the first the folder lists.
      const std::string& folder = shell::GlobalSettings.ImportDir;
      const std::vector<std::string> headers = platform::FindEntries(folder, "*.IXC");
      // With no header in the folder the search pattern itself becomes the path, so a failed read
      // below reports what was looked for.
      headerPath = headers.empty() ? platform::JoinPath(folder, "*.IXC") : platform::JoinPath(folder, headers.front());
      samplePath = WithLastThree(path, "DAT");
    } else if (extension == "PRO" || extension == "FPC") {
      headerPath = WithLastThree(path, "IXC");
      samplePath = WithLastThree(path, "DAT");
    } else if (extension == "IXC") {
      headerPath = path;
      samplePath = WithLastThree(path, "DAT");
    }
    const std::optional<std::vector<std::string>> lines = ReadRadarHeaderLines(headerPath);
    if (!lines) {
      platform::ShowError("error during assigning import file " + headerPath);
      return false;
    }
    ReadTrs2000Header(*lines, frame.InputSampleCount, ImportConversion.TrsTraceLength);
    return OpenRadarSampleFile(input_, samplePath);
  }
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeTrs2000Reader() { return std::make_unique<Trs2000Reader>(); }

}  // namespace io
