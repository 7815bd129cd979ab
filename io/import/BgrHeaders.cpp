#include "io/import/BgrHeaders.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// What a field gives.
enum class Use : uint8_t {
  None, RecordDigit, Distance, Separation, RecX, RecY, Height, ShotX, ShotY, Cmpx, StackCount,
  TimeRange, TimeRangeSeconds, TimeIncrementMicro, TimeIncrementRaw, MarkerFlag, FloatLetter,
  G1, G2, Groups, AmplitudeFactor, C2, C3, H1, H2, H3, StartTime, SampleCount, RecordLength
};

struct Field {
  int16_t width;
  Use use;
};

using FieldTable = std::vector<Field>;

void Add(FieldTable& table, std::initializer_list<int16_t> widths) {
  for (const int16_t w : widths) table.push_back({w, Use::None});
}

// Fields 1 to 21 of every layout; the record digit and CMPX count only where `full` is set.
FieldTable CommonFields(bool full) {
  FieldTable t;
  Add(t, {14, 32, 20, 20, 16, 12});
  t.push_back({1, full ? Use::RecordDigit : Use::None});
  Add(t, {1, 1});
  t.push_back({7, Use::Distance});
  Add(t, {5});
  t.push_back({5, Use::Separation});
  t.push_back({7, Use::RecX});
  t.push_back({7, Use::RecY});
  t.push_back({7, Use::Height});
  t.push_back({7, Use::ShotX});
  t.push_back({7, Use::ShotY});
  Add(t, {7, 1});
  t.push_back({4, full ? Use::Cmpx : Use::None});
  t.push_back({3, Use::StackCount});
  return t;
}

FieldTable EmrFields() {
  FieldTable t = CommonFields(false);
  t.push_back({5, Use::TimeRange});
  t.push_back({4, Use::TimeIncrementMicro});
  Add(t, {14, 3, 6, 32, 4, 16});
  t.push_back({2, Use::MarkerFlag});
  Add(t, {16, 2, 2, 2, 304});
  t.push_back({6, Use::StartTime});
  t.push_back({6, Use::SampleCount});
  Add(t, {34, 7, 20, 173, 16, 16, 16, 16, 16, 16, 16, 16, 4});
  return t;
}

// Fields 1 to 45 of BGREMRNEW, BGREMRHELI and DMTKR.
FieldTable NewFamilyFields(bool full) {
  FieldTable t = CommonFields(full);
  t.push_back({5, Use::TimeRange});
  t.push_back({4, Use::TimeIncrementMicro});
  Add(t, {14, 3, 6, 25, 6});
  t.push_back({1, Use::FloatLetter});
  Add(t, {2, 16});
  t.push_back({2, Use::G1});
  Add(t, {16});
  t.push_back({2, Use::G2});
  Add(t, {2, 2});
  t.push_back({267, Use::Groups});
  t.push_back({14, Use::AmplitudeFactor});
  t.push_back({6, Use::C2});
  t.push_back({14, Use::C3});
  t.push_back({6, Use::StartTime});
  t.push_back({6, Use::SampleCount});
  Add(t, {34, 7, 20});
  return t;
}

FieldTable EmrNewFields() {
  FieldTable t = NewFamilyFields(true);
  Add(t, {173, 16, 16, 16, 16, 16, 16, 16, 16, 4});
  return t;
}

FieldTable EmrHeliFields() {
  FieldTable t = NewFamilyFields(false);
  Add(t, {130});
  t.push_back({14, Use::H1});
  t.push_back({6, Use::H2});
  t.push_back({14, Use::H3});
  Add(t, {5, 16, 16, 16, 16, 16, 16, 16, 16, 4});
  return t;
}

FieldTable DmtkrFields() {
  FieldTable t = NewFamilyFields(true);
  Add(t, {34, 12, 6, 12, 5, 116, 16, 16, 16, 16, 16, 16, 16, 4});
  return t;
}

FieldTable BhruFields() {
  FieldTable t = CommonFields(true);
  t.push_back({4, Use::TimeRangeSeconds});
  t.push_back({3, Use::TimeIncrementRaw});
  Add(t, {16, 3, 6, 32, 4, 16});
  t.push_back({2, Use::G1});
  Add(t, {16});
  t.push_back({2, Use::G2});
  Add(t, {2, 2});
  t.push_back({304, Use::Groups});
  Add(t, {15, 32});
  t.push_back({7, Use::RecordLength});
  Add(t, {5, 7, 12, 4, 4, 4, 4});
  for (int i = 0; i < 4; ++i) Add(t, {10, 9, 7, 7});
  Add(t, {16, 16, 16, 16, 16, 16, 16, 16, 4});
  return t;
}

