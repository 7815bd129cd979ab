// The conversion driver: what a run leaves when it cannot complete (empty, absurd or unreadable
// input, the trace limit, an unwritable header), the dry run, and the channel number taken from
// the input file's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/import/FreeLayoutImport.h"
#include "io/import/PulseEkkoImport.h"
#include "io/import/RadanImport.h"
#include "io/import/SegyImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/TestTraceReader.h"
#include "platform/testing/FileSizeLimit.h"

namespace io {
namespace {

using importtest::Free16BitFile;

// Runs the conversion on files placed in a scratch input folder, then checks what the run leaves:
// its messages, the files in the raw data folder and the report in the project folder. ChooseFiles
// sets the list that Convert works through, so it comes before the call. Convert returns true for
// an aborted run and false for a completed one. Its flag set to false makes a dry run, the number
// after the flag limits the traces, and a reader factory replaces the real format readers.
// InputFile takes paths relative to the input folder, so "../project/..." plants a file in the
// project.
class ConvertImportFilesTest : public importtest::ImportRunFixture {
 protected:
  std::string report() const { return FileContent(projectDir_ + "/IMPORT.REP"); }
};

TEST_F(ConvertImportFilesTest, AnEmptyListAbortsAndLeavesTheReportAlone) {
  InputFile("../project/IMPORT.REP", "last report");
  // Two forms of an empty list are tried: a count of zero, and one entry whose name is blank.
  // Neither may start a new report, or the text planted above would be lost.
  ImportConversion.ImportFileCount = 0;
  EXPECT_TRUE(Convert(FreeFormat16Bit));
  ChooseFiles({""});
  EXPECT_TRUE(Convert(FreeFormat16Bit));
  EXPECT_EQ(report(), "last report");
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ConvertImportFilesTest, MoreFilesThanAListHoldsAreRefused) {
  InputFile("line0001.bin", Free16BitFile(2, 5));
  ChooseFiles({"line0001.bin"});
  // Set after ChooseFiles so that it overrides the count of the one valid name. The count alone
  // has to cause the refusal, before a report or an output is started.
  ImportConversion.ImportFileCount = MaxImportFiles + 1;

  EXPECT_TRUE(Convert(FreeFormat16Bit));

  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"more than 5000 files chosen - please choose fewer files"});
  EXPECT_TRUE(std::filesystem::is_empty(rawDataDir_));
  EXPECT_FALSE(std::filesystem::exists(projectDir_ + "/IMPORT.REP"));
}

TEST_F(ConvertImportFilesTest, AnInputThatCannotBeReadEndsTheRunAsAborted) {
  ChooseFiles({"missing1.bin"});
  EXPECT_TRUE(Convert(FreeFormat16Bit));
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during assigning import file " + inputDir_ + "/missing1.bin"});
  EXPECT_FALSE(std::filesystem::exists(Output("MISSING1.DAT")));
}

TEST_F(ConvertImportFilesTest, AListEntryCannotNameAFileOutsideTheInputFolder) {
  // The file exists and holds two whole traces, so the expected error can only come from the path
  // leaving the input folder, not from a missing or empty input.
  InputFile("../outside.bin", Free16BitFile(2, 5));
  ChooseFiles({"../outside.bin"});
  EXPECT_TRUE(Convert(FreeFormat16Bit));
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during assigning import file " + inputDir_ + "/../outside.bin"});
  EXPECT_TRUE(std::filesystem::is_empty(rawDataDir_));
}

TEST_F(ConvertImportFilesTest, TheTraceLimitKeepsACompleteProfileOfTheTracesWritten) {
  InputFile("longline.bin", Free16BitFile(8, 5));
  ChooseFiles({"longline.bin"});

  // Eight traces against a limit of five: the run counts as aborted, yet the five traces already
  // converted stay as a readable profile whose header gives 5, not 8.
  EXPECT_TRUE(Convert(FreeFormat16Bit, true, 5));

  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max. number 5 of traces reached"});
  const importtest::WrittenProfile profile = ReadProfile(Output("LONGLINE.DAT"));
  EXPECT_EQ(profile.header.NumberOfTraces, 5);
  ASSERT_EQ(profile.traces.size(), 5U);
  // Index 4 is the fifth and last trace kept; its first sample is 501.
  EXPECT_EQ(profile.traces[4][0], 501);
}

