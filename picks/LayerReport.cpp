// The lines of the layer report: head lines, column heads and one data line per output position
// (regular mode) or per section between comment markers (section mode).
#include "picks/LayerReport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/EditPointTable.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace picks {

namespace {

// Sections count from 1, so the tables of the first pass have one more slot than this. The
// trackers stop at this index, which keeps the table accesses in range however many markers there
// are.
constexpr int32_t kMaxSections = 200;
// The length of the strings that AmplitudeBar returns, without the separator. Change both
// together, as LineWidth and the column heads count on it.
constexpr int32_t kBarWidth = 9;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t NearestInt(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The texts of the report in English and German.
struct ReportTexts {
  const char* ThicknessLayer;
  const char* DepthLayer;
  const char* ThicknessMean;
  const char* DepthMean;
  const char* OutputBetween;
  const char* And;
  const char* ValuesWithIncrement;
  const char* AverageOver;
  const char* Values;
  const char* Layer;
  const char* Thickness;
  const char* Depth;
  const char* Velocity;
  const char* TravelTime;
};

// Both tables are filled by position, so a member added to or moved in ReportTexts must be added
// or moved at the same place here and in the German table.
constexpr ReportTexts kEnglish{"layer thicknesses and layer velocities to layer boundary",
                               "layer depths and layer velocities to layer boundary",
                               "layer thicknesses and mean velocities to layer boundary",
                               "layer depths and mean velocities to layer boundary",
                               "output between ", " and ", "values with increment ", "average over ", " values.",
                               "layer ", "thickness", "depth", "velocity", "trv.time"};
constexpr ReportTexts kGerman{"Schichtdicken und Schichtgeschwindigkeiten bis Schichtgrenze",
                              "Schichttiefen und Schichtgeschwindigkeiten bis Schichtgrenze",
                              "Schichtdicken und mittl. Geschwindigkeiten bis Schichtgrenze",
                              "Schichttiefen und mittl. Geschwindigkeiten bis Schichtgrenze",
                              "Ausgabe zwischen ", " und ", "Werte im Abstand ", "Mittelung ueber ", " Werte.",
                              "Schicht ", "Dicke", "Tiefe", "Geschw.", "Laufzeit"};

// The bar of an amplitude `ratio` to the layer's mean |amplitude| for the normalisation `mode`
// (3 "low", 2 "mean", 1 "high").
const char* AmplitudeBar(float ratio, float mode) {
  // A larger mode widens the middle band: the "O" covers ratios from 0.75 up to 1.5 for mode 1,
  // but from 0.25 up to 4.5 for mode 3. A ratio of 0 or below fails the first test and gets the
  // second mark. The mode must not be 0; MainPass calls this only when it is at least 0.9.
  const float a = 1 / mode;
  if (ratio < 0.25F * a && ratio > 0) return "-        ";
  if (ratio < 0.33F * a) return " -       ";
  if (ratio < 0.5F * a) return "  -      ";
  if (ratio < 0.75F * a) return "   -     ";
  if (ratio < 1.5F * mode) return "    O    ";
  if (ratio < 2 * mode) return "     +   ";
  if (ratio < 3 * mode) return "      +  ";
  if (ratio < 4 * mode) return "       + ";
  return "        +";
}

// Counts the sections between comment markers that the records pass, in record order: a marker
// at or before a record's position that lies after the position of the record that closed the
// last section closes the current one.
class SectionTracker {
 public:
  // Keeps a reference, so the marker list must outlive the tracker.
  explicit SectionTracker(const std::vector<MarkerComment>& markers) : markers_(markers) {}
  // Has to be called for the records in ascending order. The limit moves only when a section
  // closes, and by the record's position, so two markers between neighbouring records close one
  // section. With records at 10 and 11 and markers at 10.2 and 10.6, the record at 11 advances the
  // index by one and passes both.
  bool Advance(float position) {
    for (const MarkerComment& row : markers_) {
      if ((previous_ < row.Position && row.Position < position) || row.Position == position) {
        previous_ = position;
        index_ = std::min(index_ + 1, kMaxSections);
        return true;
      }
    }
    return false;
  }
  int32_t Index() const { return index_; }

 private:
  const std::vector<MarkerComment>& markers_;
  // Lies far below real positions, so a marker ahead of the first record counts at that record.
  float previous_ = -1e20F;
  int32_t index_ = 1;
};

// What one listed layer collects over the window of an output line or over a section.
struct LayerSums {
  int32_t Count = 0;
  double Depth = 0;
  double Velocity = 0;
  double Amplitude = 0;
  double Thickness = 0;
  double Deviation = 0;          // squared differences to the section's mean thickness
  // Compared with Count to recognise a layer that has values at the ends of the section only.
  int32_t BoundaryCount = 0;     // records at the section's ends
  std::vector<float> Depths;     // for the median or mode of a section
  std::vector<float> Thicknesses;
};

// Produces one report per object. Run opens the layer file, settles the settings, writes the head
// lines and then goes through the records once or twice: FirstPass collects means that must be
// known beforehand, MainPass forms and writes the data lines. Both passes use the same record
// range and the same layer list. The settings in the global LayerShows are not only read but also
// adjusted, so the caller finds the rounded or clamped values there afterwards.
class ReportBuilder {
 public:
  ReportBuilder(const LayerReportRequest& request, ReportLineSink& sink)
      : request_(request), o_(request.Options), shows_(LayerShows), width_(shows_.ReportDigits),
        decimals_(shows_.ReportDecimals), separator_(ReportSeparator(request.Options.SeparatorIndex)) {
    report_.Output = &sink;
    report_.SeparatorIndex = o_.SeparatorIndex;
    report_.RezeroAtComment = o_.RezeroAtComment;
  }

  LayerReportOutcome Run();

 private:
  bool Prepare();
  void SetDerivedSettings();
  int32_t LineWidth() const;
  void WriteHeadLines();
  void CheckLayerOrder();
  void FirstPass();
  void MainPass();
  // Visits records r0_ .. end_ - 1 in order with their absolute positions.
  template <class Visit>
  void ForEachRecord(Visit&& visit);
  void FormReflectionCoefficients(const LayerShowRecord& record);
  float ThicknessInRecord(const LayerShowRecord& record, std::size_t listIndex) const;
  bool MarkersInUse() const { return o_.MarkerComments || o_.ConstructionData || o_.Summary; }

  // The separator's place is passed as a length of the whole line, so the start of the field has
  // to be taken before the text is appended.
  void Column(std::string& line, const std::string& text, int32_t width) const {
    const std::size_t start = line.size();
    line += text;
    AppendReportSeparator(line, static_cast<int32_t>(start) + width + 1, o_.SeparatorIndex);
  }
  // The field is at least width_ long, so the separator follows it directly.
  void Number(std::string& line, double value) const {
    shell::AppendFixedField(line, value, width_, decimals_);
    line += separator_;
  }
  // Converts the position to a trace number counting from 1. With a profile start of 10 and a
  // trace increment of 0.5, position 12 is trace 5. Without a positive increment trace 1 is used,
  // which avoids the division.
  void Coordinates(std::string& line, float position) {
    const float traceIncrement = shell::FileHeader.TraceIncrement;
    const int32_t trace =
        traceIncrement > 0 ? NearestInt((position - shell::FileHeader.ProfileStart) / traceIncrement) + 1 : 1;
    ReadReportTraceCoordinates(report_, trace, line);
  }

  const LayerReportRequest& request_;
  const LayerReportOptions& o_;
  LayerShowGlobals& shows_;
  LayerReportState report_;
  LayerReportOutcome outcome_;
  const int32_t width_;
  const int32_t decimals_;
  const char separator_;
  // An alias of the list inside report_, so that filling it in Prepare also hands the layers to
  // the functions that get report_. It must be declared after report_. A copied builder would
  // still refer to the list of the first one.
  std::vector<int32_t>& layers_ = report_.Layers;
  int32_t stepRecords_ = 1;     // S: records from one output line to the next
  int32_t averageRecords_ = 1;  // A: records averaged for a line
  float amplitudeMode_ = 0;
  std::string depthUnit_;
  LayerShowReader reader_;
  int64_t firstRecord_ = 0;  // r0, 0-based
  int64_t endRecord_ = 0;    // r1: the records before it are reported
  ReflectionCoefficients coefficients_{};
  std::vector<double> meanAbsoluteAmplitude_;
  // Mean thickness of each listed layer in each section of the first pass (1..200).
  std::vector<std::vector<double>> sectionThickness_;
};

// Settles what has to be known before the record range: the layers, and either the first section
// or the step and window in records. False ends the run without lines and without the failed flag.
bool ReportBuilder::Prepare() {
  if (o_.Summary) {
    shell::EditPointTable& markers = shell::EditValues;
    // The markers are collected into the shared edit point table, whose former content is lost.
    // Its entries count from 1.
    markers.Count = 0;
    shell::CollectCommentMarkers(shell::FileHeader.DataFileNames[1], o_.ConstructionData);
    if (markers.Count == 0) return false;
    // Stays 1 if no marker lies at or after the start. The number must be set before
    // SetReportSectionBounds is called, here as well as after each finished section in MainPass.
    int32_t first = 1;
    for (int32_t i = 1; i <= markers.Count; ++i) {
      if (markers.Values[static_cast<std::size_t>(i)] >= shows_.LayerShowStart) {
        first = i;
        break;
      }
    }
    layers_ = ParseReportLayers(o_.Layers);
    report_.Section.Number = first;
    SetReportSectionBounds(report_);
    return true;
  }
  const float h = shows_.Header.Increment;
  // Written as a negation so that NaN is refused too; the divisions below need a positive
  // increment.
  if (!(h > 0)) return false;
  layers_ = ParseReportLayers(o_.Layers);
  // Step and window become whole numbers of records, at least one. With a record increment of
  // 0.25, a wanted step of 0.9 gives 3.6, so 4 records, and 1.0 is stored back. The head lines and
  // the line positions then show the step really used.
  stepRecords_ = std::max(NearestInt(shows_.LayerShowIncrement / h), 1);
  averageRecords_ = std::max(NearestInt(shows_.LayerShowAverage / h), 1);
  shows_.LayerShowIncrement = static_cast<float>(stepRecords_) * h;
  shows_.LayerShowAverage = static_cast<float>(averageRecords_) * h;
  return true;
}

void ReportBuilder::SetDerivedSettings() {
  // Choices 0 to 2 give the bar modes 3, 2 and 1, and choice 3 gives 0, the amplitude as a number.
  // The tests against 0.9 elsewhere tell a bar from a number without comparing floats for
  // equality.
  static constexpr float kModes[] = {3.0F, 2.0F, 1.0F, 0.0F};
  amplitudeMode_ = kModes[std::clamp(o_.AmplitudeOutput, 0, 3)];
  report_.DepthScale = 1;
  depthUnit_ = shell::FileHeader.DistanceDimension.Str();
  if (o_.DepthInMM && request_.DistanceUnitPerMeter != 0) {
    // With 100 distance units per meter the factor is 10, so a depth of 2.5 is written as 25 MM.
    // If the number of units per meter is 0, the profile's own unit and the factor 1 remain.
    report_.DepthScale = 1000 / request_.DistanceUnitPerMeter;
    depthUnit_ = "MM";
  }
  // Comes last because the width depends on the amplitude mode and on the layer list.
  report_.LineWidth = LineWidth();
}

// Adds up the columns that MainPass can write, a number taking w + 1 characters with its
// separator. For w = 8 and three layers with velocities this is 8 + 6 * 9 + 1 = 63, seven columns
// of nine. A column added to the data lines must be added here too.
int32_t ReportBuilder::LineWidth() const {
  const int32_t w = width_;
  const auto n = static_cast<int32_t>(layers_.size());
  int32_t length = w + (o_.Velocity ? 2 * n : n) * (w + 1) + 1;
  if (o_.Amplitudes) length += amplitudeMode_ < 0.9F ? n * (w + 1) : (kBarWidth + 1) * n;
  if (o_.TravelTimes) length += n * (w + 1);
  if (o_.Summary) {
    length += 2 * w + 2;
    if (o_.StatisticSummary) length += n * (w + 1);
  }
  if (o_.MarkerComments) {
    std::size_t longest = 0;
    for (const MarkerComment& row : request_.Markers) longest = std::max(longest, row.Comment.size());
    length += static_cast<int32_t>(longest);
  }
  if (o_.XYZCoordinates) length += (o_.Summary ? 6 : 3) * (w + 1);
  return std::max({length, 50, 7 * w + 7});
}

void ReportBuilder::WriteHeadLines() {
  const ReportTexts& t = request_.Language == 1 ? kGerman : kEnglish;
  const std::string unit = shell::FileHeader.DistanceDimension.Str();
  // Head lines go through here so that their number reaches the caller in the outcome.
  const auto write = [&](const std::string& line) {
    WriteReportLine(report_, line);
    ++outcome_.HeadLines;
  };
  if (o_.WithComments)
    for (const std::string& line : o_.CommentLines) write(line);
  const bool layerVelocities = shows_.Header.VelocityType == 1;
  write(o_.Thickness ? (layerVelocities ? t.ThicknessLayer : t.ThicknessMean)
                     : (layerVelocities ? t.DepthLayer : t.DepthMean));
  write(o_.Code);
  write("");
  write(t.OutputBetween + shell::FixedField(shows_.LayerShowStart, 8, 2) + t.And +
        shell::FixedField(shows_.LayerShowEnd, 8, 2) + " [" + unit + "]");
  // Section mode has neither step nor window but writes both lines empty, which keeps the number
  // of head lines the same in the two modes.
  write(o_.Summary ? "" : t.ValuesWithIncrement + shell::FixedField(shows_.LayerShowIncrement, 8, 2) + " [" + unit + "]");
  write(o_.Summary ? "" : t.AverageOver + shell::IntegerField(averageRecords_, 4) + t.Values);

  // The columns ahead of the first layer: comment, start and end or just the position, then six or
  // three coordinates. It must agree with the names written further down and with the start of the
  // data lines.
  const int32_t leading = (o_.Summary ? 3 : 1) + (o_.XYZCoordinates ? (o_.Summary ? 6 : 3) : 0);
  const bool deviationColumn = o_.Summary && o_.StatisticSummary;
  const char separator = ReportSeparator(o_.SeparatorIndex);
  std::string labels;
  std::string codes;
  for (int32_t i = 0; i < leading; ++i) {
    Column(labels, i == 0 ? "        " : "", width_);
    Column(codes, i == 0 ? "        " : "", width_);
  }
  ConstructionChangeTable table;
  if (o_.LayerCodes) ReadConstructionChangeTable(ConstructionChangeFileName(request_.LayerShowFileName), table);
  // A layer has one label but may have several columns. The extra separators stand for the further
  // ones, so that the next label falls into the first column of its own layer; with velocities and
  // travel times on, that is two. The last layer needs none, as no label follows.
  const int32_t moreColumns = (deviationColumn ? 1 : 0) + (o_.Velocity ? 1 : 0) + (o_.Amplitudes ? 1 : 0) +
                              (o_.TravelTimes ? 1 : 0);
  const int32_t moreCodeColumns = (o_.Velocity ? 1 : 0) + (o_.Amplitudes ? 1 : 0) + (o_.TravelTimes ? 1 : 0);
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const int32_t n = layers_[i];
    Column(labels, t.Layer + shell::IntegerField(n, decimals_), width_);
    Column(codes, table.Slots[1][n].Text.Str(), width_);
    if (i + 1 < layers_.size()) {
      labels.append(static_cast<std::size_t>(moreColumns), separator);
      codes.append(static_cast<std::size_t>(moreCodeColumns), separator);
    }
  }
  write(labels);
  if (o_.LayerCodes) write(codes);

  std::string names;
  std::string units;
  const std::string bracketUnit = "[" + unit + "]";
  if (o_.Summary) {
    for (const char* name : {"comment", "Start", "End"}) Column(names, name, width_);
    Column(units, " ", width_);
    for (int i = 0; i < 2; ++i) Column(units, bracketUnit, width_);
    if (o_.XYZCoordinates)
      for (const char* name : {"start X", "start Y", "start Z", "end X", "end Y", "end Z"}) {
        Column(names, name, width_);
        Column(units, bracketUnit, width_);
      }
  } else {
    Column(names, "Position", width_);
    Column(units, bracketUnit, width_);
    if (o_.XYZCoordinates)
      for (const char* name : {"X-Coord", "Y-Coord", "Z-Coord"}) {
        Column(names, name, width_);
        Column(units, bracketUnit, width_);
      }
  }
  const bool bar = amplitudeMode_ >= 0.9F;
  // Names and units are appended in pairs, and the order within a layer (depth or thickness,
  // deviation, velocity, amplitude, travel time) is the one in which MainPass appends the values.
  // A change of order must be made in both places.
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    Column(names, o_.Thickness ? t.Thickness : t.Depth, width_);
    Column(units, "[" + depthUnit_ + "]", width_);
    if (deviationColumn) {
      Column(names, "std.dev.", width_);
      Column(units, "[" + depthUnit_ + "]", width_);
    }
    if (o_.Velocity) {
      Column(names, t.Velocity, width_);
      Column(units, "[" + shell::FileHeader.VelocityDimension.Str() + "]", width_);
    }
    if (o_.Amplitudes) {
      Column(names, "Ampl.", bar ? kBarWidth : width_);
      Column(units, " ", bar ? kBarWidth : width_);
    }
    if (o_.TravelTimes) {
      Column(names, t.TravelTime, width_);
      Column(units, "[" + shell::FileHeader.TimeDimension.Str() + "]", width_);
    }
  }
  write(names);
  write(units);
}

