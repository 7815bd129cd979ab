/*
 * Turns layer-show data into the lines and sections of a layer report. A section number becomes
 * bounds taken from the comment markers, and the summary writes the statistics held in the shared
 * LayerReportState, then clears them for the next section. Lines are built column by column,
 * padded to one width, ended with CR LF and handed to the report's sink; reversing a finished file
 * relies on that equal width. Amplitude correction, layer-list parsing, the section median or mode
 * and the comment file need no report state.
 */
#include "picks/LayerReportHelpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "pickfiles/PickState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace picks {

namespace {

// Gain in dB of the header's gain curve at `pickTime`: linear between the last point at or
// before and the first point at or after the time, the end gains beyond the curve.
float GainAt(float pickTime) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t count = std::min(header.GainCount, shell::NumberOfGainPoints);
  // The curve is one array with 1-based points: times at index i, the matching gains
  // NumberOfGainPoints further on.
  const auto time = [&](int32_t i) { return header.GainCurve[static_cast<std::size_t>(i)]; };
  const auto gain = [&](int32_t i) { return header.GainCurve[static_cast<std::size_t>(shell::NumberOfGainPoints + i)]; };
  int32_t lower = 1;
  int32_t upper = 1;
  bool upperFound = false;
  for (int32_t i = 1; i <= count; ++i) {
    const double relative = time(i) - header.StartTime;
    if (relative <= pickTime) lower = i;
    if (!upperFound && relative >= pickTime) {
      upper = i;
      upperFound = true;
    }
  }
  const float t1 = time(lower);
  const float t2 = time(upper);
  // For a time beyond the last point upper is still 1, so the difference is not positive and the
  // gain of the last point is returned without a division.
  if (t2 - t1 > 0) return gain(lower) + (pickTime - t1) / (t2 - t1) * (gain(upper) - gain(lower));
  return gain(lower);
}

std::string Field(double value) {
  return shell::FixedField(value, LayerShows.ReportDigits, LayerShows.ReportDecimals);
}

void AppendColumn(std::string& line, const std::string& text, int32_t separatorIndex) {
  line += text;
  line += ReportSeparator(separatorIndex);
}

std::string ReportCommentFileName() { return platform::JoinPath(shell::Globals.ProjectDir, "ReportComment.Txt"); }

// The value of a run of digits, held at 1000 once it is larger (no layer number is).
int32_t DigitRunValue(const std::string& text, std::size_t& i) {
  int32_t value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
    // Clamping at each digit keeps the product from overflowing however long the run is: "99999"
    // goes 9, 99, 999, 1000, 1000. The caller's index ends on the first character that is not a
    // digit.
    value = std::min(value * 10 + (text[i] - '0'), 1000);
    ++i;
  }
  return value;
}

}  // namespace

// Each enabled correction is a plain factor on the amplitude, applied in place, so calling this
// twice on one value corrects it twice.
void CorrectAmplitude(float& amplitude, float pickTime, const ReflectionCoefficients& coefficients,
                      const AmplitudeCorrections& corrections, int32_t layer) {
  if (corrections.GainCurve) {
    const float factor = shell::DbToAmplitude(GainAt(pickTime));
    if (factor != 0) amplitude /= factor;
  }
  // Layers 1 and 2 have no coefficient in the range 2..layer - 1. For layer 4 with coefficients
  // 0.5 and 0 the product is 0.75, and an amplitude of 3 becomes 4.
  if (corrections.TransmissionLoss && layer > 2) {
    float product = 1;
    for (int32_t k = 2; k <= std::min(layer - 1, LayerShowLayers); ++k) {
      const float r = coefficients[static_cast<std::size_t>(k)];
      if (r != 0) product *= 1 - r * r;
    }
    // A single coefficient of magnitude 1 or more makes the product zero or negative; the
    // amplitude is then left undivided.
    if (product > 0 && product <= 1) amplitude /= product;
  }
  if (corrections.Spreading) amplitude *= pickTime;
}

