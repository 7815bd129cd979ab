// The trace-header update of a converted profile: which steps run for a source, the refusal on a
// reversed profile, the file-header update's profile direction, and the antenna offsets of the
// channel from the instrument's offset files (.ord, .cfb, GPS_config.txt), also on damaged ones.
#include "io/import/PositionUpdate.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/tests/ConvertedProfileFixture.h"
#include "platform/FileSystem.h"
#include "shell/project/OffsetFile.h"

namespace io {
namespace {

// Runs UpdateTraceHeadersFromPositionSources on small converted profiles and checks what it leaves
// in the trace headers, the offset tables, the project's CorrectOffset.txt and the messages. A
// test first converts a profile, then writes input files and sets the global import options, and
// afterwards reads the profile back. The options, the file header and the offset tables are shared
// globals that the update itself can change, so loops set them again for each case. IdsOffsetRun
// prepares a run whose offset step leaves visible traces in the tables and on disk, which other
// tests use to tell whether the later steps were reached.
class PositionUpdateTest : public followuptest::ConvertedProfileTest {
 protected:
  std::string AsciiFile(const std::string& name) const { return folder_ / ("project/ASCII/" + name); }
  // Channel `channel` of an IDS multichannel run with "correct for offset" and the antenna's
  // GPS_config.txt (offsets 0.25 across, 0.5 along).
  void IdsOffsetRun(float channel) {
    ImportSettings.InputFormatName = "IDS";
    ImportConversion.ConversionSequence = "multichannel";
    ImportConversion.CorrectForOffset = true;
    shell::FileHeader.ChannelNumber = channel;
    // The file gives the across offset first, while the tables hold the along offset in
    // CorrectOffsetValues1 and the across offset in CorrectOffsetValues2. The values differ so
    // that a swap shows.
    folder_.Write("input/GPS_config.txt", "across,along\r\n0.25,0.5\r\n");
  }
  static std::vector<double> ShotX(const Profile& p) {
    std::vector<double> x;
    for (const shell::TTraceHeader& h : p.headers) x.push_back(h.ShotX);
    return x;
  }
};

TEST_F(PositionUpdateTest, APositionFileIsFoundUnderItsShortenedNameAndReadIntoTheTraces) {
  const std::string path = Converted("LINE_01_.DAT", 3, 0, 2, "LINE_01__.DT1");
  // The input name ends in two underscores and this file in none, so it is found only by the
  // trimmed name. The third column becomes the shot's x position.
  folder_.Write("input/LINE_01.dst", "1 0 100 0\r\n2 1 102 0\r\n3 2 104 0\r\n");
  ImportConversion.UpdateTraceHeaders = "ASCII-file";
  UpdateTraceHeadersFromPositionSources();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(ShotX(Read(path)), (std::vector<double>{100, 102, 104}));

  // In the project's ASCII folder when "use data folder" is off; none there: the reader says so.
  PositionUpdateOptions.UpdateTraceheadersImportDir = false;
  // The message names LINE_01.dst, the last candidate, because that one is passed on to the reader
  // when none can be opened.
  UpdateTraceHeadersFromPositionSources();
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening geometry file " + AsciiFile("LINE_01.dst"));
}

TEST_F(PositionUpdateTest, NoSourceAnd3DRadarTakeNoPositionFileButTheLaterStepsRun) {
  for (const char* format : {"IDS", "3D-Radar"}) {
    SCOPED_TRACE(format);
    const std::string path = Converted("LINE1___.DAT", 3, 0, 2);
    // This file would be found by the trimmed name and would set the first shot to x 100. A
    // different value afterwards shows that it was not read.
    folder_.Write("input/LINE1.dst", "1 0 100 0\r\n3 2 104 0\r\n");
    ImportConversion.UpdateTraceHeaders = std::string(format) == "IDS" ? "no" : "ASCII-file";
    IdsOffsetRun(2);
    // Must follow IdsOffsetRun, which sets the format to IDS; the other way round, the 3D-Radar
    // pass would run as a second IDS pass.
    ImportSettings.InputFormatName = format;
    // The file and the tables outlast a pass. Without this reset, the 3D-Radar pass would find the
    // offsets of the IDS pass.
    platform::DeleteFile(AsciiFile("CorrectOffset.txt"));
    shell::CorrectOffsets = {};
    UpdateTraceHeadersFromPositionSources();
    EXPECT_NE(ShotX(Read(path)).front(), 100);
    // The offset step ran; for IDS the antenna offsets joined channel 2 and were written out.
    const bool ids = std::string(format) == "IDS";
    EXPECT_EQ(shell::CorrectOffsets.CorrectOffsetValues1[2], ids ? 0.5F : 0.0F);
    // Each line holds the channel, the along offset and the across offset. The lines run from
    // channel 1 up to the current channel 2, so channel 1 appears with its zero offsets.
    EXPECT_EQ(folder_.Read("project/ASCII/CorrectOffset.txt"),
              ids ? "1     0.000000     0.000000\r\n2     0.500000     0.250000\r\n" : "");
  }
}

TEST_F(PositionUpdateTest, AReversedProfileTakesPositionsOnlyFromGpsTimes) {
  const std::string path = Converted("LINE1___.DAT", 3, 0, 2);
  folder_.Write("input/LINE1.dst", "1 0 100 0\r\n3 2 104 0\r\n");
  // Chosen so that the offset step would write CorrectOffset.txt if it ran; the missing file then
  // proves that the refusal ended the update.
  IdsOffsetRun(1);
  ImportConversion.ProfileFlipped = true;
  ImportConversion.UpdateTraceHeaders = "ASCII-file";
  UpdateTraceHeadersFromPositionSources();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"file has been flipped - update traceheaders not allowed any more"});
  // The refusal also resets the source to "no", so each later pass has to set the source again.
  EXPECT_EQ(ImportConversion.UpdateTraceHeaders, "no");
  EXPECT_EQ(ShotX(Read(path)), (std::vector<double>{1, 2, 3}));
  EXPECT_FALSE(platform::FileExists(AsciiFile("CorrectOffset.txt")));  // nothing after the refusal