// The first record is sought by its number, counting from 1, and the others are read on from
// there, so a further pass starts anew by itself. A failed read ends the pass quietly. One record
// object is reused, so a visitor must copy what it wants to keep.
template <class Visit>
void ReportBuilder::ForEachRecord(Visit&& visit) {
  LayerShowRecord record;
  const float start = shows_.Header.StartPosition;
  for (int64_t r = firstRecord_; r < endRecord_; ++r) {
    const bool read = r == firstRecord_ ? reader_.ReadRecord(r + 1, record) : reader_.ReadNextRecord(record);
    if (!read) return;
    visit(record, record.Position + start);
  }
}

// Compares travel times over the layers of the file, not just the listed ones. A time of 0 means
// no value and is passed over, equal times are accepted; times 20, 0, 15 are reported. The message
// appears once at most and the report goes on.
void ReportBuilder::CheckLayerOrder() {
  bool wrong = false;
  ForEachRecord([&](const LayerShowRecord& record, float) {
    float previous = 0;
    for (int32_t k = 1; k <= LayerShowLayers && !wrong; ++k) {
      const float time = record.Layers[k].Time;
      if (time == 0) continue;
      wrong = time < previous;
      previous = time;
    }
  });
  if (wrong)
    platform::ShowInformation(
        "layer order wrong - layer depths must increase with ascending layer number when using layer thicknesses");
}

