/*
 * Moves the panel values to and from the option file and turns the typed texts into deck numbers.
 * One table of pointers, OptionLines, fixes the line order for both writing and reading, so the
 * two directions cannot drift apart. ReadDeckParameters works without that table: it converts the
 * texts one after another and stops at the first one that is refused.
 */
#include "velocity/StratawaveOptions.h"

#include <array>
#include <cctype>
#include <string>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace velocity {

namespace {

constexpr double kMetresToKilometres = 0.001;
constexpr double kMillisecondsToSeconds = 0.001;

// One line of the option file: an integer or a text of the panel.
struct OptionLine {
  // Exactly one of the two pointers is set in each entry; writer and reader test `integer` and
  // otherwise follow `text`.
  int32_t* integer = nullptr;
  std::string* text = nullptr;
};

// The 29 lines in file order (line 8 repeats the signal).
std::array<OptionLine, 29> OptionLines(StratawavePanelValues& v) {
  return {{{&v.Calculate},     {&v.TransmissionConversion}, {&v.MotionType},     {&v.RadialComponent},
           {&v.TransverseComponent}, {&v.SourceItem},       {&v.SignalType},     {&v.SignalType},
           {nullptr, &v.SourceDepth},    {nullptr, &v.ReceiverDepth},  {nullptr, &v.FirstDistance},
           {nullptr, &v.LastDistance},   {nullptr, &v.DistanceIncrement}, {nullptr, &v.Azimuth},
           {nullptr, &v.MinVelocity},    {nullptr, &v.LeftVelocity},   {nullptr, &v.RightVelocity},
           {nullptr, &v.MaxVelocity},    {&v.VelocityCount},           {nullptr, &v.MinFrequency},
           {nullptr, &v.LeftFrequency},  {nullptr, &v.RightFrequency}, {nullptr, &v.MaxFrequency},
           {nullptr, &v.SampleInterval}, {nullptr, &v.SignalLength},   {&v.SampleCount},
           {nullptr, &v.RunName},        {&v.ExtremaCount},            {nullptr, &v.Comment}}};
}

// The whole number at the start of `line`, if any.
bool LeadingOptionInteger(const std::string& line, int32_t& value) {
  // Three positions cut the number out. For "  -12 m", `end` stops at 2 on the sign, `digits` at 3
  // and `last` at 5, so the text converted is "-12".
  size_t end = 0;
  while (end < line.size() && std::isspace(static_cast<unsigned char>(line[end]))) ++end;
  size_t digits = end;
  if (digits < line.size() && (line[digits] == '-' || line[digits] == '+')) ++digits;
  size_t last = digits;
  while (last < line.size() && std::isdigit(static_cast<unsigned char>(line[last]))) ++last;
  // No digit was passed: an empty line, a word or a lone sign ends here with `value` unchanged.
  if (last == digits) return false;
  return shell::TextToInteger(line.substr(end, last - end), value);
}

// A typed number: every text that is no number, the empty one too, is refused with the
// conversion message.
bool TypedDeckNumber(const std::string& text, double& value) {
  // The lone "." and "," are tested by name in addition to IsValueText, so they get the message
  // too.
  const bool halfTyped = !shell::IsValueText(text) || text == "." || text == ",";
  double typed = 0;
  if (halfTyped || !shell::TextToDouble(text, typed)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  value = typed;
  return true;
}

}  // namespace

bool WriteStratawaveOptionFile(const std::string& fileName, const StratawavePanelValues& values) {
  // OptionLines hands out pointers that can be written through, so it needs a copy that is not
  // const.
  StratawavePanelValues copy = values;
  std::string content;
  for (const OptionLine& line : OptionLines(copy)) {
    content += (line.integer != nullptr ? std::to_string(*line.integer) : *line.text) + "\r\n";
  }
  if (platform::WriteFileAtomically(fileName, content) != 0) {
    platform::ShowError("error during saving " + fileName);
    return false;
  }
  return true;
}

bool ReadStratawaveOptionFile(const std::string& fileName, StratawavePanelValues& values) {
  const std::string path = platform::ResolvePathIgnoringCase(fileName).value_or(fileName);
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<std::string> lines =
      shell::SplitTextLines(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  // The targets point into `values` itself; storing through them is what fills the panel.
  const std::array<OptionLine, 29> targets = OptionLines(values);
  for (size_t i = 0; i < targets.size() && i < lines.size(); ++i) {
    if (targets[i].integer != nullptr) {
      LeadingOptionInteger(lines[i], *targets[i].integer);
    } else {
      *targets[i].text = lines[i];
    }
  }
  return true;
}

// After false, `deck` holds the fields converted before the refused one and must not be used.
// `values` changes only when every check has passed.
bool ReadDeckParameters(StratawavePanelValues& values, ReflectivityDeckParameters& deck) {
  deck.Title = values.Comment;
  deck.Calculate = values.Calculate;
  deck.TransmissionConversion = values.TransmissionConversion;
  deck.MotionType = values.MotionType;
  deck.SourceItem = values.SourceItem;
  deck.SignalType = values.SignalType;
  const std::vector<std::pair<const std::string*, double*>> metres = {
      {&values.SourceDepth, &deck.SourceDepth},       {&values.ReceiverDepth, &deck.ReceiverDepth},
      {&values.FirstDistance, &deck.FirstDistance},   {&values.LastDistance, &deck.LastDistance},
      {&values.DistanceIncrement, &deck.DistanceIncrement}};
  // The order of the pairs decides which bad text is reported first. The factor is applied after
  // the text is accepted: "1500" m becomes 1.5.
  for (const auto& [text, target] : metres) {
    if (!TypedDeckNumber(*text, *target)) return false;
    *target *= kMetresToKilometres;
  }
  // The azimuth is no length, so it stays outside the scaled groups.
  if (!TypedDeckNumber(values.Azimuth, deck.Azimuth)) return false;
  for (const auto& [text, target] : std::vector<std::pair<const std::string*, double*>>{
           {&values.MinVelocity, &deck.MinVelocity},
           {&values.LeftVelocity, &deck.LeftVelocity},
           {&values.RightVelocity, &deck.RightVelocity},
           {&values.MaxVelocity, &deck.MaxVelocity}}) {
    if (!TypedDeckNumber(*text, *target)) return false;
    *target *= kMetresToKilometres;
  }
  deck.VelocityCount = values.VelocityCount;
  for (const auto& [text, target] : std::vector<std::pair<const std::string*, double*>>{
           {&values.MinFrequency, &deck.MinFrequency},
           {&values.LeftFrequency, &deck.LeftFrequency},
           {&values.RightFrequency, &deck.RightFrequency},
           {&values.MaxFrequency, &deck.MaxFrequency}}) {
    if (!TypedDeckNumber(*text, *target)) return false;
  }
  // Both times stay in ms at first, because the limit below is given in ms.
  double intervalMs = 0;
  double signalMs = 0;
  if (!TypedDeckNumber(values.SampleInterval, intervalMs) || !TypedDeckNumber(values.SignalLength, signalMs)) {
    return false;
  }
  // An interval of 0.04 ms is 0.00004 s, which four decimals show as 0.0000. The message repeats
  // the limit as text and has to change together with the constant.
  if (intervalMs < kShortestSampleInterval) {
    platform::ShowError("sample interval " + values.SampleInterval + " ms too small - at least 0.05 ms");
    return false;
  }
  deck.SampleInterval = intervalMs * kMillisecondsToSeconds;
  deck.SignalLength = signalMs * kMillisecondsToSeconds;
  // A count of 500 becomes 512 and 5000 becomes 8192, but 8193 becomes 16384 and is refused. The
  // message names the count as entered.
  const int32_t samples = shell::NextPowerOfTwo(values.SampleCount);
  if (samples > kMostSyntheticSamples) {
    platform::ShowError("sample nr. " + std::to_string(values.SampleCount) + " too large - at most 8192");
    return false;
  }
  values.SampleCount = samples;
  deck.SampleCount = values.SampleCount;
  deck.ExtremaCount = values.ExtremaCount;
  return true;
}

}  // namespace velocity
