// The sections of the import, the export, the A/D conversion, the modelling window and the
// layer-show colours in the settings file.
#include <algorithm>
#include <string>

#include "app/settingsfile/GlobalIniFileKeys.h"
#include "app/settingsfile/GlobalIniFileSections.h"
#include "headers/IoState.h"
#include "modelling/ModellingState.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

// A 16-bit marker value: the stored integer modulo 65536.
void MarkerValueKey(SettingsKeyPass& pass, const char* key, uint16_t& target) {
  int32_t value = target;
  // The cast wraps instead of limiting: 65537 is taken as 1 and -1 as 65535. The wider local is
  // needed because Integer works on 32 bits.
  if (pass.Integer(key, value, 0) && pass.Reading()) target = static_cast<uint16_t>(value);
}

}  // namespace

void ImportSection(SettingsKeyPass& pass) {
  io::ImportSettingsState& s = io::ImportSettings;
  pass.Section("import");
  // Unlike the keys below, a missing key clears this name when reading.
  pass.TextAlways("inputformat", s.InputFormatName);
  MarkerValueKey(pass, "min.marker value", s.MinMarkerValue);
  MarkerValueKey(pass, "max.marker value", s.MaxMarkerValue);
  pass.Integer("LatLongStoreCode", s.LatLongStoreCode, 0);
  pass.Integer("GPSLatitudeCoordinateStoreCode", s.GPSLatitudeCoordinateStoreCode, 0);
  pass.Flag("read starttime", s.ReadStartTime);
  pass.Flag("apply processingflow", s.ApplyProcessingFlow);
  pass.Flag("swap bytes", s.SwapBytes);
  // 1024 applies only to a text that is not a number; without the key the size in force stays.
  pass.Integer("free fileheader size", s.FreeFileHeaderSize, 1024);
  pass.Integer("free traceheader size", s.FreeTraceHeaderSize, 256);
  pass.Flag("directory", GlobalSettings.UseOriginalAsImportDirectory);
  pass.Flag("read coordinates", s.ReadCoordinates);
  pass.Flag("ps/ns timeincrement", s.PsNsTimeIncrement);
  pass.Flag("read fileheader", s.ReadFileHeaderValues);
  pass.Flag("proceq format", s.SEGYProceqTimeStamp);
  pass.Integer("reverse dot search", FileNaming.ReverseDotSearch, 0);
}

void ExportSection(SettingsKeyPass& pass) {
  io::ExportSettingsState& s = io::ExportSettings;
  pass.Section("export");
  // The capacity cuts the name only when reading; writing stores it in full.
  pass.TextAlways("outputformat", s.ExportOutputFormat, io::ExportOutputFormatCapacity);
  pass.Integer("bitmap x-size", s.ExportBitmapWidth, 0);
  pass.Integer("bitmap y-size", s.ExportBitmapHeight, 0);
}

void AdConversionSection(SettingsKeyPass& pass) {
  io::AdConversionSettingsState& s = io::AdConversionSettings;
  const bool reading = pass.Reading();
  pass.Section("AD-conversion");
  pass.TextAlways("apparature", s.Apparature);
  pass.TextAlways("AD-card", s.ADCard);
  pass.TextAlways("AD-input (V)", s.ADInput);
  pass.TextAlways("Scan Rate", s.ScanRate);
  // Real leaves its target alone for a missing or unreadable value, so setting 2.0 first makes
  // that the result, not the value left in memory. The low trigger and the device number work the
  // same way.
  if (reading) s.HighTrigger = 2.0F;
  pass.Real("high trigger", s.HighTrigger);
  if (reading) s.LowTrigger = 0.5F;
  pass.Real("low trigger", s.LowTrigger);
  if (reading) s.DeviceNumber = 1;
  pass.StrictInteger("device number", s.DeviceNumber);
  // No value is preset for the three delays, so a missing key keeps the one in force. The limits
  // are applied after the read in either case: a trigger delay of 0 becomes 1 and 25 becomes 10.
  pass.StrictInteger("trigger delay", s.TriggerDelay);
  if (reading) s.TriggerDelay = std::clamp(s.TriggerDelay, 1, 10);
  pass.StrictInteger("appl. delay", s.ApplDelay);
  if (reading) s.ApplDelay = std::clamp(s.ApplDelay, 1, 10);
  pass.StrictInteger("warning delay", s.WarningDelay);
  // Has a lower limit only: 200 becomes 1000, while 5000 stays.
  if (reading) s.WarningDelay = std::max(s.WarningDelay, 1000);
}

void ModellingSection(SettingsKeyPass& pass) {
  modelling::ModellingSettingsState& s = modelling::ModellingSettings;
  pass.Section("modelling");
  // Stored inverted: "1" switches rastering off, anything else (and no key) on.
  bool rasterOff = pass.Writing() && !s.CheckDoRaster;
  // When reading, `rasterOff` starts as false, so a missing key or a text like "2" switches
  // rastering on even if it was off in memory. When writing, a false CheckDoRaster is stored as
  // "1".
  pass.Flag("DoFDRasterCheck", rasterOff);
  if (pass.Reading()) s.CheckDoRaster = !rasterOff;
  // Must come before the key is read: StrictInteger keeps its target when there is no number, and
  // that target is then 0.
  if (pass.Reading()) s.SecondaryCoordinates = 0;
  pass.StrictInteger("Sec. Coord", s.SecondaryCoordinates);
}

void LayerShowSection(SettingsKeyPass& pass) {
  pass.Section("layer-show");
  // Counts from 1 because the index is also part of the key name, from "colors 1" up to the layer
  // count. Changing the numbering would detach the colours already stored in files.
  for (int32_t i = 1; i <= LayerShowLayerCount; ++i) {
    // A layer without a usable number keeps its present colour. A stored system colour is replaced
    // by its plain colour when read, so the next write stores that plain number.
    pass.StrictColour(("colors " + std::to_string(i)).c_str(), LayerShow.LayerShowColors[i]);
  }
}

}  // namespace shell