// A coefficient is (v - previous) / (v + previous), with previous the last velocity above 0. For
// velocities 0.1, 0 and 0.06 layer 2 keeps 0 and layer 3 gets -0.04 / 0.16 = -0.25. Clearing first
// is needed, because skipped layers would otherwise keep the values of the record before.
void ReportBuilder::FormReflectionCoefficients(const LayerShowRecord& record) {
  coefficients_.fill(0);
  float previous = record.Layers[1].Velocity;
  for (int32_t k = 2; k <= LayerShowLayers; ++k) {
    const float v = record.Layers[k].Velocity;
    if (v > 0 && v + previous > 0) {
      coefficients_[static_cast<std::size_t>(k)] = (v - previous) / (v + previous);
      previous = v;
    }
  }
}

// "Above" means earlier in the list, not shallower. Entries with depth 0 are passed over: listed
// depths 2, 0 and 5 give the last one a thickness of 3. With nothing above, the thickness is the
// depth itself, and a depth not above 0 gives 0.
float ReportBuilder::ThicknessInRecord(const LayerShowRecord& record, std::size_t listIndex) const {
  const float depth = record.Layers[layers_[listIndex]].Depth;
  if (!(depth > 0)) return 0;
  for (std::size_t j = listIndex; j-- > 0;) {
    const float above = record.Layers[layers_[j]].Depth;
    if (above != 0) return depth - above;
  }
  return depth;
}

