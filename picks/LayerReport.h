#pragma once
// The layer report: a text table of a layer show for chosen layers along the profile, with
// boundary depths or layer thicknesses, velocities, amplitudes (raw or as a bar), travel times,
// receiver coordinates and marker comments. In the regular mode one line is written per output
// position, averaged over a range of layer-show records; in the section mode one line per
// section between two comment markers, with the mean, median or mode. Texts are English or
// German. BuildLayerReport makes the lines and hands them to a sink; WriteLayerReport puts
// them into a file.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "picks/LayerReportHelpers.h"

namespace picks {

// One row of the marker-comment table: the position of a comment marker and its comment.
struct MarkerComment {
  float Position = 0;
  std::string Comment;
};

// The rows of the marker-comment table of the profile `dataFileName`: every comment marker, or
// with onlyConstruction only those whose comment is the construction-change text. Reads the
// profile's header into the header globals; empty when the profile cannot be read.
std::vector<MarkerComment> LoadMarkerCommentTable(const std::string& dataFileName, bool onlyConstruction);

// The report options of the layer-show dialog.
struct LayerReportOptions {
  bool Thickness = false;         // "thicknesses": thicknesses instead of depths
  bool Velocity = false;          // "velocities"
  bool Amplitudes = false;        // "amplitudes"
  bool TravelTimes = false;       // "traveltimes"
  bool MarkerComments = false;    // "marker comments"
  bool ConstructionData = false;  // "only construction data"
  bool Summary = false;           // "summary comment data": the section mode
  bool SummaryCalculateThicknesses = false;  // "calculate thicknesses from average depths"
  bool SummaryCheckForSingleValues = false;  // "check single values"
  int32_t SummaryAverage = 0;     // "summary over": 0 "aver", 1 "med", 2 "mode"
  bool StatisticSummary = false;  // "statistic summary"
  bool RezeroAtComment = false;   // "rezero at comment"
  bool LayerCodes = false;        // "layer codes"
  bool XYZCoordinates = false;    // "xyz-coordinates"
  bool DepthInMM = false;         // "mm-output for depths"
  bool CheckForAmplitudes = false;  // "check amplitudes": only boundaries with an amplitude count
  bool ReverseChainage = false;   // "reverse chainage"
  AmplitudeCorrections Corrections;
  int32_t AmplitudeOutput = 3;    // "low", "mean", "high", "unnorm."
  int32_t SeparatorIndex = 0;     // "Tab", "Blank", "Comma"
  std::string Code;               // "report code:"
  std::string Layers;             // "layers:", e.g. "1-4"
  bool WithComments = false;      // "comments": the comment lines head the report
  std::vector<std::string> CommentLines;
};

struct LayerReportRequest {
  std::string LayerShowFileName;
  LayerReportOptions Options;
  std::vector<MarkerComment> Markers;  // the marker-comment table
  int32_t Language = 0;                // 0 English, 1 German
  float DistanceUnitPerMeter = 1;      // of the profile's distance unit (millimetre output)
};

// What building a report found.
struct LayerReportOutcome {
  bool Written = false;         // lines were made (false: nothing to report, or failed)
  bool Failed = false;          // the layer-show file could not be opened or positioned
  int32_t LineWidth = 0;        // every line is this long, CR LF not counted
  int32_t HeadLines = 0;        // lines above the data lines
  bool LineTooLong = false;     // a line was longer than LineWidth
};

// Makes the report of request.LayerShowFileName over the range and steps of LayerShows and
// hands its lines to `sink`. LayerShows keeps the header read, the start raised to the layer
// show's start and the increment and average snapped to whole records (section mode: the last
// section's length). Nothing is made for a layer show whose increment is not above 0, nor in the
// section mode without comment markers on the first data file; a layer show that cannot be read
// is reported ("error during opening layershowfile ") and fails.
LayerReportOutcome BuildLayerReport(const LayerReportRequest& request, ReportLineSink& sink);

// Writes the report to the file `outputFileName`; `failed` as for BuildLayerReport and also
// when the file cannot be created or written (reported; a file that stood there stays as it
// was). With ReverseChainage the data lines are reversed; `showWrittenFile` shows the written
// file. A line longer than the width is told after the fact. Device names (LPT1, LPT2, COM1,
// COM2 in any case) are refused with a message: no device route here.
void WriteLayerReport(const LayerReportRequest& request, const std::string& outputFileName,
                      const std::function<void(const std::string&)>& showWrittenFile, bool& failed);

// Reads the header of the layer show `fileName` into LayerShows.Header and tells which of the
// layers 1..100 have a boundary (a time or a depth) at any position; false (nothing changed)
// when the file cannot be read.
bool ReadLayerShowOverview(const std::string& fileName, std::array<bool, LayerShowLayers + 1>& present);

}  // namespace picks
