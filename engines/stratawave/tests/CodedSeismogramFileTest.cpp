// The deck echo and the trace records of the coded seismogram file.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engines/stratawave/CodedSeismogramFile.h"

namespace stratawave {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Two layers over a half-space, in arrays counted from 1, so entry 0 of depth, vp and vs is a
// filler. Eight distances are one more than a line of seven holds, which forces a second line, and
// VRED = 99999 shifts the times by almost nothing.
ReflectivityState ThreeLayers() {
  ReflectivityState s;
  s.title = "A TITLE";
  s.ISS[4] = 1;
  LayerModel& m = s.layers;
  m.NLAY = 3;
  m.MDECK = 1;
  m.ISO = 1;
  const float depth[] = {0, 1, 3, kHalfSpaceDepth}, vp[] = {0, 2, 3, 4}, vs[] = {0, 1, 1.7f, 2.3f};
  for (int i = 1; i <= 3; ++i) {
    m.DEPTH[i] = depth[i];
    m.THICK[i] = i == 3 ? kHalfSpaceDepth : depth[i] - depth[i - 1];
    m.VP[i] = vp[i];
    m.VS[i] = vs[i];
    m.RHO[i] = 2.0f;
  }
  s.distances.NDIST = 8;
  for (int k = 1; k <= 8; ++k) s.distances.XDIST[k] = 0.5f * k;
  s.VRED = 99999.0f;
  s.TMIN = 0.0f;
  s.signal.DT = 0.002f;
  s.signal.NPTS = 8;
  return s;
}

// The last number of the code line depends on the unit: 2 writes ISS(4), here 1, while 3 writes 3
// and 22 writes 2. MDECK = 1 leaves layer 1 unmarked, and the half-space line has blanks in place
// of depth and thickness.
TEST(CodedSeismogramFile, DeckEchoWritesTheModelAndTheComponentCodeOfItsUnit) {
  ReflectivityState s = ThreeLayers();
  std::ostringstream psv, sh, diagnostic;
  WriteDeckEcho(psv, s, 2);
  WriteDeckEcho(sh, s, 3);
  WriteDeckEcho(diagnostic, s, 22);
  EXPECT_EQ(psv.str(),
            "          A TITLE                                   \n"
            "    3    1    1    1     NLAY, MDECK,  ISO,  ISS(4)\n"
            "    1.0000    1.0000    2.0000    1.0000    2.0000\n"
            "    3.0000    2.0000    3.0000    1.7000    2.0000     REFL. ZONE\n"
            "                        4.0000    2.3000    2.0000     REFL. ZONE\n"
            "    8 ZAHL DER SEISMOGRAMME = ZAHL DER DISTANZEN\n"
            "     0.500     1.000     1.500     2.000     2.500     3.000     3.500\n"
            "     4.000\n"
            "99999.0000    0.0000  0.002000  0.000000  0.000000     V-R - IN TIME - INC\n");
  EXPECT_EQ(LinesOf(sh.str())[1], "    3    1    1    3     NLAY, MDECK,  ISO,  ISS(4)");
  EXPECT_EQ(LinesOf(diagnostic.str())[1], "    3    1    1    2     NLAY, MDECK,  ISO,  ISS(4)");
}

TEST(CodedSeismogramFile, CoverDepthDecidesWhichLayersAreMarked) {
  ReflectivityState s = ThreeLayers();
  // YZ takes columns 41 and 42 of the title, so a cut one column early or late would show.
  s.title = std::string(40, 'x') + "YZ" + std::string(38, 'q');
  s.layers.MDECK = 0;
  std::ostringstream none;
  WriteDeckEcho(none, s, 2);
  std::vector<std::string> lines = LinesOf(none.str());
  EXPECT_EQ(lines[0], std::string(10, ' ') + std::string(40, 'x') + "YZ");  // cut at 42
  EXPECT_NE(lines[2].find("REFL. ZONE"), std::string::npos);
  EXPECT_NE(lines[3].find("REFL. ZONE"), std::string::npos);

  s.layers.MDECK = s.layers.NLAY;  // the half-space also as a cover line
  std::ostringstream all;
  WriteDeckEcho(all, s, 2);
  lines = LinesOf(all.str());
  EXPECT_EQ(lines[4], " 9999.9990 9999.9990    4.0000    2.3000    2.0000");
  EXPECT_EQ(lines[5], "                        4.0000    2.3000    2.0000     REFL. ZONE");
}

TEST(CodedSeismogramFile, SamplesAreCodedAgainstTheLargestAbsoluteValue) {
  struct Case {
    float value, maximum;
    int32_t code;
  };
  // The codes follow 50010 + 49900 * value / maximum: 1.25 of 2.5 gives 50010 + 24950 = 74960 and
  // -2.5 gives 110, while the full positive value is 99909, not 99910. A maximum of 0 must still
  // give the zero code, and the square of 7e-30 would underflow to 0 in float.
  const Case cases[] = {{0.0f, 2.5f, 50010}, {2.5f, 2.5f, 99909}, {-2.5f, 2.5f, 110}, {1.25f, 2.5f, 74960},
                        {0.0f, 0.0f, 50010}, {7e-30f, 7e-30f, 99909}};
  for (const Case& c : cases) EXPECT_EQ(SampleCode(c.value, c.maximum), c.code) << c.value << " " << c.maximum;
}

TEST(CodedSeismogramFile, TraceRecordAndItsListingCopy) {
  ReflectivityState s = ThreeLayers();
  s.signal.NPTS = 1024;
  s.signal.NA = 5;
  s.VRED = 2.0f;
  s.TMIN = 0.1f;
  std::vector<float> trace(1025, 0.0f);
  trace[3] = -4.0f;  // the maximum is reached by a negative sample
  trace[4] = 2.0f;
  std::ostringstream file, listing;
  WriteTraceRecord(file, listing, s, 2, kVertical, trace.data());
  const std::vector<std::string> lines = LinesOf(file.str());
  // Two header lines, 1024 codes at 16 to a line, and the closing distance.
  ASSERT_EQ(lines.size(), 2u + 64u + 1u);
  // Start time (TMIN - NA DT) + X / VRED = 0.09 + 0.5.
  EXPECT_EQ(lines[0], "        1.00000        0.59000    1");
  EXPECT_EQ(lines[1], "      1024          0.4000E+01");
  // The samples 0, 0, -4 and 2 against the maximum 4; a code has five columns, so 110 is padded
  // with two blanks.
  EXPECT_EQ(lines[2].substr(0, 20), "5001050010  11074960");
  EXPECT_EQ(lines[2].size(), 80u);
  EXPECT_EQ(lines[66], "        1.00000");

  const std::string text = listing.str();
  EXPECT_TRUE(text.starts_with(
            "\n\n\n SEISMOGRAM (VERTICAL DISPLACEMENT) FOR THE DISTANCE     1.000 KM   =   0.009 DEGREE\n\n"
            "      1024     0.4000E+01\n"))
      << text.substr(0, 200);
  // The listing copy scales to 999 instead: -4 gives -999, and 2 gives 499.5, cut to 499.
  EXPECT_NE(text.find("\n   0   0-999 499   0"), std::string::npos) << text.substr(0, 300);
  EXPECT_NE(text.find("\n    1.0000    0.5900    1      1024          0.4000E+01\n"), std::string::npos);
}

TEST(CodedSeismogramFile, TraceOfZerosIsWellFormedAndListingCanBeSwitchedOff) {
  ReflectivityState s = ThreeLayers();
  // With ISS(15) = 1 the summary line alone stays in the listing. The start time 0.5 / 99999 is
  // about 0.000005, which rounds to 0.00001 in the file and to 0.0000 in the listing.
  s.ISS[15] = 1;
  std::vector<float> zeros(9, 0.0f);
  std::ostringstream file, listing;
  WriteTraceRecord(file, listing, s, 1, kSH, zeros.data());
  EXPECT_EQ(file.str(),
            "        0.50000        0.00001    3\n"
            "         8          0.0000E+00\n"
            "5001050010500105001050010500105001050010\n"
            "        0.50000\n");
  EXPECT_EQ(listing.str(), "    0.5000    0.0000    3         8          0.0000E+00\n");
}

}  // namespace
}  // namespace stratawave