// Collects the mean |amplitude| of a layer over the whole range, to which the bars relate, and its
// mean depth in the sections between markers. The section depths are finally turned into
// thicknesses, from which MainPass measures the deviations.
void ReportBuilder::FirstPass() {
  const std::size_t n = layers_.size();
  std::vector<double> absoluteSum(n, 0);
  std::vector<int32_t> absoluteCount(n, 0);
  std::vector<std::vector<double>> sectionDepth(kMaxSections + 1, std::vector<double>(n, 0));
  std::vector<double> depthSum(n, 0);
  std::vector<int32_t> depthCount(n, 0);
  SectionTracker sections(request_.Markers);
  const auto closeSection = [&](int32_t index) {
    for (std::size_t i = 0; i < n; ++i) {
      sectionDepth[static_cast<std::size_t>(index)][i] = depthCount[i] > 0 ? depthSum[i] / depthCount[i] : 0;
      depthSum[i] = 0;
      depthCount[i] = 0;
    }
  };
  ForEachRecord([&](LayerShowRecord& record, float position) {
    if (o_.Amplitudes) {
      if (o_.Corrections.TransmissionLoss) FormReflectionCoefficients(record);
      for (std::size_t i = 0; i < n; ++i) {
        LayerEntry& entry = record.Layers[layers_[i]];
        if (!(entry.Velocity > 0)) continue;
        float amplitude = entry.Amplitude;
        CorrectAmplitude(amplitude, entry.Time, coefficients_, o_.Corrections, layers_[i]);
        absoluteSum[i] += std::fabs(amplitude);
        ++absoluteCount[i];
      }
    }
    if (MarkersInUse()) {
      // The index is taken before Advance moves it on, since it names the section being closed.
      // The record's depths are added afterwards, so a record that passes a marker already counts
      // for the new section.
      const int32_t index = sections.Index();
      if (sections.Advance(position)) closeSection(index);
    }
    for (std::size_t i = 0; i < n; ++i) {
      const LayerEntry& entry = record.Layers[layers_[i]];
      // The same test as in MainPass decides whether a layer has a value, so that both passes take
      // their means from the same kind of entries.
      if (entry.Amplitude != 0 || (!o_.CheckForAmplitudes && entry.Depth != 0)) {
        ++depthCount[i];
        depthSum[i] += entry.Depth;
      }
    }
  });
  meanAbsoluteAmplitude_.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i)
    if (absoluteCount[i] > 0) meanAbsoluteAmplitude_[i] = absoluteSum[i] / absoluteCount[i];
  // No marker follows the last section, so it must be closed by hand or its means would be lost.
  closeSection(sections.Index());
  // Starting from a copy leaves the depth as thickness where no listed layer lies above. The
  // differences are taken from the untouched depths: mean depths 2 and 5 become thicknesses 2 and
  // 3.
  sectionThickness_ = sectionDepth;
  for (std::size_t s = 1; s <= kMaxSections; ++s) {
    for (std::size_t i = n; i-- > 1;) {
      for (std::size_t j = i; j-- > 0;) {
        if (sectionDepth[s][j] > 0) {
          sectionThickness_[s][i] = sectionDepth[s][i] - sectionDepth[s][j];
          break;
        }
      }
    }
  }
}

