#pragma once
// MALA output ("MALA RD3", "RAMAC-BOREHOLE"): the .RAD text header (ExportRun.OutputFileName2),
// in the colon layout of RD3 profiles or the comma layout of borehole profiles, and the .RD3
// trace file of 16-bit samples without trace headers.
#include <string>

#include "io/export/ExportCompanionText.h"

namespace io {

// The .RAD text of the current profile in either layout (lines ended by CR LF). The time
// increment must not be 0.
std::string MalaRadText(bool borehole);

class MalaExportWriter final : public RadarWriterWithHeaderText {
 public:
  explicit MalaExportWriter(bool borehole);

  // Refuses a time increment of 0 (no sampling frequency) with a message.
  bool WriteHeader(platform::BinaryFile& output) override;
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;

 private:
  bool borehole_;
};

}  // namespace io
