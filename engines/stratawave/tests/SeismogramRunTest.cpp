// Whole runs that compute seismograms, checked on the decoded trace records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engines/stratawave/FixedFormat.h"
#include "engines/stratawave/FourierTransform.h"
#include "engines/stratawave/ReflectivityMain.h"
#include "engines/stratawave/tests/DeckTestSupport.h"
#include "engines/stratawave/tests/SeismogramTestSupport.h"

namespace stratawave {
namespace {

using testsupport::Card;
using testsupport::SwitchCard;
using testsupport::Decode;
using testsupport::DecodedTrace;
using testsupport::DeckRun;
using testsupport::RunDeck;

// An explosive source 0.5 km deep in a homogeneous, attenuating half-space; receivers on the
// free surface at 5 to 20 km; Ricker signal of 0.1 s; time reduced with 5 km/s; slownesses
// under cos**2 tapers that leave the direct wave whole. The switches given add to ISS(10) = 2,
// ISS(18) = 6 (Ricker) and ISS(20) = 1 (depths given).
std::string HalfSpaceDeck(std::initializer_list<std::pair<int, int>> switches) {
  std::vector<std::pair<int, int>> all{{10, 2}, {18, 6}, {20, 1}};
  all.insert(all.end(), switches);
  return std::string("HALF-SPACE\n") + SwitchCard(all) + "\n" +
         Card({"1", "0", "0", "0", "0"}, 5) + "\n" +
         Card({"0.5", "0.0"}) + "\n" +
         Card({"0.0", "5.0", "200.0", "2.9", "100.0", "2.7"}) + "\n" +
         "\n" +
         Card({"5.0", "20.0", "5.0", "0.0"}) + "\n" +
         Card({"5.0", "-0.5"}) + "\n" +
         Card({"3.0", "4.5", "6.0", "25.0", "400"}) + "\n" +
         Card({"0.5", "1.0", "25.0", "30.0"}) + "\n" +
         Card({"0.004", "512", "0", "0", "0.1", "2.0"}) + "\n";
}

// Envelope of a real trace from its analytic signal.
std::vector<float> Envelope(const std::vector<float>& trace) {
  const int n = static_cast<int>(trace.size());
  int32_t m = 0;
  FindPowerOfTwo(n, m);
  std::vector<Complex> x(trace.begin(), trace.end());
  FastFourierTransform(m, x.data(), -1.0f);
  for (int k = n / 2 + 1; k < n; ++k) x[k] = 0.0f;
  for (int k = 1; k < n / 2; ++k) x[k] *= 2.0f;
  FastFourierTransform(m, x.data(), 1.0f);
  std::vector<float> envelope(n);
  for (int j = 0; j < n; ++j) envelope[j] = std::abs(x[j]) / static_cast<float>(n);
  return envelope;
}

// Lag (samples) of b behind a at the largest cross-correlation.
int CorrelationLag(const std::vector<float>& a, const std::vector<float>& b) {
  const int n = static_cast<int>(a.size());
  int best = 0;
  double bestValue = -1e300;
  for (int lag = -n / 2; lag <= n / 2; ++lag) {
    double sum = 0.0;
    for (int j = 0; j < n; ++j) {
      if (j + lag >= 0 && j + lag < n) sum += double(a[j]) * b[j + lag];
    }
    if (sum > bestValue) bestValue = sum, best = lag;
  }
  return best;
}

float DirectTime(float x) { return std::sqrt(x * x + 0.25f) / 5.0f; }

TEST(SeismogramRun, DirectWaveOfAnExplosionInAHalfSpaceArrivesOnTime) {
  const DeckRun run = RunDeck(HalfSpaceDeck({{15, 1}}), 4);
  ASSERT_EQ(run.exitCode, kRunCompleted) << run.errors;
  EXPECT_NE(run.listing.find("CHECK NUMBER OF LAYERS"), std::string::npos);
  const std::vector<DecodedTrace> traces = Decode(run.psv);
  ASSERT_EQ(traces.size(), 8u);
  std::vector<const DecodedTrace*> vertical;
  for (size_t i = 0; i < traces.size(); ++i) {
    const DecodedTrace& t = traces[i];
    EXPECT_EQ(t.component, i % 2 == 0 ? 1 : 2);  // vertical then horizontal per distance
    EXPECT_FLOAT_EQ(t.distance, 5.0f * static_cast<float>(i / 2 + 1));
    EXPECT_NEAR(t.start, -0.5f + t.distance / 5.0f, 1e-4f);
    EXPECT_GT(t.maximum, 0.0f);
    if (t.component == 1) vertical.push_back(&t);
  }
  // An explosion radiates no SH: zero traces, still readable records.
  const std::vector<DecodedTrace> sh = Decode(run.sh);
  ASSERT_EQ(sh.size(), 4u);
  for (const DecodedTrace& t : sh) {
    EXPECT_EQ(t.component, 3);
    EXPECT_EQ(t.maximum, 0.0f);
  }
  const float dt = 0.004f, duration = 0.1f;
  for (size_t i = 0; i < vertical.size(); ++i) {
    const DecodedTrace& t = *vertical[i];
    const std::vector<float> envelope = Envelope(t.samples);
    const size_t peak = std::max_element(envelope.begin(), envelope.end()) - envelope.begin();
    EXPECT_NEAR(t.start + dt * static_cast<float>(peak), DirectTime(t.distance), duration / 4.0f) << t.distance;
    if (i == 0) continue;
    const DecodedTrace& previous = *vertical[i - 1];
    const float lag = dt * static_cast<float>(CorrelationLag(previous.samples, t.samples)) + t.start - previous.start;
    EXPECT_NEAR(lag, DirectTime(t.distance) - DirectTime(previous.distance), dt) << t.distance;
  }
}

TEST(SeismogramRun, ComponentSwitchesChooseTheRecords) {
  struct Case {
    int iss4, iss5;
    std::vector<int> psv;  // component codes per distance in the P-SV file
    size_t sh;             // records in the SH file
  };
  const Case cases[] = {
      {0, 0, {1, 2}, 4}, {1, 0, {1}, 4}, {2, 0, {2}, 4},
      {3, 0, {}, 4},      // SH only
      {0, 1, {1, 2}, 0},  // no SH: the SH file ends after its header
      {3, 1, {2}, 0},     // SH switched off, so the SH-only setting is the horizontal P-SV trace
  };
  for (const Case& c : cases) {
    const DeckRun run = RunDeck(HalfSpaceDeck({{15, 1}, {4, c.iss4}, {5, c.iss5}}), 2);
    ASSERT_EQ(run.exitCode, kRunCompleted) << run.errors;
    const std::vector<DecodedTrace> traces = Decode(run.psv);
    ASSERT_EQ(traces.size(), 4 * c.psv.size()) << c.iss4 << " " << c.iss5;
    for (size_t i = 0; i < traces.size(); ++i) EXPECT_EQ(traces[i].component, c.psv[i % c.psv.size()]);
    EXPECT_NE(run.sh.find("V-R - IN TIME - INC"), std::string::npos);
    EXPECT_EQ(Decode(run.sh).size(), c.sh) << c.iss4 << " " << c.iss5;
  }
}

// Sources without a mechanism radiate no SH: zero traces, still readable records.
TEST(SeismogramRun, ExplosiveAndLineSourcesWriteZeroShTraces) {
  for (int source : {0, 4}) {
    const DeckRun run = RunDeck(HalfSpaceDeck({{15, 1}, {17, source}}), 2);
    ASSERT_EQ(run.exitCode, kRunCompleted) << run.errors;
    const std::vector<DecodedTrace> sh = Decode(run.sh);
    ASSERT_EQ(sh.size(), 4u) << source;
    for (const DecodedTrace& t : sh) {
      EXPECT_EQ(t.component, 3);
      EXPECT_EQ(t.maximum, 0.0f) << source;
      EXPECT_EQ(t.samples, std::vector<float>(512, 0.0f)) << source;
    }
    EXPECT_GT(Decode(run.psv).at(0).maximum, 0.0f) << source;
  }
}

// The NA leading zeros delay the Fuchs-Mueller signal by NA samples, and the records start NA
// samples earlier, so the arrivals keep their times.
TEST(SeismogramRun, LeadingZerosOfTheSignalMoveTheStartTimeNotTheArrivals) {
  const auto deck = [](const char* na) {
    std::string text = HalfSpaceDeck({{15, 1}, {18, 0}});
    const std::string signal = Card({"0.004", "512", "0", "0", "0.1", "2.0"});
    return text.replace(text.find(signal), signal.size(), Card({"0.004", "512", na, "2", "0.1", "2.0"}));
  };
  const std::vector<DecodedTrace> plain = Decode(RunDeck(deck("0"), 4).psv);
  const std::vector<DecodedTrace> delayed = Decode(RunDeck(deck("10"), 4).psv);
  ASSERT_EQ(plain.size(), 8u);
  ASSERT_EQ(delayed.size(), plain.size());
  const float dt = 0.004f;
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_NEAR(plain[i].start, -0.5f + plain[i].distance / 5.0f, 1e-5f);
    EXPECT_NEAR(delayed[i].start, plain[i].start - 10.0f * dt, 1e-5f);
    EXPECT_EQ(CorrelationLag(plain[i].samples, delayed[i].samples), 10) << i;
  }
}

// Every record has its copy in the listing: heading with distance and degrees, the count line,
// the samples scaled to +-999, and the record's first two lines in one.
TEST(SeismogramRun, ListingCopiesMatchTheRecords) {
  const DeckRun run = RunDeck(HalfSpaceDeck({{17, 2}}), 2);
  ASSERT_EQ(run.exitCode, kRunCompleted) << run.errors;
  std::vector<DecodedTrace> records = Decode(run.sh);
  for (DecodedTrace& t : Decode(run.psv)) records.push_back(std::move(t));
  ASSERT_EQ(records.size(), 12u);
  const char* headings[] = {"", " SEISMOGRAM (VERTICAL DISPLACEMENT) FOR THE DISTANCE",
                            " SEISMOGRAM (HORIZONTAL DISPLACEMENT) FOR THE DISTANCE", " SH-SEISMOGRAM  FOR THE DISTANCE"};
  std::istringstream listing(run.listing);
  std::string line;
  for (const DecodedTrace& t : records) {
    const std::string heading = headings[t.component];
    while (std::getline(listing, line) && line.rfind(heading, 0) != 0) {
    }
    ASSERT_FALSE(listing.eof()) << "no heading for " << t.distance << " " << t.component;
    EXPECT_EQ(line, heading + FormatFixed(t.distance, 10, 3) + (t.component == 3 ? " KM  =" : " KM   =") +
                        FormatFixed(t.distance * 0.009f, 8, 3) + " DEGREE");
    std::getline(listing, line);
    EXPECT_EQ(line, "");
    std::getline(listing, line);
    EXPECT_EQ(std::stoi(line.substr(0, 10)), 512);
    EXPECT_EQ(std::stof(line.substr(10, 15)), t.maximum);
    for (size_t j = 0; j < t.samples.size(); j += 20) {
      std::getline(listing, line);
      const size_t count = std::min<size_t>(20, t.samples.size() - j);
      ASSERT_EQ(line.size(), 4 * count);
      for (size_t n = 0; n < count; ++n) {
        // Truncated toward zero; the record holds the maximum to four digits only.
        const float expected = t.samples[j + n] * 999.1f / t.maximum;
        EXPECT_NEAR(std::stoi(line.substr(4 * n, 4)), expected, 1.1f) << t.distance << " " << j + n;
      }
    }
    std::getline(listing, line);
    EXPECT_EQ(std::stof(line.substr(0, 10)), t.distance);
    EXPECT_NEAR(std::stof(line.substr(10, 10)), t.start, 1e-4f);
    EXPECT_EQ(std::stoi(line.substr(20, 5)), t.component);
    EXPECT_EQ(std::stoi(line.substr(25, 10)), 512);
    EXPECT_EQ(line.substr(35), "     " + FormatExponential(t.maximum, 15, 4));
  }
}

// A Q of 0 means no attenuation, also when the velocities depend on frequency: the layer keeps
// its reference velocity, and the traces are those of a run without dispersion.
TEST(SeismogramRun, ZeroQKeepsTheReferenceVelocityUnderDispersion) {
  const auto deck = [](const char* reference) {
    std::string text = HalfSpaceDeck({{15, 1}});
    const std::string layer = Card({"0.0", "5.0", "200.0", "2.9", "100.0", "2.7"});
    text.replace(text.find(layer), layer.size(), Card({"0.0", "5.0", "0.0", "2.9", "0.0", "2.7"}));
    const std::string band = Card({"0.5", "1.0", "25.0", "30.0"});
    return text.replace(text.find(band), band.size(), Card({"0.5", "1.0", "25.0", "30.0", reference}));
  };
  const std::vector<DecodedTrace> fixed = Decode(RunDeck(deck("0.0"), 4).psv);
  const DeckRun dispersive = RunDeck(deck("10.0"), 4);
  ASSERT_EQ(dispersive.exitCode, kRunCompleted) << dispersive.errors;
  const std::vector<DecodedTrace> traces = Decode(dispersive.psv);
  ASSERT_EQ(fixed.size(), 8u);
  ASSERT_EQ(traces.size(), fixed.size());
  for (size_t i = 0; i < fixed.size(); ++i) {
    ASSERT_GT(fixed[i].maximum, 0.0f);
    EXPECT_NEAR(traces[i].maximum, fixed[i].maximum, 1e-3f * fixed[i].maximum) << i;
    for (size_t j = 0; j < fixed[i].samples.size(); ++j) {
      ASSERT_NEAR(traces[i].samples[j], fixed[i].samples[j], 1e-3f * fixed[i].maximum) << i << " " << j;
    }
  }
}

TEST(SeismogramRun, ThreadCountDoesNotChangeTheFiles) {
  // Explosive, point and line source, each without and with the multiples between source and
  // receivers; with the spectrum dumps.
  for (const auto& [source, multiples] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {2, 0}, {4, 1}}) {
    const std::string deck = HalfSpaceDeck({{6, 1}, {17, source}, {21, multiples}});
    const DeckRun one = RunDeck(deck, 1), many = RunDeck(deck, 8);
    ASSERT_FALSE(Decode(one.psv).empty());
    EXPECT_EQ(one.psv, many.psv) << multiples;
    EXPECT_EQ(one.sh, many.sh) << multiples;
    EXPECT_EQ(one.listing, many.listing) << multiples;
    for (int unit = 0; unit < 3; ++unit) {
      EXPECT_NE(one.dumps[unit].find("FREQUENZBAND"), std::string::npos);
      EXPECT_EQ(one.dumps[unit], many.dumps[unit]) << unit;
    }
  }
}

