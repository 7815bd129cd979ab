// What an ASCII export does when it cannot read or write: a message, false, and no output file
// that looks complete (an older file of the name stays as it was).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/export/tests/AsciiExportTestSupport.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/testing/FileSizeLimit.h"

namespace io::asciitest {
namespace {

// Provokes each kind of failure from outside the export: a limit on file size, paths that do not
// exist, a trace count above what the file holds, and codes that no writer serves. The first three
// run over this whole list, so a code added to the export belongs here too. Each test checks the
// returned value, the message text and what is left in the folder.
constexpr int32_t kEveryAsciiCode[] = {Ascii3ColumnsCode,      Ascii4ColumnsCode,   AsciiMatrixRowsCode,
                                       AsciiMatrixColumnsCode, AsciiGeosoftXyzCode, AsciiSurferGridCode,
                                       Ascii3DDataCode,        Ascii5ColumnsCode,   AsciiSynthCode};

class AsciiExportFailureTest : public AsciiExportTest {
 protected:
  // 40 * 64 = 2560 values; even at five characters each, as in the coded seismogram, that is 12800
  // bytes, well past the 4096 allowed in the write error test.
  std::string WriteSmallProfile() {
    return WriteProfile("P.DAT", {.traces = 40, .samples = 64},
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.Distance = t;
                          for (int j = 1; j <= 64; ++j) samples[j] = static_cast<float>(t * j);
                        });
  }
};

TEST_F(AsciiExportFailureTest, AWriteErrorKeepsTheOlderFileAndLeavesNoOther) {
  const std::string data = WriteSmallProfile();
  for (const int32_t code : kEveryAsciiCode) {
    SCOPED_TRACE(code);
    ASSERT_EQ(platform::WriteFileAtomically(OutputPath(), "older export\r\n"), 0);
    // The check below compares the whole list of messages, so those of the previous code must be
    // gone.
    prompter_.Clear();
    ExportRun.OutputFileName = OutputPath();
    bool written = true;
    {
      // The limit has a block of its own so that it covers the export alone, not the checks or the
      // older file written for the next code.
      const platform::testsupport::FileSizeLimit limit(4096);
      written = ExportAsciiFormat(data, code);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{"error during writing outputfile " + OutputPath()}));
    EXPECT_EQ(Contents(OutputPath()), "older export\r\n");
    // Any further name here would be a partly written file left behind by the export.
    EXPECT_TRUE(FilesOtherThan({"P.DAT", "P.PAR", "OUT.ASC"}).empty());
  }
}

TEST_F(AsciiExportFailureTest, UnopenableFilesAreToldAndNothingIsWritten) {
  const std::string data = WriteSmallProfile();
  for (const int32_t code : kEveryAsciiCode) {
    SCOPED_TRACE(code);
    prompter_.Clear();
    ExportRun.OutputFileName = OutputPath();
    EXPECT_FALSE(ExportAsciiFormat(PathOf("MISSING.DAT"), code));
    EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile " + PathOf("MISSING.DAT"));

    ExportRun.OutputFileName = PathOf("NOFOLDER/OUT.ASC");
    EXPECT_FALSE(ExportAsciiFormat(data, code));
    EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputfile " + PathOf("NOFOLDER/OUT.ASC"));
    // OUT.ASC is missing from this list on purpose: the failed input must not leave an output file
    // either.
    EXPECT_TRUE(FilesOtherThan({"P.DAT", "P.PAR"}).empty());
  }
}

TEST_F(AsciiExportFailureTest, ADataFileShorterThanItsHeaderIsRefused) {
  const std::string data = WriteSmallProfile();
  // Raised only after the profile is written, so the file still holds 40 traces while the header
  // claims 41.
  shell::FileHeader.NumberOfTraces = 41;
  ExportRun.OutputFileName = OutputPath();
  for (const int32_t code : kEveryAsciiCode) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(ExportAsciiFormat(data, code));
    EXPECT_EQ(prompter_.LastMessageText(), "data file holds 40 of 41 traces - please check " + data);
    EXPECT_FALSE(platform::FileExists(OutputPath()));
  }
}

TEST_F(AsciiExportFailureTest, CodesWithoutAWriterRefuse) {
  const std::string data = WriteSmallProfile();
  // The message names the format from this setting, not from the code, so all four codes give the
  // same text.
  ExportSettings.ExportOutputFormat = "ASCII-OTHER";
  ExportRun.OutputFileName = OutputPath();
  for (const int32_t code : {0, 9, 11, -1}) {
    EXPECT_FALSE(ExportAsciiFormat(data, code));
    EXPECT_EQ(prompter_.LastMessageText(), "sorry format ASCII-OTHER is not implemented until now");
  }
  EXPECT_FALSE(platform::FileExists(OutputPath()));
}

}  // namespace
}  // namespace io::asciitest
