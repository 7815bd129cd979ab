/*
 * Assembles each SEG-2 block in one byte vector and writes it with a single call. WriteHeader
 * computes the trace pointers before any trace is written, so Seg2TracePointer, the lengths of the
 * strings and WriteTrace must agree to the byte; the fixed-length numbers of Seg2Number make this
 * possible. WriteHeader comes first, as it may lower the shared trace count. Both methods read the
 * profile's properties from the global headers.
 */
#include "io/export/Seg2Export.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/Prompter.h"
#include "io/export/ProfileSampleFormat.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr uint16_t kSeg2FileBlockId = 0x3A55;
constexpr uint16_t kSeg2TraceBlockId = 0x4422;
constexpr size_t kSeg2FileFixedBytes = 32;
constexpr size_t kSeg2TraceStringsEnd = Seg2TraceDescriptorBytes - 2;
// These digit counts fix the lengths of the strings, and through them the 104 bytes in
// Seg2TracePointer and the 284-byte trace descriptor. Changing either count means recomputing
// those sizes.
constexpr int kSeg2TimeDigits = 6;
constexpr int kSeg2ValueDigits = 12;
constexpr uint8_t kSeg2FloatCode = 4;
constexpr uint8_t kSeg2SmallIntCode = 1;

int64_t Seg2SampleBytes() { return ExportProfileHoldsFloats() ? 4 : 2; }

// Factor from the profile's time unit to seconds (1 for depth profiles).
double Seg2SecondsPerTimeUnit() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::ShortString& unit = h.TimeDimension;
  if (unit == h.DistanceDimension) return 1;
  if (unit == "ps") return 1e-12;
  if (unit == "ns" || unit == "NSEK" || unit == "NSEC") return 1e-9;
  if (unit == "\xB5s") return 1e-6;
  // A unit not matched above counts as milliseconds.
  return 1e-3;
}

// File position of the descriptor of trace i (1-based).
int64_t Seg2TracePointer(int32_t traceCount, int32_t i) {
  const int64_t traceBytes = Seg2TraceDescriptorBytes + int64_t{shell::FileHeader.NumberOfSamples} * Seg2SampleBytes();
  // The 104 bytes are the 32 fixed ones, three strings of 15, 40 and 15 bytes and the closing zero
  // word of 2. With 10 traces of 500 16-bit samples, trace 3 starts at 40 + 104 + 2 * 1284 = 2712.
  return 4 * int64_t{traceCount} + 104 + (i - 1) * traceBytes;
}

}  // namespace

std::string Seg2Number(double value, int digits) {
  if (std::isnan(value) || value == 0) value = 0;  // also -0: written with a blank
  const double largest = 1e100 * (1 - 0.5 * std::pow(10.0, -digits));  // rounds below 1E+100
  // Infinities are limited here too. NaN would pass through clamp unchanged, which is why it is
  // replaced first.
  value = std::clamp(value, -largest, largest);
  if (std::fabs(value) < 1e-99) value = 0;
  char buffer[64];
  const std::to_chars_result end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  std::string text(buffer, end.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return value < 0 ? text : " " + text;
}

template <typename T>
void Seg2ExportWriter::WriteSeg2Number(T value) {
  uint8_t bytes[sizeof(T)];
  // The bytes are taken in the host's order, so the file's least-significant-first layout relies
  // on a little-endian host.
  std::memcpy(bytes, &value, sizeof(T));
  block_.insert(block_.end(), bytes, bytes + sizeof(T));
}

void Seg2ExportWriter::WriteSeg2Byte(uint8_t value) { block_.push_back(value); }

void Seg2ExportWriter::WriteSeg2String(const std::string& text) {
  // Length of the whole string entry (length word, text, terminator) in a 16-bit number.
  WriteSeg2Number(static_cast<uint16_t>(text.size() + 3));
  block_.insert(block_.end(), text.begin(), text.end());
  WriteSeg2Byte(0);
}

bool Seg2ExportWriter::WriteHeader(platform::BinaryFile& output) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // 4 * 16383 = 65532 still fits the 16-bit size word; one more trace would wrap it to 0.
  if (h.NumberOfTraces > Seg2MaxTraces) {
    platform::ShowWarning("max. number of traces for SEG2-format is restricted to 16383");
    h.NumberOfTraces = Seg2MaxTraces;
  }
  const int32_t traces = std::max(h.NumberOfTraces, 0);
  // Pointers rise with the trace number, so testing the last one covers them all before they are
  // cast to 32 bits below.
  if (traces > 0 && Seg2TracePointer(traces, traces) > std::numeric_limits<uint32_t>::max()) {
    platform::ShowError("the traces are too long for SEG2-format - please export fewer traces");
    return false;
  }
  block_.clear();
  WriteSeg2Number(kSeg2FileBlockId);
  WriteSeg2Number(uint16_t{1});  // revision
  WriteSeg2Number(static_cast<uint16_t>(4 * traces));
  WriteSeg2Number(static_cast<uint16_t>(traces));
  WriteSeg2Byte(1);  // string terminator: one byte 0
  WriteSeg2Byte(0);
  WriteSeg2Byte(0);
  WriteSeg2Byte(1);  // line terminator: one byte 0Ah
  WriteSeg2Byte(0x0A);
  WriteSeg2Byte(0x0D);
  block_.resize(kSeg2FileFixedBytes, 0);
  for (int32_t i = 1; i <= traces; ++i) WriteSeg2Number(static_cast<uint32_t>(Seg2TracePointer(traces, i)));
  WriteSeg2String("UNITS METERS");
  WriteSeg2String("SPR_SHAFT_INTERVAL " + Seg2Number(h.TraceIncrement, kSeg2ValueDigits));
  // Both texts are 12 characters long; the double blank before TIME keeps the header's size
  // independent of the unit.
  WriteSeg2String(h.TimeDimension == h.DistanceDimension ? "Y_AXIS DEPTH" : "Y_AXIS  TIME");
  WriteSeg2Number(uint16_t{0});
  output.Write(block_.data(), block_.size());  // a write error is the driver's to find
  return true;
}

