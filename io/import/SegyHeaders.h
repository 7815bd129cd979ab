#pragma once
// The headers of SEG-Y files: the EBCDIC textual header, the binary file header and the 240-byte
// trace header, as the fields the import takes from them, and the unit and scaler factors that
// turn stored numbers into profile values.
#include <cstddef>
#include <cstdint>

#include "shell/profile/ShortString.h"

namespace io {

inline constexpr size_t SegyTextualHeaderBytes = 3200;
inline constexpr size_t SegyBinaryHeaderBytes = 400;
inline constexpr size_t SegyFileHeaderBytes = SegyTextualHeaderBytes + SegyBinaryHeaderBytes;
inline constexpr size_t SegyTraceHeaderBytes = 240;
inline constexpr size_t SegyTextLineBytes = 80;

// Converts `count` bytes of EBCDIC text in place into ASCII (the POSIX dd conv=ascii table).
void EbcdicToAscii(uint8_t* buffer, size_t count);
// Converts `count` bytes of ASCII text in place into EBCDIC, the inverse of EbcdicToAscii (code
// page 037 for blanks, digits and letters).
void AsciiToEbcdic(uint8_t* buffer, size_t count);

// Factor from a stored time (after its base factor: 0.001 for sample intervals in
// microseconds) to the profile's time unit `timeDimension`; `psNs` is the option "ps/ns
// timeincr.", which takes intervals as picoseconds for "ns" and as nanoseconds for "µs" and "ms".
double SegyTimeUnitFactor(const shell::ShortString& timeDimension, bool psNs);

// Factor of a SEG-Y scaler s: s when positive, 1/|s| when negative, 1 for 0.
double SegyScalerFactor(int16_t scaler);

// The binary file header fields the import reads.
struct SegyBinaryHeader {
  int16_t SampleInterval = 0;       // microseconds
  uint16_t SamplesPerTrace = 0;
  int16_t SampleFormat = 0;
  int16_t SweepLength = 0;          // milliseconds
  uint16_t Revision = 0;            // 0x0100 for revision 1
  int16_t ExtendedTextHeaders = 0;  // 3200-byte records after the file header; -1: up to an end stanza
};

SegyBinaryHeader ParseSegyBinaryHeader(const uint8_t* bytes, bool mostSignificantFirst);

// The trace header fields the import reads. The PRISM layout stores an IEEE single elevation at
// bytes 41-44, two IEEE double source coordinates at 183-198 and its marker at 237-240.
struct SegyTraceFields {
  int32_t FieldRecord = 0;
  int32_t TraceInRecord = 0;
  int32_t Offset = 0;                     // source-receiver distance
  int32_t ReceiverElevation = 0;
  int32_t SourceElevation = 0;
  int32_t ReceiverDatum = 0;
  int32_t SourceDatum = 0;
  int16_t ElevationScaler = 0;
  int16_t CoordinateScaler = 0;
  double SourceX = 0, SourceY = 0, GroupX = 0, GroupY = 0;  // stored integers
  int16_t CoordinateUnits = 0;
  int16_t Delay = 0;                      // delay recording time
  uint16_t SampleCount = 0;
  int16_t SampleInterval = 0;
  int64_t ProceqTime = 0;                 // bytes 157-164
  int16_t Day = 0, Hour = 0, Minute = 0, Second = 0;
  int32_t MarkerValue = 0;                // bytes 193-196
  int32_t Microseconds = 0;               // bytes 214-217
  // PRISM layout.
  float PrismElevation = 0;
  double PrismSourceX = 0, PrismSourceY = 0;
  int16_t PrismMarkerFlag = 0;
  uint16_t PrismMarker = 0;
};

// Reads the fields of a 240-byte trace header. Numbers are stored most significant byte first
// when `mostSignificantFirst`; the PRISM floats always least significant first.
SegyTraceFields ParseSegyTraceHeader(const uint8_t* bytes, bool mostSignificantFirst, bool unsignedCoordinates);

}  // namespace io