struct SpectrumDump {
  float distance = 0, largest = 0;
  std::vector<Complex> values;
};

// The dumps after the header of a diagnostic unit, with the window lines checked.
std::vector<SpectrumDump> ReadDumps(const std::string& file) {
  std::istringstream in(file);
  std::string line;
  while (std::getline(in, line) && line.find("V-R - IN TIME - INC") == std::string::npos) {
  }
  const std::vector<std::string> window{"",
                                        " FREQUENZBAND:",
                                        "    0.5000    1.0000   25.0000   30.0000",
                                        " FREQUENZINTERVALL:",
                                        "  0.488281",
                                        " STRAHLPARAMETERFENSTER:",
                                        "    3.0000    4.5000    6.0000   25.0000",
                                        " ANZAHL DER STRAHLPARAMETER:",
                                        "       400",
                                        ""};
  std::vector<SpectrumDump> dumps;
  while (std::getline(in, line)) {
    for (size_t n = 0; n < window.size(); ++n) {
      EXPECT_EQ(line, window[n]);
      std::getline(in, line);
    }
    SpectrumDump dump;
    dump.distance = std::stof(line.substr(0, 10));
    EXPECT_EQ(std::stoi(line.substr(10, 10)), 512);
    dump.largest = std::stof(line.substr(20, 15));
    std::vector<float> parts;
    while (parts.size() < 512 && std::getline(in, line)) {
      for (size_t c = 0; c + 8 <= line.size(); c += 8) parts.push_back(std::stof(line.substr(c, 8)));
    }
    for (size_t n = 0; n + 1 < parts.size(); n += 2) dump.values.emplace_back(parts[n], parts[n + 1]);
    dumps.push_back(std::move(dump));
  }
  return dumps;
}

