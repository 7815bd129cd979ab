/*
 * Serves three simple layouts in which the traces follow each other without trace headers, after a
 * file header of fixed size or none. The driver calls WriteHeader once and then WriteTrace for
 * each trace, and checks the output for errors itself, so these methods return true throughout.
 */
#include "io/export/PlainRecordExport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "io/import/OrderedBytes.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// The nearest integer of x (halves to even) within the 32-bit range; 0 for NaN.
int32_t NearestInt32(double x) {
  // std::clamp lets NaN through, and casting NaN or an out-of-range double to an integer is
  // undefined, so this test and the limits both precede the cast.
  if (std::isnan(x)) return 0;
  const double limited = std::clamp(x, double{std::numeric_limits<int32_t>::min()},
                                    double{std::numeric_limits<int32_t>::max()});
  return static_cast<int32_t>(std::nearbyint(limited));
}

}  // namespace

// For example -100 gives -6 + 128 = 122, and -15 to 15 all give 128. Samples from 2032 up end at
// 255, those from -2048 down at 0.
uint8_t GeotelSample(int16_t s) { return static_cast<uint8_t>(std::clamp(s / 16 + 128, 0, 255)); }

bool NwfExportWriter::WriteHeader(platform::BinaryFile& output) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // The sampling frequency in MHz of a time increment in ns; 0 without one.
  const int32_t frequency = h.TimeIncrement == 0 ? 0 : NearestInt32(1000 / double{h.TimeIncrement});
  // The array order is the file order, at bytes 0, 4, 8 and 12. An increment of 0.4 ns is stored
  // as 2500.
  const std::array<int32_t, 4> values{h.NumberOfTraces, h.NumberOfSamples, frequency, NearestInt32(h.StartTime)};
  std::array<uint8_t, NwfExportHeaderBytes> header{};
  for (size_t k = 0; k < values.size(); ++k) StoreOrdered<int32_t>(&header[4 * k], values[k], false);
  output.Write(header.data(), header.size());
  return true;
}

bool NwfExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  WriteRecordSamples16(output, trace);
  return true;
}

// The block is all zeros, so the file itself does not record the sample count.
bool GeotelExportWriter::WriteHeader(platform::BinaryFile& output) {
  const std::array<uint8_t, GeotelExportHeaderBytes> block{};
  output.Write(block.data(), block.size());
  return true;
}

bool GeotelExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  // transform writes through begin() and does not grow the vector, so it must have its size first.
  bytes_.resize(trace.Samples16.size());
  std::ranges::transform(trace.Samples16, bytes_.begin(), GeotelSample);
  output.Write(bytes_.data(), bytes_.size());
  return true;
}

// The samples go out as read, neither scaled nor clipped to the 16-bit range.
bool Free32ExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  output.Write(trace.Samples.data(), trace.Samples.size_bytes());
  return true;
}

}  // namespace io
