// Source cards, moment tensors and source time functions.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engines/stratawave/LayerModel.h"
#include "engines/stratawave/SourceDescription.h"
#include "engines/stratawave/SourceTimeFunctions.h"
#include "engines/stratawave/tests/DeckTestSupport.h"

namespace stratawave {
namespace {

using testsupport::DeckFile;

// ReadSourceDescription fills both the model (source and receiver layers and depths) and the
// source description, so Read returns them together with the listing text.
struct ReadSources {
  LayerModel model;
  SourceDescription sources;
  std::string listing;
};

// Cards 6-8 read over two layers with the boundary at 5 km.
ReadSources Read(std::initializer_list<std::pair<int, int>> switches, int nsrc, const std::string& cards) {
  // Switches not named by the test stay 0.
  Switches ISS{};
  for (const auto& [index, value] : switches) ISS[index] = value;
  ReadSources read;
  read.model.NLAY = 2;
  // The reader is handed the number of sources through the model, so it is set before the call and
  // must match the number of source cards in the text.
  read.model.NSRC = nsrc;
  read.model.DEPTH[1] = 5.0f;
  read.model.DEPTH[2] = kHalfSpaceDepth;
  DeckFile deck(cards);
  std::ostringstream listing;
  ReadSourceDescription(deck.Reader(), ISS, read.model, read.sources, listing);
  read.listing = listing.str();
  return read;
}

TEST(SourceDescription, MomentTensorFromFaultAndFromForces) {
  SourceDescription fault;
  // Angles go in as radians. For strike 0, dip 90 degrees and slip 0 the M12 element is
  // sin(dip)*cos(slip)*cos(2*strike) = 1. The cosine of a float 90 degrees is not exactly 0, hence
  // the absolute tolerance.
  MomentTensorFromFault(0.0f, 90.0f * PI / 180.0f, 0.0f, fault);
  const float faultTensor[] = {fault.M11, fault.M12, fault.M13, fault.M22, fault.M23, fault.M33};
  const float expectedFault[] = {0, 1, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(faultTensor[i], expectedFault[i], 1e-6f) << i;

  SourceDescription forces;
  // A unit force along axis 3 with a unit arm along axis 1 gives M13 = 1, not halved, and leaves
  // the other elements 0.
  const float F[] = {0, 0, 1}, A[] = {1, 0, 0};
  MomentTensorFromForces(F, A, forces);
  const float forceTensor[] = {forces.M11, forces.M12, forces.M13, forces.M22, forces.M23, forces.M33};
  const float expectedForces[] = {0, 0, 1, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(forceTensor[i], expectedForces[i]) << i;
}

// The cards are the receiver depth, one source (x, y, depth and two more values) and the three
// fault angles in degrees. The listing shows the angles in radians, so the dip of 90 appears as
// 1.5708.
TEST(SourceDescription, DoubleCoupleCardsPlaceTheSourceAndListTheTensor) {
  const ReadSources read = Read({{17, 1}, {19, 1}}, 1,
                                "       0.0\n"
                                "       1.0       2.0       5.0       0.0       0.0\n"
                                "       0.0      90.0       0.0\n");
  const LayerModel& m = read.model;
  EXPECT_EQ(m.ISO, 2);  // a source on a boundary lies in the layer below
  EXPECT_EQ(m.IRE, 0);
  EXPECT_FLOAT_EQ(m.ZSRC, 5.0f);
  const std::string& text = read.listing;
  EXPECT_NE(text.find("\n\n INDEX OF THE LAYER WITH THE SOURCES    2\n\n COORDINATES OF THE SOURCES (I,XS,YS,ZS,TS,ES): \n\n"
                      "         1    1.0000    2.0000    5.0000    0.0000    0.0000\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n\n THE RECEIVERS ARE SITUATED AT THE FREE SURFACE\n"), std::string::npos);
  EXPECT_NE(text.find(" STRIKE:     0.0000\n DIP:        1.5708\nSLIP:       0.0000\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" MOMENT TENSOR(M11,....):\n\n"), std::string::npos) << text;
  // M12 is the one non-zero element, so a row reading 1 0 0 is the one that begins with it.
  EXPECT_NE(text.find("\n         1.0000    0.0000    0.0000\n"), std::string::npos) << text;
}

// Two sources are read so that a receiver depth transformed again for each source card would miss
// FlattenDepth(10). The source cards leave the first two ten-column fields blank and put the depth
// in the third.
TEST(SourceDescription, FlatteningTransformsTheReceiverDepthOnce) {
  const ReadSources read = Read({{17, 5}, {12, 1}}, 2,
                                "      10.0\n"
                                "                           1.0\n"
                                "                           2.0\n"
                                "       1.0       0.0       0.0\n");
  EXPECT_FLOAT_EQ(read.model.ZREC, FlattenDepth(10.0f));
  EXPECT_FLOAT_EQ(read.sources.ZS[2], FlattenDepth(2.0f));
  // The receiver, at about 10 km, lies below the boundary at 5 km and so in layer 2.
  EXPECT_EQ(read.model.IRE, 2);
  EXPECT_FLOAT_EQ(read.sources.F1, 1.0f);
  EXPECT_NE(read.listing.find(" F1:     1.0000\n F2:     0.0000\n F3:     0.0000\n"), std::string::npos);
}

TEST(SourceTimeFunctions, DeltaImpulseIsATriangleListedAsPairs) {
  SignalArray signal{};
  std::ostringstream listing;
  SetDeltaImpulse(0.05f, 0.01f, 64, signal, 0.0f, listing);
  // Sample 1 is t = 0. With 0.05 s at 0.01 s per sample the rise takes five steps of 0.2, peaks at
  // sample 6 and is back to 0 at sample 11.
  const float expected[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0};
  for (int n = 1; n <= 11; ++n) EXPECT_NEAR(signal[n].real(), expected[n - 1], 1e-6f) << n;
  EXPECT_EQ(signal[12], Complex());
  // Real and imaginary parts are listed in turn, five samples to a line, so 11 samples take three
  // lines.
  EXPECT_EQ(listing.str(),
            "\nDELTA-IMPULS: \n\n"
            "    0.0000    0.0000    0.2000    0.0000    0.4000    0.0000    0.6000    0.0000    0.8000    0.0000\n"
            "    1.0000    0.0000    0.8000    0.0000    0.6000    0.0000    0.4000    0.0000    0.2000    0.0000\n"
            "    0.0000    0.0000\n");
}

TEST(SourceTimeFunctions, SignalsStopAtTheEndOfTheTrace) {
  std::ostringstream listing;
  SignalArray delta{};
  // A rise of 1 s would need 100 steps, but the trace has 16 samples: the last one is still on the
  // rising side, and the entry after it must stay untouched.
  SetDeltaImpulse(1.0f, 0.01f, 16, delta, 0.0f, listing);
  EXPECT_NE(delta[16], Complex());
  EXPECT_EQ(delta[17], Complex());

  SignalArray fuchs{};
  SetFuchsMuellerSignal(0.05f, 0.01f, 2, 16, 10, fuchs, 0.0f);
  // Samples 1 to 10 are the leading zeros. Sample 11 is t = 0, where the signal itself is 0, so
  // sample 12 is the first that can differ from zero.
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(fuchs[n].real(), 0.0f) << n;  // NA zero samples, then t = 0
  EXPECT_GT(std::fabs(fuchs[12].real()), 0.0f);
  SignalArray late{};
  SetFuchsMuellerSignal(1.0f, 0.01f, 2, 16, 10, late, 0.0f);
  EXPECT_EQ(late[17], Complex());
}

TEST(SourceTimeFunctions, DigitizedSignalEndsAtItsMarkAndIsDamped) {
  SignalArray signal{};
  std::ostringstream listing;
  DeckFile deck("       1.0       2.0       3.0   -9999.0       7.0\nnot read\n");
  // Sample n is multiplied by exp(-t) with t = (n - 1) * 0.1, and the listing shows the damped
  // values: 2 * exp(-0.1) = 1.8097 and 3 * exp(-0.2) = 2.4562. The mark -9999 is not stored, nor
  // is the 7.0 behind it.
  ReadDigitizedSourceSignal(deck.Reader(), 0.1f, 64, signal, 1.0f, listing);
  EXPECT_FLOAT_EQ(signal[1].real(), 1.0f);
  EXPECT_FLOAT_EQ(signal[3].real(), 3.0f * std::exp(-0.2f));
  EXPECT_EQ(signal[4], Complex());
  EXPECT_EQ(listing.str(), "\nDIGITIZED SOURCE SIGNAL: \n\n    1.0000    0.0000    1.8097    0.0000    2.4562    0.0000\n");

  SignalArray empty{};
  std::ostringstream emptyListing;
  // A mark in the first field means a signal without samples: the array stays zero and the listing
  // has its heading followed by an empty line.
  DeckFile marked("   -9999.0\n");
  ReadDigitizedSourceSignal(marked.Reader(), 0.1f, 64, empty, 0.0f, emptyListing);
  EXPECT_EQ(empty[1], Complex());
  EXPECT_EQ(emptyListing.str(), "\nDIGITIZED SOURCE SIGNAL: \n\n\n");
}

TEST(SourceTimeFunctions, RockBurstIsNegativeBeforeItsOnset) {
  SignalArray signal{};
  // At 0.25 s per sample, a length of 1 s covers t = 0 to 1, which is samples 1 to 5, so sample 6
  // is the first one past the signal.
  SetRockBurstSignal(1.0f, 0.5f, 2.0f, 0.25f, 64, signal, 0.0f);
  EXPECT_FLOAT_EQ(signal[2].real(), -2.0f);  // t = 0.25
  EXPECT_EQ(signal[3].real(), 0.0f);         // t = 0.5: the onset
  EXPECT_GT(signal[4].real(), 0.0f);
  EXPECT_EQ(signal[6], Complex());           // five samples of the signal
}

}  // namespace
}  // namespace stratawave
