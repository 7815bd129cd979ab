#pragma once
// The state of one run, shared by all routines of the engine: the run parameters and the
// values derived from them, the file list, the output set-up, the material, coefficient and
// field arrays of the electromagnetic family, the receiver traces and the trace output.
//
// Grid: node (i, j, k), i along x, j along y, k along z (depth, downward). After the
// electromagnetic set-up NX, NY, NZ count the grid enlarged by the absorbing margins, and the
// model's node (i, j, k) is node (i + AbsorbWidth, j + AbsorbWidthY, k + AbsorbWidth).
// Arrays that the old design indexes from 1 keep index 0 unused.
#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "engines/gridpulse/HaloGrid.h"
#include "engines/gridpulse/LoopThreads.h"
#include "engines/gridpulse/NodeArray.h"
#include "engines/gridpulse/OutputFile.h"

namespace gridpulse {

inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;
inline constexpr float VacuumPermittivity = 8.854188e-12f;
inline constexpr float VacuumPermeability = 1.256637e-6f;

// Run parameters as read from the .FDR file, and the values derived from them.
struct FDRunParameters {
  float XMin = 0, XMax = 0, ZMin = 0, ZMax = 0, YMin = 0, YMax = 0;
  float DX = 0;
  int32_t NX = 0, NZ = 0, NY = 0;
  float SourceX = 0, SourceZ = 0, SourceY = 0;
  float RecXStart = 0, RecZStart = 0, RecXEnd = 0, RecZEnd = 0;
  float FirstOutputTime = 0, TMax = 0, DT = 0, SignalPeriod = 0;
  int32_t XZScale = 1, TimeScale = 1;
  int32_t SourceType = 0, SignalType = 0, BoundaryType = 0, FreeSurface = 0, ModelType = 0, FDScheme = 0;
  int32_t OutputType = 0;
  std::array<int32_t, 7> SourceComponent{};  // [1..6] EX, EY, EZ, HX, HY, HZ; 1 = excited
  std::array<int32_t, 7> OutputComponent{};  // [1..6]; 1 = written
  float MinFrequency = 0, MaxFrequency = 0;
  std::vector<float> DigitizedSignal;  // [1..count]

  // Derived values.
  float DY = 0, DZ = 0, DXCopy = 0, DTCopy = 0;
  float TimeUnitFactor = 1, TimeFactor = 1, AngularFrequency = 0;
  int32_t SchemeOrder = 2, SchemeDims = 2;
  int32_t NT = 0, SignalSteps = 0, SignalHalfSteps = 0;
  int32_t AbsorbWidth = 0, AbsorbWidthY = 0;
  int32_t NXOut = 0, NZOut = 0, NTOut = 0;
  int32_t SourceZIndex = 0;
  int32_t RecXStartIndex = 0, RecXEndIndex = 0, RecZStartIndex = 0, RecZEndIndex = 0;
  // Reciprocal spacings of the time loop (set after the coefficient fields).
  float InvDX = 0, InvDY = 0, InvDZ = 0, InvDX24 = 0, InvDY24 = 0, InvDZ24 = 0;
};

// The 60 header bytes of a trace record of the old profile layout, and the line slope that
// follows them.
struct OwnFormatTraceHeader {
  int16_t TraceNumber = 0;
  std::array<int16_t, 7> Words{};  // [1..6] header words 1 to 6
  int16_t Marker = 0;
  int32_t TimeStamp = 0;
  float TimeDelay = 0, ShotZ = 0, Distance = 0, ShotX = 0, ShotY = 0, RecX = 0, RecY = 0;
  float CmpX = 0, CmpY = 0, RecZ = 0;
  float LineSlope = 0;
};

// The arrays and scalars of an acoustic or SH run: one scalar field u with u_tt = A div(B grad u)
// on the nodes 0..NX by 0..NZ, its three time levels and coefficients with a one-node halo.
struct ScalarWaveState {
  HaloGrid WaveNew, WaveNow, WaveOld;  // the level being computed, the current one, the one before
  HaloGrid FluxCoef;                   // B: acoustic 1/rho, SH rho v^2
  HaloGrid StepCoef;                   // A times StepFactor: acoustic rho v^2 C, SH C / rho
  HaloGrid ReflectorSource;            // per-node weight of an exploding reflector
  std::vector<float> EdgeVelocityTop, EdgeVelocityBottom;  // [0..NX] scaled velocity of rows 0 and NZ
  std::vector<float> EdgeVelocityLeft, EdgeVelocityRight;  // [0..NZ] scaled velocity of columns 0 and NX
  // Also those of elastic runs:
  float StepFactor = 0;  // DT^2 / (2 DX^2)
  int32_t SourceColumn = 0, SourceRow = 0;
  int32_t FirstColumn = 0, LastColumn = 0, FirstRow = 0, LastRow = 0;  // range of the interior update
  // B differs between nodes: the fourth-order update takes the conservative form
  // (ConservativeFourthOrder.h) with B at the staggered nodes x + 1/2 and z + 1/2.
  bool FluxCoefVaries = false;
  HaloGrid FluxX, FluxZ;
  // The sum of the magnitudes the sources have added to the field so far (the bound of the
  // field in StopUnboundedSeismicField).
  double InjectedTotal = 0;
};

// The arrays of an elastic (P-SV) run: the horizontal displacement u and the vertical
// displacement w (downward) at three time levels, and the material, over the model's nodes, the
// absorbing margin of boundary types 1 to 3 (ElasticMargin.h) and a one-node halo.
struct ElasticState {
  HaloGrid DispXNew, DispXNow, DispXOld, DispZNew, DispZNow, DispZOld;
  HaloGrid LameLambda, ShearModulus;
  HaloGrid ElasticStepCoef;  // StepFactor / rho
  GridMargin Margin;         // the margin's width on each side, 0 without absorbing edges
  HaloGrid MarginDamping;    // per margin node the share of the motion taken at each step, 0 in the model
  // Scaled P- and S-wave velocities: [0..NX] of rows 0 and NZ, [0..NZ] of columns 0 and NX.
  std::vector<float> EdgePTop, EdgePBottom, EdgeSTop, EdgeSBottom;
  std::vector<float> EdgePLeft, EdgePRight, EdgeSLeft, EdgeSRight;
};

struct FDRunState : FDRunParameters {
  std::ostream* Console = &std::cout;