// Scans for digit runs and decides by the character behind each run. "1,3-5" adds 1 at the comma,
// then reads 3, the hyphen and 5 and adds 3, 4 and 5. Text without digits gives an empty list.
std::vector<int32_t> ParseReportLayers(const std::string& text) {
  std::vector<int32_t> layers;
  const auto add = [&](int32_t layer) {
    // The range check keeps the numbers usable as indices into the per-layer statistics, whose
    // entry 0 is unused.
    if (layer >= 1 && layer <= LayerShowLayers && layers.size() < static_cast<std::size_t>(LayerShowLayers))
      layers.push_back(layer);
  };
  const std::size_t length = text.size();
  std::size_t i = 0;
  while (i < length) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
      ++i;
      continue;
    }
    const int32_t first = DigitRunValue(text, i);
    // A number also counts when just one character follows it, so a trailing blank does no harm.
    // Elsewhere a number followed by something other than a comma or hyphen is dropped, as the 2
    // in "2 3,4".
    if (i == length || text[i] == ',' || i == length - 1) {
      add(first);
    } else if (text[i] == '-') {
      ++i;
      const int32_t last = DigitRunValue(text, i);
      // A range must ascend: "5-3" adds nothing. The upper end is cut to the last layer before the
      // loop.
      if (first < last)
        for (int32_t layer = first; layer <= std::min(last, LayerShowLayers); ++layer) add(layer);
    }
    ++i;  // the character after the number or the range
  }
  // std::unique removes only adjacent duplicates, so the sort has to come first.
  std::sort(layers.begin(), layers.end());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
  return layers;
}

char ReportSeparator(int32_t separatorIndex) {
  switch (separatorIndex) {
    case 0: return '\t';
    case 2: return ',';
    default: return ' ';
  }
}

void AppendReportSeparator(std::string& line, int32_t column, int32_t separatorIndex) {
  // Columns are 1-based: for column 8 the text is padded to 7 characters and the separator becomes
  // the eighth. Longer text is not cut, which moves the separator to the right. The signed
  // comparison keeps a column of 0 from wrapping to a huge size.
  if (static_cast<int64_t>(line.size()) < column - 1) line.resize(static_cast<std::size_t>(column - 1), ' ');
  line += ReportSeparator(separatorIndex);
}

// Works by fixed record offsets and does not look for line ends, so each line must have exactly
// lineWidth characters plus CR LF; one longer line would shift the cuts behind it.
void ReverseReportLines(const std::string& fileName, int32_t lineWidth, int32_t headLines, bool& failed) {
  std::string content;
  if (platform::ReadWholeFile(fileName, content) != 0) {
    platform::ShowError("error during assignment of file " + fileName);
    failed = true;
    return;
  }
  const std::size_t recordLength = static_cast<std::size_t>(std::max(lineWidth, 0)) + 2;
  // The integer division leaves out an incomplete record at the end of the file.
  const std::size_t lines = content.size() / recordLength;
  const std::size_t head = static_cast<std::size_t>(std::max(headLines, 0));
  std::string reversed;
  reversed.reserve(lines * recordLength);
  for (std::size_t j = 1; j <= lines; ++j) {
    // With 5 lines and 2 head lines, j = 3, 4, 5 take the 0-based records 4, 3, 2. When headLines
    // reaches the line count, the order stays as it is.
    const std::size_t source = j <= head ? j - 1 : lines + head - j;
    reversed.append(content, source * recordLength, recordLength);
  }
  if (platform::WriteFileAtomically(fileName, reversed) != 0) {
    platform::ShowError("error during assignment of file " + fileName);
    failed = true;
  }
}

void WriteReportLine(LayerReportState& report, std::string line) { PadAndWriteReportLine(report, line); }

