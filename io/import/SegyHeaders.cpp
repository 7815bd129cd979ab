/*
 * Converts text between EBCDIC and ASCII and turns the raw bytes of SEG-Y binary and trace headers
 * into plain structs. The parsers read each number at a fixed 1-based position through small
 * templates that apply the requested byte order. They do not judge what they read: the caller
 * checks the values for plausibility and may parse the same bytes again in the other order. The
 * factor functions then turn stored times and coordinates into profile units. Nothing here keeps
 * state between calls.
 */
#include "io/import/SegyHeaders.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "io/import/OrderedBytes.h"

namespace io {

namespace {

// EBCDIC code -> ASCII code, the table of conv=ascii.
constexpr std::array<uint8_t, 256> kEbcdicToAscii = {
    0000, 0001, 0002, 0003, 0234, 0011, 0206, 0177, 0227, 0215, 0216, 0013, 0014, 0015, 0016, 0017,
    0020, 0021, 0022, 0023, 0235, 0205, 0010, 0207, 0030, 0031, 0222, 0217, 0034, 0035, 0036, 0037,
    0200, 0201, 0202, 0203, 0204, 0012, 0027, 0033, 0210, 0211, 0212, 0213, 0214, 0005, 0006, 0007,
    0220, 0221, 0026, 0223, 0224, 0225, 0226, 0004, 0230, 0231, 0232, 0233, 0024, 0025, 0236, 0032,
    0040, 0240, 0241, 0242, 0243, 0244, 0245, 0246, 0247, 0250, 0325, 0056, 0074, 0050, 0053, 0174,
    0046, 0251, 0252, 0253, 0254, 0255, 0256, 0257, 0260, 0261, 0041, 0044, 0052, 0051, 0073, 0176,
    0055, 0057, 0262, 0263, 0264, 0265, 0266, 0267, 0270, 0271, 0313, 0054, 0045, 0137, 0076, 0077,
    0272, 0273, 0274, 0275, 0276, 0277, 0300, 0301, 0302, 0140, 0072, 0043, 0100, 0047, 0075, 0042,
    0303, 0141, 0142, 0143, 0144, 0145, 0146, 0147, 0150, 0151, 0304, 0305, 0306, 0307, 0310, 0311,
    0312, 0152, 0153, 0154, 0155, 0156, 0157, 0160, 0161, 0162, 0136, 0314, 0315, 0316, 0317, 0320,
    0321, 0345, 0163, 0164, 0165, 0166, 0167, 0170, 0171, 0172, 0322, 0323, 0324, 0133, 0326, 0327,
    0330, 0331, 0332, 0333, 0334, 0335, 0336, 0337, 0340, 0341, 0342, 0343, 0344, 0135, 0346, 0347,
    0173, 0101, 0102, 0103, 0104, 0105, 0106, 0107, 0110, 0111, 0350, 0351, 0352, 0353, 0354, 0355,
    0175, 0112, 0113, 0114, 0115, 0116, 0117, 0120, 0121, 0122, 0356, 0357, 0360, 0361, 0362, 0363,
    0134, 0237, 0123, 0124, 0125, 0126, 0127, 0130, 0131, 0132, 0364, 0365, 0366, 0367, 0370, 0371,
    0060, 0061, 0062, 0063, 0064, 0065, 0066, 0067, 0070, 0071, 0372, 0373, 0374, 0375, 0376, 0377,
};

// ASCII code -> EBCDIC code: the inverse of the table above (which is a permutation).
constexpr std::array<uint8_t, 256> kAsciiToEbcdic = [] {
  // Filled at compile time by swapping index and value: entry 0x40 of the table above holds octal
  // 040, the blank, so entry 0x20 here becomes 0x40.
  std::array<uint8_t, 256> table{};
  for (size_t code = 0; code < table.size(); ++code) table[kEbcdicToAscii[code]] = static_cast<uint8_t>(code);
  return table;
}();
// EBCDIC letters lie in three separate runs, A-I, J-R and S-Z, so the start of each run is
// checked; a slip in the octal table at these places stops the build.
static_assert(kAsciiToEbcdic[' '] == 0x40 && kAsciiToEbcdic['0'] == 0xF0 && kAsciiToEbcdic['A'] == 0xC1 &&
              kAsciiToEbcdic['J'] == 0xD1 && kAsciiToEbcdic['S'] == 0xE2 && kAsciiToEbcdic['Z'] == 0xE9);

// The number at 1-based byte `position` of a SEG-Y header, in the header's byte order.
template <typename T>
T SegyField(const uint8_t* header, size_t position, bool mostSignificantFirst) {
  // Position 115 reads from offset 114. There is no length here, so the buffer must hold position
  // + sizeof(T) - 1 bytes.
  return LoadOrdered<T>(header + position - 1, mostSignificantFirst);
}

// The number at 1-based file position `filePosition` (3201..3600) of a binary header.
template <typename T>
T BinaryHeaderField(const uint8_t* binaryHeader, size_t filePosition, bool mostSignificantFirst) {
  // File position 3217 becomes position 17 of the binary header, which is offset 16 in
  // `binaryHeader`.
  return SegyField<T>(binaryHeader, filePosition - SegyTextualHeaderBytes, mostSignificantFirst);
}

}  // namespace

void EbcdicToAscii(uint8_t* buffer, size_t count) {
  for (size_t i = 0; i < count; ++i) buffer[i] = kEbcdicToAscii[buffer[i]];
}

void AsciiToEbcdic(uint8_t* buffer, size_t count) {
  for (size_t i = 0; i < count; ++i) buffer[i] = kAsciiToEbcdic[buffer[i]];
}

// Example with a stored interval of 500, which the base factor makes 0.5: for "ns" it gives 500000
// as microseconds, or 0.5 with `psNs` as picoseconds. A unit not listed, such as one of depth,
// keeps the value.
double SegyTimeUnitFactor(const shell::ShortString& timeDimension, bool psNs) {
  if (timeDimension == "ns") return psNs ? 1.0 : 1000000.0;
  // The micro sign is the single byte 0xB5; its two-byte UTF-8 form would not match and would fall
  // through to 1.
  if (timeDimension == "\xB5s") return psNs ? 1.0 : 1000.0;
  if (timeDimension == "ps") return 1000.0;
  if (timeDimension == "ms") return psNs ? 0.001 : 1.0;
  return 1.0;
}

// A scaler of -100 gives 0.01, so a stored 123456 becomes 1234.56.
double SegyScalerFactor(int16_t scaler) {
  if (scaler > 0) return scaler;
  if (scaler < 0) return 1.0 / std::abs(static_cast<int32_t>(scaler));
  return 1.0;
}

// `bytes` starts at the binary header, behind the textual header, although the positions below
// count from the start of the file.
SegyBinaryHeader ParseSegyBinaryHeader(const uint8_t* bytes, bool mostSignificantFirst) {
  const bool msf = mostSignificantFirst;
  SegyBinaryHeader h;
  h.SampleInterval = BinaryHeaderField<int16_t>(bytes, 3217, msf);
  h.SamplesPerTrace = BinaryHeaderField<uint16_t>(bytes, 3221, msf);
  h.SampleFormat = BinaryHeaderField<int16_t>(bytes, 3225, msf);
  h.SweepLength = BinaryHeaderField<int16_t>(bytes, 3237, msf);
  h.Revision = BinaryHeaderField<uint16_t>(bytes, 3501, msf);
  h.ExtendedTextHeaders = BinaryHeaderField<int16_t>(bytes, 3505, msf);
  return h;
}

// Fields of different layouts overlap, for example bytes 157-164 with the day, hour and minute,
// and 191-198 with the marker value. All are read regardless; the caller must use those that
// belong to its layout.
SegyTraceFields ParseSegyTraceHeader(const uint8_t* bytes, bool mostSignificantFirst, bool unsignedCoordinates) {
  const bool msf = mostSignificantFirst;
  SegyTraceFields f;
  f.FieldRecord = SegyField<int32_t>(bytes, 9, msf);
  f.TraceInRecord = SegyField<int32_t>(bytes, 13, msf);
  f.Offset = SegyField<int32_t>(bytes, 37, msf);
  f.ReceiverElevation = SegyField<int32_t>(bytes, 41, msf);
  f.SourceElevation = SegyField<int32_t>(bytes, 45, msf);
  f.ReceiverDatum = SegyField<int32_t>(bytes, 53, msf);
  f.SourceDatum = SegyField<int32_t>(bytes, 57, msf);
  f.ElevationScaler = SegyField<int16_t>(bytes, 69, msf);
  f.CoordinateScaler = SegyField<int16_t>(bytes, 71, msf);
  // A double holds both 32-bit ranges exactly; the bytes FF FF FF FF give -1 signed and 4294967295
  // unsigned.
  const auto coordinate = [&](size_t position) -> double {
    if (unsignedCoordinates) return SegyField<uint32_t>(bytes, position, msf);
    return SegyField<int32_t>(bytes, position, msf);
  };
  f.SourceX = coordinate(73);
  f.SourceY = coordinate(77);
  f.GroupX = coordinate(81);
  f.GroupY = coordinate(85);
  f.CoordinateUnits = SegyField<int16_t>(bytes, 89, msf);
  f.Delay = SegyField<int16_t>(bytes, 109, msf);
  f.SampleCount = SegyField<uint16_t>(bytes, 115, msf);
  f.SampleInterval = SegyField<int16_t>(bytes, 117, msf);
  f.ProceqTime = SegyField<int64_t>(bytes, 157, msf);
  f.Day = SegyField<int16_t>(bytes, 159, msf);
  f.Hour = SegyField<int16_t>(bytes, 161, msf);
  f.Minute = SegyField<int16_t>(bytes, 163, msf);
  f.Second = SegyField<int16_t>(bytes, 165, msf);
  f.MarkerValue = SegyField<int32_t>(bytes, 193, msf);
  f.Microseconds = SegyField<int32_t>(bytes, 214, msf);
  // The same four bytes as the receiver elevation above, read here as a float in a byte order that
  // does not follow `mostSignificantFirst`.
  f.PrismElevation = SegyField<float>(bytes, 41, false);
  f.PrismSourceX = SegyField<double>(bytes, 183, false);
  f.PrismSourceY = SegyField<double>(bytes, 191, false);
  f.PrismMarkerFlag = SegyField<int16_t>(bytes, 237, msf);
  f.PrismMarker = SegyField<uint16_t>(bytes, 239, msf);
  return f;
}

}  // namespace io