// A record is first checked for being the one at which a line falls due, then added to the layer
// sums, and only then is the line completed and written, so the due record itself still counts.
// The sums are cleared after that. In section mode a line falls due at the end record of the
// section, otherwise at a fixed step.
void ReportBuilder::MainPass() {
  const std::size_t n = layers_.size();
  platform::RecordFile dataFile;
  if (o_.XYZCoordinates) {
    if (!shell::OpenTraceFileQuietly(dataFile, shell::FileHeader.DataFileNames[1])) return;
    report_.DataFile = &dataFile;
  }
  const bool summary = o_.Summary;
  const bool bar = amplitudeMode_ >= 0.9F;
  const bool medians = summary && (o_.SummaryAverage == 1 || o_.SummaryAverage == 2);
  const AmplitudeCorrections& corrections = o_.Corrections;
  const bool correcting = corrections.GainCurve || corrections.TransmissionLoss || corrections.Spreading;
  // The statistics only go into the statistic summary.
  const bool keepStatistics = o_.StatisticSummary;
  const float startPosition = shows_.Header.StartPosition;
  const float increment = shows_.Header.Increment;
  const int32_t S = stepRecords_;
  const int32_t H = std::max(S / 2, 1);
  const int32_t HA = averageRecords_ / 2;
  // In section mode c is the record number counting from 1. Otherwise it starts low enough for a
  // line to fall due half a step after its position, when the records around it have been seen.
  // For S = 5 the lines at records 0, 5 and 10, counted from the start, fall due at 2, 7 and 12.
  int64_t c = summary ? firstRecord_ : -(S / 2) - 1;
  int64_t q = S / 2;
  int32_t lineNumber = 0;
  float position = shows_.LayerShowStart;
  float intervalStart = summary ? report_.Section.Start : position;
  float intervalEnd = summary ? report_.Section.End : position;
  int32_t sectionIndex = 1;
  SectionTracker regularSections(request_.Markers);
  int32_t blocks = 0;
  float blockEnd = shows_.LayerShowStart;
  bool marked = false;
  std::vector<LayerSums> sums(n);
  std::vector<float> previousDepth(n, 0);
  std::vector<int32_t> linesWithValues(n, 0);
  std::vector<float> meanDepth(n, 0);
  // The means of the line being written.
  std::vector<float> velocity(n, 0);
  std::vector<float> amplitude(n, 0);
  std::vector<float> thickness(n, 0);
  std::vector<float> deviation(n, 0);
  std::string line;

  ForEachRecord([&](const LayerShowRecord& record, float absolute) {
    ++c;
    ++q;
    bool due = false;
    if (summary) {
      if (c == report_.Section.EndRecord) {
        due = true;
        line.clear();
        line.reserve(static_cast<std::size_t>(report_.LineWidth) + 2);
        // Cut or filled to the column width, so that a long comment cannot shift the columns
        // behind it.
        std::string comment = report_.Section.MarkerText.substr(0, static_cast<std::size_t>(width_));
        comment.resize(static_cast<std::size_t>(width_), ' ');
        Column(line, comment, width_);
        // Only the printed positions are shifted by the rezero value; the coordinates and the
        // marker search below use the unshifted ones.
        Number(line, report_.Section.Start - report_.Section.Rezero);
        Number(line, report_.Section.End - report_.Section.Rezero);
        intervalStart = report_.Section.Start;
        intervalEnd = report_.Section.End;
        if (o_.XYZCoordinates) {
          Coordinates(line, intervalStart);
          Coordinates(line, intervalEnd);
        }
      }
    } else {
      // Called for each record, as in FirstPass, so that the index picks the thickness formed
      // there for the same section.
      if (MarkersInUse() && regularSections.Advance(absolute)) sectionIndex = regularSections.Index();
      if (c % S == 0) {
        due = true;
        ++lineNumber;
        // Computed from the line number and not summed up, so rounding errors do not grow along
        // the profile.
        position = shows_.LayerShowStart + static_cast<float>(lineNumber - 1) * shows_.LayerShowIncrement;
        if (lineNumber == 1) intervalStart = position;
        intervalEnd = position;
        line.clear();
        line.reserve(static_cast<std::size_t>(report_.LineWidth) + 2);
        Number(line, position);
        if (o_.XYZCoordinates) Coordinates(line, position);
      }
    }
    bool taken = false;
    // Section mode takes its records without a window. Otherwise q counts on from the last written
    // line; for S = 5 and a window of 3 records the line at record 5 takes q = 2, 3 and 4, that is
    // records 4, 5 and 6.
    if (summary || std::llabs(q - H - 1) % S <= HA) {
      if (corrections.TransmissionLoss) FormReflectionCoefficients(record);
      // Record numbers counting from 1. With records from 0 at a spacing of 0.5, a section from 10
      // to 15 gives 22 and 31: the record after the start and the one at the end.
      const int64_t sectionFirst = NearestInt((report_.Section.Start - startPosition) / increment) + 2;
      const int64_t sectionLast = NearestInt((report_.Section.End - startPosition) / increment) + 1;
      for (std::size_t i = 0; i < n; ++i) {
        const LayerEntry& entry = record.Layers[layers_[i]];
        const float depth = entry.Depth;
        // Within this loop the single values amplitude and thickness hide the line's vectors of
        // the same names. The correction works on the copy and leaves the record as it is.
        float amplitude = entry.Amplitude;
        if (!(amplitude != 0 || (!o_.CheckForAmplitudes && depth != 0))) continue;
        taken = true;
        if (correcting) CorrectAmplitude(amplitude, entry.Time, coefficients_, corrections, layers_[i]);
        LayerSums& s = sums[i];
        const float thickness = ThicknessInRecord(record, i);
        ++s.Count;
        s.Depth += depth;
        s.Velocity += entry.Velocity;
        s.Amplitude += amplitude;
        s.Thickness += thickness;
        if (summary) {
          if (medians) {
            s.Depths.push_back(depth);
            s.Thicknesses.push_back(thickness);
          }
          const double difference = thickness - sectionThickness_[static_cast<std::size_t>(sectionIndex)][i];
          s.Deviation += difference * difference;
          if (c == sectionFirst || c == sectionLast) ++s.BoundaryCount;
        }
      }
    }

    if (due && (!o_.CheckForAmplitudes || taken)) {
      // A layer without values in this line must show 0 and not the means of the line before.
      std::fill(velocity.begin(), velocity.end(), 0.0F);
      std::fill(amplitude.begin(), amplitude.end(), 0.0F);
      std::fill(thickness.begin(), thickness.end(), 0.0F);
      std::fill(deviation.begin(), deviation.end(), 0.0F);
      for (std::size_t i = 0; i < n; ++i) {
        LayerSums& s = sums[i];
        const int32_t layer = layers_[i];
        // Drops a layer whose values in the section all come from its end records, as if it had
        // none.
        if (summary && o_.SummaryCheckForSingleValues && s.Count > 0 && s.Count - s.BoundaryCount < 1) s = LayerSums{};
        meanDepth[i] = 0;
        if (s.Count == 0) continue;
        const double perValue = 1.0 / s.Count;
        meanDepth[i] = static_cast<float>(s.Depth * perValue);
        velocity[i] = static_cast<float>(s.Velocity * perValue);
        amplitude[i] = static_cast<float>(s.Amplitude * perValue);
        thickness[i] = static_cast<float>(s.Thickness * perValue);
        if (medians && linesWithValues[i] >= 2)
          SectionMedianOrMode(static_cast<int32_t>(s.Depths.size()), s.Depths, s.Thicknesses, o_.SummaryAverage,
                              meanDepth[i], thickness[i]);
        ++linesWithValues[i];
        // Divides by Count - 1; a sum of squares of 12 from four values gives sqrt(12 / 3) = 2. A
        // single value avoids the division by 0 and gives its plain distance from the mean.
        if (summary)
          deviation[i] = static_cast<float>(std::sqrt(s.Count > 1 ? s.Deviation / (s.Count - 1) : s.Deviation));
        if (!keepStatistics) continue;
        LayerStatistics& statistics = report_.Statistics[static_cast<std::size_t>(layer)];
        statistics.AbsoluteAmplitudeSum += std::fabs(amplitude[i]);
        statistics.AmplitudeSum += amplitude[i];
        ++statistics.Count;
        // Compares with the line before only if both have a depth, so a gap in the layer is not
        // taken for a jump.
        if (meanDepth[i] > 0 && previousDepth[i] > 0)
          statistics.LargestDeviation =
              std::max(statistics.LargestDeviation, static_cast<double>(std::fabs(meanDepth[i] - previousDepth[i])));
        if (!summary) {
          const double difference = thickness[i] - sectionThickness_[static_cast<std::size_t>(sectionIndex)][i];
          statistics.SquaredDeviationSum += difference * difference;
        }
      }
      for (std::size_t i = 0; i < n; ++i) {
        const int32_t layer = layers_[i];
        // Replaces the mean of the record thicknesses by the difference of the section's depths,
        // taking the nearest listed layer above that has one. This comes before the thickness sum,
        // so the statistics use the replaced value.
        if (summary && o_.SummaryCalculateThicknesses && sums[i].Count > 0) {
          thickness[i] = meanDepth[i];
          if (!(meanDepth[i] > 0)) {
            thickness[i] = 0;
          } else {
            for (std::size_t j = i; j-- > 0;) {
              if (meanDepth[j] != 0) {
                thickness[i] = meanDepth[i] - meanDepth[j];
                break;
              }
            }
          }
        }
        if (keepStatistics && sums[i].Count > 0)
          report_.Statistics[static_cast<std::size_t>(layer)].ThicknessSum += thickness[i];
        Number(line, (o_.Thickness ? thickness[i] : meanDepth[i]) * report_.DepthScale);
        if (summary && o_.StatisticSummary) Number(line, deviation[i] * report_.DepthScale);
        if (o_.Velocity) Number(line, velocity[i]);
        if (o_.Amplitudes) {
          if (bar) {
            const float ratio =
                meanAbsoluteAmplitude_[i] > 0 ? static_cast<float>(amplitude[i] / meanAbsoluteAmplitude_[i]) : 0;
            Column(line, AmplitudeBar(ratio, amplitudeMode_), kBarWidth);
          } else {
            Number(line, amplitude[i]);
          }
        }
        // Taken from the record at which the line falls due, not averaged over the window like the
        // other columns.
        if (o_.TravelTimes) Number(line, record.Layers[layer].Time);
      }
      if (MarkersInUse()) {
        const float traceIncrement = shell::FileHeader.TraceIncrement;
        for (const MarkerComment& row : request_.Markers) {
          const float m = row.Position;
          // Otherwise a marker belongs to the first line at or after it: with lines at 10 and 15,
          // a marker at 12 goes to the line at 15. The first line has an empty interval, so with
          // marker comments on it also takes markers up to its own position. The search ends at
          // the first match, hence one marker per line.
          const bool match = summary ? std::fabs(m - intervalEnd) < traceIncrement
                                     : (m > intervalStart || (lineNumber == 1 && o_.MarkerComments)) && m <= intervalEnd;
          if (!match) continue;
          if (o_.MarkerComments) line += row.Comment;
          if (o_.ConstructionData && !summary &&
              shell::StartsWithText(row.Comment, shell::GlobalSettings.ConstructionChangeMarker))
            marked = true;
          if (o_.MarkerComments && o_.StatisticSummary && blocks < kMaxSections) {
            report_.Section.Length = intervalEnd - blockEnd;
            WriteStatisticSummary(report_);
            blockEnd = intervalEnd;
            ++blocks;
          }
          // Set only after the statistics of the closed block are written, so they still see the
          // text of the marker before.
          report_.Section.MarkerText = row.Comment;
          break;
        }
      }
      for (std::size_t i = 0; i < n; ++i) {
        LayerSums& s = sums[i];
        s.Count = 0;
        s.Depth = s.Velocity = s.Amplitude = s.Thickness = 0;
        // Outside section mode the sums never gather deviations, so there is nothing to clear.
        if (summary) s.Deviation = 0;
        s.BoundaryCount = 0;
        s.Depths.clear();
        s.Thicknesses.clear();
        previousDepth[i] = meanDepth[i];
      }
      // Section mode leaves out a section that ends at the very first record. With construction
      // data on, the other mode writes just the lines at which a construction change marker was
      // found.
      const bool write = summary ? c != 1 : (!o_.ConstructionData || marked);
      if (write) PadAndWriteReportLine(report_, line);
      if (!summary && o_.ConstructionData) marked = false;
      q = 0;
    }
    // Also runs when the due line was left out, so that section number, bounds and interval keep
    // pace with the records.
    if (due) {
      if (summary) {
        ++report_.Section.Number;
        SetReportSectionBounds(report_);
        intervalStart = report_.Section.Start;
        intervalEnd = report_.Section.End;
        sectionIndex = std::min(sectionIndex + 1, kMaxSections);
      } else {
        intervalStart = position;
      }
    }
  });
  // The stretch behind the last marker has no marker to trigger its statistics, so they are
  // written here, with the length up to the last line.
  if (!summary && o_.StatisticSummary) {
    report_.Section.Length = position - blockEnd;
    WriteStatisticSummary(report_);
  }
  // report_ outlives this function but dataFile does not, so the pointer must not remain.
  report_.DataFile = nullptr;
  dataFile.Close();
  dataFile.ClearIoResult();
}