// Changes the caller's buffer: afterwards it holds the padding and the CR LF, so it must be
// cleared before the next line is built. Without a sink the line is still padded and checked, but
// not written.
void PadAndWriteReportLine(LayerReportState& report, std::string& line) {
  bool tooLong = false;
  shell::PadLineAndAppendCrLf(line, report.LineWidth, tooLong);
  // The flag is only ever raised here, so one long line marks the whole report.
  report.LineTooLong = report.LineTooLong || tooLong;
  if (report.Output != nullptr) report.Output->WriteLine(line);
}

// With a show from 0 to 100 and markers at 30 and 60, section 1 is 0 to 30, section 2 is 30 to 60
// and section 3 is 60 to 100. Without markers section 1 covers the whole show.
void SetReportSectionBounds(LayerReportState& report) {
  LayerShowGlobals& shows = LayerShows;
  // The negated test also stops on NaN, and it protects the divisions by the increment below.
  if (!(shows.Header.Increment > 0)) return;
  const shell::EditPointTable& markers = shell::EditValues;
  const int32_t c = markers.Count;
  const auto p = [&](int32_t i) { return markers.Values[static_cast<std::size_t>(i)]; };
  ReportSection& section = report.Section;
  const int32_t m = section.Number;
  // A marker text that starts with the construction-change marker keeps the rezero position of the
  // earlier section. MarkerText must therefore be set before this call.
  if (report.RezeroAtComment &&
      !shell::StartsWithText(section.MarkerText, shell::GlobalSettings.ConstructionChangeMarker))
    section.Rezero = m == 1 || c < 1 ? shows.LayerShowStart : p(std::min(m - 1, c));
  if (m == 1) {
    section.Start = shows.LayerShowStart;
    section.End = c >= 1 ? p(1) : shows.LayerShowEnd;
  } else if (m <= c) {
    section.Start = p(m - 1);
    section.End = p(m);
  } else {
    section.Start = c >= 1 ? p(c) : shows.LayerShowStart;
    section.End = shows.LayerShowEnd;
  }
  section.End = std::min(section.End, shows.LayerShowEnd);
  section.Length = section.End - section.Start;
  shows.LayerShowIncrement = section.Length;
  // The spacing of the records comes from the file header, because LayerShowIncrement has just
  // been overwritten with the section length.
  const float increment = shows.Header.Increment;
  // A length of 30 at increment 0.5 gives 60 positions and both averaging counts 30. A section
  // shorter than half an increment still counts as one position, with AverageCount 1 and
  // HalfPositions 0.
  section.Positions = std::max(static_cast<int32_t>(std::nearbyint(section.Length / increment)), 1);
  section.EndRecord = static_cast<int32_t>(std::nearbyint((section.End - shows.Header.StartPosition) / increment)) + 1;
  section.AverageCount = std::max(section.Positions / 2, 1);
  section.HalfPositions = section.Positions / 2;
}

