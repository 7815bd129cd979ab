#pragma once
// SEG-2 output of the record-format export: the file descriptor block with the trace pointers
// and three strings, then per trace a 284-byte trace descriptor block with six strings followed
// by the samples (singles for float profiles, 16-bit integers otherwise). All numbers are
// stored least significant byte first; every block has a fixed size, so the pointers follow
// from the trace count and the sample count alone.
#include <cstdint>
#include <string>
#include <vector>

#include "io/export/RecordExportWriter.h"

namespace io {

// Traces a SEG-2 file can hold (the pointer block size 4 N is a 16-bit number).
inline constexpr int32_t Seg2MaxTraces = 16383;
inline constexpr int32_t Seg2TraceDescriptorBytes = 284;

// A number in exponent form with `digits` significant digits and a point: a minus sign or a
// blank, one digit, the point, the other digits, "E", the exponent's sign and two digits
// (" 2.50000000000E-01" for 0.25 with 12 digits). Every number of one precision has the same
// length: NaN is written as 0 and magnitudes are limited to those with two exponent digits.
std::string Seg2Number(double value, int digits);

class Seg2ExportWriter final : public RecordFormatWriter {
 public:
  // Writes the file descriptor block; with more than 16383 traces it warns and lowers
  // FileHeader.NumberOfTraces to 16383.
  bool WriteHeader(platform::BinaryFile& output) override;
  bool WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) override;
  bool UsesSamples16() const override;  // for 16-bit profiles

 private:
  void WriteSeg2String(const std::string& text);
  void WriteSeg2Byte(uint8_t value);
  template <typename T>
  void WriteSeg2Number(T value);

  std::vector<uint8_t> block_;  // the block being assembled; its size is the SEG-2 byte counter
};

}  // namespace io
