/*
 * Recognises marks in a trace's mark word and draws them into its stored samples.
 * ChooseRadanThresholds sets the mark range in ImportSettings that RadanMarker then tests 8- and
 * 16-bit words against; Radan32BitMarker needs neither range nor state. RadanMarker carries a mark
 * over to later traces through its state, so traces must come in file order.
 */
#include "io/import/RadanTraceMarks.h"

#include <algorithm>

#include "headers/IoState.h"

namespace io {

namespace {

constexpr int32_t kPositive16BitMark = 57600;   // 0xE100
constexpr int32_t kNegative16BitMarkA = 58624;  // 0xE500
constexpr int32_t kNegative16BitMarkB = 55552;  // 0xD900
constexpr int32_t kPositive8BitMark = 225;
constexpr int32_t kNegative8BitMarkA = 217;
constexpr int32_t kNegative8BitMarkB = 229;
constexpr int32_t kNo32BitMark = 37377;         // 0x9201
constexpr uint32_t kWheelMarks[] = {0xE4000000u, 0xE2000000u, 0xE6000000u};

void SetRadanThresholds(uint16_t low, uint16_t high) {
  ImportSettings.MinMarkerValue = low;
  ImportSettings.MaxMarkerValue = high;
}

bool WithinRadanThresholds(int64_t word) {
  return word >= ImportSettings.MinMarkerValue && word <= ImportSettings.MaxMarkerValue;
}

}  // namespace

// A word already inside the current range keeps it, except that 0 and, for 16 bits, 20000 to 30000
// or 32767 select the low range. A 16-bit word of 60000 outside the range selects 57471 to 61184.
void ChooseRadanThresholds(int32_t bits, int64_t word) {
  if (bits == 8) {
    if (word == 0) {
      SetRadanThresholds(90, 127);
    } else if (!WithinRadanThresholds(word)) {
      SetRadanThresholds(220, 239);
    }
  } else if (word == 0 || (bits == 16 && (word == 32767 || (word >= 20000 && word <= 30000)))) {
    SetRadanThresholds(20000, 30000);
  } else if (!WithinRadanThresholds(word)) {
    SetRadanThresholds(57471, 61184);
  }
}

uint16_t RadanMarker(int32_t bits, int32_t word, RadanMarkState& state, bool scanEnds, int32_t& drawSign) {
  const bool eightBit = bits == 8;
  // Positive wins over negative: with 57471 to 61184 set, 58624 counts as positive, while 55552
  // stays negative.
  const bool positive = WithinRadanThresholds(word) || word == (eightBit ? kPositive8BitMark : kPositive16BitMark);
  const bool negative = eightBit ? word == kNegative8BitMarkA || word == kNegative8BitMarkB
                                 : word == kNegative16BitMarkA || word == kNegative16BitMarkB;
  if (positive || negative) {
    state.MarkPending = true;
    state.LastMarkPositive = positive;
    drawSign = positive ? 1 : -1;
    return positive ? 1 : 2;
  }
  drawSign = 0;
  if (state.MarkPending) {
    drawSign = state.LastMarkPositive ? 1 : -1;
    // A 16-bit mark is drawn on one further unmarked trace, an 8-bit one up to the trace that ends
    // a scan; these traces still return 0.
    if (!eightBit || scanEnds) state.MarkPending = false;
  }
  return 0;
}

uint16_t Radan32BitMarker(int32_t word, bool ignoreWheelMarks) {
  if (word == 0 || word == kNo32BitMark) return 0;
  // The wheel marks have the top bit set, so they are compared unsigned.
  const auto bits = static_cast<uint32_t>(word);
  if (ignoreWheelMarks && std::find(std::begin(kWheelMarks), std::end(kWheelMarks), bits) != std::end(kWheelMarks)) {
    return 0;
  }
  return 2;
}

void DrawRadanMark(int32_t bits, int32_t sign, int32_t count, int32_t* stored) {
  const int32_t step = bits == 8 ? 128 : 32768;
  const int32_t top = bits == 8 ? 255 : 65535;
  for (int32_t i = 1; i <= count / 10; ++i) {
    // The sign flips at samples 10, 20, 30 and so on, so the first block has nine samples. An
    // 8-bit 100 raised by 128 gives 228, while 200 is held at 255.
    const int32_t signOfSample = (i / 10) % 2 == 0 ? sign : -sign;
    stored[i - 1] = std::clamp(stored[i - 1] + signOfSample * step, 0, top);
  }
}

}  // namespace io
