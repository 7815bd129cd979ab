#pragma once
// The trace records of a profile's trace file. A trace file is a plain sequence of fixed-length
// records, one per trace, in one of four formats chosen by the header's DataFormat:
//
//   0 "old 16 bit integer"          TOldTraceHeader, 2 reserved bytes, n 16-bit samples   62 + 2n
//   1 "old 32 bit floating point"   TOldTraceHeader, 4 reserved bytes, n float samples    64 + 4n
//   2 "new 16 bit integer"          TTraceHeader, n 16-bit samples                       156 + 2n
//   3 "new 32 bit floating point"   TTraceHeader3, n float samples                       158 + 4n
//
// All layouts are packed and little-endian. The types here are the in-memory form as well (the
// trace header of the last trace read is used field by field all over the program), so their
// fields are plain numbers at the stored offsets.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace shell {

inline constexpr int MaxNumberOfSamples = 65500;  // samples per trace

static_assert(std::endian::native == std::endian::little,
              "trace records are read and written byte for byte and assume a little-endian machine");

// Trace record format codes (header field DataFormat); any other code is read and written as 0.
inline constexpr int32_t DataFormatOld16Bit = 0;
inline constexpr int32_t DataFormatOldFloat = 1;
inline constexpr int32_t DataFormatNew16Bit = 2;
inline constexpr int32_t DataFormatNewFloat = 3;

// The common trace header: the header of format 2 and, for bytes 0..129, of format 3.
struct [[gnu::packed]] TTraceHeader {
  int32_t TraceNumber;        // 0; also used as a tie flag by the geometry imports
  int32_t NumberOfSamples;    // 4
  int32_t FieldRecordNumber;  // 8: shot record number
  int32_t EnsembleNumber;     // 12: runs of equal numbers form ensembles
  int32_t CMPNumber;          // 16
  int32_t ShotNumber;         // 20
  int32_t ReceiverNumber;     // 24
  uint16_t Marker;            // 28: marker code, 0 none
  int32_t TimeStamp;          // 30: hundredths of a second (EncodeHundredthsTime)
  float TimeDelay;            // 34
  double ShotZ;               // 38: source elevation
  double Distance;            // 46: distance along the profile
  double ShotX;               // 54
  double ShotY;               // 62
  double RecX;                // 70
  double RecY;                // 78
  double CMPX;                // 86: midpoint
  double CMPY;                // 94
  double RecZ;                // 102: receiver elevation
  float Gain;                 // 110: gain factor of the trace, 1.0 when cleared
  double TimeCollect;         // 114: acquisition time in seconds of the day
  int32_t TraceInRecord;      // 122: number of the trace within its field record
  int32_t ScanDirection;      // 126
  uint8_t Reserved[26];       // 130; zero when cleared, stored only by format 2
};

// Bytes 0..129: the fields that every new-format header carries.
inline constexpr std::size_t TraceHeaderFieldBytes = 130;

static_assert(sizeof(TTraceHeader) == 156);
static_assert(offsetof(TTraceHeader, Marker) == 28);
static_assert(offsetof(TTraceHeader, TimeStamp) == 30);
static_assert(offsetof(TTraceHeader, TimeDelay) == 34);
static_assert(offsetof(TTraceHeader, ShotZ) == 38);
static_assert(offsetof(TTraceHeader, Distance) == 46);
static_assert(offsetof(TTraceHeader, RecZ) == 102);
static_assert(offsetof(TTraceHeader, Gain) == 110);
static_assert(offsetof(TTraceHeader, TimeCollect) == 114);
static_assert(offsetof(TTraceHeader, TraceInRecord) == 122);
static_assert(offsetof(TTraceHeader, ScanDirection) == 126);
static_assert(offsetof(TTraceHeader, Reserved) == TraceHeaderFieldBytes);

// A format-2 record with room for the largest trace: the header followed by the 16-bit samples
// (0-based, as stored). The global TraceHeader is one of these.
struct TTraceRecord : TTraceHeader {
  int16_t Samples[MaxNumberOfSamples];
};
static_assert(sizeof(TTraceRecord) == 156 + 2 * MaxNumberOfSamples);

// The 158-byte header of format 3: bytes 0..129 as TTraceHeader, 130..157 reserved.
struct [[gnu::packed]] TTraceHeader3 {
  TTraceHeader Common;  // its Reserved bytes are bytes 130..155 of this header
  uint8_t Reserved[2];  // 156
};
static_assert(sizeof(TTraceHeader3) == 158);

