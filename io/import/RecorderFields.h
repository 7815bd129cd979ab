#pragma once
// What the readers of the seismograph, recorder and sub-bottom formats share: numbers read from
// the start of a text field (a trailing unit or word is ignored), numbers at byte offsets of a
// binary header in either byte order, the time unit of the sub-bottom trace headers, the
// comment-marker code of a marker number and the message for a record that holds fewer traces
// than its header counts.
#include <cstdint>
#include <string>
#include <string_view>

#include "io/import/OrderedBytes.h"
#include "shell/profile/TraceRecord.h"

namespace io {

// The number at the start of `text` after leading blanks, ignoring what follows it ("1024 x"
// gives 1024, "1.0E-09 s" 1e-9); 0 when the text does not start with one.
double LeadingNumber(std::string_view text);
// The same as a whole number (the fraction dropped, 0 outside 32 bits).
int32_t LeadingWholeNumber(std::string_view text);

// The number of type T at byte `offset` of `bytes`, most significant byte first with `swap`.
template <typename T>
T FieldAt(const uint8_t* bytes, int32_t offset, bool swap = false) {
  return LoadOrdered<T>(bytes + offset, swap);
}

// The factor of the sample intervals and start times of the KGS, JSF and PS3-Sonne trace
// headers for the time dimension of the import, with or without "ps/ns timeincr.".
double SubBottomTimeFactor();

// The time of a JSF or PS3-Sonne trace from the 16-bit day (counted when its magnitude is
// below 32000), hour, minute and second (each counted in 0..254) at bytes 158..165 of its
// header, and `microseconds`: TimeStamp and TimeCollect.
void TakeTraceClock(const uint8_t* header, bool swap, int32_t microseconds, shell::TTraceHeader& trace);

// The comment-marker code of a marker number (its decimal text) for the data file being written.
uint16_t MarkerCodeOfNumber(int32_t number);

// True when `count`, the sample count of the first trace header of the KGS or PS3-Sonne file
// `path` (240-byte trace headers with the 16-bit count at byte 114, most significant byte first
// with `swap`, each followed by its samples of `sampleBytes`), fits the file as ChooseTraceCount
// takes a count, or when the counts of all trace headers lead exactly to its end; otherwise
// false, and the user is told.
bool SubBottomCountFits(const std::string& path, int32_t sampleBytes, int64_t count, bool swap);

// The message for a record of `path` that ends after `found` of the `counted` traces its header
// names.
void ReportMissingTraces(const std::string& path, int32_t found, int32_t counted);

}  // namespace io
