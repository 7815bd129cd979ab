/*
 * Turns the stored bytes of one trace into floats, choosing the decoder from the format code, the
 * byte order and the PRISM flag. Two cases leave early because they skip the range check: 16-bit
 * samples of traces within the sample limit, and little-endian IEEE singles. The remaining codes
 * go value by value through ConvertEach, which scales each sample and zeroes it when out of range.
 * No state is kept between calls.
 */
#include "io/import/SegySamples.h"

#include <array>
#include <bit>
#include <cmath>

#include "io/import/OrderedBytes.h"
#include "shell/numeric/IbmFloat.h"
#include "shell/profile/TraceRecord.h"

namespace io {

namespace {

// The four bytes of a sample in big-endian order, whatever order the file stores them in.
std::array<uint8_t, 4> BigEndianWord(const uint8_t* bytes, bool mostSignificantFirst) {
  if (mostSignificantFirst) return {bytes[0], bytes[1], bytes[2], bytes[3]};
  return {bytes[3], bytes[2], bytes[1], bytes[0]};
}

float IeeeSingle(const uint8_t* bytes, bool mostSignificantFirst) {
  return std::bit_cast<float>(LoadOrdered<uint32_t>(bytes, mostSignificantFirst));
}

// A sample read value by value: scaled, or 0 outside 1e-20..1e20 in magnitude.
float ScaledSegySample(double value, float scaling) {
  const double magnitude = std::fabs(value);
  // The negated test also catches NaN, for which both comparisons are false, so it becomes 0. The
  // magnitude is tested before scaling: 5e19 with a scaling of 10 passes and gives 5e20.
  if (!(magnitude >= 1e-20 && magnitude <= 1e20)) return 0;
  return static_cast<float>(value * scaling);
}

template <typename Decode>
void ConvertEach(const uint8_t* bytes, int32_t size, int32_t keep, float scaling, float* samples, Decode decode) {
  for (int32_t i = 0; i < keep; ++i) samples[i] = ScaledSegySample(decode(bytes + size * i), scaling);
}

}  // namespace

int32_t SegySampleBytes(int32_t formatCode) {
  if (formatCode == 8) return 1;
  if (formatCode == 3) return 2;
  return 4;
}

void ConvertSegySamples(const SegySampleReading& reading, const uint8_t* bytes, int32_t stored, int32_t keep,
                        float* samples) {
  const bool msf = reading.mostSignificantFirst;
  const float scaling = reading.scaling;
  // The test uses the stored length, not keep, so shortening a long trace on import does not
  // change how its samples are scaled.
  const bool wholeTraceFits = stored <= shell::MaxNumberOfSamples;
  const int32_t code = reading.formatCode;
  const int32_t size = SegySampleBytes(code);

  if (code == 3) {
    const auto word = [&](const uint8_t* b) -> double {
      // The unsigned word 32768 becomes 0, and 0 becomes -32768.
      return reading.unsignedWords ? LoadOrdered<uint16_t>(b, msf) - 32768.0 : LoadOrdered<int16_t>(b, msf);
    };
    if (wholeTraceFits) {
      for (int32_t i = 0; i < keep; ++i) samples[i] = static_cast<float>(word(bytes + 2 * i));
    } else {
      ConvertEach(bytes, size, keep, scaling, samples, word);
    }
    return;
  }
  const int32_t singleBlockCode = reading.prism ? 1 : 5;
  // This has to precede the switch, whose cases apply the range check. Here a value such as 1e-25
  // survives and is only multiplied by the scaling.
  if (code == singleBlockCode && !msf && wholeTraceFits) {
    for (int32_t i = 0; i < keep; ++i) samples[i] = IeeeSingle(bytes + 4 * i, false) * scaling;
    return;
  }
  switch (code) {
    case 2:
      ConvertEach(bytes, size, keep, scaling, samples, [&](const uint8_t* b) { return LoadOrdered<int32_t>(b, msf); });
      return;
    case 8:
      ConvertEach(bytes, size, keep, scaling, samples, [](const uint8_t* b) { return static_cast<int8_t>(b[0]); });
      return;
    case 1:
      if (!reading.prism) {
        ConvertEach(bytes, size, keep, scaling, samples,
                    [&](const uint8_t* b) { return shell::IbmToReal(BigEndianWord(b, msf)); });
        return;
      }
      // PRISM code 1 gets here when it is big-endian or the trace is too long for the direct path;
      // the 4-byte reading after the switch then handles it.
      break;
    case 5:
      ConvertEach(bytes, size, keep, scaling, samples,
                  [&](const uint8_t* b) { return IeeeSingle(b, msf || reading.prism); });
      return;
    default:
      break;
  }
  // Other 4-byte codes: IEEE singles, or with the standard's byte order and "IBM" IBM floats.
  if (msf && reading.ibmFloats) {
    ConvertEach(bytes, size, keep, scaling, samples, [](const uint8_t* b) { return shell::IbmToReal(BigEndianWord(b, true)); });
  } else {
    ConvertEach(bytes, size, keep, scaling, samples, [&](const uint8_t* b) { return IeeeSingle(b, msf); });
  }
}

}  // namespace io