TEST_F(ConvertImportFilesTest, AHeaderThatCannotBeWrittenAbortsTheRun) {
  InputFile("noheader.bin", Free16BitFile(2, 5));
  // A directory cannot be opened as a file for writing, whatever rights the user has, so writing
  // the header fails reliably.
  std::filesystem::create_directory(Output("NOHEADER.PAR"));  // the header's name is taken
  ChooseFiles({"noheader.bin"});
  EXPECT_TRUE(Convert(FreeFormat16Bit));
}

TEST_F(ConvertImportFilesTest, ARunThatStopsLeavesAnExistingProfileAsItWas) {
  // "no" writes both files into the output named after the first; the second cannot be read.
  InputFile("profile1.bin", Free16BitFile(3, 5));
  // The first file is readable and the second is missing, so the failure comes when the shared
  // output already has input to hold.
  ChooseFiles({"profile1.bin", "missing2.bin"});
  const std::string existing = InputFile("../project/ROHDATA/PROFILE1.DAT", "an earlier profile");

  EXPECT_TRUE(Convert(FreeFormat16Bit));

  EXPECT_EQ(FileContent(existing), "an earlier profile");
  // One entry means that only the earlier profile is there: no partial output, header or temporary
  // file stays beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rawDataDir_), std::filesystem::directory_iterator()), 1);
}

TEST_F(ConvertImportFilesTest, AFullDiskAbortsAndLeavesAnExistingProfileAsItWas) {
  InputFile("profile1.bin", Free16BitFile(40, 5));
  ChooseFiles({"profile1.bin"});
  const std::string existing = InputFile("../project/ROHDATA/PROFILE1.DAT", "an earlier profile");
  {
    // 40 * 178 is 7120 bytes, so a limit of 4000 is reached before the profile is complete. The
    // limit lives only in this block and is gone before the checks read files.
    const platform::testsupport::FileSizeLimit limit(4000);  // the output needs 40 * 178 bytes
    EXPECT_TRUE(Convert(FreeFormat16Bit));
  }
  EXPECT_EQ(prompter_.LastMessageText(), "disk full");
  EXPECT_EQ(FileContent(existing), "an earlier profile");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rawDataDir_), std::filesystem::directory_iterator()), 1);
}

TEST_F(ConvertImportFilesTest, AnInputWithoutAWholeTraceLeavesNoProfileAndTheOneOfItsNameAlone) {
  struct Case {
    int32_t code;
    const char* formatName;
    const char* name;
    std::string bytes;
    // The output name is the input's base name in capitals, filled with underscores to eight
    // characters: CUT1 becomes CUT1____. It must match exactly, or the planted profile would not
    // be the one at risk.
    const char* output;
    std::string message;  // after the input's path
  };
  const std::string dzt = FileContent(importtest::RadarFixturePath("RADAN16.DZT"));
  const std::string noTrace = " - nothing converted";
  // Ten bytes are less than one trace, and the first 3600 bytes of a SEG-Y file are its 3200-byte
  // text header and 400-byte binary header, so neither input holds a whole trace.
  const Case cases[] = {
      {FreeFormat16Bit, "FREE 16 BIT", "empty001.bin", "", "EMPTY001.DAT", noTrace},
      {FreeFormat16Bit, "FREE 16 BIT", "short001.bin", std::string(10, 'F'), "SHORT001.DAT", noTrace},
      {PulseEkkoFormat, "PULSEEKKO", "EMPTY1.DT1", "", "EMPTY1__.DAT", noTrace},
      {SegyFormatCode, "SEGY", "header.sgy", FileContent(std::string(SV_TEST_DATA_DIR) + "/segy_3_big.sgy").substr(0, 3600),
       "HEADER__.DAT", noTrace},
      // A RADAN file cut within its header (the data start at byte 1024).
      {RadanFormat, "RADAN", "CUT1.DZT", dzt.substr(0, 600), "CUT1____.DAT",
       " is cut off by the end of the file - the file is not converted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so messages of the case before would break the check for
    // exactly one message.
    prompter_.Clear();
    ImportSettings.InputFormatName = c.formatName;
    ImportSettings.ReadFileHeaderValues = true;
    InputFile(c.name, c.bytes);
    // A PulseEkko line needs its header file beside the data. An intact one is supplied so that
    // the empty data file is the only reason to convert nothing.
    if (c.code == PulseEkkoFormat) InputFile("EMPTY1.HD", FileContent(importtest::RadarFixturePath("LINE1.HD")));
    ChooseFiles({c.name});
    const std::string existing = InputFile(std::string("../project/ROHDATA/") + c.output, "an earlier profile");

    EXPECT_TRUE(Convert(c.code));

    EXPECT_EQ(FileContent(existing), "an earlier profile");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rawDataDir_), std::filesystem::directory_iterator()), 1);
    const std::vector<std::string> messages = prompter_.MessageTexts();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find(inputDir_ + "/" + c.name), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
    // The next case plants a profile of another name and again expects a single entry in the
    // folder.
    std::filesystem::remove(existing);
  }
}

