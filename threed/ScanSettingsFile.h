#pragma once
// The settings file Snv3DScan.fil of the 3D scan window: one value per line, 61 lines in a fixed
// order. Integers are decimal texts, reals scientific texts of 23 characters, flags 1 or 0 and
// texts the whole line. The window keeps its controls in ScanSettingsValues and moves them to and
// from its controls; this file only knows the order of the lines.
#include <cstdint>
#include <string>

namespace threed {

// Lines the window writes.
inline constexpr int32_t ScanSettingsLineCount = 61;

// Line numbers the window's reading rules look at.
inline constexpr int32_t ScanSettingsWorkingDirectoryLine = 38;
inline constexpr int32_t ScanSettingsDewowBoxLine = 44;
inline constexpr int32_t ScanSettingsGainBoxLine = 57;

// A font as the settings file keeps it.
struct ScanSettingsFont {
  std::string name;
  int32_t size = 8;
  int32_t color = 0;
  friend bool operator==(const ScanSettingsFont&, const ScanSettingsFont&) = default;
};

// Every value of the settings file, in the order of its lines (the line number stands beside
// each; line 43 is a spare that repeats line 41 and is skipped on reading).
struct ScanSettingsValues {
  int32_t DataFormat = 0;               // 1 index of "data format"
  int32_t AcquisitionType = 0;          // 2 index of "DataAcquisitionType"
  int32_t TracesXScan = 35;             // 3
  int32_t TracesYScan = 88;             // 4
  int32_t NumberXScans = 88;            // 5
  int32_t NumberYScans = 35;            // 6
  float LineIncrement = 0;              // 7 scan increment
  float DepthAxisVelocity = 0.1F;       // 8
  float NominalFrequency = 1000;        // 9
  float ScanGainDamping = 0;            // 10
  bool ProcessXYScansIndependently = true;  // 11
  bool AddXYScansByXOR = false;         // 12
  bool AddXYScansByEnvelope = true;     // 13
  bool Dewow = false;                   // 14
  bool StaticCorrection = false;        // 15
  bool BackgroundRemoval = false;       // 16
  bool Migration = false;               // 17
  bool Gain = false;                    // 18
  int32_t BackgroundGroup = 0;          // 19
  int32_t MigrationRadioGroup = 1;      // 20
  int32_t StaticCorrectionGroup = 0;    // 21
  ScanSettingsFont TextFont;            // 22-24
  ScanSettingsFont NumberFont;          // 25-27
  ScanSettingsFont SymbolFont;          // 28-30
  int32_t View3DPaletteIndex = 6;       // 31
  float ScanGainLinear = 0;             // 32
  float ScanBandpassLow = 0;            // 33
  float ScanBandpassHigh = 4000;        // 34
  int32_t ScanAverageTraces = 0;        // 35
  bool SubAverage = false;              // 36
  bool Bandpassbutterworth = false;     // 37
  std::string WorkingDirectory;         // 38
  bool SubtractDCShift = false;         // 39
  bool FlipSortingXScans = false;       // 40
  bool FlipSortingYScans = false;       // 41
  int32_t StaticCorrectionBoxTop = 0;   // 42 pixels within the processing box
  int32_t DewowBoxTop = 0;              // 44
  int32_t DistanceDimension = 0;        // 45 0 "METER", 1 "FOOT"
  bool TimeCut = false;                 // 46
  float ScanTimeCutRange = 0;           // 47
  float ScanGainStartTime = 0;          // 48
  float ScanGainMax = 10000;            // 49
  bool CompressInScanDirection = false; // 50
  int32_t ScanCompressFactor = 1;       // 51
  bool CompressInTimeDirection = false; // 52
  int32_t TimeCompressFactor = 1;       // 53
  bool DifferentLineIncrement = false;  // 54
  bool Do3DTraceInterpolation = true;   // 55
  int32_t MigrationGroupTop = 0;        // 56
  int32_t GainBoxTop = 0;               // 57
  float ImportScaling = 1;              // 58
  bool FlipEverySecondScan = false;     // 59
  int32_t FlipMode = 1;                 // 60
  bool IDSOldFormat = false;            // 61
  friend bool operator==(const ScanSettingsValues&, const ScanSettingsValues&) = default;
};

// Reads the first lines of `path` into `values`, as many as the file holds (at most the 61 of
// the table); the values of missing lines stay as they are. A flag line checks its flag for 1
// and clears it for any other value; a number line that holds no number keeps its value. The
// number of lines read, or -1 when the file cannot be opened.
int32_t ReadScanSettingsLines(const std::string& path, ScanSettingsValues& values);

// Writes the 61 lines in place of `path`; false, leaving the file as it was, when it cannot be
// written.
bool WriteScanSettingsLines(const std::string& path, const ScanSettingsValues& values);

}  // namespace threed