  for (const char* times : {"GPS-times", "GPS-times spatial interpol."}) {
    prompter_.Clear();
    ImportConversion.UpdateTraceHeaders = times;
    UpdateTraceHeadersFromPositionSources();
    EXPECT_EQ(ImportConversion.UpdateTraceHeaders, times);
    // No GPS file was written, so other messages may appear here; only the refusal is ruled out.
    for (const std::string& text : prompter_.MessageTexts()) EXPECT_EQ(text.find("flipped"), std::string::npos);
    EXPECT_TRUE(platform::FileExists(AsciiFile("CorrectOffset.txt")));
  }
}

TEST_F(PositionUpdateTest, IdsScanTimesComeFromTheInfoFileOfTheChannel) {
  // Characters 5 to 8 of the input name: INFO0012.txt; channel 1 only, trace numbers from 0.
  const std::string path = Converted("LID10012.DAT", 3, 0, 2, "LID10012.dt");
  // The first column is the channel, the second the trace number and the last the time as hhmmss.
  // 120000 gives 12 * 3600 = 43200 seconds. Trace 1 has a line for channel 2 only, which is passed
  // over, so its time 43201 lies midway between those of traces 0 and 2.
  folder_.Write("input/INFO0012.txt", "header\r\n1 0 a b c d e 120000\r\n2 1 a b c d e 130000\r\n1 2 a b c d e 120002\r\n");
  ImportSettings.InputFormatName = "IDS";
  SeismicImport.UseSweepLength = true;
  shell::FileHeader.ChannelNumber = 1;
  UpdateTraceHeadersFromPositionSources();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  std::vector<double> times;
  for (const shell::TTraceHeader& h : Read(path).headers) times.push_back(h.TimeCollect);
  EXPECT_EQ(times, (std::vector<double>{43200, 43201, 43202}));
}

// "offset -> x" lays a single shot along y (the receivers then lie at y 0, 1, 2) and leaves
// the profile direction as it was; without it the receivers lie along x.
TEST_F(PositionUpdateTest, TheFileHeaderUpdateOfAShotLineKeepsTheProfileDirection) {
  for (const bool offsetOnX : {true, false}) {
    SCOPED_TRACE(offsetOnX);
    shell::FileHeader.DataType = 1;
    shell::FileHeader.ProfileDirection = "X";
    const std::string path = Converted("SHOT____.DAT", 3, 0, 2);
    // Set after the conversion to a value that differs from the converted X, so a direction
    // rewritten by the update would be noticed.
    shell::FileHeader.ProfileDirection = "Z";
    PositionUpdateOptions.OffsetOnXPostition = offsetOnX;
    ImportConversion.UpdateTraceHeaders = "fileheader";
    UpdateTraceHeadersFromPositionSources();
    EXPECT_EQ(shell::FileHeader.ProfileDirection.View(), "Z");
    const shell::TTraceHeader last = Read(path).headers.back();
    // The last of the three receivers lies 2 from the start. The option only decides which axis
    // carries that distance, and the other coordinate stays 0.
    EXPECT_EQ(offsetOnX ? last.RecY : last.RecX, 2);
    EXPECT_EQ(offsetOnX ? last.RecX : last.RecY, 0);
  }
}

