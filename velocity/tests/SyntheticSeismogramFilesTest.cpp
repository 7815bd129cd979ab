// The files the velocity analysis window passes to the layered-medium program: run names and
// paths, the deck from the window's model (read back by the program's own readers), the file
// list, the panel's number conversion and the option file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/DeckHeader.h"
#include "engines/stratawave/DistanceCards.h"
#include "engines/stratawave/FileList.h"
#include "engines/stratawave/FrequencyBand.h"
#include "engines/stratawave/LayerModel.h"
#include "engines/stratawave/ReflectivityState.h"
#include "engines/stratawave/SlownessGrid.h"
#include "engines/stratawave/SourceDescription.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/text/TextRoutines.h"
#include "velocity/ReflectivityDeck.h"
#include "velocity/StratawaveOptions.h"
#include "velocity/StratawaveRunFiles.h"

namespace velocity {
namespace {

// Two layers over a half-space: 1500 m/s down to 100 m, 2000 to 2500 m/s down to 300 m, then
// 3000 m/s.
struct TwoLayerModel {
  // Filled from index 1; index 0 is only a placeholder, as the loops over model points start at 1.
  VelocityPointArray velocities{};
  VelocityPointArray depths{};
  // Seven entries are filled but only points 1 to 5 count; the one at 400 m must not reach the
  // deck. Two points at the same depth, as at 100 m and 300 m, form a velocity jump.
  int32_t points = 5;
  TwoLayerModel() {
    const float v[] = {0, 1500, 1500, 2000, 2500, 3000, 3000};
    const float z[] = {0, 0, 100, 100, 300, 300, 400};
    for (size_t i = 0; i < 7; ++i) {
      velocities[i] = v[i];
      depths[i] = z[i];
    }
  }
};

// Panel values of a run that the program accepts.
StratawavePanelValues RunValues() {
  // The panel holds its numbers as typed text, in metres, m/s, Hz and ms. The deck wants km, km/s,
  // Hz and seconds, so the expected records below differ from these by factors of 1000.
  StratawavePanelValues v;
  v.SourceDepth = "10";
  v.ReceiverDepth = "0";
  v.FirstDistance = "250";
  v.LastDistance = "2000";
  v.DistanceIncrement = "250";
  v.MinVelocity = "1000";
  v.LeftVelocity = "1200";
  v.RightVelocity = "8000";
  v.MaxVelocity = "10000";
  v.VelocityCount = 100;
  v.MinFrequency = "5";
  v.LeftFrequency = "10";
  v.RightFrequency = "40";
  v.MaxFrequency = "60";
  v.SampleInterval = "1";
  v.SignalLength = "20";
  // Already a power of two, so ReadDeckParameters leaves it as it is.
  v.SampleCount = 256;
  v.RunName = "model___";
  v.Comment = "TWO LAYERS";
  return v;
}

class SyntheticSeismogramFilesTest : public platform::testsupport::SharedStateTest {
 protected:
  // The deck of `values` over the two-layer model.
  std::string Deck(StratawavePanelValues values) {
    // Takes the values as a copy, because ReadDeckParameters may write a rounded sample count back
    // into them.
    ReflectivityDeckParameters deck;
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a function that returns a string.
    EXPECT_TRUE(ReadDeckParameters(values, deck)) << prompter_.LastMessageText();
    return ReflectivityDeckText(deck, model_.velocities, model_.depths, model_.points);
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_ because it refers to it: members are built in this order and
  // destroyed in reverse, so the prompter outlives its installation.
  platform::ScopedPrompter installed_{prompter_};
  TwoLayerModel model_;
};

TEST_F(SyntheticSeismogramFilesTest, RunNamesArePaddedToEightAndNameTheDeckAndTheSeismograms) {
  struct Case {
    const char* typed;
    const char* name;
  };
  // Eight is a minimum: shorter names are filled with underscores, longer ones are not cut.
  for (const Case& c : {Case{"abc", "abc_____"}, Case{"abcdefgh", "abcdefgh"}, Case{"abcdefghijk", "abcdefghijk"}}) {
    EXPECT_EQ(PaddedRunName(c.typed), c.name);
  }
  // Only ASCII exists here; the MODEL path is formed without its folder being there.
  platform::CreateFolder(folder_ / "ASCII");
  const StratawaveRunPaths paths = RunPathsOf(folder_.Path(), "abc_____");
  EXPECT_EQ(paths.ModelFolder, folder_ / "MODEL");
  EXPECT_EQ(paths.Deck, folder_ / "MODEL/abc_____.rmr");
  EXPECT_EQ(paths.PsvFile, folder_ / "ASCII/abc_____.PSV");
  EXPECT_EQ(paths.ShFile, folder_ / "ASCII/abc_____.SH");
  EXPECT_EQ(paths.FileList, folder_ / "MODEL/REFLECT.DAT");
}

TEST_F(SyntheticSeismogramFilesTest, RunNamesThatWouldLeaveTheProjectFoldersAreRefused) {
  // Two dots in a row are refused even inside a name, as in ab..cd__, while the single dot of
  // abc.d___ passes. The empty name is refused as well.
  for (const char* name : {"../abc___", "sub/abc_", "sub\\abc_", "ab..cd__", ""}) {
    EXPECT_FALSE(CheckRunName(name)) << name;
    EXPECT_EQ(prompter_.LastMessageText(), std::string("invalid filename: ") + name);
  }
  EXPECT_TRUE(CheckRunName("abc.d___"));
}

TEST_F(SyntheticSeismogramFilesTest, TheFileListNamesTheRunsFilesRelativeToTheDeck) {
  platform::CreateFolder(folder_ / "MODEL");
  platform::CreateFolder(folder_ / "ascii");  // an existing folder keeps its case
  const StratawaveRunPaths paths = RunPathsOf(folder_.Path(), "abc_____");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before ReadFileList opens it.
  std::ofstream(paths.FileList, std::ios::binary) << FileListText(paths);

  const stratawave::FileList read = stratawave::ReadFileList(paths.ModelFolder);
  EXPECT_EQ(FileListText(paths), "abc_____.rmr\r\n../ascii/abc_____.PSV\r\n../ascii/abc_____.SH\r\n");
  // weakly_canonical resolves the ../ steps and also accepts paths whose last parts do not exist,
  // which matters as the deck and the seismograms are never written here.
  const auto same = [](const std::string& a, const std::string& b) {
    return std::filesystem::weakly_canonical(a) == std::filesystem::weakly_canonical(b);
  };
  EXPECT_TRUE(same(read.deck, paths.Deck)) << read.deck;
  EXPECT_TRUE(same(read.psv, folder_ / "ascii/abc_____.PSV")) << read.psv;
  EXPECT_TRUE(same(read.sh, folder_ / "ascii/abc_____.SH")) << read.sh;
}

TEST_F(SyntheticSeismogramFilesTest, SublayersFollowTheVelocityStepOfEachLayer) {
  struct Case {
    float v1, v2, z1, z2;
    int32_t count;
  };
  const Case cases[] = {
      {1500, 2000, 0, 100, 5},   // Round(0.1 / 0.5) = 0
      {1500, 1500, 0, 100, 1},   // constant velocity
      {1500, 2000, 0, 1000, 2},  // Round(1.0 / 0.5)
      {2000, 1500, 0, 1500, 3},  // a decrease counts by its size
  };
  // The count is the thickness in km divided by the size of the velocity change in km/s, rounded.
  // A quotient that rounds to 0 gives 5 instead, and a layer without a change gives 1.
  for (const Case& c : cases) {
    VelocityPointArray v{}, z{};
    v[1] = c.v1;
    v[2] = c.v2;
    z[1] = c.z1;
    z[2] = c.z2;
    EXPECT_EQ(SublayerCount(v, z, 2), c.count) << c.v1 << " " << c.v2 << " " << c.z2;
    // Point 1 has no layer above it, so it gets no sublayers.
    EXPECT_EQ(SublayerCount(v, z, 1), 0);
  }
}

TEST_F(SyntheticSeismogramFilesTest, TheDeckHoldsTheSwitchesAndOnePointRecordPerModelPoint) {
  StratawavePanelValues values = RunValues();
  values.SourceItem = 3;  // line source
  const std::vector<std::string> lines = shell::SplitTextLines(Deck(values));
  // Fatal, because the checks below index the lines directly.
  ASSERT_GE(lines.size(), 15U);
  EXPECT_EQ(lines[0], "TWO LAYERS");
  // The switches stand two columns wide in groups of five with two blanks between the groups. The
  // 4 is switch 17, the code of source item 3.
  EXPECT_EQ(lines[1], " 0 0 0 0 0   0 0 1 1 1   1 0 0 0 1   0 4 0 1 1   1 0 0 0 0  ");
  EXPECT_EQ(lines[2], "    1    0    1    1    0");
  EXPECT_EQ(lines[3], "    0.0100    0.0000");  // record 3a: source and receiver depth, km
  // vp 1.5 km/s: Qp 37.5, vs 0.8660, Qs 28.125, density 1; sublayers 0, c2, 0, c4, 0.
  EXPECT_EQ(lines[4], "    0.0000    1.5000   37.5000    0.8660   28.1250    1.0000         0");
  // The sublayer count stands on the point at the bottom of its layer. This layer has constant
  // velocity, hence 1.
  EXPECT_EQ(lines[5], "    0.1000    1.5000   37.5000    0.8660   28.1250    1.0000         1");
  // Same depth as the point before, so there is no layer between them and the count is 0. The
  // other columns follow from vp 2: Qp 25 * 2 = 50, vs 2 / sqrt(3) = 1.1547, Qs 0.75 * 50 = 37.5.
  EXPECT_EQ(lines[6], "    0.1000    2.0000   50.0000    1.1547   37.5000    1.0000         0");
  // 0.2 km over a change of 0.5 km/s is 0.4, which rounds to 0 and so becomes 5.
  EXPECT_EQ(lines[7], "    0.3000    2.5000   62.5000    1.4434   46.8750    1.0000         5");
  EXPECT_EQ(lines[8], "    0.3000    3.0000   75.0000    1.7321   56.2500    1.0000         0");
  // An empty record closes the list of points, whose number is not written anywhere in front of
  // it.
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "    0.2500    2.0000    0.2500    0.0000");
  EXPECT_EQ(lines[11], " 9999.0000    0.0000");
  // The four velocities are in km/s, followed by their count, which is not scaled.
  EXPECT_EQ(lines[12], "    1.0000    1.2000    8.0000   10.0000       100");
  EXPECT_EQ(lines[13], "    5.0000   10.0000   40.0000   60.0000    0.0000");
  // Sample interval and signal length turn from ms into seconds: 1 becomes 0.0010 and 20 becomes
  // 0.0200.
  EXPECT_EQ(lines[14], "    0.0010       256         0         2    0.0200    0.0000    0.0000");
}

TEST_F(SyntheticSeismogramFilesTest, SourceItemsBecomeTheProgramsSourceCodes) {
  struct Case {
    int32_t item, code;
    bool sourceDepthRecord;
  };
  // The codes skip 3, so items 3 and 4 become 4 and 5. Code 1 gets no depth record, which moves
  // the following records up by one line.
  for (const Case& c : {Case{0, 0, true}, Case{1, 1, false}, Case{2, 2, true}, Case{3, 4, true}, Case{4, 5, true}}) {
    EXPECT_EQ(StratawaveSourceCode(c.item), c.code);
    StratawavePanelValues values = RunValues();
    values.SourceItem = c.item;
    const std::vector<std::string> lines = shell::SplitTextLines(Deck(values));
    // Columns 38 and 39 hold switch 17: three groups of ten columns and three gaps of two make 36,
    // and switch 16 takes the next two.
    EXPECT_EQ(lines[1].substr(38, 2), (c.code == 0 ? " 0" : " " + std::to_string(c.code))) << c.item;
    EXPECT_EQ(lines[3] == "    0.0100    0.0000", c.sourceDepthRecord) << c.item;
  }
}

TEST_F(SyntheticSeismogramFilesTest, TheProgramsOwnReadersReadTheDeck) {
  StratawavePanelValues values = RunValues();
  values.SourceItem = 3;
  const std::string path = folder_.Write("model___.rmr", Deck(values));
  auto state = std::make_unique<stratawave::ReflectivityState>();
  std::ostringstream listing;
  stratawave::CardReader deck(path);
  // The reader goes through the deck from top to bottom, so these calls have to keep the order of
  // the records. This one comes first also because it fills ISS, which several of the later ones
  // take.
  stratawave::ReadTitleAndSwitches(deck, *state, listing);
  stratawave::ReadLayerParameters(deck, state->ISS, state->layers, listing);
  stratawave::ReadSourceDescription(deck, state->ISS, state->layers, state->sources, listing);
  stratawave::ReadDistances(deck, state->distances, listing);
  stratawave::ReadTimeWindow(deck, *state, listing);
  stratawave::ReadSlownessGrid(deck, state->ISS, state->slowness, listing);
  stratawave::ReadFrequencyWindow(deck, state->ISS, state->band, listing);
  stratawave::ReadSignalCard(deck, state->ISS, state->signal, listing);

  EXPECT_EQ(state->ISS[17], 4);
  EXPECT_EQ(state->ISS[20], 1);
  EXPECT_FLOAT_EQ(state->layers.ZSRC, 0.01F);
  // From 250 m to 2000 m in steps of 250 m makes 1750 / 250 + 1 = 8 distances. XDIST counts from
  // 1, so its element 8 is the last one, 2 km.
  EXPECT_EQ(state->distances.NDIST, 8);
  EXPECT_FLOAT_EQ(state->distances.XDIST[8], 2.0F);
  EXPECT_EQ(state->slowness.NP, 100);
  EXPECT_FLOAT_EQ(state->band.FO, 60.0F);
  EXPECT_FLOAT_EQ(state->signal.DT, 0.001F);
  EXPECT_EQ(state->signal.NPTS, 256);
  EXPECT_FLOAT_EQ(state->signal.TSIGNAL, 0.02F);
}

TEST_F(SyntheticSeismogramFilesTest, TheSampleCountBecomesAPowerOfTwo) {
  // The count goes up to the next power of two. A power of two stays, and the smallest result is
  // 2, even for 1.
  for (const auto& [typed, written] :
       {std::pair{500, 512}, std::pair{1, 2}, std::pair{512, 512}, std::pair{5000, 8192}}) {
    StratawavePanelValues values = RunValues();
    values.SampleCount = typed;
    ReflectivityDeckParameters deck;
    ASSERT_TRUE(ReadDeckParameters(values, deck));
    EXPECT_EQ(deck.SampleCount, written);
    EXPECT_EQ(values.SampleCount, written);  // what the spin edit shows
  }
}

TEST_F(SyntheticSeismogramFilesTest, FieldsThatAreNoNumberAndTooShortSampleIntervalsAreRefused) {
  struct Case {
    // A pointer to a member, so that one loop can put a bad text into a different field in each
    // case.
    std::string StratawavePanelValues::*field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&StratawavePanelValues::FirstDistance, "abc", "'abc' is not a valid floating point value"},
      {&StratawavePanelValues::MaxFrequency, "", "'' is not a valid floating point value"},
      {&StratawavePanelValues::SignalLength, "-", "'-' is not a valid floating point value"},
      {&StratawavePanelValues::SampleInterval, "0.04", "sample interval 0.04 ms too small - at least 0.05 ms"},
  };
  for (const Case& c : cases) {
    StratawavePanelValues values = RunValues();
    values.*c.field = c.text;
    ReflectivityDeckParameters deck;
    EXPECT_FALSE(ReadDeckParameters(values, deck)) << c.text;
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
  }
  StratawavePanelValues tooMany = RunValues();
  // One above the limit. The refusal has to come before the rounded count is written back, or the
  // panel would show a number the user did not type.
  tooMany.SampleCount = 8193;
  ReflectivityDeckParameters unused;
  EXPECT_FALSE(ReadDeckParameters(tooMany, unused));
  EXPECT_EQ(prompter_.LastMessageText(), "sample nr. 8193 too large - at most 8192");
  EXPECT_EQ(tooMany.SampleCount, 8193);  // the spin edit keeps what was typed