// Call it once at the end of a section, while Section still describes that section: it ends by
// clearing the sums it has printed.
void WriteStatisticSummary(LayerReportState& report) {
  const int32_t separator = report.SeparatorIndex;
  const int32_t digits = LayerShows.ReportDigits;
  WriteReportLine(report, "statistics for " + report.Section.MarkerText);
  WriteReportLine(report, "Length of section: " + Field(report.Section.Length));
  std::string titles;
  for (const char* title : {"abs.ampl.", "av.ampl.", "av.thick.", "std.dev.", "max.dev.", "nr.cores", "dev.(%)"}) {
    std::string column = title;
    // Titles are padded to ReportDigits characters with the separator behind them, to stand over
    // the number columns.
    AppendReportSeparator(column, digits + 1, separator);
    titles += column;
  }
  WriteReportLine(report, titles);
  for (const int32_t layer : report.Layers) {
    const LayerStatistics& s = report.Statistics[static_cast<std::size_t>(layer)];
    // Layers without values get no line, which also avoids dividing by zero.
    if (s.Count <= 0) continue;
    const double n = s.Count;
    // Divides by n - 1: a sum of 8 over 3 values gives variance 4 and deviation 2. A single value
    // would give a division by zero, so its sum is used directly.
    const double variance = s.Count > 1 ? s.SquaredDeviationSum / (n - 1) : s.SquaredDeviationSum;
    std::string line;
    AppendColumn(line, Field(s.AbsoluteAmplitudeSum / n), separator);
    AppendColumn(line, Field(s.AmplitudeSum / n), separator);
    AppendColumn(line, Field(s.ThicknessSum / n * report.DepthScale), separator);
    // The scale is applied after the root, since the deviation is a length while the variance is a
    // squared one.
    AppendColumn(line, Field(std::sqrt(variance) * report.DepthScale), separator);
    AppendColumn(line, Field(s.LargestDeviation * report.DepthScale), separator);
    AppendColumn(line, shell::IntegerField(report.SectionCores, digits), separator);
    AppendColumn(line, Field(s.DeviationPercent), separator);
    WriteReportLine(report, line);
  }
  // Clears the statistics of layers outside the report list too, so the next section starts from
  // zero.
  report.Statistics.fill(LayerStatistics{});
  report.SectionCores = 0;
}

void ReadReportTraceCoordinates(LayerReportState& report, int32_t trace, std::string& line) {
  double x = 0;
  double y = 0;
  double z = 0;
  // Trace numbers start at 1, file positions at 0. The read uses the shared trace buffer in
  // shell::Traces.
  if (report.DataFile != nullptr && trace >= 1 && report.DataFile->Seek(trace - 1) &&
      shell::ReadTrace(*report.DataFile, shell::Traces.TraceBuffer, shell::FileHeader.NumberOfSamples)) {
    const shell::TTraceRecord& header = shell::Traces.TraceHeader;
    x = header.RecX;
    y = header.RecY;
    z = header.RecZ;
  }
  // The three columns are appended even when the read failed, so that later columns keep their
  // places.
  for (const double value : {x, y, z}) AppendColumn(line, Field(value), report.SeparatorIndex);
}

void SectionMedianOrMode(int32_t n, std::span<const float> first, std::span<const float> second, int32_t kind,
                         float& firstValue, float& secondValue) {
  if (n <= 1 || (kind != 1 && kind != 2)) return;
  // The count is limited to the shorter span, so n may exceed the values actually passed.
  const std::size_t count = std::min({static_cast<std::size_t>(n), first.size(), second.size()});
  if (count == 0) return;
  const std::size_t element = std::max<std::size_t>(count / 2, 1) - 1;
  const auto elementOf = [&](std::span<const float> values) {
    std::vector<float> sorted(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
    // Works on a copy, as nth_element reorders its range and the caller's values must keep their
    // order.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(element), sorted.end());
    return sorted[element];
  };
  if (kind == 1) {
    firstValue = elementOf(first);
  } else {
    std::ptrdiff_t best = 0;
    float mode = first[0];
    for (std::size_t i = 0; i < count; ++i) {
      const std::ptrdiff_t frequency =
          std::count(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(count), first[i]);
      // The strict comparison lets the value met first win a tie: 2, 3, 3, 2 gives 2. Values count
      // as equal only when the floats match exactly.
      if (frequency > best) {
        best = frequency;
        mode = first[i];
      }
    }
    firstValue = mode;
  }
  secondValue = elementOf(second);
}

void LoadReportComment(std::vector<std::string>& lines) {
  std::string content;
  // Returning before the assignment keeps the caller's lines when the file cannot be read.
  if (platform::ReadWholeFile(ReportCommentFileName(), content) != 0) return;
  lines = shell::SplitTextLines(content);
}

void SaveReportComment(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  platform::WriteFileAtomically(ReportCommentFileName(), content);
}

}  // namespace picks