TEST_F(PositionUpdateTest, TheChannelOutsideZeroTo64TakesTheOffsetsOfChannelOne) {
  struct Case {
    float channel;
    size_t k;
  };
  // Channel numbers are floats and are rounded to the nearest index, so 4.6 gives 5. Both 70 and
  // -1 fall back to index 1, while 0 is valid and keeps its own entry.
  for (const Case c : {Case{70, 1}, Case{-1, 1}, Case{0, 0}, Case{4.6F, 5}}) {
    SCOPED_TRACE(c.channel);
    Converted("LINE1___.DAT", 3, 0, 2);
    // Two cases expect index 1, so offsets left by the first would let the second pass without
    // doing anything.
    shell::CorrectOffsets = {};
    IdsOffsetRun(c.channel);
    RadarImportOptions.UseCorrectOffsetFile = true;  // the tables are not written out
    UpdateTraceHeadersFromPositionSources();
    EXPECT_EQ(shell::CorrectOffsets.CorrectOffsetValues1[c.k], 0.5F);
    EXPECT_EQ(shell::CorrectOffsets.CorrectOffsetValues2[c.k], 0.25F);
  }
}

TEST_F(PositionUpdateTest, OtherRunsTakeTheChannelOffsetsFromTheProjectsOffsetFile) {
  Converted("LINE1___.DAT", 3, 0, 2);
  ImportSettings.InputFormatName = "PULSEEKKO";
  ImportConversion.CorrectForOffset = true;
  shell::FileHeader.ChannelNumber = 3;
  // A value no file supplies, to show that a failed read leaves the table entry alone.
  shell::CorrectOffsets.CorrectOffsetValues1[3] = 9;
  UpdateTraceHeadersFromPositionSources();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during reading Correct offset file CorrectOffset.txt"});
  EXPECT_EQ(shell::CorrectOffsets.CorrectOffsetValues1[3], 9);  // kept

  prompter_.Clear();
  // The columns are the channel, the value for CorrectOffsetValues1 and the value for
  // CorrectOffsetValues2.
  folder_.Write("project/ASCII/CorrectOffset.txt", "3 0.75 -0.5\r\n");
  UpdateTraceHeadersFromPositionSources();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(shell::CorrectOffsets.CorrectOffsetValues1[3], 0.75F);
  EXPECT_EQ(shell::CorrectOffsets.CorrectOffsetValues2[3], -0.5F);
}