bool Seg2ExportWriter::UsesSamples16() const { return !ExportProfileHoldsFloats(); }

bool Seg2ExportWriter::WriteTrace(platform::BinaryFile& output, const RecordExportTrace& trace) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::TTraceRecord& t = shell::Traces.TraceHeader;
  const uint32_t samples = h.NumberOfSamples;
  const bool floats = ExportProfileHoldsFloats();
  block_.clear();
  WriteSeg2Number(kSeg2TraceBlockId);
  WriteSeg2Number(static_cast<uint16_t>(Seg2TraceDescriptorBytes));
  // The sizes come from NumberOfSamples but the data comes from the span, so the span must hold
  // exactly that many values or the later trace pointers miss their blocks.
  WriteSeg2Number(static_cast<uint32_t>(samples * Seg2SampleBytes()));
  WriteSeg2Number(samples);
  WriteSeg2Byte(floats ? kSeg2FloatCode : kSeg2SmallIntCode);
  block_.resize(kSeg2FileFixedBytes, 0);

  char channel[16];
  std::snprintf(channel, sizeof channel, "%05d", trace.Counter);
  const double seconds = Seg2SecondsPerTimeUnit();
  const auto location = [](double x, double y, double z) {
    return Seg2Number(x, kSeg2ValueDigits) + " " + Seg2Number(y, kSeg2ValueDigits) + " " + Seg2Number(z, kSeg2ValueDigits);
  };
  // With the 32 fixed bytes these six entries come to 32 + 23 + 21 + 23 + 31 + 77 + 75 = 282, so
  // the resize below cuts nothing off. This needs a trace counter of at most five digits.
  WriteSeg2String(std::string("CHANNEL_NUMBER ") + channel);
  WriteSeg2String("DELAY " + Seg2Number(t.TimeDelay * seconds, kSeg2TimeDigits));
  WriteSeg2String("DESCALING_FACTOR 1.0");
  WriteSeg2String("SAMPLE_INTERVAL " + Seg2Number(h.TimeIncrement * seconds, kSeg2TimeDigits));
  WriteSeg2String("RECEIVER_LOCATION " + location(t.RecX, t.RecY, t.RecZ));
  WriteSeg2String("SOURCE_LOCATION " + location(t.ShotX, t.ShotY, t.ShotZ));
  // The strings fill the block up to its last two bytes, which stay 0.
  block_.resize(kSeg2TraceStringsEnd, 0);
  WriteSeg2Number(uint16_t{0});

  const auto* sampleBytes = floats ? reinterpret_cast<const uint8_t*>(trace.Samples.data())
                                   : reinterpret_cast<const uint8_t*>(trace.Samples16.data());
  const size_t sampleByteCount = floats ? trace.Samples.size_bytes() : trace.Samples16.size_bytes();
  block_.insert(block_.end(), sampleBytes, sampleBytes + sampleByteCount);
  output.Write(block_.data(), block_.size());  // a write error is the driver's to find
  return true;
}

}  // namespace io
