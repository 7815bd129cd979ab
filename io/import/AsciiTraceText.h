#pragma once
// What the readers of text trace formats share: the values of a matrix line, the trace header
// of a text trace, the number conversions with their messages and the token reader of the
// column formats.
#include <cstdint>
#include <string>
#include <string_view>

#include "io/import/ImportFormatReader.h"

namespace io {

// The values of a text matrix line: a value is a maximal run of the characters + - . 0-9 E e,
// every other character separates values. A run is converted as a decimal number with '.' as
// the decimal point; a run that does not start with a number ("E", "-") counts as 0. The first
// `capacity` values, each times `scaling`, go to values[0..]; the result is the number of runs.
int32_t ParseMatrixLine(std::string_view line, float scaling, float* values, int32_t capacity);

// Starts a text trace: the trace header of trace frame.TraceCounter with `ensemble` and every
// position 0, and samples 1..NumberOfSamples of the trace buffer 0.
void StartTextTrace(const ImportFrame& frame, int32_t ensemble);

// The end of the text file `path` came inside trace frame.FileTraceCounter, before the end of
// its last line or before its last line: the message of a cut-off trace, the run marked as not
// complete. False, for the trace reader to return: only whole traces are converted.
bool CutOffTextTrace(const std::string& path, ImportFrame& frame);

// value := `text` converted with the program's decimal separator (surrounding blanks allowed).
// A text that is no number shows "'<text>' is not a valid floating point value" and gives false.
bool SettingsNumber(const std::string& text, double& value);
// As SettingsNumber for whole numbers ("'<text>' is not a valid integer value").
bool SettingsInteger(const std::string& text, int32_t& value);

// The next token of `line` from the 1-based `position`: separators (any character of
// `separators`) are skipped, the run of other characters taken, and a token ending in '.' gets a
// "0" ("12." reads as 12.0). Empty at the end of the line.
std::string NextLineToken(const std::string& line, int& position, std::string_view separators);

// The header of a line along X across Y whose trace increment the file gives: `sortingType`,
// `dataType` and `distanceUnit`, the Z coordinates 0.
void SetTextLineHeader(const char* sortingType, int32_t dataType, const char* distanceUnit);

// `value` limited to the sample count of a trace record (0..65500).
int32_t SampleCountOf(double value);

}  // namespace io