const FieldTable& FieldsOf(BgrLayout layout) {
  static const FieldTable emr = EmrFields();
  static const FieldTable emrNew = EmrNewFields();
  static const FieldTable heli = EmrHeliFields();
  static const FieldTable dmtkr = DmtkrFields();
  static const FieldTable bhru = BhruFields();
  switch (layout) {
    case BgrLayout::Emr: return emr;
    case BgrLayout::EmrNew: return emrNew;
    case BgrLayout::EmrHeli: return heli;
    case BgrLayout::Dmtkr: return dmtkr;
    case BgrLayout::Bhru: break;
  }
  return bhru;
}

bool IsDigitChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number at the start of `text` after leading blanks: a sign, digits and, for a real, a
// point with digits and an exponent. The longest such start counts, as a conversion that
// stops at the first character it cannot take and converts what stands before it.
std::optional<double> LeadingNumber(std::string_view text, bool real) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  const size_t start = i;
  if (text[i] == '+' || text[i] == '-') ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigitChar(text[i])) ++i, ++digits;
  if (real && i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigitChar(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (real && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t exponentStart = j;
    while (j < text.size() && IsDigitChar(text[j])) ++j;
    if (j > exponentStart) i = j;
  }
  const std::string number(text.substr(start, i - start));
  const double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  // An integer field holds 32 bits.
  if (!real && (value > 2147483647.0 || value < -2147483648.0)) return std::nullopt;
  return value;
}

double RealOrZero(std::string_view text) { return LeadingNumber(text, true).value_or(0.0); }
int32_t IntegerOrZero(std::string_view text) { return static_cast<int32_t>(LeadingNumber(text, false).value_or(0.0)); }

// A whole number of a real field, to the nearest integer (0 beyond 32 bits).
int32_t NearestIntegerOrZero(double value) {
  return value > 2147483647.0 || value < -2147483648.0 ? 0 : shell::RoundHalfEven(value);
}

void DecodeGroups(std::string_view text, int32_t groups, BgrHeaderValues& values) {
  static constexpr std::array<size_t, 6> kStart{0, 5, 10, 12, 14, 16};
  static constexpr std::array<size_t, 6> kWidth{5, 5, 2, 2, 2, 3};
  values.GroupCount = groups;
  for (int32_t g = 0; g < groups; ++g) {
    const std::string_view group = text.substr(static_cast<size_t>(19 * g), 19);
    for (size_t k = 0; k < 6; ++k) {
      values.Groups[static_cast<size_t>(g)][k] = IntegerOrZero(group.substr(kStart[k], kWidth[k]));
    }
  }
}

}  // namespace

int32_t BgrFieldCount(BgrLayout layout) { return static_cast<int32_t>(FieldsOf(layout).size()); }

int32_t BgrFieldWidth(BgrLayout layout, int32_t field) {
  return FieldsOf(layout)[static_cast<size_t>(field - 1)].width;
}

