#pragma once
// NMEA sentences and the coordinate and time texts of GPS logs, shared by the GPS imports:
// which sentence a line holds, its checksum, its fields, the position it carries, and the
// conversions of degree-minute and clock texts. Numbers in GPS files are always written with
// '.' as decimal point, whatever the program's number format says.
#include <cstdint>
#include <string>
#include <vector>

namespace headerimport {

// Sentence kinds, decided by the first six characters of a line.
inline constexpr int32_t NmeaNoSentence = 0;  // anything else
inline constexpr int32_t NmeaGga = 1;         // "$GPGGA", "$GNGGA": latitude, longitude, altitude, time
inline constexpr int32_t NmeaGll = 2;         // "$GPGLL": latitude, longitude
inline constexpr int32_t NmeaRmc = 3;         // "$GPRMC": latitude, longitude
inline constexpr int32_t NmeaWithoutFix = 4;  // "$GPVTG", "$GPGSA": counted, no position
inline constexpr int32_t NmeaLlq = 5;         // "$GNLLQ": two grid coordinates

// kind := the sentence kind of `line`. With the global NMEA choice on "$GNLLQ" only LLQ
// sentences are recognised; otherwise LLQ is not, and once a GGA was seen (ggaSeen, kept by the
// caller over a whole file and set here by a GGA) GLL, RMC, VTG and GSA count as no sentence.
void ClassifyNmeaSentence(const std::string& line, int32_t& kind, bool& ggaSeen);

// False only when the sentence ends in a checksum "*hh" (two hex digits, blanks and line ends
// after it allowed) that differs from the exclusive or of the characters between the leading
// '$' and the '*'. A sentence without such a checksum passes.
bool NmeaChecksumValid(const std::string& sentence);

// The comma-separated fields of a sentence, the name first: an empty field between two commas
// stays an empty field, so every value keeps its place; blanks and tabs around a field are
// removed and the checksum "*hh" is not part of the last field.
class NmeaFields {
 public:
  explicit NmeaFields(const std::string& sentence);
  // Field `index` (0 the sentence name); empty past the last field.
  const std::string& operator[](std::size_t index) const;
  std::size_t Count() const { return fields_.size(); }

 private:
  std::vector<std::string> fields_;
};

// The values of one sentence of kind 1, 2, 3 or 5.
struct NmeaPosition {
  double Latitude = 0;   // degrees, negative south (LLQ: the first grid coordinate)
  double Longitude = 0;  // degrees, negative west (LLQ: the second grid coordinate)
  double Altitude = 0;   // GGA only
  bool HasAltitude = false;
  double Time = 0;          // seconds of the day (GGA, RMC, LLQ)
  bool HasTime = false;     // the time field was present and readable (and the checksum right)
  int32_t FixQuality = -1;  // GGA: the fix quality field, -1 when unreadable or not a GGA
  // A missing or unreadable coordinate, hemisphere letter or altitude, an unreadable time or a
  // wrong checksum: latitude, longitude and altitude are then 0 (a wrong checksum gives no time
  // either).
  bool ParseFailed = false;
};

// Reads the position of `sentence`, a sentence of kind `kind` (GGA: time, latitude, N/S,
// longitude, E/W, fix quality, two fields, altitude; GLL: latitude, N/S, longitude, E/W; RMC and
// LLQ: time, one field, the two coordinates with their letters). Coordinates go through
// ParseDegreesText with Decimal = noDegreeConversion. An empty time field gives no time but
// does not spoil the position.
NmeaPosition ParseNmeaPosition(const std::string& sentence, int32_t kind, bool noDegreeConversion);

// A number written with '.' as decimal point (an optional sign, digits, point, exponent).
// value := its leading numeric part (0 when the text starts with none); false when the text is
// empty or holds anything after that part.
bool ReadPointNumber(const std::string& text, double& value);
// As ReadPointNumber for whole numbers in the range of a 32-bit integer (no point, no
// exponent).
bool ReadPointInteger(const std::string& text, int32_t& value);

// value := the degrees of an NMEA coordinate text. Empty text: parseFailed := true and value
// unchanged. With `decimal` the text already holds degrees (its leading numeric part counts,
// errors are not reported). Otherwise the text is DDDMM.mmmm: an unreadable text sets
// parseFailed, and value := d + (v - 100 d) / 60 with d = v / 100 truncated toward zero
// (4807.038 gives 48.1173). `length` (2 for latitudes, 3 for longitudes) does not change the
// result.
void ParseDegreesText(const std::string& text, int32_t length, double& value, bool& parseFailed, bool decimal);

// seconds := the seconds of the day of a time text hhmmss.ss. parseFailed := false first; hours
// (characters 1-2) and minutes (3-4) count when they convert; the seconds from character 5 on
// are taken in single precision, and an unreadable seconds text sets parseFailed.
void ParseNmeaTimeText(const std::string& text, double& seconds, bool& parseFailed);

// seconds := the seconds of the day of a time text hh:mm:ss with an optional fraction
// (12:34:56.5 gives 45296.5). parseFailed := false first and is set when the seconds
// (characters 7-8) do not convert; hours, minutes and the fraction count when they convert.
void ParseClockTimeText(const std::string& text, double& seconds, bool& parseFailed);

// value (DDMM.mmmm) := degrees: d = the value to the nearest integer divided by 100 toward zero,
// value := d + (value - 100 d) / 60.
void ConvertDegMinValue(double& value);

}  // namespace headerimport