// The 60-byte header of the old formats 0 and 1: counts in 16 bits, reals as singles.
struct [[gnu::packed]] TOldTraceHeader {
  uint16_t TraceNumber;        // 0 (low 16 bits)
  uint16_t NumberOfSamples;    // 2
  uint16_t FieldRecordNumber;  // 4
  uint16_t EnsembleNumber;     // 6
  uint16_t CMPNumber;          // 8
  uint16_t ShotNumber;         // 10
  uint16_t ReceiverNumber;     // 12
  uint16_t Marker;             // 14
  int32_t TimeStamp;           // 16
  float TimeDelay;             // 20
  float ShotZ;                 // 24
  float Distance;              // 28
  float ShotX;                 // 32
  float ShotY;                 // 36
  float RecX;                  // 40
  float RecY;                  // 44
  float CMPX;                  // 48
  float CMPY;                  // 52
  float RecZ;                  // 56
};
static_assert(sizeof(TOldTraceHeader) == 60);
static_assert(offsetof(TOldTraceHeader, TimeStamp) == 16);
static_assert(offsetof(TOldTraceHeader, Distance) == 28);
static_assert(offsetof(TOldTraceHeader, RecZ) == 56);

// Whole records of the formats 0, 1 and 3 at the maximum length (the conversion buffers).
struct TTraceRecord0 {
  TOldTraceHeader Header;
  uint8_t Reserved[2];
  int16_t Samples[MaxNumberOfSamples];
};
static_assert(sizeof(TTraceRecord0) == 62 + 2 * MaxNumberOfSamples);
static_assert(offsetof(TTraceRecord0, Samples) == 62);

struct TTraceRecord1 {
  TOldTraceHeader Header;
  uint8_t Reserved[4];
  float Samples[MaxNumberOfSamples];
};
static_assert(sizeof(TTraceRecord1) == 64 + 4 * MaxNumberOfSamples);
static_assert(offsetof(TTraceRecord1, Samples) == 64);

struct [[gnu::packed]] TTraceRecord3 {
  TTraceHeader3 Header;
  float Samples[MaxNumberOfSamples];
};
static_assert(sizeof(TTraceRecord3) == 158 + 4 * MaxNumberOfSamples);
static_assert(offsetof(TTraceRecord3, Samples) == 158);

// Record length in bytes of a trace of `numberOfSamples` samples in format `dataFormat`.
constexpr int32_t TraceRecordLengthFor(int32_t dataFormat, int32_t numberOfSamples) {
  switch (dataFormat) {
    case DataFormatNewFloat: return 158 + 4 * numberOfSamples;
    case DataFormatNew16Bit: return 156 + 2 * numberOfSamples;
    case DataFormatOldFloat: return 64 + 4 * numberOfSamples;
    default: return 62 + 2 * numberOfSamples;
  }
}

// --- Sample conversions (inline: they run once per sample) ---------------------------------

// A stored 16-bit sample from a float: rounded to the nearest integer with halves to even when
// |x| <= 32760, otherwise 32760 with the sign of x; a NaN gives 0. Written without branches so
// that the sample loops vectorise: the selection works on the bit pattern (the magnitude of a
// float orders like its bits without the sign), and adding and subtracting 1.5 * 2^23 rounds a
// value of at most 32760 to an integer in the default rounding mode, halves to even.
inline int16_t SampleToSmallInt(float x) {
  constexpr uint32_t kSignBit = 0x80000000u;
  constexpr uint32_t kLimitBits = std::bit_cast<uint32_t>(32760.0f);
  constexpr uint32_t kInfinityBits = 0x7f800000u;
  constexpr float kRoundingBias = 12582912.0f;
  const uint32_t bits = std::bit_cast<uint32_t>(x);
  const uint32_t magnitude = bits & ~kSignBit;
  const uint32_t inRange = 0u - static_cast<uint32_t>(magnitude <= kLimitBits);
  const uint32_t notNan = 0u - static_cast<uint32_t>(magnitude <= kInfinityBits);
  const uint32_t clipped = ((bits & inRange) | (((bits & kSignBit) | kLimitBits) & ~inRange)) & notNan;
  const float rounded = (std::bit_cast<float>(clipped) + kRoundingBias) - kRoundingBias;
  return static_cast<int16_t>(static_cast<int32_t>(rounded));
}

// The smallest float whose magnitude is not below 1e-30 (compared exactly, in double).
inline constexpr float SmallestKeptSample = [] {
  constexpr float nearest = 1e-30f;
  return static_cast<double>(nearest) >= 1e-30 ? nearest
                                               : std::bit_cast<float>(std::bit_cast<uint32_t>(nearest) + 1);
}();
static_assert(static_cast<double>(SmallestKeptSample) >= 1e-30 &&
              static_cast<double>(std::bit_cast<float>(std::bit_cast<uint32_t>(SmallestKeptSample) - 1)) < 1e-30);

// A float sample as read: magnitudes below 1e-30 and NaN become 0; infinities stay.
inline float CleanFloatSample(float x) { return std::fabs(x) >= SmallestKeptSample ? x : 0.0f; }

// --- Times of traces --------------------------------------------------------------------------

// TimeStamp value of a time: days * 8640000 + hours * 360000 + minutes * 6000 + seconds * 100
// + hundredths, in 32-bit arithmetic (wrapping).
void EncodeHundredthsTime(int32_t& value, int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
                          int32_t hundredths);
// The parts of a TimeStamp value; a negative value counts as its unsigned 32-bit value.
void DecodeHundredthsTime(int32_t value, int32_t& days, int32_t& hours, int32_t& minutes, int32_t& seconds,
                          int32_t& hundredths);

}  // namespace shell
