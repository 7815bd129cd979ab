#pragma once
// The import options kept between runs through the settings file (section "import"), with
// their start-up values. The import dialog shows and edits them.
#include <cstdint>

#include "shell/profile/ShortString.h"

namespace io {

struct ImportSettingsState {
  shell::ShortString InputFormatName;  // last chosen import format
  // Range of trace-marker values taken as markers (16-bit values).
  uint16_t MinMarkerValue = 57471;
  uint16_t MaxMarkerValue = 61184;
  int32_t LatLongStoreCode = 1;                // order of latitude and longitude in coordinate output
  int32_t GPSLatitudeCoordinateStoreCode = 1;  // how GPS latitudes are stored
  bool ReadStartTime = false;
  bool ApplyProcessingFlow = false;  // a processing flow is applied after the conversion
  bool SwapBytes = false;
  int32_t FreeFileHeaderSize = 1024;   // bytes of the file header of the free formats
  int32_t FreeTraceHeaderSize = 256;   // bytes of each trace header of the free formats
  bool ReadCoordinates = false;
  bool PsNsTimeIncrement = false;      // time increments given in ps/ns
  bool ReadFileHeaderValues = false;   // values are taken from the instrument's file header
  // The import dialog's check box "SEGYProceqTimeStamp" (stored as "proceq format").
  bool SEGYProceqTimeStamp = false;
};

// The one instance shared by the whole program.
inline ImportSettingsState ImportSettings;

}  // namespace io