void DecodeBgrHeader(BgrLayout layout, const uint8_t* record, BgrHeaderValues& values) {
  const bool keptFloatFlag = layout == BgrLayout::EmrHeli && values.FloatSamples;
  values = BgrHeaderValues{};
  values.FloatSamples = keptFloatFlag;
  BgrTraceGeometry& trace = values.Trace;
  std::string text(reinterpret_cast<const char*>(record), BgrHeaderBytes);
  for (char& c : text) {
    if (c == '\0') c = ' ';
  }
  std::optional<double> recX;
  std::optional<double> shotX;
  int32_t offset = 0;
  for (const Field& field : FieldsOf(layout)) {
    const std::string_view f = std::string_view(text).substr(static_cast<size_t>(offset), static_cast<size_t>(field.width));
    offset += field.width + 1;
    switch (field.use) {
      case Use::None: break;
      case Use::RecordDigit: trace.FieldRecordNumber = IntegerOrZero(f) + 1; break;
      case Use::Distance: trace.Distance = RealOrZero(f); break;
      case Use::Separation: values.SRDistance = static_cast<float>(RealOrZero(f)); break;
      case Use::RecX: recX = LeadingNumber(f, true); break;
      case Use::RecY: trace.RecY = RealOrZero(f); break;
      case Use::Height: trace.Height = RealOrZero(f); break;
      case Use::ShotX: shotX = LeadingNumber(f, true); break;
      case Use::ShotY: trace.ShotY = RealOrZero(f); break;
      case Use::Cmpx: trace.Cmpx = RealOrZero(f) * 0.1; break;
      case Use::StackCount: values.StackCount = NearestIntegerOrZero(RealOrZero(f)); break;
      case Use::TimeRange: values.TimeRange = static_cast<float>(RealOrZero(f)); break;
      case Use::TimeRangeSeconds: values.TimeRange = static_cast<float>(RealOrZero(f) * 1000); break;
      case Use::TimeIncrementMicro: values.TimeIncrement = static_cast<float>(RealOrZero(f) * 0.001); break;
      case Use::TimeIncrementRaw: {
        values.TimeIncrement = static_cast<float>(RealOrZero(f));
        const double samples = values.TimeIncrement > 0 ? values.TimeRange / values.TimeIncrement : 0.0;
        values.SampleCount = NearestIntegerOrZero(samples);
        trace.SampleCount = values.SampleCount;
        break;
      }
      case Use::MarkerFlag: values.MarkerFlag = IntegerOrZero(f) == 1 ? 1 : 0; break;
      case Use::FloatLetter:
        if (layout != BgrLayout::EmrHeli) values.FloatSamples = false;
        if (f[0] == 'F' || f[0] == 'f') values.FloatSamples = true;
        break;
      case Use::G1: values.G1 = RealOrZero(f); break;
      case Use::G2: values.G2 = RealOrZero(f); break;
      case Use::Groups: DecodeGroups(f, field.width / 19, values); break;
      case Use::AmplitudeFactor: values.AmplitudeFactor = RealOrZero(f); break;
      case Use::C2: values.C2 = RealOrZero(f); break;
      case Use::C3: values.C3 = RealOrZero(f); break;
      case Use::H1: values.H1 = RealOrZero(f); break;
      case Use::H2: values.H2 = RealOrZero(f); break;
      case Use::H3: values.H3 = RealOrZero(f); break;
      case Use::StartTime: values.StartTime = RealOrZero(f); break;
      case Use::SampleCount:
        values.SampleCount = IntegerOrZero(f);
        trace.SampleCount = values.SampleCount;
        break;
      case Use::RecordLength: {
        // A record length that is no number limits nothing; one shorter than the header leaves no samples.
        const std::optional<double> length = LeadingNumber(f, false);
        const int64_t fromLength = length ? std::max<int64_t>((static_cast<int64_t>(*length) - BgrHeaderBytes) / 2, 0) : INT64_MAX;
        if (fromLength < values.SampleCount) values.SampleCount = static_cast<int32_t>(fromLength);
        break;
      }
    }
  }
  // Without a position of its own the receiver lies half a separation behind the distance and
  // the shot half a separation before it.
  trace.RecX = recX.value_or(trace.Distance + values.SRDistance / 2.0);
  trace.ShotX = shotX.value_or(trace.Distance - values.SRDistance / 2.0);
  if (layout == BgrLayout::Dmtkr) {
    for (BgrGroup& group : values.Groups) group[2] = group[3] = 0;
  }
  switch (layout) {
    case BgrLayout::EmrNew:
      values.CalibrationFlag = values.AmplitudeFactor == 0 && values.C2 == 0 && values.C3 == 0 ? 1 : 0;
      break;
    case BgrLayout::Dmtkr:
    case BgrLayout::Bhru: values.CalibrationFlag = 1; break;
    case BgrLayout::Emr:
    case BgrLayout::EmrHeli: values.CalibrationFlag = 0; break;
  }
}

void ApplyBgrHeaderGlobals(const BgrHeaderValues& values) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ShotPosition = 0;
  h.MarkDistance = 0;
  h.NominalFrequency = 0;
  h.StartTime = values.StartTime;
  h.SRDistance = values.SRDistance;
  h.TimeRange = values.TimeRange;
  h.TimeIncrement = values.TimeIncrement;
  // The driver refuses a record without samples; the stored samples beyond 65500 are passed over.
  h.NumberOfSamples = static_cast<uint16_t>(std::clamp(values.SampleCount, 0, shell::MaxNumberOfSamples));
}

void ApplyBgrTraceGeometry(const BgrHeaderValues& values, shell::TTraceHeader& trace) {
  const BgrTraceGeometry& g = values.Trace;
  trace.Distance = g.Distance;
  trace.RecX = g.RecX;
  trace.RecY = g.RecY;
  trace.ShotX = g.ShotX;
  trace.ShotY = g.ShotY;
  trace.ShotZ = g.Height;
  trace.RecZ = g.Height;
  trace.TimeDelay = static_cast<float>(values.StartTime);
  trace.NumberOfSamples = g.SampleCount;
  if (g.FieldRecordNumber != 0) {
    trace.FieldRecordNumber = g.FieldRecordNumber;
    trace.CMPX = g.Cmpx;
  }
}

int32_t ReadHeliTimeCode(const uint8_t* code, shell::TTraceHeader& trace) {
  const std::string text(reinterpret_cast<const char*>(code), BgrHeliTimeCodeBytes);
  const auto two = [&text](size_t at) { return IntegerOrZero(text.substr(at, 2)); };
  const int32_t hours = two(0);
  const int32_t minutes = two(3);
  const int32_t seconds = two(6);
  const int32_t hundredths = two(9);
  int32_t stamp = 0;
  shell::EncodeHundredthsTime(stamp, 0, hours, minutes, seconds, hundredths);
  trace.TimeStamp = stamp;
  trace.TimeCollect = hours * 3600.0 + minutes * 60.0 + seconds + hundredths / 100.0;
  std::string counter = text.substr(11, 5);
  counter.erase(0, counter.find_first_not_of('0') == std::string::npos ? counter.size() : counter.find_first_not_of('0'));
  return counter.size() > 1 ? IntegerOrZero(counter) : -1;
}

}  // namespace io
