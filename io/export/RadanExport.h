#pragma once
// RADAN .DZT output ("RADAN 16Bit", "RADAN 32Bit"): a 1024-byte file header of one channel, then
// one scan per trace of the next power of two of samples (at least 2). 16-bit scans hold the
// samples plus 32768 as unsigned words, 32-bit scans the rounded samples as signed integers;
// the first two words of a scan carry the scan's mark as the instrument writes it.
#include <cstdint>
#include <vector>

#include "io/export/RecordExportWriter.h"

namespace io {

inline constexpr int32_t RadanExportHeaderBytes = 1024;
// Largest magnitude of a 32-bit scan sample.
inline constexpr int32_t RadanExportLargest32BitSample = 1024000000;

class RadanExportWriter final : public RecordFormatWriter {
 public:
  explicit RadanExportWriter(bool thirtyTwoBit);

  bool WriteHeader(platform::BinaryFile& output) override;
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;
  bool UsesSamples16() const override { return !thirtyTwoBit_; }
  bool AppliesDataScaling() const override { return !thirtyTwoBit_; }

 private:
  void WriteDztHeader(platform::BinaryFile& output) const;

  bool thirtyTwoBit_;
  int32_t samplesPerScan_ = 0;
  std::vector<uint16_t> scan16_;  // one scan of 16-bit samples
  std::vector<int32_t> scan32_;   // one scan of 32-bit samples
};

}  // namespace io
