/*
 * Builds axis titles from the units in shell::FileHeader and the language and depth settings in
 * PlotGlobals, and stores most of them back in those two shared objects. An import starts at
 * SetTimeDimensionForFormat, which picks the time unit and hands on to SetTimeAxisTitle, which in
 * turn has BuildDepthAxisTitle fill DepthAxisText. Units must be set before the titles that quote
 * them. For time slices SetDistanceAxisTitle must run before SetTimeAxisTitle, because the y title
 * is cut out of the x title.
 */
#include "plot/AxisTitles.h"

#include <string_view>

#include "plot/GeneralNumberFormat.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/FileHeaderServices.h"
#include "shell/project/FileNameRoutines.h"

namespace plot {
namespace {

// Other stands for every AxisLanguage except 0 and 1. Velocity texts and frequency titles are then
// skipped, while SetTimeAxisTitle falls back to the English word.
enum class TitleLanguage { English, German, Other };

constexpr int32_t kTimeSliceTitleDataType = 4;
constexpr size_t kTitleTextBeforeBracket = 26;

TitleLanguage CurrentTitleLanguage() {
  switch (PlotGlobals.AxisLanguage) {
    case 0: return TitleLanguage::English;
    case 1: return TitleLanguage::German;
    default: return TitleLanguage::Other;
  }
}

// head + unit + "]", cut to 26 characters before the bracket.
std::string BracketTitle(std::string_view head, std::string_view unit) {
  std::string title(head);
  title += unit;
  // Cutting before the bracket is added keeps every title closed: "DISTANCE [" uses 10 of the 26
  // characters, so 16 remain for the unit.
  return title.substr(0, kTitleTextBeforeBracket) + "]";
}

// The depth-axis velocity as the titles show it: 7 significant digits, at most 20 characters.
std::string DepthVelocityText() { return FloatToTextGeneral(PlotGlobals.DepthAxisVelocity, 7).substr(0, 20); }

std::string VelocitySuffix(std::string_view lead) {
  return std::string(lead) + DepthVelocityText() + "[" + shell::FileHeader.VelocityDimension.Str() + "]";
}

// Anything but English gets the German word, so callers must rule out TitleLanguage::Other first.
std::string ModelFileSuffix(bool english) {
  return (english ? " based on " : " mit ") + shell::ExtractFileNameUpper(PlotGlobals.DepthAxisModelFile);
}

// Compared with InputFormatName character by character, case included; a radar format not listed
// here ends up with "ms".
constexpr std::string_view kRadarFormats[] = {
    "RADAN", "GEOTEL", "ASCII-PULSEEKKO", "ASCII-OYO8BIT", "OYO8BIT", "SEGY-DOS", "TRS2000", "BGREMR",
    "BGREMRNEW", "RAMAC", "PULSEEKKO", "RADAN_TAPE", "RADAN_ANALOG", "SEG2-RADAR", "EMR", "ASCII-MATRIX",
    "UTSI", "INFRASENSE", "BGREMRHELI", "DMTKR", "BGRBHRU", "IDS", "HP-network", "RADSYS", "3D-Radar",
    "OSU DZ2", "MALA RD3", "MALA RD6", "MALA RD7", "GEOSCAN32", "UWB-MEODAT", "GEOSCANNERS_GSF",
    "SEGY-PRISM", "IMPULSERADAR", "DECOD", "HCD"};

}  // namespace

void AppendReductionVelocityText(std::string& title) {
  switch (CurrentTitleLanguage()) {
    case TitleLanguage::English: title += VelocitySuffix(" at Vred="); break;
    case TitleLanguage::German: title += VelocitySuffix(" mit Vred="); break;
    case TitleLanguage::Other: break;
  }
}

void BuildDepthAxisTitle(std::string& title, bool withVelocity, int32_t window) {
  if (!PlotOptionControls.Exists) return;
  const TitleLanguage language = CurrentTitleLanguage();
  const bool english = language == TitleLanguage::English;
  const bool nonLinear = IsChecked(PlotOptionControls.NonLinearDepthAxis);

  // Returning from this branch also skips the time-slice assignment at the end, so a hand-entered
  // name wins there too.
  if (PlotGlobals.DepthAxisNameManual) {
    title = PlotOptionControls.DepthAxisEdit.Text;
    if (withVelocity && IsChecked(PlotOptionControls.DepthAxisShowVelocity) && language != TitleLanguage::Other) {
      title += nonLinear ? ModelFileSuffix(english) : VelocitySuffix(english ? " at v=" : " mit v=");
    }
    return;
  }

  if (language != TitleLanguage::Other) {
    const bool elevation =
        IsCheckedAndEnabled(PlotOptionControls.ElevationAxis) && !PlotGlobals.Rotate90Degree && window == 1;
    // The hex escape ends at the H, which is no hex digit; a following letter from A to F would be
    // read as part of it.
    std::string head = elevation ? (english ? "ELEVATION [" : "H\xD6HE [") : (english ? "DEPTH [" : "TIEFE [");
    head += shell::FileHeader.DistanceDimension.View();
    if (!withVelocity) {
      title = head + "]";
    } else if (nonLinear) {
      title = head + "]" + ModelFileSuffix(english);
    } else {
      title = head + "]" + VelocitySuffix(english ? " at v=" : " mit v=");
    }
  }
  // Runs last and for every language, replacing whatever was built above, so YAxisText must
  // already be up to date.
  if (shell::FileHeader.SortingType == "timeslice") title = shell::FileHeader.YAxisText;
}

void SetTimeAxisTitle() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.DataType == kTimeSliceTitleDataType) {
    // Swaps the "X-" prefix: "X-DISTANCE [m]" gives "Y-DISTANCE [m]". The size test keeps substr
    // from throwing on a text shorter than two characters.
    h.YAxisText = "Y-" + (h.XAxisText.size() > 2 ? h.XAxisText.substr(2) : std::string());
    return;
  }
  // Equal units mean the vertical axis is a length too, so "m" for both gives "Z [m]" in any
  // language.
  if (h.TimeDimension == h.DistanceDimension) {
    h.YAxisText = BracketTitle("Z [", h.TimeDimension);
  } else {
    h.YAxisText = BracketTitle(CurrentTitleLanguage() == TitleLanguage::German ? "ZEIT [" : "TIME [", h.TimeDimension);
  }
  // Window 2 rules out the elevation title, which needs window 1.
  BuildDepthAxisTitle(PlotGlobals.DepthAxisText, false, 2);
  PlotGlobals.ZAxisText = h.YAxisText;
}

