#include "shell/numeric/IbmFloat.h"

#include <cmath>

namespace shell {

namespace {

constexpr double kIbmFractionScale = 16777216.0;  // 2^24
constexpr std::array<uint8_t, 4> kIbmZero{0x40, 0, 0, 0};

// 16^(e - 64) / 2^24 for every 7-bit exponent e: the factor of an IBM float's 24-bit fraction.
// Powers of two, so that the product with the fraction is exact.
const std::array<double, 128> kIbmExponentScales = [] {
  std::array<double, 128> scales{};
  for (int e = 0; e < 128; ++e) scales[static_cast<size_t>(e)] = std::ldexp(1.0, 4 * (e - 64) - 24);
  return scales;
}();

}  // namespace

double IbmToReal(const std::array<uint8_t, 4>& word) {
  const uint32_t fraction = uint32_t{word[1]} << 16 | uint32_t{word[2]} << 8 | word[3];
  const double magnitude = static_cast<double>(fraction) * kIbmExponentScales[word[0] & 0x7F];
  return (word[0] & 0x80) != 0 ? -magnitude : magnitude;
}

std::array<uint8_t, 4> IbmFloatBytes(double value) {
  const double magnitude = std::fabs(value);
  if (std::isnan(value) || magnitude == 0.0) return kIbmZero;
  const uint8_t sign = value < 0.0 ? 0x80 : 0x00;
  const std::array<uint8_t, 4> largest{static_cast<uint8_t>(0x7F | sign), 0xFF, 0xFF, 0xFF};
  if (std::isinf(magnitude)) return largest;

  // Exponent e and scale 16^e with magnitude / scale in [1/16, 1); scaling by 16 is exact.
  int exponent = 0;
  double scale = 1.0;
  while (exponent <= 63 && magnitude / scale >= 1.0) {
    ++exponent;
    scale *= 16.0;
  }
  while (exponent >= -64 && magnitude / scale < 1.0 / 16.0) {
    --exponent;
    scale /= 16.0;
  }
  if (exponent > 63) return largest;
  if (exponent < -64) return kIbmZero;

  // The fraction in 24 bits, the quotient and the product each rounded to Single.
  const auto quotient = static_cast<float>(magnitude / scale);
  auto fraction = static_cast<uint32_t>(std::nearbyint(static_cast<float>(quotient * kIbmFractionScale)));
  if (fraction >= 1U << 24) {  // rounded up to 1: 1/16 at the next exponent
    ++exponent;
    fraction = 1U << 20;
    if (exponent > 63) return largest;
  }
  return {static_cast<uint8_t>((exponent + 64) | sign), static_cast<uint8_t>(fraction >> 16),
          static_cast<uint8_t>(fraction >> 8), static_cast<uint8_t>(fraction)};
}

}  // namespace shell
