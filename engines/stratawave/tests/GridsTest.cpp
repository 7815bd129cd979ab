// Distances, slowness grid, frequency band and source spectrum.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engines/stratawave/DistanceCards.h"
#include "engines/stratawave/FrequencyBand.h"
#include "engines/stratawave/InputError.h"
#include "engines/stratawave/SlownessGrid.h"
#include "engines/stratawave/tests/DeckTestSupport.h"

namespace stratawave {
namespace {

using testsupport::Card;
using testsupport::DeckFile;

TEST(Distances, GeneratedListIsLimitedTo100) {
  struct Case {
    const char* card;
    int count;
    float last;
  };
  // The fields are first distance, last distance, step and azimuth. The second card asks for 150
  // distances and is cut to 100, which end at 99 rather than at 149.
  const Case cases[] = {
      {"       1.0       2.0      0.25      30.0", 5, 2.0f},
      {"       0.0     149.0       1.0      30.0", 100, 99.0f},
  };
  for (const Case& c : cases) {
    DeckFile deck(std::string(c.card) + "\n");
    DistanceList d;
    std::ostringstream listing;
    ReadDistances(deck.Reader(), d, listing);
    EXPECT_EQ(d.NDIST, c.count) << c.card;
    // The lists are counted from 1, so the last entry sits at index NDIST.
    EXPECT_FLOAT_EQ(d.XDIST[c.count], c.last);
    EXPECT_FLOAT_EQ(d.AZIM[c.count], 30.0f);
  }
  // The azimuth field is left off here; it reads as zero and is listed once for each distance.
  DeckFile deck("       1.0       2.0      0.25\n");
  DistanceList d;
  std::ostringstream listing;
  ReadDistances(deck.Reader(), d, listing);
  EXPECT_EQ(listing.str(),
            " LIST OF THE DISTANCES :\n\n"
            "      1.000     1.250     1.500     1.750     2.000\n"
            " LIST OF THE AZIMUTHS :\n\n"
            "      0.000     0.000     0.000     0.000     0.000\n");
}

// The last distance before the first: one step short gives no distance, more is refused.
TEST(Distances, GeneratedCountBelowZeroIsRefused) {
  // From 20 to 16 in steps of 5 is -0.8 of a step and gives an empty list without an error. From
  // 20 to 5 is -3 steps and throws.
  DistanceList d;
  std::ostringstream listing;
  DeckFile none("      20.0      16.0       5.0\n");
  ReadDistances(none.Reader(), d, listing);
  EXPECT_EQ(d.NDIST, 0);
  DeckFile backwards("      20.0       5.0       5.0\n");
  EXPECT_THROW(ReadDistances(backwards.Reader(), d, listing), DeckRefused);
}

TEST(Distances, ExplicitListsContinueOnTheNextCard) {
  // A count in the fifth field selects explicit lists. A card holds seven values, so nine
  // distances take two cards, and the azimuths start on a new card instead of filling up the
  // second one.
  DeckFile deck(
      "                                                 9\n"
      "       1.0       2.0       3.0       4.0       5.0       6.0       7.0\n"
      "       8.0       9.0\n"
      "      10.0      20.0      30.0      40.0      50.0      60.0      70.0\n"
      "      80.0      90.0\n"
      "       tail\n");
  DistanceList d;
  std::ostringstream listing;
  ReadDistances(deck.Reader(), d, listing);
  ASSERT_EQ(d.NDIST, 9);
  EXPECT_FLOAT_EQ(d.XDIST[9], 9.0f);
  EXPECT_FLOAT_EQ(d.AZIM[1], 10.0f);
  EXPECT_FLOAT_EQ(d.AZIM[9], 90.0f);
  // One count card, two distance cards and two azimuth cards make five, so the tail card is still
  // unread.
  EXPECT_EQ(deck.Reader().LineNumber(), 5);

  // A count above 100 is refused here, whereas a generated list of that length is cut.
  DeckFile tooMany("                                               101\n");
  EXPECT_THROW(ReadDistances(tooMany.Reader(), d, listing), DeckRefused);
}

TEST(SlownessGrid, TooManySlownessesAreCutAndNarrowTapersWidened) {
  Switches ISS{};
  ISS[10] = 1;
  // The first four fields are velocities, so their order is reversed in slowness: 8.0 gives the
  // smallest, 0.125, and 2.0 the largest, 0.5. The equal pair 8.0 and 8.0 describes a taper
  // without width, and 1500 exceeds the limit of 1200.
  DeckFile deck("       2.0       2.5       8.0       8.0      1500\n");
  SlownessGrid g;
  std::ostringstream listing;
  ReadSlownessGrid(deck.Reader(), ISS, g, listing);
  EXPECT_EQ(g.NP, 1200);
  const float pmin = 1.0f / 8.0f, pmax = 0.5f;
  EXPECT_NEAR(g.DP, (pmax - pmin) / 1199.0f, 1e-9f);
  EXPECT_FLOAT_EQ(g.C1W, 1.0f / (2.0f * g.DP + pmin));  // C1W = C1: two steps of taper
  EXPECT_FLOAT_EQ(g.P[1], pmin);
  EXPECT_EQ(g.PWEIGHT[1], 0.0f);
  EXPECT_NEAR(g.PWEIGHT[1200], 0.0f, 1e-12f);
  // P[600] is about 0.312, between the narrow taper at 0.125 and the wide one from 0.4 to 0.5, so
  // its weight is one.
  EXPECT_FLOAT_EQ(g.PWEIGHT[600], 1.0f);
  EXPECT_NE(listing.str().find(" NUMBER OF SLOWNESSSES USED FOR INTEGRATION NP = 1200\n"), std::string::npos);
  EXPECT_NE(listing.str().find(" COS** 1 WINDOW FROM     2.0000 KM/SEC TO     2.5000 KM/SEC\n\n"), std::string::npos);

  // The step divides by NP - 1, so a grid needs at least two slownesses.
  DeckFile single("       2.0       2.5       8.0       8.0         1\n");
  EXPECT_THROW(ReadSlownessGrid(single.Reader(), ISS, g, listing), DeckRefused);
}

// Holds the results by value, because the deck and the listing stream exist only while BuildBand
// runs.
struct Band {
  Switches ISS{};
  SignalParameters signal;
  LayerModel layers;
  FrequencyBand band;
  std::string listing;
};

// Cards 14 and 15 read and the source spectrum built for the switches given.
Band BuildBand(Switches ISS, const std::string& window, const std::string& signalCard) {
  // The calls follow the order of the cards in the deck, and the spectrum comes last because it
  // takes both the band and the signal. PrepareBand is left to the tests, which set up the layers
  // first.
  Band b;
  b.ISS = ISS;
  DeckFile deck(window + "\n" + signalCard + "\n");
  std::ostringstream listing;
  ReadFrequencyWindow(deck.Reader(), b.ISS, b.band, listing);
  ReadSignalCard(deck.Reader(), b.ISS, b.signal, listing);
  BuildSourceSpectrum(deck.Reader(), b.ISS, b.signal, b.band, listing);
  b.listing = listing.str();
  return b;
}

TEST(FrequencyBand, BandEntriesFollowTheTraceLength) {
  Switches ISS{};
  ISS[18] = 6;
  const Band b = BuildBand(ISS, Card({"5.0", "", "", "100.0"}), Card({"0.001", "1024", "0", "0", "0.010"}));
  // The trace lasts 1024 * 0.001 = 1.024 s, and a frequency f falls on entry int(f * 1.024) + 1.
  // So 5 Hz gives int(5.12) + 1 = 6, 100 Hz gives int(102.4) + 1 = 103, and both ends count: 103 -
  // 6 + 1 = 98.
  EXPECT_EQ(b.band.NFU, 6);
  EXPECT_EQ(b.band.NFO, 103);
  EXPECT_EQ(b.band.NFREQ, 98);
  // 100.00 needs six characters in a field of five, hence the asterisks in the expected listing.
  EXPECT_NE(b.listing.find(" LOW FREQUENCY CUT AT  5.00 HZ\n HIGH FREQUENCY CUT AT ***** HZ\n"), std::string::npos)
      << b.listing;
  EXPECT_NE(b.listing.find("            DT        NPTS        NA         N    TSIGNAL\n"
                           "           0.001      1024         0         0    0.0100    0.0000    0.0000    0.0000\n"),
            std::string::npos)
      << b.listing;
}

TEST(FrequencyBand, OneOverOmegaSpectrumIsCutTaperedAndScaledByTheSource) {
  Switches ISS{};
  ISS[18] = 8;
  ISS[11] = 1;
  Band b = BuildBand(ISS, Card({"5.0", "10.0", "20.0", "25.0"}), Card({"0.01", "64", "0", "0", "0.1"}));
  // With a trace of 0.64 s the four corners at 5, 10, 20 and 25 Hz fall at 3.2, 6.4, 12.8 and 16
  // intervals, which gives entries 4, 7, 13 and 17.
  ASSERT_EQ(b.band.NFU, 4);
  ASSERT_EQ(b.band.NFU2, 7);
  ASSERT_EQ(b.band.NFO2, 13);
  ASSERT_EQ(b.band.NFO, 17);
  b.layers.NLAY = 1;
  PrepareBand(b.ISS, b.signal, b.layers, b.band);
  const double df = 1.0 / 0.64;
  for (int i = 1; i <= 32; ++i) {
    double taper = 1.0;
    if (i <= 4 || i >= 17) taper = 0.0;
    // The weight is zero at the cut entries themselves and one from NFU2 to NFO2. Between them it
    // follows half a cosine: entries 5 and 6 get 0.25 and 0.75.
    if (i > 4 && i < 7) taper = 0.5 - 0.5 * std::cos(M_PI / 3.0 * (i - 4));
    if (i > 13 && i < 17) taper = 0.5 + 0.5 * std::cos(M_PI / 4.0 * (i - 13));
    // Entry i stands for the frequency (i - 1) * df, but the 1/omega spectrum is taken at i * df.
    // Entry 7 therefore combines 1/(2 pi * 10.94) with the square of 2 pi * 9.375.
    const double omega = 2.0 * M_PI * df * (i - 1);
    // Explosive source: the spectrum times the square of the complex frequency.
    const double expected = taper / (2.0 * M_PI * df * i) * omega * omega;
    EXPECT_NEAR(b.band.SRCSPEC[i].real(), expected, 1e-5 * (1.0 + std::fabs(expected))) << i;
    EXPECT_NEAR(b.band.SRCSPEC[i].imag(), 0.0, 1e-5 * (1.0 + std::fabs(expected))) << i;
  }
}

// A spike at the first sample has the flat spectrum 1/NPTS, cut and tapered at the band edges.
TEST(FrequencyBand, SpikeSpectrumIsFlatBetweenTheTapers) {
  // PrepareBand is not called in this test, so SRCSPEC still holds the bare signal spectrum
  // without the source factor.
  Switches ISS{};
  ISS[18] = 4;
  ISS[11] = 1;
  const Band b = BuildBand(ISS, Card({"5.0", "10.0", "20.0", "25.0"}), Card({"0.01", "64", "0", "0", "0.1"}));
  ASSERT_EQ(b.band.NFU2, 7);
  ASSERT_EQ(b.band.NFO2, 13);
  for (int i = 1; i <= 32; ++i) {
    double taper = 1.0;
    if (i <= 4 || i >= 17) taper = 0.0;
    if (i > 4 && i < 7) taper = 0.5 - 0.5 * std::cos(M_PI / 3.0 * (i - 4));
    if (i > 13 && i < 17) taper = 0.5 + 0.5 * std::cos(M_PI / 4.0 * (i - 13));
    EXPECT_NEAR(b.band.SRCSPEC[i].real(), taper / 64.0, 1e-7) << i;
    EXPECT_NEAR(b.band.SRCSPEC[i].imag(), 0.0, 1e-7) << i;
  }
}

TEST(FrequencyBand, RickerVelocitySpectrumOfADoubleCouple) {
  Switches ISS{};
  ISS[18] = 6;
  ISS[17] = 1;
  ISS[3] = 1;
  Band b = BuildBand(ISS, Card({"5.0", "", "", "25.0"}), Card({"0.01", "64", "0", "0", "0.05"}));
  b.layers.NLAY = 1;
  PrepareBand(b.ISS, b.signal, b.layers, b.band);
  const double df = 1.0 / 0.64, t = 0.05;
  // Entries 5 to 16 lie strictly between the cuts at 4 and 17. The two taper frequencies are
  // blank, so the expected value carries no taper weight.
  for (int i = 5; i <= 16; ++i) {
    const double w = 2.0 * M_PI * df * i, omega = 2.0 * M_PI * df * (i - 1);
    // w^2 exp(-w^2 t^2 / (4 pi^2)) * omega^1.5 * (i omega) / (i omega)^2 = -i w^2 ... omega^0.5
    const double magnitude = w * w * std::exp(-w * w * t * t / (4.0 * M_PI * M_PI)) * std::pow(omega, 0.5);
    EXPECT_NEAR(b.band.SRCSPEC[i].real(), 0.0, 1e-5 * magnitude) << i;
    EXPECT_NEAR(b.band.SRCSPEC[i].imag(), -magnitude, 1e-5 * magnitude) << i;
  }
  // The entries at the two cuts must be exactly zero, not merely small.
  EXPECT_EQ(b.band.SRCSPEC[4], Complex());
  EXPECT_EQ(b.band.SRCSPEC[17], Complex());
}

TEST(FrequencyBand, ConstantQAnchorIsClampedToTheBand) {
  Switches ISS{};
  ISS[18] = 6;
  // FREF 1 Hz, GAMMA 0; TSIGNAL 0.001 s would anchor at entry 641, beyond the 14 band entries.
  Band b = BuildBand(ISS, Card({"5.0", "", "", "25.0", "1.0"}), Card({"0.01", "64", "0", "0", "0.001"}));
  b.layers.NLAY = 1;
  b.layers.VP[1] = 2.0f;
  b.layers.QP[1] = 50.0f;
  b.layers.VS[1] = 1.0f;
  PrepareBand(b.ISS, b.signal, b.layers, b.band);
  // Entry 641 comes from 0.64 / 0.001 + 1. The band has 17 - 4 + 1 = 14 entries, so the anchor has
  // to be the last of them, and the dispersion terms are read there.
  const int r = b.band.NFREQ;
  EXPECT_FLOAT_EQ(b.band.VP0[1], 2.0f * (1.0f + b.band.DISP1[r] / 50.0f));
  EXPECT_FLOAT_EQ(b.layers.VPI[1], 2.0f * b.band.DISP2[r] / 50.0f);
  EXPECT_FLOAT_EQ(b.band.VS0[1], 1.0f);  // QS = 0: no attenuation of S
  EXPECT_EQ(b.layers.VSI[1], 0.0f);
}

TEST(FrequencyBand, SignalCardsThatCannotRunAreRefused) {
  struct Case {
    int signal;
    const char* card;
  };
  // The first four cards fail on NPTS or DT, the others on N or TSIGNAL. 16384 is refused although
  // the power-of-two search finds it, because the limit here is 8192.
  const Case cases[] = {
      {6, "      0.01      1000         0         0       0.1"},  // not a power of two
      {6, "      0.01     16384         0         0       0.1"},  // beyond 8192
      {6, "      0.01         1         0         0       0.1"},
      {6, "       0.0        64         0         0       0.1"},  // no sampling interval
      {0, "      0.01        64         0         0       0.1"},  // N = 0
      {0, "      0.01        64         0         2          "},  // TSIGNAL = 0
      {1, "      0.01        64         0         2          "},
      {3, "      0.01        64         0         2          "},
      {7, "      0.01        64         0         2          "},
  };
  for (const Case& c : cases) {
    Switches ISS{};
    ISS[18] = c.signal;
    // The window card is the same valid one throughout, so a refusal comes from the signal card.
    // The test does not tell whether reading the card or building the spectrum throws.
    EXPECT_THROW(BuildBand(ISS, Card({"5.0", "", "", "25.0"}), c.card), DeckRefused) << c.card;
  }
}

}  // namespace
}  // namespace stratawave