  StratawavePanelValues values = RunValues();
  values.SampleInterval = "0.05";
  ReflectivityDeckParameters deck;
  EXPECT_TRUE(ReadDeckParameters(values, deck));
  // 0.05 ms is 0.00005 s, which the four decimals of a deck number still show as 0.0001. The
  // refused 0.04 ms would appear as 0.0000.
  EXPECT_EQ(DeckReal(deck.SampleInterval), "    0.0001");
}

TEST_F(SyntheticSeismogramFilesTest, TheOptionFileKeepsEveryPanelValue) {
  StratawavePanelValues written = RunValues();
  written.Calculate = 3;
  written.TransmissionConversion = 1;
  written.MotionType = 2;
  written.RadialComponent = 1;
  written.TransverseComponent = 1;
  written.SourceItem = 2;
  written.SignalType = 6;
  written.Azimuth = "12.5";
  written.ExtremaCount = 7;
  // Blanks, commas and digits show that the comment is kept as a whole line and not split into
  // fields.
  written.Comment = "with blanks, commas; and 1.5";
  const std::string file = folder_ / "STRATAWAVE.OPT";
  ASSERT_TRUE(WriteStratawaveOptionFile(file, written));
  const std::vector<std::string> lines = shell::SplitTextLines(folder_.Read("STRATAWAVE.OPT"));
  ASSERT_EQ(lines.size(), 29U);
  // The signal type has two places in the file, so the positions of the later lines depend on both
  // being written.
  EXPECT_EQ(lines[7], "6");  // the signal a second time
  EXPECT_EQ(lines[18], "100");
  EXPECT_EQ(lines[26], "model___");

  // Starts from default values rather than a copy of `written`, so a field that the reader drops
  // shows up as a difference between the two files if its default is another value.
  StratawavePanelValues read;
  ASSERT_TRUE(ReadStratawaveOptionFile(file, read));
  ASSERT_TRUE(WriteStratawaveOptionFile(folder_ / "again.OPT", read));
  EXPECT_EQ(folder_.Read("again.OPT"), folder_.Read("STRATAWAVE.OPT"));
  EXPECT_EQ(read.Comment, written.Comment);
  EXPECT_EQ(read.SignalType, 6);
}

TEST_F(SyntheticSeismogramFilesTest, AMissingOrShortOptionFileLeavesWhatItDoesNotHold) {
  StratawavePanelValues values = RunValues();
  // A missing file is reported by the return value alone, and the values already in the panel
  // stay.
  EXPECT_FALSE(ReadStratawaveOptionFile(folder_ / "STRATAWAVE.OPT", values));
  EXPECT_EQ(values.RunName, "model___");

  // Lines belong to fields by position: the x leaves the second field at 0, and the 1 still goes
  // to the third. Fields past the end of the file, such as the source depth, keep what the panel
  // had.
  folder_.Write("short.OPT", "2\r\nx\r\n1\r\n");  // a line that is no number keeps its value
  ASSERT_TRUE(ReadStratawaveOptionFile(folder_ / "short.OPT", values));
  EXPECT_EQ(values.Calculate, 2);
  EXPECT_EQ(values.TransmissionConversion, 0);
  EXPECT_EQ(values.MotionType, 1);
  EXPECT_EQ(values.SourceDepth, "10");
}

}  // namespace
}  // namespace velocity
