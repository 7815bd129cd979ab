#pragma once
// The processing flow of one pass of a 3D scan build, built from the boxes of the scan
// window's processing box, and the map size check of crossing x- and y-scans whose scan
// increment is not a multiple of the trace increment.
#include <cstdint>
#include <optional>

#include "shell/profile/ProcessingStepRecord.h"

namespace threed {

// What the processing box and the run give one pass.
struct ScanFlowInputs {
  bool compressTime = false;
  int32_t timeCompressFactor = 1;
  bool compressScan = false;
  int32_t scanCompressFactor = 1;
  bool subtractDCShift = false;
  bool staticCorrection = false;
  bool staticAutomatic = false;  // "automatic" rather than "read starttime"
  bool staticUseMean = false;
  bool dewow = false;
  bool dewowAboveStatic = false;  // DewowBox lies above StaticCorrectionBox
  bool flipEverySecondScan = false;
  bool readBaseline = false;
  int32_t flipMode = 0;
  bool flipAllScans = false;  // the import marked the scans as flipped
  bool timeCut = false;
  float timeCutRange = 0;
  bool backgroundRemoval = false;
  int32_t backgroundMode = 0;  // 0 "all", 1 "scanparts"
  bool bandpass = false;
  float bandpassLow = 0;
  float bandpassHigh = 0;
  bool subtractAverage = false;
  int32_t averageTraces = 0;
  bool migration = false;
  int32_t migrationKind = 0;  // 0 "2D", 1 "3D", 2 "Kirchhoff"
  float velocity = 0;         // DepthAxisVelocity
  bool gain = false;
  bool gainAboveMigration = false;  // GainBox lies above MigrationGroup
  float gainStartTime = 0, gainLinear = 0, gainDamping = 0, gainMax = 0;
  // The scan file's header at the start of the pass.
  double startTime = 0;
  float timeRange = 0;
  float timeIncrement = 0;
  int32_t numberOfSamples = 0;
  int32_t numberOfTraces = 0;
  float traceIncrement = 0;
  double profileStart = 0;
  float nominalFrequency = 0;
  float maxAbsAmplitude = 0;
  // The entry closing a second pass whose input has another number of samples than the first
  // pass's input: that sample count.
  std::optional<int32_t> firstPassSamples;
  // The scan expansion: the scan increment and the target trace increment T, when
  // "interpolate scan to trace increment" is on (or type 2 with format 7).
  bool expandScans = false;
  float lineIncrement = 0;
  float targetTraceIncrement = 0;
};

struct ScanFlow {
  shell::ProcessingFlow steps{};
  int32_t count = 0;
  // The factor of "expand 3D-file", 0 without it.
  int32_t expansion = 0;
};

ScanFlow BuildScanProcessingFlow(const ScanFlowInputs& in);

// CheckMapSizeForScanIncrement's arithmetic: the target trace increment T and, when the map
// size disagrees with the entered traces per scan, the traces per x- and per y-scan it gives.
struct ScanMapSize {
  float targetTraceIncrement = 0;
  bool differs = false;
  int32_t tracesX = 0;
  int32_t tracesY = 0;
};

ScanMapSize CheckScanMapSize(float lineIncrement, float traceIncrement, int32_t numberX, int32_t tracesX,
                             int32_t numberY, int32_t tracesY);

}  // namespace threed
