/*
 * Reads the fixed header of a RADSYS file into the shared file header and leaves the input at byte
 * 256, where the first trace starts. Reading the traces themselves is left to the base class
 * HeaderlessRadarReader, which gets the stored sample count through the frame.
 */
#include "io/import/RadsysImport.h"

#include <array>
#include <string>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "io/import/HeaderlessRadarTraces.h"
#include "io/import/OrderedBytes.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kHeaderBytes = 256;
constexpr size_t kSamplesOffset = 160;
constexpr size_t kLengthOffset = 198;
constexpr size_t kTimeRangeOffset = 202;
constexpr size_t kTimeZeroOffset = 209;

class RadsysReader final : public HeaderlessRadarReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!input_.Open(path)) return false;
    std::array<uint8_t, kHeaderBytes> header{};
    if (!input_.Read(header.data(), kHeaderBytes)) {
      platform::ShowError("the RADSYS header of " + path + " is cut off - the file is not converted");
      return false;
    }
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // The frame keeps the count as stored in the file, while NumberOfSamples below takes the
    // limited one.
    frame.InputSampleCount = LoadOrdered<uint16_t>(&header[kSamplesOffset], false);
    const auto length = LoadOrdered<float>(&header[kLengthOffset], false);
    h.TimeRange = LoadOrdered<float>(&header[kTimeRangeOffset], false);
    const auto timeZero = LoadOrdered<int16_t>(&header[kTimeZeroOffset], false);
    if (ImportSettings.ReadCoordinates) {
      double start = 0;
      double end = 0;
      GetRadarProfileAxis(start, end);
      // The profile keeps its start, and the length from the header sets its end.
      SetRadarProfileAxis(start, start + length);
    }
    h.TraceIncrement = 0;  // follows from the line
    h.NumberOfSamples = LimitedRadarSampleCount(frame.InputSampleCount);
    // Without samples the division is left out and TimeIncrement keeps its earlier value.
    if (h.NumberOfSamples > 0) h.TimeIncrement = h.TimeRange / static_cast<float>(h.NumberOfSamples);
    // Needs the TimeIncrement set just above. A range of 100 over 500 samples gives 0.2, and a
    // time zero at sample 11 then gives (1 - 11) * 0.2 = -2.
    if (ImportSettings.ReadStartTime) h.StartTime = static_cast<float>(1 - timeZero) * h.TimeIncrement;
    return true;
  }
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeRadsysReader() { return std::make_unique<RadsysReader>(); }

}  // namespace io