void SetFrequencyAxisTitle(bool xAxis) {
  const TitleLanguage language = CurrentTitleLanguage();
  if (language == TitleLanguage::Other) return;
  const char* head = language == TitleLanguage::English ? "FREQUENCY [" : "FREQUENZ [";
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (xAxis) {
    h.XAxisText = BracketTitle(head, h.DistanceDimension);
  } else {
    h.YAxisText = BracketTitle(head, h.TimeDimension);
  }
}

void SetTimeDimensionForFormat() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string format = shell::CurrentFileHeaderServices().InputFormatName();
  // The default, overwritten below when the format matches.
  h.TimeDimension = "ms";
  for (std::string_view radar : kRadarFormats) {
    if (format == radar) h.TimeDimension = "ns";
  }
  if (format == "NICOLET" || format == "YOKOGAWA") h.TimeDimension = "\xB5s";
  SetTimeAxisTitle();
  const std::string& manualTitle = PlotOptionControls.YAxisEdit.Text;
  // Replaces YAxisText only; ZAxisText keeps the built title.
  if (PlotGlobals.YAxisNameManual && PlotOptionControls.Exists && !manualTitle.empty()) h.YAxisText = manualTitle;
}

void SetDistanceAxisTitle() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool english = PlotGlobals.AxisLanguage == 0;
  if (h.DistanceDimension == "SPURNR.") {
    h.XAxisText = english ? "LOCATIONNUMBER" : "LOKATIONSNUMMER";
  } else {
    const bool acousticLog = h.SortingType == "AKUSTIKLOG";
    const char* head = acousticLog ? (english ? "DEPTH [" : "TIEFE [") : (english ? "DISTANCE [" : "ENTFERNUNG [");
    h.XAxisText = BracketTitle(head, h.DistanceDimension);
  }
  // XAxisText was rebuilt above, so repeated calls never double the prefix.
  if (h.DataType == kTimeSliceTitleDataType) h.XAxisText = "X-" + h.XAxisText;
}

}  // namespace plot
