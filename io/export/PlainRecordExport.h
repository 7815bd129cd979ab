#pragma once
// The plain record outputs: "NWF" (a 16-byte header of four integers, then 16-bit samples),
// "GEOTEL" (a 512-byte header block, then one byte per sample) and "FREE 32BIT" (the samples
// as IEEE singles, no header).
#include <cstdint>
#include <vector>

#include "io/export/RecordExportWriter.h"

namespace io {

inline constexpr int32_t NwfExportHeaderBytes = 16;
inline constexpr int32_t GeotelExportHeaderBytes = 512;

// The GEOTEL byte of a 16-bit sample s: s / 16 truncated toward zero, plus 128, within 0..255.
uint8_t GeotelSample(int16_t s);

class NwfExportWriter final : public RecordFormatWriter {
 public:
  bool WriteHeader(platform::BinaryFile& output) override;
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;
  bool UsesSamples16() const override { return true; }
};

class GeotelExportWriter final : public RecordFormatWriter {
 public:
  bool WriteHeader(platform::BinaryFile& output) override;
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;
  bool UsesSamples16() const override { return true; }

 private:
  std::vector<uint8_t> bytes_;  // the bytes of one trace
};

class Free32ExportWriter final : public RecordFormatWriter {
 public:
  bool WriteHeader(platform::BinaryFile&) override { return true; }
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;
  bool UsesSamples16() const override { return false; }
};

}  // namespace io
