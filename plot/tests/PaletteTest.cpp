/*
 * Checks how colour palettes are built from control colours, kept in a text file and turned into
 * the colour table used for drawing. The fixture points ParameterDir at a temporary folder, so
 * startup loading and saving work on a PALETTE.FIL there, and a scripted prompter collects the
 * error messages. The palettes live in the global `Palettes`, so a test copies the values it
 * expects, resets the global with `Palettes = {}` and only then loads. Palettes are numbered from
 * 1 in that table, while the colours inside one run from 0 to 128.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"
#include "plot/ColorPalettes.h"
#include "plot/PaletteFile.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

using platform::testsupport::TempFolder;

// A palette block as a user's editor might write it: single blanks, LF line ends, colour i of
// palette `number` is (i, (i * number) mod 256, 255 - i).
std::string PaletteBlock(const std::string& name, int number, int colorLines = PaletteColorCount) {
  std::string text = name + "\n" + std::to_string(number) + "\n";
  for (int i = 0; i < colorLines; ++i) {
    text += std::to_string(i) + " " + std::to_string(i * number % 256) + " " + std::to_string(255 - i) + "\n";
  }
  return text;
}

// Copies the colours from `first` to `last`, both included, into plain integers, so that a whole
// range is compared at once and a failure prints the numbers.
std::vector<int> ChannelValues(const shell::PackedInt16 (&values)[PaletteColorCount], int first, int last) {
  std::vector<int> result;
  for (int i = first; i <= last; ++i) result.push_back(values[i]);
  return result;
}

// Compares name, number and all 129 colours of the three channels. The casts turn the stored
// numbers into plain integers for the comparison, and the palette's name is printed with a channel
// that differs.
void ExpectSamePalette(const TColorPalette& actual, const TColorPalette& expected) {
  EXPECT_EQ(actual.Name.View(), expected.Name.View());
  EXPECT_EQ(static_cast<int32_t>(actual.Number), static_cast<int32_t>(expected.Number));
  EXPECT_EQ(ChannelValues(actual.Red, 0, 128), ChannelValues(expected.Red, 0, 128)) << expected.Name.View();
  EXPECT_EQ(ChannelValues(actual.Green, 0, 128), ChannelValues(expected.Green, 0, 128)) << expected.Name.View();
  EXPECT_EQ(ChannelValues(actual.Blue, 0, 128), ChannelValues(expected.Blue, 0, 128)) << expected.Name.View();
}

// Returns copies of table entries 1 to 6, which survive a later reset of `Palettes`. The global
// table is filled as a side effect, but with false no palette file is written.
std::vector<TColorPalette> BuiltInPalettes() {
  CreateStandardPalettes(false);
  return {Palettes.ColorPalettes.begin() + 1, Palettes.ColorPalettes.begin() + 7};
}

// Splits the text at CR LF only. A bare LF would stay inside a line, and text after the last CR LF
// makes the check on `start` fail.
std::vector<std::string> PaletteFileLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

class PaletteTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    // LoadPalettesAtStartup and CreateStandardPalettes(true) find their file through this folder,
    // so no test touches a real PALETTE.FIL.
    shell::Globals.ParameterDir = folder_.Path();
  }
  std::string PaletteFile() const { return folder_ / "PALETTE.FIL"; }

  TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, because members are destroyed in reverse order and the guard must go
  // before the prompter it refers to.
  platform::ScopedPrompter prompterGuard_{prompter_};
};

TEST_F(PaletteTest, BuiltInPalettesInterpolateTheirControlColours) {
  const std::vector<TColorPalette> builtIns = BuiltInPalettes();
  const char* names[] = {"Rainbow1", "Rainbow2", "Gray1", "Gray2", "Gray3", "BlueGrayRed"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(builtIns[k].Name.View(), names[k]);
    EXPECT_EQ(static_cast<int32_t>(builtIns[k].Number), k + 1);
  }
  EXPECT_EQ(Palettes.ColorPaletteCount, 6);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3);

  const TColorPalette& gray1 = builtIns[2];
  // Gray1 rises by 2 a colour, from 0 to 254 at colour 127. Colour 128 would be 256 and is held at
  // 255.
  for (int i = 0; i < 128; ++i) EXPECT_EQ(gray1.Green[i], 2 * i) << i;
  EXPECT_EQ(gray1.Red[128], 255);  // control value 64 is 256 before the last clamp

  // Halves go to the even neighbour.
  EXPECT_EQ(ChannelValues(builtIns[1].Blue, 16, 24), (std::vector<int>{220, 222, 225, 228, 230, 232, 235, 238, 240}));
  // A step is 10.5 here: 168, 178.5, 189, 199.5, 210. The half 178.5 goes down to 178 and 199.5
  // goes up to 200, so rounding halves always up or always down would fail.
  EXPECT_EQ(ChannelValues(builtIns[0].Red, 48, 56), (std::vector<int>{168, 178, 189, 200, 210, 220, 231, 242, 252}));

  const TColorPalette& gray2 = builtIns[3];
  const TColorPalette& gray3 = builtIns[4];
  // Gray2 climbs by 4 a colour to 252 at colour 63, reaches its peak at 64 and is back at 0 at
  // colour 128.
  for (int i = 0; i < 64; ++i) EXPECT_EQ(gray2.Blue[i], 4 * i) << i;
  EXPECT_EQ(gray2.Blue[64], 255);
  EXPECT_EQ(gray2.Blue[128], 0);
  // Gray3 is Gray2 moved by half its length: colour 0 takes Gray2's 64 (255), colour 64 takes its
  // 0, and colour 128 takes (128 + 64) mod 128 = 64 again.
  for (int i = 0; i <= 128; ++i) EXPECT_EQ(gray3.Red[i], gray2.Red[(i + 64) % 128]) << i;

  // Gray1 is current: entry 0 repeats entry 1.
  EXPECT_EQ(Palettes.ColorTable.Entry(0), platform::RgbColor(2, 2, 2));
  EXPECT_EQ(Palettes.ColorTable.Entry(127), platform::RgbColor(254, 254, 254));
  EXPECT_EQ(Palettes.ColorTable.Entry(128), platform::clWhite);
}

TEST_F(PaletteTest, ColorTableTakesLowBytesAndTheBackgroundForZero) {
  TColorPalette palette;
  // With the low bytes taken, colour i comes out as (i, i, 255): 256 + i leaves i, and -1 leaves
  // 255.
  for (int i = 0; i < PaletteColorCount; ++i) {
    palette.Red[i] = static_cast<int16_t>(i);
    palette.Green[i] = static_cast<int16_t>(256 + i);  // only the low byte counts
    palette.Blue[i] = static_cast<int16_t>(-1);
  }
  // Entries 129 and 256 lie above the palette's last colour, 128. They are set beforehand to show
  // that loading a palette leaves them alone.
  Palettes.ColorTable.SetEntry(129, platform::clRed);
  Palettes.ColorTable.SetEntry(256, platform::clLime);
  PlotGlobals.TotalBackgroundColor = platform::RgbColor(0x11, 0x22, 0x33);

  struct Case { bool exists, checked; platform::Color entry0; };
  // Entry 0 takes the background colour only when the dialog exists and its box is checked. In the
  // other cases it repeats entry 1, which is (1, 1, 255) and not the palette's own colour 0.
  const Case cases[] = {
      {false, false, platform::RgbColor(1, 1, 255)},
      {false, true, platform::RgbColor(1, 1, 255)},  // no dialog, no background rule
      {true, false, platform::RgbColor(1, 1, 255)},
      {true, true, platform::RgbColor(0x11, 0x22, 0x33)},
  };
  for (const Case& c : cases) {
    PlotOptionControls.Exists = c.exists;
    PlotOptionControls.UseBackgroundColorFor0Value.Checked = c.checked;
    SetColorTableFromPalette(palette);
    EXPECT_EQ(Palettes.ColorTable.Entry(0), c.entry0) << c.exists << c.checked;
    EXPECT_EQ(Palettes.ColorTable.Entry(1), platform::RgbColor(1, 1, 255));
    EXPECT_EQ(Palettes.ColorTable.Entry(128), platform::RgbColor(128, 128, 255));
    EXPECT_EQ(Palettes.ColorTable.Entry(129), platform::clRed);
    EXPECT_EQ(Palettes.ColorTable.Entry(256), platform::clLime);
  }
}

TEST_F(PaletteTest, FirstStartWritesTheBuiltInPalettes) {
  // The expected palettes are copied first and the global is then emptied, so the six palettes
  // found later can only come from the startup itself.
  const std::vector<TColorPalette> builtIns = BuiltInPalettes();
  Palettes = {};

  LoadPalettesAtStartup();

  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(Palettes.ColorPaletteCount, 6);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3);
  EXPECT_EQ(Palettes.ColorTable.Entry(64), platform::RgbColor(128, 128, 128));

  const std::vector<std::string> lines = PaletteFileLines(folder_.Read("PALETTE.FIL"));
  // A palette takes 131 lines: its name, its number and 129 colours. Palette k therefore starts at
  // line (k - 1) * 131, counted from 0.
  ASSERT_EQ(lines.size(), 6U * 131U);
  EXPECT_EQ(lines[0], "Rainbow1");
  EXPECT_EQ(lines[1], "1");
  // Each value is right-aligned in a field of four characters.
  EXPECT_EQ(lines[2], "  40  40 168");
  EXPECT_EQ(lines[2 * 131], "Gray1");
  // Colour 8 of Gray1, past the name and number lines: 2 * 8 = 16 in each channel.
  EXPECT_EQ(lines[2 * 131 + 2 + 8], "  16  16  16");
  EXPECT_EQ(lines[3 * 131 - 1], " 255 255 255");
  EXPECT_EQ(lines[5 * 131], "BlueGrayRed");
  EXPECT_EQ(lines[5 * 131 + 1], "6");
  EXPECT_EQ(folder_.EntryCount(), 1) << "no temporary file is left";

  // Read back, the file gives exactly the built-ins.
  Palettes = {};
  EXPECT_EQ(LoadPaletteFile(PaletteFile(), false), PaletteFileResult::Loaded);
  ASSERT_EQ(Palettes.ColorPaletteCount, 6);
  for (int k = 0; k < 6; ++k) ExpectSamePalette(Palettes.ColorPalettes[k + 1], builtIns[k]);
}

TEST_F(PaletteTest, SavedTableLoadsBackUnchanged) {
  Palettes.ColorPaletteCount = 2;
  TColorPalette& first = Palettes.ColorPalettes[1];
  // Exactly 20 characters, the longest name a palette keeps. The second palette has the opposite
  // extreme, an empty name, which must still take up its own line in the file.
  first.Name = "A name of 20 letters";
  first.Number = 17;
  TColorPalette& second = Palettes.ColorPalettes[2];
  second.Name = "";
  second.Number = -3;
  for (int i = 0; i < PaletteColorCount; ++i) {
    first.Red[i] = static_cast<int16_t>(i * 2);
    first.Green[i] = static_cast<int16_t>(-i);        // values outside 0..255 are kept as stored
    // Four digits fill the whole field, as does -101 in green. Colour 101 is 202, -101, 1101.
    first.Blue[i] = static_cast<int16_t>(1000 + i);
    second.Red[i] = second.Green[i] = second.Blue[i] = static_cast<int16_t>(255 - i);
  }
  // `first` and `second` refer into the table that is reset below, so the expected values have to
  // be copies.
  const std::vector<TColorPalette> saved{first, second};
  ASSERT_TRUE(SavePaletteFile(PaletteFile()));
  // Values that fill a whole field keep a blank before them.
  EXPECT_EQ(PaletteFileLines(folder_.Read("PALETTE.FIL"))[2 + 101], " 202 -101 1101");

  Palettes = {};
  EXPECT_EQ(LoadPaletteFile(PaletteFile(), true), PaletteFileResult::Loaded);
  ASSERT_EQ(Palettes.ColorPaletteCount, 2);
  ExpectSamePalette(Palettes.ColorPalettes[1], saved[0]);
  ExpectSamePalette(Palettes.ColorPalettes[2], saved[1]);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3) << "reading does not choose a palette";

  // Without replace the file's palettes are appended.
  EXPECT_EQ(LoadPaletteFile(PaletteFile(), false), PaletteFileResult::Loaded);
  // The two palettes already there stay as 1 and 2, and the file's two follow as 3 and 4.
  ASSERT_EQ(Palettes.ColorPaletteCount, 4);
  ExpectSamePalette(Palettes.ColorPalettes[4], saved[1]);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(PaletteTest, StartupMakesPaletteThreeOfTheFileCurrent) {
  folder_.Write("PALETTE.FIL", PaletteBlock("one", 1) + PaletteBlock("two", 2) + PaletteBlock("three", 3));

  LoadPalettesAtStartup();

  EXPECT_EQ(Palettes.ColorPaletteCount, 3);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3);
  EXPECT_EQ(Palettes.ColorPalettes[3].Name.View(), "three");
  // For i = 100 the entry is (100, 44, 155), as 300 mod 256 is 44. Only palette three gives these
  // greens.
  for (int i = 1; i <= 128; ++i) {
    EXPECT_EQ(Palettes.ColorTable.Entry(i), platform::RgbColor(i, i * 3 % 256, 255 - i)) << i;
  }
  EXPECT_EQ(Palettes.ColorTable.Entry(0), Palettes.ColorTable.Entry(1));
}

TEST_F(PaletteTest, FilesCutShortOrTooLongKeepTheWholePalettesUpToFifty) {
  struct Case { const char* what; std::string text; int count; };
  std::string sixty;
  for (int p = 1; p <= 60; ++p) sixty += PaletteBlock("p" + std::to_string(p), p);
  // A palette that lacks even one number is dropped whole, while the ones before it are kept and
  // the file still counts as loaded. The case without its last value ends in "128 0", with the
  // final blue missing.
  const Case cases[] = {
      {"60 palettes", sixty, 50},
      {"last palette with 100 colour lines", PaletteBlock("a", 1) + PaletteBlock("b", 2, 100), 1},
      {"last palette without its last value",
       PaletteBlock("a", 1) + PaletteBlock("b", 2).substr(0, PaletteBlock("b", 2).size() - 5), 1},
      {"name line only", PaletteBlock("a", 1) + "lonely name\n", 1},
      {"trailing blank lines", PaletteBlock("a", 1) + "\n\n\n", 1},
      {"values spread over lines", "spread\n7\n" + std::string(129, '\n') + [] {
         std::string values;
         // 3 * 129 = 387 numbers, one to a line, after 129 empty lines.
         for (int i = 0; i < 3 * PaletteColorCount; ++i) values += "5\n";
         return values;
       }(), 1},
  };
  for (const Case& c : cases) {
    Palettes = {};
    folder_.Write("cut.fil", c.text);
    EXPECT_EQ(LoadPaletteFile(folder_ / "cut.fil", true), PaletteFileResult::Loaded) << c.what;
    EXPECT_EQ(Palettes.ColorPaletteCount, c.count) << c.what;
  }
  // Looks at the table the last case left behind, so the case with the spread values must stay at
  // the end of the list.
  EXPECT_EQ(Palettes.ColorPalettes[1].Red[128], 5) << "blanks and line ends between numbers are skipped";
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(PaletteTest, LongNameIsCutToTwentyCharacters) {
  folder_.Write("long.fil", PaletteBlock("A palette name of thirty chars", 9));
  EXPECT_EQ(LoadPaletteFile(folder_ / "long.fil", true), PaletteFileResult::Loaded);
  ASSERT_EQ(Palettes.ColorPaletteCount, 1);
  // The number and colours checked next show that the rest of the long name is skipped and not
  // taken for the palette's number.
  EXPECT_EQ(Palettes.ColorPalettes[1].Name.View(), "A palette name of th");
  EXPECT_EQ(static_cast<int32_t>(Palettes.ColorPalettes[1].Number), 9);
  EXPECT_EQ(Palettes.ColorPalettes[1].Green[100], 900 % 256);
}

TEST_F(PaletteTest, DamagedFileIsReportedAndLeftAlone) {
  std::string damaged = PaletteBlock("good", 1) + PaletteBlock("bad", 2);
  // Colour 7 of palette 2 is "7 14 248"; in palette 1 it is "7 7 248", so only the second palette
  // is damaged.
  damaged.replace(damaged.rfind("7 14 248"), 8, "7 1x 248");
  folder_.Write("PALETTE.FIL", damaged);
  const std::vector<TColorPalette> builtIns = BuiltInPalettes();
  Palettes = {};

  LoadPalettesAtStartup();

  EXPECT_EQ(prompter_.Messages(), (std::vector<platform::ShownMessage>{
                                      {platform::MessageKind::Error, "error during reading palette file " + PaletteFile()}}));
  // The undamaged palette "good" is not kept either: the table holds the six built-ins and nothing
  // from the file.
  ASSERT_EQ(Palettes.ColorPaletteCount, 6);
  for (int k = 0; k < 6; ++k) ExpectSamePalette(Palettes.ColorPalettes[k + 1], builtIns[k]);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3);
  EXPECT_EQ(Palettes.ColorTable.Entry(64), platform::RgbColor(128, 128, 128));
  EXPECT_EQ(folder_.Read("PALETTE.FIL"), damaged) << "the user's file is not overwritten";

  // Appending a damaged file leaves the table as it was.
  prompter_.Clear();
  // A count of 2 comes neither from the file nor from the built-ins, so a fallback or a partly
  // appended file would show.
  Palettes.ColorPaletteCount = 2;
  EXPECT_EQ(LoadPaletteFile(PaletteFile(), false), PaletteFileResult::Damaged);
  EXPECT_EQ(Palettes.ColorPaletteCount, 2);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during reading palette file " + PaletteFile()});
}

TEST_F(PaletteTest, FileWithoutWholePaletteFallsBackToTheBuiltIns) {
  folder_.Write("PALETTE.FIL", "");
  LoadPalettesAtStartup();
  // An empty file is not an error: the built-ins are used without a message, and the file stays
  // empty.
  EXPECT_EQ(Palettes.ColorPaletteCount, 6);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 3);
  EXPECT_EQ(folder_.Read("PALETTE.FIL"), "");
  EXPECT_TRUE(prompter_.Messages().empty());

  // A file with fewer than three palettes makes its last palette current.
  folder_.Write("PALETTE.FIL", PaletteBlock("only", 4));
  LoadPalettesAtStartup();
  EXPECT_EQ(Palettes.ColorPaletteCount, 1);
  EXPECT_EQ(Palettes.ColorPaletteIndex, 1);
  // Colour 10 of palette number 4 is (10, 4 * 10, 255 - 10).
  EXPECT_EQ(Palettes.ColorTable.Entry(10), platform::RgbColor(10, 40, 245));
}

TEST_F(PaletteTest, UnopenableFileWithoutReplaceChangesNothing) {
  CreateStandardPalettes(false);
  // Differs from the six built-ins, so falling back to them would be noticed.
  Palettes.ColorPaletteCount = 4;
  EXPECT_EQ(LoadPaletteFile(folder_ / "missing.fil", false), PaletteFileResult::NotOpened);
  EXPECT_EQ(Palettes.ColorPaletteCount, 4);
  EXPECT_EQ(folder_.EntryCount(), 0) << "only a replacing load writes the palette file";
}

TEST_F(PaletteTest, FailedSaveKeepsTheOldFile) {
  folder_.Write("PALETTE.FIL", "old content");
  CreateStandardPalettes(false);
  // Both saves aim at a folder that does not exist, first by an explicit path and then through
  // ParameterDir. The count of one entry shows that neither leaves a temporary file beside the old
  // one.
  EXPECT_FALSE(SavePaletteFile(folder_ / "no such folder/PALETTE.FIL"));
  shell::Globals.ParameterDir = folder_ / "no such folder";
  EXPECT_FALSE(CreateStandardPalettes(true));
  EXPECT_EQ(folder_.Read("PALETTE.FIL"), "old content");
  EXPECT_EQ(folder_.EntryCount(), 1);
}

}  // namespace
}  // namespace plot
