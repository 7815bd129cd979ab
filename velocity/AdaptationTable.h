#pragma once
// The velocity adaptation table: the curves and segments the user fits to a profile (diffraction
// and reflection hyperbolas, lines of a velocity, lines through two points, core-layer labels,
// intercept-time and VSP segments), each with the velocity it expresses. One table exists in the
// program (velocity::Adaptations); the same 56-byte entries stand in memory and in the binary
// adaptation files.
#include <cstddef>
#include <cstdint>

#include "shell/profile/PackedRecord.h"

namespace velocity {

inline constexpr int32_t MaxAdaptationPoints = 500;
inline constexpr int32_t OldAdaptationPoints = 100;

// Kinds of entries.
enum AdaptationKind : int32_t {
  DiffractionKind = 0,   // diffraction hyperbola
  ReflectionKind = 1,    // CMP reflection hyperbola
  LineKind = 2,          // straight line of a velocity
  TwoPointLineKind = 3,  // line through two points
  CoreLabelKind = 4,     // velocity label of a core layer
  SegmentKind = 5,       // intercept-time or VSP segment
};

struct AdaptationPointRecord {
  shell::PackedInt32 Kind;
  shell::PackedInt32 Window;  // 1 primary image, 2 secondary image, 8 the CMP velocity analysis
  shell::PackedInt32 Width;   // one-sided width of a curve in traces
  unsigned char Reserved[16]{};
  shell::PackedFloat Velocity;  // in the display's velocity unit
  shell::PackedFloat Position;  // apex, or the end point of a segment (kinds 3 and 5)
  shell::PackedFloat Time;      // two-way time of the apex, or of the end point
  shell::PackedFloat Intercept;  // intercept time (refraction) or layer thickness (VSP)
  shell::PackedFloat Depth;      // depth of the bottom of the layer
  shell::PackedFloat Radius;     // target radius; start position of a segment
  shell::PackedFloat Angle;      // crossing angle in degrees; start time of a segment
};
static_assert(sizeof(AdaptationPointRecord) == 56);
static_assert(offsetof(AdaptationPointRecord, Velocity) == 28);
static_assert(offsetof(AdaptationPointRecord, Angle) == 52);

struct AdaptationTableRecord {
  shell::PackedFloat XWeight;       // x-weight of the velocity interpolation from adaptations
  shell::PackedFloat SecondFactor;  // carried in the files, read by nothing
  unsigned char Reserved[32]{};
  shell::OneBasedArray<AdaptationPointRecord, MaxAdaptationPoints> Points;
};
static_assert(sizeof(AdaptationTableRecord) == 28040);
static_assert(offsetof(AdaptationTableRecord, Points) == 40);

// The older file layout: the same head and 100 entries.
struct OldAdaptationTableRecord {
  shell::PackedFloat XWeight;
  shell::PackedFloat SecondFactor;
  unsigned char Reserved[32]{};
  shell::OneBasedArray<AdaptationPointRecord, OldAdaptationPoints> Points;
};
static_assert(sizeof(OldAdaptationTableRecord) == 5640);

// Kind 0, window 1, width 50, angle 90, every other byte 0.
void InitAdaptationPoint(AdaptationPointRecord& point);

// Count 0, x-weight and second factor 1, every entry initial; the reserved head bytes stay.
void ResetAdaptations();

// Hyperbolas need a positive velocity; lines, segments and core labels may carry any.
bool IsValidAdaptation(const AdaptationPointRecord& point);

// The kind chosen by one flag per kind button (the first set flag; none set: a diffraction).
int32_t AdaptationKindOf(bool diffraction, bool reflection, bool line, bool twoPointLine, bool core, bool segment);

// Index 1..count of the entry nearest to (x, t) in pixels of a window with xScale distance and
// yScale time units per pixel; of equal distances the lowest index; 0 for an empty table.
int32_t FindNearestAdaptation(float xScale, float yScale, float x, float t);

// One edit at a clicked position. Exactly one of Add, Delete and Replace is meant to be set;
// with none set the table stays as it is.
struct AdaptationEdit {
  int32_t Kind = DiffractionKind;
  bool Add = false;
  bool Delete = false;
  bool Replace = false;
  int32_t Window = 1;  // 10 is stored as 1 and 11 as 2
  float X = 0, T = 0;
  float StartX = 0, StartT = 0;  // start of a segment (kinds 3 and 5)
  float Velocity = 0, Angle = 0, Radius = 0;
  int32_t Width = 0;
  // Units per pixel of the window, for the nearest entry of Delete and Replace.
  float XScale = 1, YScale = 1;
};

// Add appends while fewer than 500 entries exist (a full table ignores it); Delete removes the
// nearest entry; Replace fills the nearest entry anew.
void EditAdaptationTable(const AdaptationEdit& edit);

}  // namespace velocity
