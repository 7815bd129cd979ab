/*
 * Reads UTSI lines from a binary header and a sample file, either of which may be the chosen one.
 * OpenInput takes the sample count and sample width from the header, and ReadTrace depends on both
 * to step through the samples. Each trace leaves its values in the shared trace buffer and its
 * marker in the shared trace header.
 */
#include "io/import/UtsiImport.h"

#include <fstream>
#include <string>
#include <vector>

#include "headers/CommentMarkerCodes.h"
#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "headers/UtsiHeader.h"
#include "io/import/HeaderlessRadarTraces.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// More than any header of twenty texts holds.
constexpr std::streamsize kLargestUtsiHeader = 65536;

class UtsiReader final : public ImportFormatReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    std::string headerPath = PathWithExtension(path, ".HDR");
    std::string samplePath = path;
    if (UpperExtension(path) == "HDR") {
      headerPath = path;
      samplePath = path.substr(0, path.size() - 3) + "DAT";
    }
    std::ifstream header(CompanionFilePath(headerPath), std::ios::binary);
    if (!header) {
      platform::ShowError("error during assigning import file " + headerPath);
      return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(kLargestUtsiHeader));
    header.read(reinterpret_cast<char*>(bytes.data()), kLargestUtsiHeader);
    // Reaching the end of the file before the buffer is full is the normal case; the cut leaves
    // just the bytes that were read for the header parser.
    bytes.resize(static_cast<size_t>(header.gcount()));
    ImportRun.DeriveTraceIncrement = true;
    ImportConversion.TraceIncrementMissing = true;
    const UtsiHeader values = ReadUtsiHeader(bytes, ImportConversion.ReadTraceIncrement, ImportSettings.ReadStartTime,
                                             SeismicImport.DistanceUnitPerMeter);
    frame.InputSampleCount = values.samples;
    // A header value other than 32 is taken as 16-bit samples.
    sampleBytes_ = values.sampleBits == 32 ? 4 : 2;
    return OpenRadarSampleFile(input_, samplePath);
  }

  bool ReadTrace(ImportFrame& frame) override {
    const int32_t kept = shell::FileHeader.NumberOfSamples;
    const uint8_t* samples = input_.ReadSamples(frame.InputSampleCount, kept, sampleBytes_);
    uint8_t markerByte = 0;
    // The marker byte follows all samples of the input trace, so it can be read only after them. A
    // trace without it counts as cut off too.
    if (!samples || !input_.Read(&markerByte, 1)) {
      ReportCutOffTrace(input_.Path(), frame.FileTraceCounter);
      frame.Aborted = true;
      return false;
    }
    // The first sample of a trace is not taken.
    shell::Traces.TraceBuffer[1] = 0;
    // Starts at the second input sample: with 512 kept 2-byte samples, 511 are stored from byte 2
    // on. The test keeps the count above zero.
    if (kept > 1) StoreRadarSamples(samples + sampleBytes_, kept - 1, sampleBytes_, 1, 2);
    uint16_t marker = 0;
    // A zero byte means no marker; another value becomes a one-character text that is looked up
    // for its code.
    if (markerByte != 0) {
      std::string text(1, static_cast<char>(markerByte));
      GetCommentMarkerCode(text, marker, RadarImportOptions.DistanceMarkerText, ImportConversion.ConvertedDataFile);
    }
    StartRadarTraceHeader(frame.TraceCounter, kept);
    shell::Traces.TraceHeader.Marker = marker;
    return true;
  }

  bool AtEnd() const override { return input_.AtEnd(); }
  void CloseInput() override { input_.Close(); }

 private:
  RadarTraceInput input_;
  int32_t sampleBytes_ = 2;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeUtsiReader() { return std::make_unique<UtsiReader>(); }

}  // namespace io
