/*
 * Turns lines of GPS text into positions and times. ClassifyNmeaSentence gives the kind, which
 * tells ParseNmeaPosition the order of the fields; that function splits the sentence with
 * NmeaFields, converts the pieces with the degree, time and number readers, and checks the
 * checksum before it releases the coordinates. Numbers go through std::from_chars, which ignores
 * the locale. Unreadable text is reported through flags and return values. Lines must be
 * classified in file order, because ggaSeen carries over from one to the next.
 */
#include "headers/imports/NmeaSentences.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "shell/state/ShellState.h"

namespace headerimport {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The 0-based position of the '*' of a checksum "*hh" that ends the sentence (trailing blanks
// allowed), npos when there is none.
std::size_t ChecksumStart(const std::string& sentence) {
  std::size_t end = sentence.size();
  while (end > 0 && IsBlank(sentence[end - 1])) --end;
  // The length test comes first because end - 3 would wrap around for a shorter text.
  if (end < 3 || sentence[end - 3] != '*') return std::string::npos;
  if (HexValue(sentence[end - 2]) < 0 || HexValue(sentence[end - 1]) < 0) return std::string::npos;
  return end - 3;
}

std::string Trimmed(const std::string& text, std::size_t begin, std::size_t end) {
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The longest numeric prefix of `text` read with '.' as decimal point; `end` := the characters
// it used (0 when there is none).
double LeadingNumber(const std::string& text, std::size_t& end) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars accepts a leading minus but no plus, so a plus is stepped over here.
  const bool plus = first != last && *first == '+';
  double value = 0;
  const auto [stop, error] = std::from_chars(first + (plus ? 1 : 0), last, value);
  if (error == std::errc::invalid_argument) {
    end = 0;
    return 0;
  }
  // std::from_chars also reads "inf" and "nan"; these and values too large for a double count as
  // no number.
  if (error == std::errc::result_out_of_range || !std::isfinite(value)) {
    end = 0;
    return 0;
  }
  // Counted from the start of the text, a skipped plus included, so that ReadPointNumber can
  // compare it with the text's size.
  end = static_cast<std::size_t>(stop - first);
  return value;
}

// The number formed by characters first..last (1-based, inclusive) of text, when they exist
// and form an integer.
bool IntegerAt(const std::string& text, std::size_t first, std::size_t last, int32_t& value) {
  // Keeps substr from throwing on a short text. A text that ends inside the range still counts:
  // "7" read at 1..2 gives 7.
  if (text.size() < first) return false;
  return ReadPointInteger(text.substr(first - 1, last - first + 1), value);
}

}  // namespace

void ClassifyNmeaSentence(const std::string& line, int32_t& kind, bool& ggaSeen) {
  kind = NmeaNoSentence;
  const std::string name = line.substr(0, 6);
  // This branch returns before the GGA test, so ggaSeen stays as the caller passed it.
  if (shell::GlobalSettingsControls.NMEARadioGroup.ItemIndex == 1) {
    if (name == "$GNLLQ") kind = NmeaLlq;
    return;
  }
  if (name == "$GPGGA" || name == "$GNGGA") {
    kind = NmeaGga;
    ggaSeen = true;
    return;
  }
  // GLL and RMC lines that come before the first GGA of a file do still get their kind.
  if (ggaSeen) return;
  if (name == "$GPGLL") kind = NmeaGll;
  if (name == "$GPRMC") kind = NmeaRmc;
  if (name == "$GPVTG" || name == "$GPGSA") kind = NmeaWithoutFix;
}

bool NmeaChecksumValid(const std::string& sentence) {
  const std::size_t star = ChecksumStart(sentence);
  if (star == std::string::npos) return true;
  const std::size_t dollar = sentence.find('$');
  // When there is no '$', find returns npos, which is greater than star, and the sum starts at the
  // first character.
  const std::size_t first = dollar < star ? dollar + 1 : 0;
  unsigned sum = 0;
  // For "$AB*03" the sum is 0x41 ^ 0x42 = 0x03, which equals the given 0 * 16 + 3.
  for (std::size_t i = first; i < star; ++i) sum ^= static_cast<unsigned char>(sentence[i]);
  const unsigned given = static_cast<unsigned>(HexValue(sentence[star + 1]) * 16 + HexValue(sentence[star + 2]));
  return sum == given;
}

// There is at least one field, even for an empty sentence, since the piece after the last comma is
// added before returning.
NmeaFields::NmeaFields(const std::string& sentence) {
  std::size_t end = ChecksumStart(sentence);
  if (end == std::string::npos) end = sentence.size();
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = sentence.find(',', begin);
    if (comma == std::string::npos || comma >= end) {
      fields_.push_back(Trimmed(sentence, begin, end));
      return;
    }
    fields_.push_back(Trimmed(sentence, begin, comma));
    begin = comma + 1;
  }
}

const std::string& NmeaFields::operator[](std::size_t index) const {
  // Static, so the returned reference stays valid after the call; the parser can therefore walk
  // past the end of a truncated sentence and simply meet empty fields.
  static const std::string empty;
  return index < fields_.size() ? fields_[index] : empty;
}

