/*
 * Remembers the result of a whole-file amplitude scan per file name and option pair, and reuses it
 * while the file's size and modification time stay the same. A hit must leave the header globals
 * as a fresh scan would, so the zero level and plot scale are stored beside the mean.
 */
#include "analysis/ProfileAmplitudes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include <filesystem>
#include "platform/FileSystem.h"
#include "platform/SharedStateRegistry.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"

namespace analysis {
namespace {

// The options belong to the key, so scans of one file with different settings are kept side by
// side.
struct ScanKey {
  std::string File;
  bool AutoScale = false;
  bool Symmetry = false;
  auto operator<=>(const ScanKey&) const = default;
};

struct ScanResult {
  std::optional<platform::FileTime> Modified;
  int64_t Size = -1;
  float MeanAmplitude = 0;
  float ZeroLevel = 0;
  float PlotScale = 0;
};

// A map local to the function is built on first use, whatever the order of static initialisation.
std::map<ScanKey, ScanResult>& Scans() {
  static std::map<ScanKey, ScanResult> scans;
  return scans;
}

int64_t SizeOf(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(platform::ResolvePathIgnoringCase(path).value_or(path), error);
  return error ? -1 : static_cast<int64_t>(size);
}

}  // namespace

float ProfileMeanAmplitude(const std::string& dataFile, bool autoScale, bool symmetry) {
  const ScanKey key{dataFile, autoScale, symmetry};
  const std::string path = platform::ResolvePathIgnoringCase(dataFile).value_or(dataFile);
  const std::optional<platform::FileTime> modified = platform::FileModificationTime(path);
  const int64_t size = SizeOf(path);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  auto& scans = Scans();
  const auto found = scans.find(key);
  // Without a modification time there is no hit, and the file is scanned anew.
  if (found != scans.end() && modified && found->second.Modified == modified && found->second.Size == size) {
    if (autoScale) {
      h.AmplitudeZeroLevel = found->second.ZeroLevel;
      h.PlotScale = found->second.PlotScale;
    }
    return found->second.MeanAmplitude;
  }
  float mean = 0;
  shell::CalcMeanAmplitudeAndAutoScale(dataFile, mean, true, {autoScale, symmetry});
  // The stamps were taken before the scan, so a file changed during it no longer matches next
  // time.
  if (modified && size >= 0) scans[key] = {modified, size, mean, h.AmplitudeZeroLevel, h.PlotScale};
  return mean;
}

void ForgetProfileAmplitudes() { Scans().clear(); }

namespace {
// Initialising this constant does the registration; its value is not read here.
const bool ProfileAmplitudesResetRegistered = platform::RegisterSharedStateReset(&ForgetProfileAmplitudes);
}  // namespace

}  // namespace analysis
