#pragma once
// The descriptor blocks of SEG-2 files: the file descriptor with its strings, and the trace
// descriptor of each trace with its strings. Numbers are stored least significant byte first,
// or most significant first with `swapBytes` ("swap bytes").
#include <cstdint>
#include <string>

#include "io/import/SeekableInput.h"

namespace io {

// Texts shown when a descriptor cannot be found or parsed.
inline constexpr const char* Seg2FormatCheckMessage = "error during checking fileheader values - please check format";

// What the file descriptor gives.
struct Seg2FileDescriptor {
  int32_t TraceCount = 12;  // declared traces
  bool Aborted = false;     // the descriptor cannot be parsed (the message was shown)
  // With "control format": more strings and bytes before the first trace than that check
  // allows, in a file whose trace pointers cannot confirm where the first trace lies.
  bool UncheckedStringCount = false;
};

// Reads the file descriptor block and its strings (applying their keywords to the header
// globals) and leaves the input behind the identifier of the first trace descriptor. With
// "control format" a file with more strings than the check allows is refused only when its
// first trace pointer names another place for the first trace than where it was found.
Seg2FileDescriptor ReadSeg2FileDescriptor(SeekableInput& input, bool swapBytes);

// The values of one trace descriptor; each descriptor starts them afresh.
struct Seg2TraceDescriptor {
  int32_t DataBlockSize = 0;
  int32_t SampleCount = 0;
  int32_t SampleFormat = 0;
  double SourceX = 0, SourceY = 0, SourceZ = 0;
  double ReceiverX = 0, ReceiverY = 0, ReceiverZ = 0;
  double CmpX = 0;
  double Delay = 0;        // milliseconds
  double Descaling = 1;
  double Stack = 1;
  uint16_t Marker = 0;     // 3, 4 or 5, else 0
  int32_t LineId = 0;
  int32_t ChannelNumber = 0;
  bool HasFieldRecord = false;
  int32_t FieldRecord = 0;  // "COLOUR "
  bool HasSampleInterval = false;
  double SampleInterval = 0;  // in the profile's time unit
  bool Aborted = false;       // unreadable or unclosed descriptor (the message was shown)
};

// Parses the trace descriptor whose identifier has just been read. With `sizesOnly` only the
// block sizes and the sample count are read.
Seg2TraceDescriptor ReadSeg2TraceDescriptor(SeekableInput& input, bool swapBytes, bool sizesOnly);

// A SEG-2 sample interval in seconds in the profile's time unit (depth data keep the value);
// 0.031 and 0.016 ms are taken as 1/32 and 1/64 ms.
double Seg2SampleIntervalInTimeUnit(double seconds);

// Reads on from the input until the identifier of a trace descriptor (in the byte order of
// `swapBytes`) has been read, the end of the file, or, when `limit` is above 0, `limit` bytes
// counted in `counted`. True when the identifier was read.
bool ScanForSeg2Identifier(SeekableInput& input, bool swapBytes, int64_t& counted, int64_t limit);

}  // namespace io