NmeaPosition ParseNmeaPosition(const std::string& sentence, int32_t kind, bool noDegreeConversion) {
  NmeaPosition position;
  if (kind != NmeaGga && kind != NmeaGll && kind != NmeaRmc && kind != NmeaLlq) {
    position.ParseFailed = true;
    return position;
  }
  const NmeaFields fields(sentence);
  // Index of the next unread field; field 0 is the sentence name. Each kind moves it by its own
  // layout, so the reads below must stay in this order.
  std::size_t next = 1;
  if (kind != NmeaGll) {
    const std::string& timeText = fields[next++];
    if (!timeText.empty()) {
      bool timeFailed = false;
      ParseNmeaTimeText(timeText, position.Time, timeFailed);
      position.HasTime = !timeFailed;
      position.ParseFailed = timeFailed;
    }
    if (kind == NmeaRmc || kind == NmeaLlq) ++next;
  }
  // ParseDegreesText raises the flag but does not clear it, so a failure of the time field
  // survives both coordinate reads.
  ParseDegreesText(fields[next++], 2, position.Latitude, position.ParseFailed, noDegreeConversion);
  const std::string& northSouth = fields[next++];
  if (northSouth == "S") position.Latitude = -position.Latitude;
  // LLQ is exempt because its coordinates are grid values and need no hemisphere letter.
  if (northSouth != "S" && northSouth != "N" && kind != NmeaLlq) position.ParseFailed = true;
  ParseDegreesText(fields[next++], 3, position.Longitude, position.ParseFailed, noDegreeConversion);
  const std::string& eastWest = fields[next++];
  if (eastWest == "W") position.Longitude = -position.Longitude;
  if (eastWest != "W" && eastWest != "E" && kind != NmeaLlq) position.ParseFailed = true;
  if (kind == NmeaGga) {
    int32_t quality = 0;
    // An unreadable quality leaves FixQuality at -1 and does not fail the position.
    if (ReadPointInteger(fields[next], quality)) position.FixQuality = quality;
    // In a GGA next is 6 here, the quality; adding 3 skips it and two more fields to reach the
    // altitude in field 9.
    next += 3;
    if (!ReadPointNumber(fields[next], position.Altitude)) position.ParseFailed = true;
    position.HasAltitude = true;
  }
  if (!NmeaChecksumValid(sentence)) {
    position.ParseFailed = true;
    position.HasTime = false;
  }
  // Done last, so that a half-read position, such as a good latitude beside a bad longitude, does
  // not reach the caller.
  if (position.ParseFailed) {
    position.Latitude = 0;
    position.Longitude = 0;
    position.Altitude = 0;
  }
  return position;
}

bool ReadPointNumber(const std::string& text, double& value) {
  std::size_t end = 0;
  value = LeadingNumber(text, end);
  return end > 0 && end == text.size();
}

// Unlike ReadPointNumber, this leaves value unchanged on failure.
bool ReadPointInteger(const std::string& text, int32_t& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  int32_t parsed = 0;
  const auto [stop, error] = std::from_chars(first, last, parsed);
  if (error != std::errc{} || stop != last || text.empty()) return false;
  value = parsed;
  return true;
}

void ParseDegreesText(const std::string& text, int32_t /*length*/, double& value, bool& parseFailed, bool decimal) {
  if (text.empty()) {
    parseFailed = true;
    return;
  }
  value = 0;
  if (decimal) {
    std::size_t end = 0;
    value = LeadingNumber(text, end);
    return;
  }
  double v = 0;
  if (!ReadPointNumber(text, v)) parseFailed = true;
  // Truncation gives both parts the sign of v: -4807.038 splits into -48 and -7.038 and yields
  // -48.1173.
  const double d = std::trunc(v / 100);
  value = d + (v - 100 * d) / 60;
}

void ParseNmeaTimeText(const std::string& text, double& seconds, bool& parseFailed) {
  parseFailed = false;
  seconds = 0;
  int32_t part = 0;
  if (IntegerAt(text, 1, 2, part)) seconds += 3600.0 * part;
  if (IntegerAt(text, 3, 4, part)) seconds += 60.0 * part;
  double rest = 0;
  // "123519.5" gives 43200 + 2100 + 19.5 = 45319.5. A text of fewer than five characters has no
  // seconds and fails, though its hours and minutes are still added.
  if (!ReadPointNumber(text.size() >= 5 ? text.substr(4) : std::string(), rest)) parseFailed = true;
  seconds += static_cast<float>(rest);
}

void ParseClockTimeText(const std::string& text, double& seconds, bool& parseFailed) {
  parseFailed = false;
  seconds = 0;
  int32_t part = 0;
  if (IntegerAt(text, 1, 2, part)) seconds += 3600.0 * part;
  if (IntegerAt(text, 4, 5, part)) seconds += 60.0 * part;
  double whole = 0;
  if (!ReadPointNumber(text.size() >= 7 ? text.substr(6, 2) : std::string(), whole)) parseFailed = true;
  seconds += static_cast<float>(whole);
  double fraction = 0;
  // The separator in character 9 is not examined. For "12:34:56.5" the rest is "5", read as 0.5
  // and added to 45296.
  if (text.size() >= 10 && ReadPointNumber("0." + text.substr(9), fraction)) seconds += fraction;
}

void ConvertDegMinValue(double& value) {
  const double rounded = std::nearbyint(value);
  // Written as a negation so that NaN returns here too; the conversion to int64_t below is
  // undefined for values out of range.
  if (!(std::fabs(rounded) < static_cast<double>(std::numeric_limits<int64_t>::max()))) return;
  // Integer division drops the minutes. Rounding up cannot reach the next degree while minutes are
  // below 60: 4759.7 becomes 4760, d is 47, and the result is 47 + 59.7 / 60 = 47.995.
  const double d = static_cast<double>(static_cast<int64_t>(rounded) / 100);
  value = d + (value - 100 * d) / 60;
}

}  // namespace headerimport
