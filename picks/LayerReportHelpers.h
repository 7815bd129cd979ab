#pragma once
// What the layer report and the layer velocity file share: the amplitude correction of the
// amplitude calibration, the report's layer list, columns and line order, the bounds of a report
// section between comment markers, the statistic summary of a section, the trace coordinates of
// a report position, the median or mode of a section and the report comment file.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pickfiles/LayerShowFile.h"
#include "platform/RecordFile.h"

namespace picks {

// Reflection coefficients of the boundaries above each layer, entries 1..100 (0 unused).
using ReflectionCoefficients = std::array<float, LayerShowLayers + 1>;

struct AmplitudeCorrections {
  bool GainCurve = false;         // undo the gain curve of the current header
  bool TransmissionLoss = false;  // undo the losses through the boundaries above
  bool Spreading = false;         // undo the geometrical spreading
};

// Corrects the amplitude of a pick of boundary `layer` at `pickTime`: divided by the gain of the
// header's gain curve at that time, divided by the product of (1 - r_k²) over the non-zero
// coefficients of layers 2..layer - 1 (layers above 2 only), multiplied by the pick time.
void CorrectAmplitude(float& amplitude, float pickTime, const ReflectionCoefficients& coefficients,
                      const AmplitudeCorrections& corrections, int32_t layer);

// The layer numbers a text like "1,3-5" names: 1..100, each once, ascending.
std::vector<int32_t> ParseReportLayers(const std::string& text);

// Separator of the report columns by the separator choice: 0 tab, 1 blank, 2 comma.
char ReportSeparator(int32_t separatorIndex);

// Pads `line` with blanks to at least column - 1 characters and appends the separator.
void AppendReportSeparator(std::string& line, int32_t column, int32_t separatorIndex);

// Keeps the first `headLines` lines of the report `fileName` (lines of lineWidth characters and
// CR LF) and reverses the order of the others. The file is replaced as a whole; on failure
// "error during assignment of file " + name is shown, `failed` set and the file left as it was.
void ReverseReportLines(const std::string& fileName, int32_t lineWidth, int32_t headLines, bool& failed);

// Statistics of one report layer over the current section.
struct LayerStatistics {
  int32_t Count = 0;
  double AbsoluteAmplitudeSum = 0;
  double AmplitudeSum = 0;
  double ThicknessSum = 0;
  double SquaredDeviationSum = 0;
  double LargestDeviation = 0;
  double DeviationPercent = 0;
  double FurtherSum = 0;
};

// The section of the report between two comment markers.
struct ReportSection {
  int32_t Number = 1;        // 1: from the start position to the first marker
  std::string MarkerText;    // comment of the marker that starts the section
  float Start = 0;
  float End = 0;
  float Rezero = 0;          // subtracted from the section bounds in the report
  float Length = 0;
  int32_t Positions = 0;     // positions of the layer show over the section
  int32_t EndRecord = 0;     // record index of the section's end in the layer-show file
  // The two averaging counts: half the positions, the first at least 1.
  int32_t AverageCount = 0;
  int32_t HalfPositions = 0;
};

// Where the lines of a report go (a file or a device): each line padded to the report's width
// and ended with CR LF.
class ReportLineSink {
 public:
  virtual ~ReportLineSink() = default;
  virtual void WriteLine(const std::string& line) = 0;
};

// The state of the report being written that the helpers read and write.
struct LayerReportState {
  ReportLineSink* Output = nullptr;
  int32_t LineWidth = 0;
  bool LineTooLong = false;                // a line was longer than LineWidth (written whole)
  int32_t SeparatorIndex = 0;              // 0 tab, 1 blank, 2 comma
  float DepthScale = 1;                    // 1, or to millimetres with "mm-output for depths"
  bool RezeroAtComment = false;            // "rezero at comment"
  std::vector<int32_t> Layers;             // the report layers, ascending
  ReportSection Section;
  std::array<LayerStatistics, LayerShowLayers + 1> Statistics{};  // by layer number
  int32_t SectionCores = 0;                // cores within the current section
  platform::RecordFile* DataFile = nullptr;  // trace file of the reported profile
};

// Pads `line` to the report's line width, ends it with CR LF and writes it.
void WriteReportLine(LayerReportState& report, std::string line);
// The same in place, for a line buffer that is cleared and filled again for the next line.
void PadAndWriteReportLine(LayerReportState& report, std::string& line);

// Sets the bounds of section Section.Number from the comment-marker positions in the edit-value
// table and the layer-show range, its rezero position and its counts; LayerShowIncrement becomes
// the section length. Nothing happens while the layer-show header's Increment is not above 0.
void SetReportSectionBounds(LayerReportState& report);

// Writes the statistic summary of the section and clears every layer's statistics and the count
// of cores.
void WriteStatisticSummary(LayerReportState& report);

// Appends the receiver x, y and z of `trace` (1-based) of the report's data file to `line` as
// columns; 0 each when the trace cannot be read.
void ReadReportTraceCoordinates(LayerReportState& report, int32_t trace, std::string& line);

// Median ("med", kind 1) or mode ("mode", kind 2) of the first values of one layer over a section
// of n > 1 positions, and the median of its second values; the outputs stay as they are for
// n <= 1 or another kind.
void SectionMedianOrMode(int32_t n, std::span<const float> first, std::span<const float> second, int32_t kind,
                         float& firstValue, float& secondValue);

// The report comment file "ReportComment.Txt" of the project folder: loading replaces `lines`
// when the file can be read; saving ignores errors.
void LoadReportComment(std::vector<std::string>& lines);
void SaveReportComment(const std::vector<std::string>& lines);

}  // namespace picks
