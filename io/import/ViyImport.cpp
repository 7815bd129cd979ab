/*
 * Reads the VIY file header and leaves the input standing at the first trace, from where the base
 * class goes on. The header has a text of variable length in its middle, so it is read in two
 * steps and the fields behind the text are addressed relative to its end. Time range, sample
 * count, start time and trace increment go into the shared file header.
 */
#include "io/import/ViyImport.h"

#include <cstddef>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/HeaderlessRadarTraces.h"
#include "io/import/OrderedBytes.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// Header bytes before the text and after it.
constexpr size_t kTextLengthOffset = 14;
// Without a text the header takes 14 + 1 + 37 = 52 bytes.
constexpr size_t kFieldsAfterText = 52 - 15;

class ViyReader final : public HeaderlessRadarReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!input_.Open(path)) return false;
    sampleBytes_ = 4;
    scaled_ = true;
    std::vector<uint8_t> header(kTextLengthOffset + 1);
    bool whole = input_.Read(header.data(), static_cast<int64_t>(header.size()));
    // The text takes two bytes per unit of its length: a length of 10 gives 20 bytes and a header
    // of 15 + 20 + 37 = 72 bytes.
    const size_t textBytes = 2 * static_cast<size_t>(header[kTextLengthOffset]);
    header.resize(header.size() + textBytes + kFieldsAfterText);
    whole = whole && input_.Read(header.data() + kTextLengthOffset + 1,
                                 static_cast<int64_t>(textBytes + kFieldsAfterText));
    const auto dataOffset = LoadOrdered<uint32_t>(&header[8], false);
    // An offset inside the header would make the skip at the end negative.
    if (!whole || dataOffset < header.size() || dataOffset > input_.Size()) {
      platform::ShowError("the VIY header of " + path + " is cut off or gives no data offset within the file - the "
                          "file is not converted");
      return false;
    }
    // Taken after the last resize, which may move the bytes.
    const uint8_t* fields = header.data() + kTextLengthOffset + 1 + textBytes;  // at 15 + 2N
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.TimeRange = static_cast<float>(LoadOrdered<double>(fields + 5, false));
    h.NumberOfSamples = LoadOrdered<uint16_t>(fields + 13, false);
    const auto traceStep = LoadOrdered<double>(fields + 22, false);
    const auto multiplier = LoadOrdered<uint16_t>(fields + 30, false);
    const auto timeZero = LoadOrdered<int32_t>(fields + 33, false);
    frame.InputSampleCount = h.NumberOfSamples;
    // A range of 100 over 500 samples gives 0.2; a count of zero leaves the increment as it was.
    if (h.NumberOfSamples > 0) h.TimeIncrement = h.TimeRange / static_cast<float>(h.NumberOfSamples);
    float step = static_cast<float>(traceStep);
    if (multiplier != 0) step *= static_cast<float>(multiplier);
    // Needs the increment set just above: a time zero of 20 samples at 0.2 gives a start time of
    // -4.
    if (ImportSettings.ReadStartTime) h.StartTime = -static_cast<float>(timeZero) * h.TimeIncrement;
    if (step != 0 && ImportConversion.ReadTraceIncrement) {
      h.TraceIncrement = step * 0.001F * SeismicImport.DistanceUnitPerMeter;  // the step is in mm
      ImportRun.DeriveTraceIncrement = false;
    }
    // With a 72-byte header and a data offset of 100, 28 bytes are passed over.
    return input_.Skip(dataOffset - static_cast<int64_t>(header.size()));
  }
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeViyReader() { return std::make_unique<ViyReader>(); }

}  // namespace io
