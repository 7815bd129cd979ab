#pragma once
// The fixed tables of the MPEG-1 video syntax that the movie writer uses: the variable-length
// codes of intra AC coefficients, DC sizes and motion codes, the zigzag scan and the default
// intra quantiser matrix.
#include <array>
#include <cstdint>
#include <span>

namespace analysis {

// One variable-length code: its Length bits, most significant first, in the low bits of Bits.
struct VlcCode {
  uint32_t Bits = 0;
  int32_t Length = 0;
};

// The code written as a string of '0' and '1', as the standard's tables give it.
constexpr VlcCode Code(const char* bits) {
  VlcCode code;
  for (; *bits != '\0'; ++bits) {
    code.Bits = (code.Bits << 1) | (*bits == '1' ? 1u : 0u);
    ++code.Length;
  }
  return code;
}

// A run of zero coefficients and the magnitude of the following level, with its code (the sign
// bit, 1 for a negative level, follows the code).
struct RunLevelCode {
  int32_t Run = 0;
  int32_t Level = 0;
  VlcCode Vlc;
};

inline constexpr int32_t MaxTableRun = 31;
inline constexpr int32_t MaxTableLevel = 40;

// Every (run, level) pair of the table of AC coefficients after the first (dct_coeff_next).
// The writer looks codes up through RunLevelVlc; only the tests walk the whole table.
std::span<const RunLevelCode> IntraAcCodes();
// The code of (run, |level|); Length 0 when the pair must be written as an escape.
VlcCode RunLevelVlc(int32_t run, int32_t absLevel);

inline constexpr VlcCode EndOfBlockCode = Code("10");
inline constexpr VlcCode EscapeCode = Code("000001");
// Adds 33 to the following macroblock address increment.
inline constexpr VlcCode MacroblockEscapeCode = Code("00000001000");

// Codes of the DC difference sizes 0..8.
extern const std::array<VlcCode, 9> LuminanceDcSizeCodes;
extern const std::array<VlcCode, 9> ChrominanceDcSizeCodes;
// Codes of motion code magnitudes 0..16; a sign bit (1 for negative) follows every non-zero one.
extern const std::array<VlcCode, 17> MotionCodes;

// ZigzagScan[k]: the natural (row-major) index of the k-th coefficient of the scan.
extern const std::array<uint8_t, 64> ZigzagScan;
// The default intra quantiser matrix in natural order.
extern const std::array<uint8_t, 64> DefaultIntraMatrix;

}  // namespace analysis