TEST_F(PositionUpdateTest, InstrumentOffsetFilesOfAMultichannelRunBecomeTheProjectsOffsetFile) {
  struct Case {
    const char* format;
    const char* input;
    const char* offsetFile;
    std::string content;
    std::string written;  // "" when the offset correction is switched off with `message`
    std::string message;
  };
  // Channels count from 0 in the instrument files and from 1 in the project file. The across value
  // is written first with its sign turned, then the along value: "0 0.1 0.2 0" becomes channel 1
  // with -0.2 and 0.1.
  const std::vector<Case> cases = {
      // ImpulseRadar: the data name less 4 more characters; channel, along, across, unused.
      {"IMPULSERADAR", "DAT_0001_A01.iprb", "DAT_0001.ord", "0 0.1 0.2 0\r\n1 0.3 0.4 0\r\n",
       "1    -0.200000     0.100000\r\n2    -0.400000     0.300000\r\n", ""},
      // MALA: the .cfb of the data name, text fields 3 and 4 from channel 0 on.
      {"MALA RD3", "DAT_0001_A1.rd3", "DAT_0001_A1.cfb", "ch a 0.5 0.6\r\n", "1    -0.600000     0.500000\r\n", ""},
      {"MALA RD3", "DAT_0001_A1.rd3", "DAT_0001_A1.cfb", "ch a 0.5\r\n", "",
       "error during reading offset file *.cfb, correct for offset deactivated"},
      {"IMPULSERADAR", "DAT_0001_A01.iprb", "DAT_0001.ord", "0 x 0.2 0\r\n", "",
       "error during reading offset file *.ord, correct for offset deactivated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offsetFile + std::string(" ") + c.content);
    prompter_.Clear();
    platform::DeleteFile(AsciiFile("CorrectOffset.txt"));
    Converted("LINE1___.DAT", 3, 0, 2, c.input);
    folder_.Write("input/" + std::string(c.offsetFile), c.content);
    ImportSettings.InputFormatName = c.format;
    ImportConversion.ConversionSequence = "multichannel";
    // Needed for every case, since a failed read switches the correction off.
    ImportConversion.CorrectForOffset = true;
    UpdateTraceHeadersFromPositionSources();
    EXPECT_EQ(folder_.Read("project/ASCII/CorrectOffset.txt"), c.written);
    EXPECT_EQ(ImportConversion.CorrectForOffset, c.message.empty());
    const std::vector<std::string> messages = prompter_.MessageTexts();
    if (!c.message.empty()) {
      // The message is searched for in the list because the update may report other things as
      // well.
      EXPECT_NE(std::find(messages.begin(), messages.end(), c.message), messages.end());
    }
    platform::DeleteFile(folder_ / ("input/" + std::string(c.offsetFile)));
  }
}

// Damaged offset files (bytes overwritten, lines cut, numbers replaced by extreme ones) with a
// fixed seed: under AddressSanitizer no read leaves its buffer, and the tables stay finite.
TEST_F(PositionUpdateTest, DamagedOffsetFilesAreReadSafely) {
  const std::vector<std::pair<const char*, std::string>> sources = {
      {"IMPULSERADAR", "0 0.1 0.2 0\r\n1 0.3 0.4 0\r\n2 -0.5 0.6 1\r\n"},
      {"MALA RD3", "c1 x 0.5 0.6\r\nc2 x -0.7 0.8\r\n"},
      {"IDS", "across,along\r\n0.25,0.5\r\n"},
  };
  const char* extremes[] = {"1e308", "-1e309", "nan", "99999999999", ",", "", "\x00\xff", "-"};
  std::mt19937 random(61);
  Converted("LINE1___.DAT", 3, 0, 2, "DAT_0001_A01.iprb");
  for (int round = 0; round < 300; ++round) {
    const auto& [format, good] = sources[random() % sources.size()];
    std::string content = good;
    // `content` is a fresh copy of a non-empty text, so the remainders below never divide by zero,
    // and damage does not add up over the rounds.
    switch (random() % 3) {
      case 0:
        for (int i = 0; i < 3; ++i) content[random() % content.size()] = static_cast<char>(random() % 256);
        break;
      case 1:
        // The new length is always below the full one and may be 0, so empty files occur too.
        content.resize(random() % content.size());
        break;
      default:
        // Up to three characters give way to a text of another length, which also shifts the rest
        // of the file. Near the end, replace takes only what is left.
        content.replace(random() % content.size(), 3, extremes[random() % std::size(extremes)]);
        break;
    }
    // A std::string is needed for the comparisons below; comparing the char pointers would compare
    // addresses.
    const std::string format_ = format;
    const std::string input = format_ == "MALA RD3" ? "DAT_0001_A1.rd3" : "DAT_0001_A01.iprb";
    // The profile is converted once before the loop and only the input path changes per round. The
    // offset file is looked up from that path, while GPS_config.txt has a fixed name, so IDS can
    // share the ImpulseRadar input name.
    ImportConversion.InputFilePath = folder_ / ("input/" + input);
    folder_.Write(format_ == "IMPULSERADAR" ? "input/DAT_0001.ord"
                  : format_ == "MALA RD3"   ? "input/DAT_0001_A1.cfb"
                                            : "input/GPS_config.txt",
                  content);
    shell::CorrectOffsets = {};
    ImportSettings.InputFormatName = format;
    ImportConversion.ConversionSequence = "multichannel";
    ImportConversion.CorrectForOffset = true;
    // Gives whole channels from -50 to 149, so numbers below 0 and above 64 meet the damaged files
    // as well.
    shell::FileHeader.ChannelNumber = static_cast<float>(random() % 200) - 50;
    UpdateTraceHeadersFromPositionSources();
    for (size_t k = 0; k < shell::CorrectOffsets.CorrectOffsetValues1.size(); ++k) {
      EXPECT_FALSE(std::isnan(shell::CorrectOffsets.CorrectOffsetValues1[k])) << round;
    }
  }
}

}  // namespace
}  // namespace io
