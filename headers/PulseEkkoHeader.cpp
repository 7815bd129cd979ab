#include "headers/PulseEkkoHeader.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "headers/RadarHeaderText.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr size_t kKeyFieldLength = 20;

std::string_view PulseEkkoKeyField(const std::string& line) { return std::string_view(line).substr(0, kKeyFieldLength); }
std::string_view PulseEkkoValueText(const std::string& line) {
  return line.size() > kKeyFieldLength ? std::string_view(line).substr(kKeyFieldLength) : std::string_view();
}

// The first blank-separated token of a value text.
std::string_view FirstValueToken(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  const size_t end = text.find_first_of(" \t", start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The distance unit of a "POSITION UNITS" value, compared without regard to case: the
// instruments' abbreviations and the unit names this program's export writes.
std::optional<std::string_view> PulseEkkoDistanceUnit(std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kUnits{{
      {"M", "METER"}, {"FT", "FOOT"}, {"CM", "CM"}, {"METER", "METER"}, {"FOOT", "FOOT"}, {"MM", "MM"}, {"INCH", "INCH"},
  }};
  std::string unit(FirstValueToken(value));
  for (char& c : unit) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [text, name] : kUnits) {
    if (unit == text) return name;
  }
  return std::nullopt;
}

// Walks the parameter lines: each read from after its key field, then the blank line after it
// passed over when the layout has them.
class PulseEkkoLines {
 public:
  PulseEkkoLines(const std::vector<std::string>& lines, size_t next, bool blankLines)
      : lines_(lines), next_(next), blankLines_(blankLines) {}

  // The value text of the next parameter line; nullopt at the end of the file.
  std::optional<std::string_view> NextValue() {
    if (next_ >= lines_.size()) return std::nullopt;
    const std::string_view value = PulseEkkoValueText(lines_[next_]);
    next_ += blankLines_ ? 2 : 1;
    return value;
  }
  double NextReal() { return PointNumberOrZero(FirstValueToken(NextValue().value_or(""))); }
  // Passes over lines up to and including one whose key field begins with `key`.
  void SkipPast(std::string_view key) {
    while (next_ < lines_.size() && !PulseEkkoKeyField(lines_[next_]).starts_with(key)) ++next_;
  }

 private:
  const std::vector<std::string>& lines_;
  size_t next_;
  bool blankLines_;
};

}  // namespace

bool ReadPulseEkkoHeader(const std::vector<std::string>& lines, int32_t& samples, bool readStartTime,
                         bool readCoordinates, bool readTraceIncrement) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ClearRadarHeaderValues(false);
  for (size_t i = 1; i <= shell::NumberOfCommentPieces; ++i) h.CommentLines[i].Clear();

  // Comment lines up to the trace count line.
  int32_t piece = 1;
  size_t numberLine = 0;  // 1-based; 0: none
  std::string_view countText;
  for (size_t i = 0; i < lines.size() && numberLine == 0; ++i) {
    const bool isNumber = PulseEkkoKeyField(lines[i]).starts_with("NUMBER");
    if (isNumber && i >= 2) {
      numberLine = i + 1;
      countText = PulseEkkoValueText(lines[i]);
      break;
    }
    AddHeaderCommentLine(lines[i], piece);
    if (isNumber) {
      numberLine = i + 1;
      if (i + 1 < lines.size()) countText = lines[i + 1];
    }
  }
  const bool blankLines = numberLine < 3 || numberLine > 5;
  // The first parameter line after the trace count (and its blank line).
  const size_t countIndex = numberLine >= 3 ? numberLine - 1 : numberLine;  // 0-based line of the count
  const size_t next = countIndex + (blankLines ? 2 : 1);

  const std::optional<int32_t> traces = ParseWholeNumber(FirstValueToken(countText));
  if (numberLine == 0 || !traces) {
    h.StartTime = 0;
    h.TraceIncrement = 0;
    if (readStartTime || readCoordinates || readTraceIncrement) {
      platform::ShowInformation("error during reading ASCII-file header - coordinates could not be read");
    }
    return false;
  }
  h.NumberOfTraces = *traces;

  PulseEkkoLines parameters(lines, next, blankLines);
  samples = WholeNumberOrZero(FirstValueToken(parameters.NextValue().value_or("")));
  h.NumberOfSamples = LimitedRadarSampleCount(samples);
  const double timeZeroPoint = parameters.NextReal();
  h.TimeRange = static_cast<float>(parameters.NextReal());
  const double startPosition = parameters.NextReal();
  const double finalPosition = parameters.NextReal();
  const float stepSize = static_cast<float>(parameters.NextReal());
  const std::optional<std::string_view> unit = PulseEkkoDistanceUnit(parameters.NextValue().value_or(""));
  if (unit) h.DistanceDimension = *unit;
  h.NominalFrequency = static_cast<float>(parameters.NextReal());
  h.SRDistance = static_cast<float>(parameters.NextReal());
  parameters.SkipPast("TRACE NUMBER");

  h.TimeIncrement = samples < 1 ? 0.0F : h.TimeRange / static_cast<float>(samples);
  h.TimeRange = h.TimeIncrement * h.NumberOfSamples;
  h.StartTime = readStartTime ? -timeZeroPoint * h.TimeIncrement : 0.0;

  h.TraceIncrement = stepSize;
  if (readCoordinates) {
    SetRadarProfileAxis(startPosition, finalPosition);
    h.TraceIncrement = 0;
  } else if (!readTraceIncrement) {
    h.TraceIncrement = 0;
  } else if (stepSize < 0) {
    h.TraceIncrement = -stepSize;
    double start = 0;
    double end = 0;
    GetRadarProfileAxis(start, end);
    if (end > start) {
      platform::ShowWarning(
          "traceincrement in Pulseekko-data < 0 but entered startcoordinate smaller endcoordinate - file will not be "
          "flipped");
    }
  }
  return unit.has_value();
}

}  // namespace io
