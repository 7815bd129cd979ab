/*
 * Reads DECOD files trace by trace for the import run, turning wheel counts into positions along
 * the profile. OpenInput has to succeed first: it sets the stored sample count and clears the
 * distance state that ReadTrace builds on. Each ReadTrace call then takes one channel's trace,
 * puts its samples into the shared trace buffer and has SetPositions fill the trace header.
 */
#include "io/import/DecodImport.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "headers/DecodHeader.h"
#include "headers/IoState.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kTraceHeaderWords = 4;

class DecodReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!input_.Open(path)) return false;
    std::vector<uint8_t> header(static_cast<size_t>(DecodHeaderBytes));
    if (!input_.Read(header.data(), DecodHeaderBytes)) {
      platform::ShowError("the DECOD header of " + path + " is cut off - the file is not converted");
      return false;
    }
    if (!ReadDecodHeader(header, path, frame.ChannelCount, storedSamples_)) return false;
    // Computed in 64 bits so that a huge sample count cannot overflow. A file without room for one
    // whole trace is refused here, before any trace is read.
    const int64_t traceBytes = 2 * (kTraceHeaderWords + static_cast<int64_t>(storedSamples_));
    if (traceBytes > input_.Size() - input_.Position()) {
      platform::ShowError("DECOD header of " + path + " gives " + std::to_string(storedSamples_) +
                          " samples per trace, more than the file holds - the file is not converted");
      return false;
    }
    frame.InputSampleCount = storedSamples_;
    wheelDistance_ = pathLength_ = lastRecX_ = lastRecY_ = 0;
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    std::array<uint16_t, kTraceHeaderWords> words{};
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    const uint8_t* samples = nullptr;
    if (input_.Read(words.data(), sizeof words)) samples = input_.ReadSamples(storedSamples_, kept, 2);
    if (!samples) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      return false;
    }
    const int32_t channels = frame.ChannelCount;
    // With two channels, traces 1 and 2 give scan 1, traces 3 and 4 scan 2.
    const int32_t scan = (frame.TraceCounter - 1) / channels + 1;
    // The first channel's wheel count sets the distance for the whole scan; the other channels
    // reuse it.
    if ((frame.TraceCounter - 1) % channels == 0) {
      // Low word first: words 5 and 1 give 5 + 65536 = 65541. The cast keeps the shift unsigned.
      const uint32_t count = words[2] + (static_cast<uint32_t>(words[3]) << 16);
      wheelDistance_ = static_cast<double>(shell::FileHeader.MarkDistance) * count;
    }
    for (int32_t i = 0; i < kept; ++i) {
      uint16_t value = 0;
      std::memcpy(&value, samples + 2 * i, sizeof value);
      // Moves the unsigned range 0..65535 to -32768..32767; the buffer counts samples from 1.
      shell::Traces.TraceBuffer[static_cast<size_t>(i) + 1] = static_cast<float>(static_cast<int32_t>(value) - 32768);
    }
    SetPositions(scan);
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  // Receiver and shot at the wheel distance along the profile direction, the path walked so far
  // and, with "read traceincr.", the trace increment it gives.
  void SetPositions(int32_t scan) {
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    const std::string_view direction = shell::FileHeader.ProfileDirection.View();
    // Any direction not starting with x or X, an empty one included, puts the distance on y.
    const bool alongX = !direction.empty() && std::toupper(static_cast<unsigned char>(direction[0])) == 'X';
    trace.RecX = trace.ShotX = alongX ? wheelDistance_ : 0;
    trace.RecY = trace.ShotY = alongX ? 0 : wheelDistance_;
    // Further channels of a scan add nothing, as their position is unchanged. Rolling backwards
    // still lengthens the path.
    pathLength_ = scan == 1 ? 0 : pathLength_ + std::hypot(trace.RecX - lastRecX_, trace.RecY - lastRecY_);
    lastRecX_ = trace.RecX;
    lastRecY_ = trace.RecY;
    trace.Distance = pathLength_;
    if (scan > 1 && pathLength_ > 0 && ImportConversion.ReadTraceIncrement) {
      // Mean spacing so far, refined with each scan: 5 units of path at scan 11 give 5 / 10 = 0.5.
      shell::FileHeader.TraceIncrement = static_cast<float>(pathLength_ / (scan - 1));
      ImportRun.DeriveTraceIncrement = false;
    }
  }

  RadarTraceInput input_;
  int32_t storedSamples_ = 0;
  double wheelDistance_ = 0;  // of the current scan
  double pathLength_ = 0;
  double lastRecX_ = 0, lastRecY_ = 0;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeDecodReader() { return std::make_unique<DecodReader>(); }

}  // namespace io
