#pragma once
// Acquisition times of listed traces from a text file into the trace headers.
#include <cstdint>
#include <string>

namespace headerimport {

// Time format of a list whose times are written hhmmss.ss.
inline constexpr int32_t TimeFormatHhMmSs = 10;

// Skips `headerLines` lines of `sourceFile`, then reads per line the fields (tab, blank, comma or
// semicolon between them, counted from 1) `traceColumn` (an integer; + 1 with
// `traceNumberPlusOne`), `timeColumn` (seconds of the day, or hhmmss.ss with format
// TimeFormatHhMmSs) and `channelColumn`. A line whose time or channel field is missing or not a
// number keeps the previous line's value (the first channel is `channel`); a line is used when
// its trace lies in the profile and its channel is `channel`. The times of the traces between
// listed traces are interpolated (extrapolated outside them) and every trace's TimeCollect is
// rewritten. Errors: "error during opening coordinate file " + sourceFile and those of the
// rewrite.
void UpdateTraceTimesFromFile(bool& failed, const std::string& dataFile, const std::string& sourceFile,
                              int32_t headerLines, int32_t traceColumn, int32_t timeColumn, int32_t timeFormat,
                              int32_t channel, int32_t channelColumn, bool traceNumberPlusOne);

}  // namespace headerimport
