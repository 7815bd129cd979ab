// The section "global settings" of the settings file: display, scrolling, picks, acquisition,
// CMP curves, markers, cores, bitmap limits and units; the web map key only as older files hold it. Out-of-range values
// are brought into range after every read, also when the key is missing.
#include <algorithm>
#include <string>

#include "analysis/AnalysisState.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionSetup.h"
#include "shell/state/ShellState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/GlobalSettings.h"
#include "shell/text/NumberFormat.h"
#include "app/settingsfile/GlobalIniFileKeys.h"
#include "app/settingsfile/GlobalIniFileSections.h"

namespace shell {
namespace {

// The acquisition device ID in force after every start.
constexpr int32_t kFixedSCSIID = 8;

// An Integer 1/0 setting held as a Boolean.
void BooleanSettingKey(SettingsKeyPass& pass, const char* key, bool& target) {
  int32_t value = target ? 1 : 0;
  if (pass.Integer(key, value, 0) && pass.Reading()) target = value == 1;
}

void DisplayAndScrollKeys(SettingsKeyPass& pass) {
  GlobalSettingsState& s = GlobalSettings;
  plot::PlotOptionGlobals& p = plot::PlotGlobals;
  // A delay below 1 becomes 2, in memory as well, before it is written and after it is read.
  if (s.PlotDelay < 1) s.PlotDelay = 2;
  pass.Integer("plot delay", s.PlotDelay, 1);
  if (s.PlotDelay < 1) s.PlotDelay = 2;
  pass.Colour("picks color", s.PicksColor, 1);
  pass.Colour("sec picks color", s.SecPicksColor, 1);
  pass.Colour("not active picks color", s.NotActivePicksColor, 1);
  pass.Colour("background color", p.BackgroundColor, 1);
  pass.Colour("total background color", p.TotalBackgroundColor, 1);
  pass.Integer("scroll size", s.ScrollSize, 10);
  if (pass.Reading()) {
    s.ScrollSize = LimitedScrollSize(s.ScrollSize);
    analysis::AnalysisSettings.ScrollStep = s.ScrollSize;
  }
  pass.Integer("synchronize scrolling", s.SynchronizeScrolling, 0);
  pass.Integer("check disk space", s.CheckDiskSpaceSetting, 0);
  pass.Integer("actualize screen", s.CompletePlotScroll, 0);
  pass.Integer("read exist.par-files", s.KeepExistingParFiles, 0);
  if (pass.Writing()) DecimalSeparatorKey(pass);
}

void PickAndAcquisitionKeys(SettingsKeyPass& pass) {
  GlobalSettingsState& s = GlobalSettings;
  const bool reading = pass.Reading();
  pass.Integer("Pickcorrect traces", s.PickCorrectTraces, 10);
  if (reading && s.PickCorrectTraces < 0) s.PickCorrectTraces = 0;
  pass.Integer("pick decimal places", s.PickDecimalPlaces, 10);
  if (reading && s.PickDecimalPlaces < 0) s.PickDecimalPlaces = 2;
  pass.Integer("pick places", s.PickPlaces, 10);
  if (reading && s.PickPlaces < 2) s.PickPlaces = 10;
  pass.Flag("pick use code", s.PickUseCode);
  pass.Flag("pick use layershow colors", s.PickUseLayerShowColors);
  if (reading) s.PlotPicksOnSecondLine = false;
  pass.Flag("plot picks on 2.line", s.PlotPicksOnSecondLine);
  pass.Integer("SCSI wait", s.SCSIWait, 10);
  if (reading) s.SCSIWait = std::clamp(s.SCSIWait, 0, 10000);
  pass.Integer("SCSI ID", s.SCSIID, 10);
  if (reading) s.SCSIID = kFixedSCSIID;
}

void CmpCurveKeys(SettingsKeyPass& pass) {
  GlobalSettingsState& s = GlobalSettings;
  const bool reading = pass.Reading();
  pass.Real("CMP display scale", s.CMPDisplayScale);
  if (reading) s.CMPDisplayScale = std::clamp(s.CMPDisplayScale, 0.1F, 1.0F);
  pass.Integer("CMP curves size", s.CMPCurvesSize, 10);
  if (reading) s.CMPCurvesSize = std::clamp(s.CMPCurvesSize, 1, 1024);
  if (reading) s.CMPCurvesColor = platform::clRed;
  pass.Colour("CMP curves color", s.CMPCurvesColor, 10);
  pass.Integer("CMP curves pensize", s.CMPCurvesPenSize, 10);
  if (reading) s.CMPCurvesPenSize = std::clamp(s.CMPCurvesPenSize, 1, 5);
  pass.Integer("CMP repaint images", s.CMPRepaintImages, 0);
}

// Before the unit is written, the dialog's default distance unit is offered to follow the unit
// of the profile in memory; the key then holds the dialog's choice.
void DistanceDimensionKey(SettingsKeyPass& pass) {
  constexpr const char* key = "def. distance dimension";
  if (pass.Reading()) {
    // Without the key (a first start) the start-up unit stays, so that a conversion has one.
    pass.Text(key, FileHeader.DistanceDimension);
    return;
  }
  const bool foot = FileHeader.DistanceDimension == "FOOT";
  const int32_t choice = GlobalSettingsControls.ModDefDistDim.ItemIndex;
  if (foot && choice != 1) {
    if (platform::AskYesNo("actual distance dimension = FOOT - do you wish to set the global settings/default "
                           "distance dimension to FOOT for the traveltime and modelling menu?")) {
      SelectModDefDistDim(1);
    }
  } else if (!foot && choice == 1) {
    if (platform::AskYesNo("actual distance dimension = METER - do you wish to set the global settings/default "
                           "distance dimension to METER for the traveltime and modelling menu?")) {
      SelectModDefDistDim(0);
    }
  }
  std::string text = ModDefDistDimText();
  pass.TextAlways(key, text);
}

// A setting read from the file but written from the dialog's radio group that shows it.
void RadioGroupSettingKey(SettingsKeyPass& pass, const char* key, int32_t& setting, RadioGroupControl& radio) {
  pass.Integer(key, pass.Reading() ? setting : radio.ItemIndex, 0);
}

void MarkerCoreBitmapAndMapKeys(SettingsKeyPass& pass) {
  GlobalSettingsState& s = GlobalSettings;
  const bool reading = pass.Reading();
  pass.Text("construction change marker", s.ConstructionChangeMarker);
  RadioGroupSettingKey(pass, "marker type", s.MarkerType, GlobalSettingsControls.MarkerType);
  pass.Integer("core bar size", s.CoreBarSize, 10);
  pass.Integer("bitmap size", s.MaxBitmapBytes, 1000);
  if (reading) s.MaxBitmapBytes = LimitedMaxBitmapBytes(s.MaxBitmapBytes);
  pass.Integer("pick corr.xy-coord bin", s.PickCorrXYCoordBin, 1000);
  pass.Integer("comment marker textbox", s.CommentMarkerTransparent, 0);
  pass.Integer("comment marker GPS-file", s.CommentMarkerUpdateGPSFile, 0);
  pass.Integer("add filename for comment fil", s.CommentMarkerFileFromDataFileName, 0);
  DistanceDimensionKey(pass);
  RadioGroupSettingKey(pass, "pick symbol", s.PickSymbol, GlobalSettingsControls.PickSymbols);
  pass.Integer("show border", s.ShowCoreBorder, 0);
  pass.Integer("show label", s.ShowCoreLabel, 0);
  // The key of older files; it is kept in the key file (MapKeyFile.h) now.
  pass.RetiredText("GPS Map API key", s.GPSMapAPIKey);
  pass.Integer("GPS Map own key", s.GPSMapOwnKey, 0);
  pass.Integer("filefilter check", FileFilters.DoubleCheckFileFilter, 0);
  BooleanSettingKey(pass, "white background free data range", plot::PlotHost.WhiteBackgroundForFreeDatarange);
  pass.Integer("printer bitmap size", s.PrinterBitmapSize, 1000);
  // The device file of each serial port; empty: the n-th USB serial device.
  for (int n = 1; n <= platform::SerialPortCount; ++n)
    pass.Text(("serial port " + std::to_string(n)).c_str(), platform::SerialPortDevices[static_cast<std::size_t>(n)]);
}

}  // namespace

void DecimalSeparatorKey(SettingsKeyPass& pass) {
  std::string separator(1, DecimalSeparator());
  if (pass.Reading()) SetDecimalSeparator('.');
  if (pass.Text("decimal separator", separator) && pass.Reading()) SetDecimalSeparator(separator.front());
}

void GlobalSettingsSection(SettingsKeyPass& pass) {
  pass.Section("global settings");
  DisplayAndScrollKeys(pass);
  PickAndAcquisitionKeys(pass);
  CmpCurveKeys(pass);
  MarkerCoreBitmapAndMapKeys(pass);
}

}  // namespace shell

