#pragma once
// The samples of a SEG-Y trace by their format code: 1 IBM float, 2 32-bit integer, 3 16-bit
// integer, 5 IEEE single, 8 signed byte; any other code is read as a 4-byte float.
#include <cstdint>

namespace io {

struct SegySampleReading {
  int32_t formatCode = 1;
  bool mostSignificantFirst = false;  // samples stored in the byte order of the SEG-Y standard
  bool ibmFloats = false;             // "IBM": other 4-byte codes stored big-endian are IBM floats
  bool unsignedWords = false;         // "unsigned": 16-bit samples are words centred on 32768
  bool prism = false;                 // the PRISM variant: code 1 holds IEEE singles, code 5 big-endian ones
  float scaling = 1;                  // InputScaling
};

// Bytes of one stored sample of `formatCode`.
int32_t SegySampleBytes(int32_t formatCode);

// Converts the first `keep` of the `stored` samples of one trace from `bytes` into `samples`.
// 16-bit samples of traces of at most 65500 samples, and IEEE singles stored least significant
// byte first, are taken as they are; every other sample is scaled, and set to 0 when its
// magnitude is above 1e20 or below 1e-20 (16-bit samples of shorter traces are not scaled).
void ConvertSegySamples(const SegySampleReading& reading, const uint8_t* bytes, int32_t stored, int32_t keep,
                        float* samples);

}  // namespace io