  // File list (FDEM.DAT).
  std::string FDRPath, RasterPathP, RasterPathS, RasterPathD, RasterPathQ, RasterPathI;
  std::array<std::string, 7> OutputPath;  // [1..6]

  // Output set-up.
  std::array<std::string, 7> ParameterPath;  // [1..6], own-format output only
  std::string LengthUnitText = "METER", TimeUnitText = "ns";
  std::string ProfileDirectionText = "X", CrossDirectionText = "Y";
  std::string OutputTitleText, BlankText = " ";
  std::array<OutputFile, 7> TraceFiles;      // [1..6] the output file of each component
  std::array<OutputFile, 7> ParameterFiles;  // [1..6] own-format parameter files
  int32_t OutputSelector = 0;                // the component the writers write to

  // Electromagnetic materials and fields.
  std::vector<int32_t> SurfaceIndex;  // [0..NX of the model]
  NodeArray Eps, Mu, Sigma, ReflectorStrength, ReflectorPhase;
  NodeArray CaEx, CaEy, CaEz, CbEx, CbEy, CbEz, DbHx, DbHy, DbHz;
  TwoLevelField Ex, Ey, Ez, Hx, Hy, Hz;
  int32_t TEOnly = 0;
  int32_t TimeStep = 0;
  // Set by the fast time loop, which updates level 0 in place: the source is added to level 0,
  // and the snapshots make no level copy.
  bool InPlaceFields = false;
  // The team size of the threaded time loop, step by step.
  LoopThreads TimeLoopThreads;

  // Acoustic and SH runs; the scalars of elastic runs.
  ScalarWaveState Scalar;
  // Elastic runs.
  ElasticState Elastic;

  // Receiver line.
  std::array<TraceBuffer, 7> ReceiverTraceBuffer;  // [1..6]
  int32_t LineFirstIndex = 0, LineLastIndex = 0;
  float LineSlope = 0;
  int32_t LineTraceCount = 0, LineSampleCount = 0;

  // Own-format trace output.
  std::vector<float> OutputTraceSamples;
  OwnFormatTraceHeader TraceHeader;
  int32_t SnapshotTraceCount = 0;
  int32_t SnapshotCallCount = 0;
};

// Field component c = 1..6 (Ex, Ey, Ez, Hx, Hy, Hz).
NodeArray* Component(FDRunState& state, int c);

}  // namespace gridpulse