// With ISS(6) = 1 the vertical, horizontal and SH spectra of every distance go to the units 21,
// 22 and 23, normalised to their largest part: scaled back, their transforms give the traces.
TEST(SeismogramRun, DiagnosticUnitsHoldTheSpectraOfTheTraces) {
  const DeckRun run = RunDeck(HalfSpaceDeck({{6, 1}, {15, 1}, {17, 2}}), 2);
  ASSERT_EQ(run.exitCode, kRunCompleted) << run.errors;
  const std::vector<DecodedTrace> psv = Decode(run.psv), sh = Decode(run.sh);
  ASSERT_EQ(psv.size(), 8u);
  ASSERT_EQ(sh.size(), 4u);
  const float dt = 0.004f, tau = 2.0f;
  for (int unit = 0; unit < 3; ++unit) {
    const std::vector<SpectrumDump> dumps = ReadDumps(run.dumps[unit]);
    ASSERT_EQ(dumps.size(), 4u) << unit;
    for (size_t d = 0; d < dumps.size(); ++d) {
      const SpectrumDump& dump = dumps[d];
      const DecodedTrace& trace = unit == 2 ? sh[d] : psv[2 * d + unit];
      EXPECT_EQ(dump.distance, trace.distance);
      ASSERT_EQ(dump.values.size(), 256u);
      float largest = 0.0f;
      for (size_t i = 0; i < dump.values.size(); ++i) {
        largest = std::max({largest, std::fabs(dump.values[i].real()), std::fabs(dump.values[i].imag())});
        // Only the interior of the band, entries 3 to 61 of 0.5 to 30 Hz, is filled.
        if (i < 2 || i > 60) {
          EXPECT_EQ(dump.values[i], Complex()) << unit << " " << i;
        }
      }
      EXPECT_EQ(largest, 1.0f);
      // Sample j of the trace, undamped, is twice the real part of the spectrum's sum.
      for (size_t j = 0; j < trace.samples.size(); j += 7) {
        std::complex<double> sum;
        for (size_t i = 0; i < dump.values.size(); ++i) {
          sum += std::complex<double>(dump.values[i]) * std::polar(1.0, 2.0 * M_PI * double(i * j) / 512.0);
        }
        const double time = trace.start + j * dt;  // NA = 0: the record starts at t0
        const double expected = 2.0 * dump.largest * sum.real() * std::exp(time / tau);
        EXPECT_NEAR(trace.samples[j], expected, 2e-3 * trace.maximum) << unit << " " << d << " " << j;
      }
    }
  }
  // The SH spectrum of an explosion is zero: written as zeros with a largest part of 0.
  const DeckRun explosion = RunDeck(HalfSpaceDeck({{6, 1}, {15, 1}}), 2);
  const std::vector<SpectrumDump> zero = ReadDumps(explosion.dumps[2]);
  ASSERT_EQ(zero.size(), 4u);
  for (const SpectrumDump& dump : zero) {
    EXPECT_EQ(dump.largest, 0.0f);
    EXPECT_EQ(dump.values, std::vector<Complex>(256));
  }
}

TEST(SeismogramRun, ZeroDistanceIsRefusedBeforeAnyOutput) {
  std::string deck = HalfSpaceDeck({});
  const std::string distances = Card({"5.0", "20.0", "5.0", "0.0"});
  deck.replace(deck.find(distances), distances.size(), Card({"0.0", "15.0", "5.0", "0.0"}));
  const DeckRun run = RunDeck(deck, 1);
  EXPECT_EQ(run.exitCode, kDeckRefused);
  EXPECT_NE(run.listing.find("LIES STRAIGHT ABOVE A SOURCE"), std::string::npos) << run.listing;
  EXPECT_EQ(run.psv, "");
  EXPECT_EQ(run.sh, "");
}

}  // namespace
}  // namespace stratawave
