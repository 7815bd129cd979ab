#pragma once
// The working data of one run: the switches, the layer model, the sources, the distances and
// the slowness and frequency grids, in fixed-size arrays sized by the program's limits. Arrays
// keep the 1-based indices of the formulas (element 0 unused unless stated).
#include <array>
#include <complex>
#include <cstdint>
#include <string>

namespace stratawave {

constexpr int kMaxSlownesses = 1200;
constexpr int kMaxFrequencies = 700;
constexpr int kMaxLayers = 500;
constexpr int kMaxDistances = 100;
constexpr int kMaxSources = 100;
constexpr int kMaxSamples = 8192;

constexpr float PI = 3.1415927f;
constexpr float TWOPI = 6.2831855f;
constexpr float PI4 = 0.7853982f;
constexpr float kEarthRadius = 6370.0f;
// Depth and thickness of the half-space.
constexpr float kHalfSpaceDepth = 9999.999f;

using Complex = std::complex<float>;

// The option switches ISS(1..25) of the deck.
using Switches = std::array<int32_t, 26>;

struct LayerModel {
  int32_t NLAY = 0;   // layers including the half-space NLAY
  int32_t MDECK = 0;  // last layer of the cover
  int32_t ISO = 0;    // layer of the source
  int32_t IRE = 0;    // layer of the receivers, 0 = free surface
  int32_t NRHO = 0;   // density exponent of the earth-flattening approximation
  int32_t NSRC = 0;   // number of source cards
  float ZSRC = 0;     // source depth, km
  float ZREC = 0;     // receiver depth, km
  float QSUM = 0;     // sum of QP + QS over the layers read; 0 = purely elastic
  // One spare element past the last layer: a source below the deepest boundary lies in NLAY + 1.
  using LayerArray = std::array<float, kMaxLayers + 2>;
  LayerArray DEPTH{}, THICK{}, VP{}, VPI{}, VS{}, VSI{}, RHO{}, QP{}, QS{};
};

struct SourceDescription {
  std::array<float, kMaxSources + 1> XS{}, YS{}, ZS{}, TS{}, ES{};
  float F1 = 0, F2 = 0, F3 = 0;
  float M11 = 0, M12 = 0, M13 = 0, M22 = 0, M23 = 0, M33 = 0;
};

struct DistanceList {
  int32_t NDIST = 0;
  std::array<float, kMaxDistances + 1> XDIST{}, AZIM{};
};

struct SlownessGrid {
  float C2 = 0, C2W = 0, C1W = 0, C1 = 0;
  int32_t NP = 0;
  float DP = 0;
  std::array<float, kMaxSlownesses + 1> P{}, P2{}, PWEIGHT{};
};

// The signal card and the time axis of the traces.
struct SignalParameters {
  float DT = 0;
  int32_t NPTS = 0;
  int32_t NA = 0;
  int32_t N = 0;
  float TSIGNAL = 0;
  float TAU = 0;
  float ONSET = 0;      // onset time of the rock-burst signal, s
  float AMPLITUDE = 0;  // amplitude of the rock-burst signal
  float SIGMA = 0;      // imaginary part of the complex frequency
  float TLEN = 0;
  float DF = 0;
};

struct FrequencyBand {
  float FU = 0, FU2 = 0, FO2 = 0, FO = 0, FREF = 0, GAMMA = 0;
  int32_t NFU = 0, NFU2 = 0, NFO2 = 0, NFO = 0, NYQ = 0, NFREQ = 0;
  float WREF = 0;
  using BandArray = std::array<float, kMaxFrequencies + 1>;
  BandArray OMEGA{}, CABS{}, CPHI{}, SPHI{}, BPHASE{}, SRCMOD{}, SRCARG{}, DISP1{}, DISP2{};
  LayerModel::LayerArray VP0{}, VS0{};
  // Entry i belongs to the frequency (i - 1) DF.
  std::array<Complex, kMaxSamples + 1> SRCSIG{}, SRCSPEC{};
};

struct ReflectivityState {
  std::string title;  // the 80 characters of the title card
  Switches ISS{};
  LayerModel layers;
  SourceDescription sources;
  DistanceList distances;
  float VRED = 0;
  float TMIN = 0;
  SlownessGrid slowness;
  SignalParameters signal;
  FrequencyBand band;
};

}  // namespace stratawave
