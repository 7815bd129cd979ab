/*
 * Reads OSU DZ2 radar files, which hold one file header followed by traces that each have a small
 * header and 2-byte samples. OpenInput takes the amplitude factor from the file header, and
 * ReadTrace applies it to every sample it puts into the global trace buffer. The input is read
 * forward only, so the file header must be consumed before the first trace.
 */
#include "io/import/OsuDz2Import.h"

#include <array>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/OsuDz2Header.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kOsuTraceHeaderBytes = 24;

class OsuDz2Reader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!input_.Open(path)) return false;
    std::vector<uint8_t> header(static_cast<size_t>(OsuDz2HeaderBytes));
    if (!input_.Read(header.data(), OsuDz2HeaderBytes)) {
      platform::ShowError("the OSU DZ2 header of " + path + " is cut off - the file is not converted");
      return false;
    }
    // "read voltscale" is shown in the swap-bytes box.
    amplitudeFactor_ = ReadOsuDz2Header(header, ImportSettings.SwapBytes);
    // The number of samples per trace is fixed for this format and not taken from the file.
    frame.InputSampleCount = OsuDz2Samples;
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    // Read only to move past it; its content is not used.
    std::array<uint8_t, kOsuTraceHeaderBytes> traceHeader{};
    const uint8_t* words = nullptr;
    // A cut-off trace header leaves words null, so it ends in the same message as cut-off samples.
    if (input_.Read(traceHeader.data(), kOsuTraceHeaderBytes)) words = input_.ReadSamples(frame.InputSampleCount, kept, 2);
    if (!words) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      frame.Aborted = true;
      return false;
    }
    StartRadarTraceHeader(frame.TraceCounter, kept);
    float* buffer = &shell::Traces.TraceBuffer[1];
    // Only the first byte of each 2-byte sample counts, with 128 as zero level: a byte of 200 with
    // factor 16 gives (200 - 128) * 16 = 1152.
    for (int32_t i = 0; i < kept; ++i) buffer[i] = static_cast<float>(words[2 * i] - 128) * amplitudeFactor_;
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  RadarTraceInput input_;
  float amplitudeFactor_ = 16;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeOsuDz2Reader() { return std::make_unique<OsuDz2Reader>(); }

}  // namespace io