TEST_F(ConvertImportFilesTest, ADryRunWritesNothingButTheReportTitle) {
  InputFile("profile1.bin", Free16BitFile(3, 5));
  ChooseFiles({"profile1.bin"});

  EXPECT_FALSE(Convert(FreeFormat16Bit, false));

  EXPECT_TRUE(std::filesystem::is_empty(rawDataDir_));
  const std::string title = "Report for digital converion on file " + projectDir_ + "/IMPORT.REP";
  // Both report lines are 160 characters wide before their line end: the title filled with blanks,
  // then a blank line made of 2 and 158.
  EXPECT_EQ(report(), title + std::string(160 - title.size(), ' ') + "\r\n" + "  " + std::string(158, ' ') + "\r\n");
  // The dry run still reads the input, so the header globals hold its trace count although no
  // profile exists.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
}

TEST_F(ConvertImportFilesTest, AbsurdHeaderCountsAreBroughtIntoRange) {
  // A header claiming 65535 samples per trace and 33 channels.
  struct AbsurdHeader : importtest::TestTraceReader {
    AbsurdHeader() : TestTraceReader(2, 33) {}
    bool OpenInput(const std::string& path, ImportFrame& frame) override {
      // The base class opens first, so that the sample count set below is the one the driver
      // finds.
      TestTraceReader::OpenInput(path, frame);
      shell::FileHeader.NumberOfSamples = 65535;
      return true;
    }
  };
  // The file may be empty because the reader generates its traces; it only has to exist under the
  // chosen name.
  InputFile("absurd01.dat", "");
  ChooseFiles({"absurd01.dat"});
  const ImportReaderFactory readers = [](int32_t) -> std::unique_ptr<ImportFormatReader> {
    return std::make_unique<AbsurdHeader>();
  };

  ASSERT_FALSE(Convert(8, readers));

  const importtest::WrittenProfile profile = ReadProfile(Output("ABSURD01.DAT"));  // one channel
  // 65535 is cut to the limit of 65500 samples, and the run still completes. The last sample kept
  // in the second trace is 2000 + 65500, so the samples up to the limit are all in place.
  EXPECT_EQ(profile.header.NumberOfSamples, 65500);
  ASSERT_EQ(profile.traces.size(), 2U);
  EXPECT_EQ(profile.traces[1][65499], 2000.0F + 65500);
}

TEST_F(ConvertImportFilesTest, TheChannelNumberComesFromTheTwoCharactersBeforeTheExtension) {
  struct Case {
    const char* name;
    int32_t code;
    float channel;
  };
  // The format code affects the result: LINE_A07 gives 7 with code 20 but 8 with code 8, and with
  // code 48 the digits are found before one more character, the X.
  for (const Case& c : {Case{"LINE_A07.DAT", 20, 7}, Case{"LINE_A07.DAT", 8, 8}, Case{"LINE_A12.DAT", 20, 12},
                        Case{"LINE_A07X.DAT", 48, 7}}) {
    SCOPED_TRACE(c.name);
    InputFile(c.name, "");
    ChooseFiles({c.name});
    // Cleared for each case, so that a number left by the case before cannot pass for one taken
    // from the name.
    shell::FileHeader.ChannelNumber = 0;
    ASSERT_FALSE(Convert(c.code, importtest::TestTraceReaders(3)));
    EXPECT_EQ(ReadProfile(Output(std::string(c.name).substr(0, std::string(c.name).find('.')) + ".DAT")).header.ChannelNumber,
              c.channel);
  }
}

}  // namespace
}  // namespace io