// The order matters: Prepare needs the header in LayerShows, the record range needs the clamped
// start, and the head lines need the derived settings. A bad increment or a failed Prepare returns
// with neither Failed nor Written set.
LayerReportOutcome ReportBuilder::Run() {
  const LayerShowOpenResult opened = reader_.Open(request_.LayerShowFileName);
  if (opened == LayerShowOpenResult::Unreadable) {
    platform::ShowError("error during opening layershowfile " + request_.LayerShowFileName);
    outcome_.Failed = true;
    return outcome_;
  }
  if (opened == LayerShowOpenResult::BadIncrement) return outcome_;
  shows_.Header = reader_.Header();
  if (!Prepare()) return outcome_;
  const float start = shows_.Header.StartPosition;
  const float increment = shows_.Header.Increment;
  shows_.LayerShowStart = std::max(shows_.LayerShowStart, start);
  // With a file start of 0 and an increment of 0.5, a range from 10 to 15 gives records 20 to 30,
  // the end index 31 being exclusive. Both ends are held within the file.
  firstRecord_ = std::max<int64_t>(0, NearestInt((shows_.LayerShowStart - start) / increment));
  endRecord_ = std::min<int64_t>(NearestInt((shows_.LayerShowEnd - start) / increment) + 1, reader_.RecordCount());
  if (firstRecord_ > reader_.RecordCount()) {
    outcome_.Failed = true;
    return outcome_;
  }
  SetDerivedSettings();
  outcome_.LineWidth = report_.LineWidth;
  WriteHeadLines();
  if (o_.Thickness) CheckLayerOrder();
  // The first pass gives the mean |amplitudes| of the bars and the mean thicknesses between
  // comment markers of the deviations.
  if ((o_.Amplitudes && amplitudeMode_ >= 0.9F) || o_.Summary || o_.StatisticSummary) FirstPass();
  else sectionThickness_.assign(kMaxSections + 1, std::vector<double>(layers_.size(), 0));
  MainPass();
  outcome_.Written = true;
  outcome_.LineTooLong = report_.LineTooLong;
  return outcome_;
}

}  // namespace

// A fresh builder is needed for each report, because counters such as the number of head lines are
// not reset by Run.
LayerReportOutcome BuildLayerReport(const LayerReportRequest& request, ReportLineSink& sink) {
  ReportBuilder builder(request, sink);
  return builder.Run();
}

}  // namespace picks
