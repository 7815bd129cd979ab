#pragma once
// The layer model of the modelling window: a head with the model's bounds and type, and layers
// 0..500, each a polyline of points that carry the physical parameters holding below them.
// The record is the byte image of the model file, so every field has its fixed offset: all
// numbers are little-endian and packed without gaps. Layer 0 is never used.
//
// The model file also has an older layout with at most 100 points a layer of 80 bytes each,
// held by 51, 201 or 501 layers; TOldModelRecord is its largest form.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/profile/PackedRecord.h"

namespace modelling {

using shell::OneBasedArray;
using shell::PackedFloat;
using shell::PackedInt16;
using shell::PackedInt32;

inline constexpr int32_t MaxLayers = 500;           // layers 1..500
inline constexpr int32_t MaxLayerPoints = 250;      // points 1..250 of a layer
inline constexpr int32_t MaxOldLayerPoints = 100;   // points of a layer in the old layout

// One point of a layer boundary.
struct TLayerPoint {
  PackedFloat X;  // distance
  PackedFloat Y;  // second horizontal coordinate
  PackedFloat Z;  // depth
  // The physical parameters below the boundary, by the model type: electromagnetic epsilon,
  // mue, sigma [S/m]; seismic vp, vs, density [g/cm3]; acoustic vp, -, density; SH -, vs,
  // density; electric resistivity [Ohm m], chargeability [mrad], -.
  OneBasedArray<PackedFloat, 3> Par;
  OneBasedArray<PackedFloat, 3> Grad;  // vertical gradients of Par (change per unit depth)
  unsigned char PointSpare[4] = {};    // reserved, carried along with the point
};

// A point of the old layout: the nine values of TLayerPoint, then 44 reserved bytes (zero).
struct TOldLayerPoint {
  PackedFloat X, Y, Z;
  OneBasedArray<PackedFloat, 3> Par;
  OneBasedArray<PackedFloat, 3> Grad;
  unsigned char OldPointReserve[44] = {};
};

// One layer: a 102-byte head and its points; both layouts share the head.
template <typename Point, std::size_t PointCount>
struct TLayerRecordOf {
  PackedInt16 LayerSpare0;        // reserved; the ASCII model export writes the layer number
  // Electric layers: 0 "no", 1 "fixed startvalue", 2 "lower/upper limit", 3 "upper limit",
  // 4 "lower limit", 5 "do mean".
  PackedInt16 EleBoundaryOption;
  PackedInt16 RandomLayer;        // 1: the layer is filled with statistical fluctuations
  PackedInt16 RandomType;         // 0 "fluctuations", 1 "discontinuous"
  PackedInt16 RandomSpatial;      // 0 "white", 1 "normal", 2 "exponential", 3 "self-similar"
  PackedInt16 RandomVelocity;     // distribution of the values: 0 "white", 1 "normal"
  PackedInt16 TransitionZone;     // 1: a transition zone is built at the boundary
  PackedInt16 LayerSpare14[3];
  PackedFloat EleBoundaryLoLimit;
  PackedFloat EleBoundaryUpLimit;
  PackedFloat RandomCorrX;        // correlation lengths
  PackedFloat RandomCorrZ;
  PackedFloat RandomAverage;      // mean value of the fluctuations
  PackedFloat RandomPar1;         // variance
  PackedFloat RandomPar2;
  PackedFloat RandomPar3;
  PackedFloat RandomDensity;      // density in % of discontinuous fluctuations
  PackedFloat RandomCorrY;
  PackedFloat TransitionZoneSize; // in m
  unsigned char LayerSpare64[32] = {};
  uint8_t RandomStart = 0;        // 1: start a new random sequence
  unsigned char LayerSpare97[3] = {};
  PackedInt16 NumberOfPoints;     // points in use
  OneBasedArray<Point, PointCount> Points;
};

using TLayerRecord = TLayerRecordOf<TLayerPoint, MaxLayerPoints>;
using TOldLayerRecord = TLayerRecordOf<TOldLayerPoint, MaxOldLayerPoints>;

// The model: a 117-byte head and layers 0..LayerCount-1.
template <typename Layer, std::size_t LayerCount>
struct TModelRecordOf {
  PackedFloat XMin;  // model bounds (distance unit of the project)
  PackedFloat XMax;
  PackedFloat HeadSpare1;
  PackedFloat HeadSpare2;
  PackedFloat ZMin;  // model top (depth)
  PackedFloat ZMax;  // model bottom
  // 0 electromagnetic, 5 radar-velocity, 10 seismic (elastic), 11 acoustic, 12 SH seismic,
  // 50 electric (resistivity and IP).
  PackedInt32 ModelType;
  uint8_t Topography = 0;  // 1: layer 1 is the topography (check box "topography")
  uint8_t Altitude = 0;    // 1: a second axis with altitudes is drawn (check box "altitude")
  unsigned char HeadSpare3[3] = {};
  unsigned char HeadSpare4[4] = {};
  PackedFloat YCoord;             // y coordinate of the 2D model ("ycoord")
  PackedFloat AltitudeReference;  // reference level of the altitude axis ("ref.level")
  unsigned char HeadReserve[72] = {};
  Layer Layers[LayerCount];
};

using TModelRecord = TModelRecordOf<TLayerRecord, MaxLayers + 1>;
using TOldModelRecord = TModelRecordOf<TOldLayerRecord, MaxLayers + 1>;

inline constexpr std::size_t ModelHeadSize = 117;

static_assert(sizeof(TLayerPoint) == 40 && alignof(TLayerPoint) == 1);
static_assert(sizeof(TOldLayerPoint) == 80);
static_assert(sizeof(TLayerRecord) == 10102 && sizeof(TOldLayerRecord) == 8102);
static_assert(offsetof(TLayerRecord, EleBoundaryLoLimit) == 20);
static_assert(offsetof(TLayerRecord, RandomCorrY) == 56 && offsetof(TLayerRecord, TransitionZoneSize) == 60);
static_assert(offsetof(TLayerRecord, RandomStart) == 96 && offsetof(TLayerRecord, NumberOfPoints) == 100);
static_assert(offsetof(TLayerRecord, Points) == 62 + 40);  // point j at 62 + 40 j
static_assert(offsetof(TOldLayerRecord, Points) == 102);
static_assert(sizeof(TModelRecord) == 5061219 && sizeof(TOldModelRecord) == 4059219);
static_assert(offsetof(TModelRecord, ZMin) == 16 && offsetof(TModelRecord, ModelType) == 24);
static_assert(offsetof(TModelRecord, Topography) == 28 && offsetof(TModelRecord, HeadSpare4) == 33);
static_assert(offsetof(TModelRecord, YCoord) == 37 && offsetof(TModelRecord, AltitudeReference) == 41);
static_assert(offsetof(TModelRecord, Layers) == ModelHeadSize);
static_assert(std::is_trivially_copyable_v<TModelRecord> && std::is_trivially_copyable_v<TOldModelRecord>);

}  // namespace modelling
