#pragma once
// pulseEKKO output ("PULSEEKKO"): the .HD text header (ExportRun.OutputFileName2) and the .DT1
// trace file, each trace a 128-byte header of 25 singles and a 28-character comment followed by
// its 16-bit samples.
#include <array>
#include <cstdint>
#include <string>

#include "io/export/ExportCompanionText.h"

namespace io {

inline constexpr int32_t PulseEkkoExportTraceHeaderBytes = 128;

// The .HD text of the current profile; its lines end in CR LF with "Ekko_Project format",
// otherwise in CR CR LF.
std::string PulseEkkoHeaderText(bool ekkoProjectFormat);

class PulseEkkoExportWriter final : public RadarWriterWithHeaderText {
 public:
  // `dataFileName`: the exported profile, whose comment file gives the comments of its markers.
  explicit PulseEkkoExportWriter(std::string dataFileName);

  bool WriteHeader(platform::BinaryFile& output) override;
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;

 private:
  void FillTraceHeader(int32_t counter);

  std::string dataFileName_;
  std::array<uint8_t, PulseEkkoExportTraceHeaderBytes> traceHeader_{};
};

}  // namespace io
