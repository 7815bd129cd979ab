#pragma once
// The 1024-byte text header of the BGR electromagnetic-reflection formats (BGREMR, BGREMRNEW,
// BGREMRHELI, DMTKR, BGRBHRU): fixed-width fields, each followed by one separator byte, with the
// same first 21 fields in every layout. Also the 16-byte time code in front of every trace of a
// BGREMRHELI file.
#include <array>
#include <cstdint>

#include "shell/profile/TraceRecord.h"

namespace io {

enum class BgrLayout { Emr, EmrNew, EmrHeli, Dmtkr, Bhru };

inline constexpr int32_t BgrHeaderBytes = 1024;
inline constexpr int32_t BgrHeliTimeCodeBytes = 16;
// Gain windows of the group tables: 14 in the BGREMRNEW, BGREMRHELI and DMTKR layouts, 16 in BGRBHRU.
inline constexpr int32_t BgrMaxGainWindows = 16;

// One group of a group table: start time, end time and four integer terms, read from 5, 5, 2,
// 2, 2 and 3 characters.
using BgrGroup = std::array<int32_t, 6>;

// The trace-header values of a header record, applied to every trace it stands for.
struct BgrTraceGeometry {
  double Distance = 0;
  double RecX = 0, RecY = 0;
  double ShotX = 0, ShotY = 0;
  double Height = 0;           // ShotZ and RecZ
  double Cmpx = 0;             // BGREMRNEW, DMTKR, BGRBHRU
  int32_t FieldRecordNumber = 0;  // record digit + 1 (BGREMRNEW, DMTKR, BGRBHRU); 0 not given
  int32_t SampleCount = 0;     // the trace header's sample count
};

// What a header record gives besides the header globals.
struct BgrHeaderValues {
  int32_t StackCount = 0;       // field 21, to the nearest integer
  int32_t MarkerFlag = 0;       // BGREMR: 1 when the record marks the trace
  int32_t CalibrationFlag = 0;  // 1: window gain, 0: constant conversion
  bool FloatSamples = false;    // samples are 4-byte singles ('F' or 'f')
  double AmplitudeFactor = 0;   // conversion factor f
  double C2 = 0;                // zero level z
  double C3 = 0;                // base b
  double H1 = 0, H2 = 0, H3 = 0;  // BGREMRHELI: the second constants f2, z2, b2
  double G1 = 0, G2 = 0;        // external gain and gain, dB
  int32_t GroupCount = 0;       // groups in Groups: 0, 14 or 16
  std::array<BgrGroup, BgrMaxGainWindows> Groups{};
  BgrTraceGeometry Trace;
  // Header globals of the record.
  double StartTime = 0;
  float TimeRange = 0;
  float TimeIncrement = 0;
  int32_t SampleCount = 0;      // NumberOfSamples
  float SRDistance = 0;
};

// Field widths (without their separator) of a layout, in order; they and one separator each add
// up to BgrHeaderBytes. Only the tests call them, to check the layouts against that size.
int32_t BgrFieldCount(BgrLayout layout);
int32_t BgrFieldWidth(BgrLayout layout, int32_t field);  // field from 1

// Evaluates one header record of BgrHeaderBytes bytes. A BGREMRHELI record only sets
// FloatSamples, which keeps the value `values` had otherwise; everything else is cleared first.
void DecodeBgrHeader(BgrLayout layout, const uint8_t* record, BgrHeaderValues& values);

// Clears StartTime, ShotPosition, SRDistance, MarkDistance and NominalFrequency, then puts the
// record's StartTime, TimeRange, TimeIncrement, NumberOfSamples and SRDistance into the header
// globals.
void ApplyBgrHeaderGlobals(const BgrHeaderValues& values);
// Puts the record's geometry into `trace`: Distance, positions, heights, TimeDelay, the sample
// count and, where the layout gives them, CMPX and FieldRecordNumber.
void ApplyBgrTraceGeometry(const BgrHeaderValues& values, shell::TTraceHeader& trace);

// The time code in front of a BGREMRHELI trace: sets `trace`'s TimeStamp and TimeCollect and
// returns its trace counter: the counter text without its leading '0' characters, converted
// when more than one character is left (its leading number, 0 without one), otherwise -1.
int32_t ReadHeliTimeCode(const uint8_t* code, shell::TTraceHeader& trace);

}  // namespace io
