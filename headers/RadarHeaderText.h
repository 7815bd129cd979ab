#pragma once
// Rules shared by the readers of radar instruments' text headers: lines ended by CR, LF or
// CR LF and counted from 1, the value of a line after its first ':', numbers written with a
// point, the antenna frequency in any of the forms the instruments write, the comment pieces
// of the file header and the start and end of the profile axis.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// Largest sample count the radar header readers store in NumberOfSamples.
inline constexpr int32_t MaxRadarHeaderSamples = 65500;

// A companion file of a data file: `path` when it exists, else the entry of its folder whose
// name equals it ignoring case, else `path`.
std::string CompanionFilePath(const std::string& path);
// `path` with the extension of its file name (from its last '.', or none) replaced by
// `extension` (given with its '.').
std::string PathWithExtension(const std::string& path, std::string_view extension);
// The extension of the file name of `path` after its last '.', upper-cased ("" without one).
std::string UpperExtension(const std::string& path);

// The lines of a text header file (index 0 is line 1), found as a companion file; nullopt
// when it cannot be read.
std::optional<std::vector<std::string>> ReadRadarHeaderLines(const std::string& path);

// The characters after the first ':' with blanks left out, ending at the first blank that
// follows a non-empty value; empty without a ':'.
std::string RadarLineValue(std::string_view line);

// A decimal number written with a point (the whole text, a leading '+' allowed).
std::optional<double> ParsePointNumber(std::string_view text);
// A whole number in 32 bits (the whole text).
std::optional<int32_t> ParseWholeNumber(std::string_view text);
// The number, or 0 when the text is not one.
double PointNumberOrZero(std::string_view text);
int32_t WholeNumberOrZero(std::string_view text);

// The nearest whole number of a trace number read from a text (0 beyond 32 bits).
int32_t RoundedTraceNumber(double value);

// The antenna frequency in MHz of a line's value: the value, else with commas made points,
// else its digits, commas and points only (or, when none are left, the second blank-separated
// word of the whole line); a result below 5 is in GHz and is multiplied by 1000. 0 when
// nothing converts.
float RadarAntennaFrequency(std::string_view value, std::string_view wholeLine);

// The sample interval in ns of a sampling frequency in MHz (0 for 0).
float TimeIncrementOfFrequency(double megahertz);

// The sample count a header gives, limited to 0..65500 for NumberOfSamples.
uint16_t LimitedRadarSampleCount(int32_t samples);

// Clears StartTime, ShotPosition, SRDistance, NominalFrequency and MarkDistance before a header
// is read; with `incrementAndShotOffset` also TraceIncrement and ShotOffset.
void ClearRadarHeaderValues(bool incrementAndShotOffset);

// Adds the first 20 characters of a non-empty text as comment piece `index` (1..12) of the
// header, with one blank appended when it is shorter; the index then grows by one.
void AddHeaderCommentLine(const std::string& text, int32_t& index);
// Cuts a comment into pieces of 20 characters, at most 12 (the rest is dropped).
void SetHeaderCommentPieces(const std::string& text);

// Sets start and end of the profile axis: X for the direction X and the shot data types 1 and
// 2, Y for the direction Y and the borehole types 5 and 6, Z for the direction Z; no axis
// otherwise.
void SetRadarProfileAxis(double start, double end);
// Start and end of that axis (0 and 0 without one).
void GetRadarProfileAxis(double& start, double& end);

}  // namespace io
