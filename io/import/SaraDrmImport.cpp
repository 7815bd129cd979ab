#include "io/import/SaraDrmImport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/SaraDrmHeader.h"
#include "io/import/HeaderlessRadarTraces.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

class SaraDrmReader final : public HeaderlessRadarReader {
 public:
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    if (!input_.Open(path)) return false;
    sampleBytes_ = 4;
    // A file shorter than its header holds no trace: its header is read from what there is.
    std::vector<uint8_t> header(static_cast<size_t>(std::min<int64_t>(input_.Size(), SaraDrmHeaderBytes)));
    input_.Read(header.data(), static_cast<int64_t>(header.size()));
    header_ = ReadSaraDrmHeader(header, ImportSettings.ReadCoordinates);
    frame.InputSampleCount = header_.samples;
    return true;
  }

  bool ReadTrace(ImportFrame& frame) override {
    if (!HeaderlessRadarReader::ReadTrace(frame)) return false;
    shell::TTraceRecord& trace = shell::Traces.TraceHeader;
    trace.ShotX = header_.shotX;
    // The header places the first 128 traces of a file; those after them lie at 0.
    const int32_t k = frame.FileTraceCounter;
    trace.RecX = k >= 1 && k <= SaraDrmMaxReceivers ? header_.receiverX[static_cast<size_t>(k)] : 0;
    return true;
  }

 private:
  SaraDrmHeader header_;
};

}  // namespace

std::unique_ptr<ImportFormatReader> MakeSaraDrmReader() { return std::make_unique<SaraDrmReader>(); }

}  // namespace io
