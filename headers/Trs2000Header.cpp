/*
 * Parses the header lines in one pass into the shared header globals. A line starting with a
 * backslash gives the timing values, other lines the trace count, and later lines overwrite
 * earlier ones. The time increment or the time range is derived after the loop, since it needs the
 * final sample count.
 */
#include "headers/Trs2000Header.h"

#include <optional>
#include <string_view>

#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// The fields of one line, each ending at its separator or at the end of the line.
class TrsFields {
 public:
  explicit TrsFields(std::string_view line, size_t from) : line_(line), position_(from) {}

  // The next field up to `separator`, without its blanks; nullopt once the line is used up.
  std::optional<std::string> Next(char separator) {
    if (position_ >= line_.size()) return std::nullopt;
    size_t end = line_.find(separator, position_);
    if (end == std::string_view::npos) end = line_.size();
    std::string field;
    for (size_t i = position_; i < end; ++i) {
      if (line_[i] != ' ' && line_[i] != '\t') field += line_[i];
    }
    // Steps over the separator, so a line that ends in one yields nullopt next, not an empty
    // field: "\500\0.2\" gives 500 and 0.2, and the start time keeps its value.
    position_ = end + 1;
    return field;
  }

 private:
  std::string_view line_;
  size_t position_;
};

bool IsNanosecondUnit(std::string_view unit) { return unit == "NSEK" || unit == "NSEC" || unit == "ns"; }

}  // namespace

void ReadTrs2000Header(const std::vector<std::string>& lines, int32_t& samples, float traceLength) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ClearRadarHeaderValues(false);
  h.NumberOfTraces = 0;
  samples = 0;
  int32_t traces = 0;
  for (const std::string& line : lines) {
    if (!line.empty() && line.front() == '\\') {
      TrsFields fields(line, 1);
      if (const auto field = fields.Next('\\')) samples = WholeNumberOrZero(*field);
      if (const auto field = fields.Next('\\')) h.TimeIncrement = static_cast<float>(PointNumberOrZero(*field));
      if (const auto field = fields.Next('\\')) h.StartTime = static_cast<float>(PointNumberOrZero(*field));
      continue;
    }
    TrsFields fields(line, 0);
    // Drops the text up to ':' and '#' to reach the count: "1:2#350\a" gives 350. Without a '#' no
    // field is left and `traces` keeps its value.
    fields.Next(':');
    fields.Next('#');
    if (const auto field = fields.Next('\\')) traces = WholeNumberOrZero(*field);
  }
  h.NumberOfTraces = traces;
  h.NumberOfSamples = LimitedRadarSampleCount(samples);
  if (IsNanosecondUnit(h.TimeDimension.View())) {
    // A trace length of 100 over 500 samples gives 0.2; the test prevents a division by zero
    // samples.
    h.TimeIncrement = h.NumberOfSamples > 0 ? traceLength / static_cast<float>(h.NumberOfSamples) : 0.0F;
    h.TimeRange = traceLength;
  } else {
    h.TimeRange = h.TimeIncrement * h.NumberOfSamples;
  }
}

}  // namespace io
