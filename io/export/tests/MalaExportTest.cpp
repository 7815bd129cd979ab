// MALA output: the .RAD keys of RD3 profiles and the comma lines of borehole profiles, the .RD3
// samples, both read back through our MALA import, and the refused time increment of 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/MalaExport.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/tests/RecordExportFixture.h"
#include "io/import/MalaImport.h"
#include "shell/profile/ProfileState.h"

namespace io::exporttest {
namespace {

// Checks the MALA export as a pair of files: the .RAD header text in its colon and comma layouts,
// and the .RD3 samples. The fixture fills the global file header with known values and writes a
// profile of four traces with seven samples; the tests compare the header text, export the pair
// and read it back through the import. MalaSample gives whole numbers from -1989 to -423,
// different for each trace and sample, so 16-bit storage loses nothing and a shifted sample shows
// up.
float MalaSample(int32_t t, int32_t i) { return static_cast<float>(-500 * t + 11 * i); }

class MalaExportTest : public RecordExportFixture {
 protected:
  // The base SetUp runs first because AsciiFile needs its folders. OutputFileName2 carries the
  // path of the .RAD companion, while the .RD3 name is passed to Export.
  void SetUp() override {
    RecordExportFixture::SetUp();
    UseMalaHeader();
    ExportRun.OutputFileName2 = AsciiFile("LINE1.RAD");
  }

  static void UseMalaHeader() {
    // Starting from the defaults keeps values left by an earlier import or by a test's own changes
    // out of the next profile.
    shell::SetFileHeaderDefaults();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.TimeIncrement = 0.1F;
    h.StartTime = -1.5;
    h.TraceIncrement = 0.02F;
    h.ProfileDirection = "X";
    h.XStart = 4;
    h.DistanceDimension = "METER";
    h.NominalFrequency = 500;
    h.SRDistance = 0.18F;
    h.CommentLines[1] = "line one";
  }

  std::string WriteMalaProfile() const {
    return WriteProfile("LINE1.00T", 4, 7, shell::DataFormatNewFloat,
                        [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
                          // Sample indices start at 1, as in MalaSample.
                          for (int32_t i = 1; i <= 7; ++i) s[static_cast<size_t>(i)] = MalaSample(t, i);
                        });
  }
};

TEST_F(MalaExportTest, RadTextsOfBothLayouts) {
  // The returned path is not needed, but the call is: MalaRadText takes only the layout flag, and
  // the 7 samples and 4 traces in its text are not set by UseMalaHeader.
  WriteMalaProfile();
  // The derived values are the frequency 1000 / 0.1 = 10000, the time window 7 * 0.1 = 0.7 and the
  // stop position 4 + 3 * 0.02 = 4.06.
  const std::string colon =
      "SAMPLES:   7\r\nFREQUENCY: 10000.000\r\nFREQUENCY STEPS: 1\r\nSIGNAL POSITION: 0\r\nRAW SIGNAL POSITION: 0\r\n"
      "DISTANCE FLAG: 1\r\nTIME FLAG: 0\r\nPROGRAM FLAG: 0\r\nEXTERNAL FLAG: 0\r\nTIME INTERVAL: 0\r\n"
      "DISTANCE INTERVAL:    0.0200\r\nOPERATOR:\r\nCUSTOMER:\r\nSITE:\r\nANTENNAS:   500\r\nANTENNA ORIENTATION:\r\n"
      "ANTENNA SEPARATION:    0.1800\r\nCOMMENT:line one\r\nTIMEWINDOW:    0.7000\r\nSTACKS: 1\r\nSTACK EXPONENT: 1\r\n"
      "STACKING TIME: 0\r\nLAST TRACE:       4\r\nSTOP POSITION:    4.0600\r\nSYSTEM CALIBRATION: 0\r\n"
      "START POSITION:    4.0000\r\n";
  EXPECT_EQ(MalaRadText(false), colon);
  // This layout carries the start time -1.5, which the colon layout lacks, but no trace increment,
  // nominal frequency or antenna separation.
  const std::string comma =
      " 10000.000,Sampling frequency\r\n0.0 ,Signal position\r\n5 ,String pointer of S$\r\n32 ,Number of stacks\r\n"
      "0 ,String porinter of U$\r\n7 ,Number of samples\r\n1.00000 , linear coeff.:\r\n0.00000 , exp coeff.   :\r\n"
      "   -1.5000 ,start time   :\r\n2 ,Sensitivity pointer\r\n4 ,Measure no\r\n748 ,Sector no\r\n"
      "0 ,-3000 , 3000 ,PIC no and plot\r\n-2500 , Level\r\n-1000 , Level\r\n-500 , Level\r\n-250 , Level\r\n"
      "-100 , Level\r\n-50 , Level\r\n-25 , Level\r\n 0 , Level\r\n 25 , Level\r\n 50 , Level\r\n 100 , Level\r\n"
      " 250 , Level\r\n 500 , Level\r\n 1000 , Level\r\n 2500 , Level\r\n 0 , Offset level\r\n";
  EXPECT_EQ(MalaRadText(true), comma);
}

// The .RD3 file holds the 16-bit samples only; our MALA import reads both layouts back with the
// samples and the values each layout carries.
TEST_F(MalaExportTest, BothLayoutsImportWithTheirSamplesAndHeaderValues) {
  for (const char* format : {"MALA RD3", "RAMAC-BOREHOLE"}) {
    SCOPED_TRACE(format);
    const bool borehole = std::string(format) == "RAMAC-BOREHOLE";
    // Emptied in each round so that no file of the first layout is left when the second is
    // imported.
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    // Set again for each layout, so that both exports start from the same header values.
    UseMalaHeader();
    const std::string data = WriteMalaProfile();
    ASSERT_TRUE(Export(data, format, MalaExportCode, "LINE1.RD3"));
    // MalaRadText works from the global header, so the comparison is made before the import runs,
    // while the header still belongs to the exported profile.
    EXPECT_EQ(FileContent(AsciiFile("LINE1.RAD")), MalaRadText(borehole));
    const std::string rd3 = FileContent(AsciiFile("LINE1.RD3"));
    // Four traces of seven two-byte samples make 56 bytes, which leaves no room for file or trace
    // headers.
    ASSERT_EQ(rd3.size(), 4U * 7U * 2U);
    // Trace 2 starts at byte 2 * 7 = 14 and its third sample lies 4 bytes further on, at 18. The
    // value there is -1000 + 33 = -967.
    EXPECT_EQ(At<int16_t>(rd3, 2 * 7 + 2 * 2, false), MalaSample(2, 3));

    // Both layouts are imported under the same format name, so the import has to tell them apart
    // by the .RAD text itself.
    ImportSettings.InputFormatName = "MALA RD3";
    ImportConversion.ReadTraceIncrement = true;
    const ProfileWithHeaders back = ImportBack("LINE1.RD3", MalaFormat);
    const shell::FileHeaderGlobals& h = back.profile.header;
    ASSERT_EQ(back.profile.traces.size(), 4U);
    EXPECT_EQ(h.NumberOfSamples, 7);
    EXPECT_FLOAT_EQ(h.TimeIncrement, 0.1F);
    // Each layout is checked only for the values its text holds.
    if (borehole) {
      EXPECT_DOUBLE_EQ(h.StartTime, -1.5);
    } else {
      EXPECT_FLOAT_EQ(h.TraceIncrement, 0.02F);
      EXPECT_FLOAT_EQ(h.NominalFrequency, 500);
      EXPECT_FLOAT_EQ(h.SRDistance, 0.18F);
    }
    for (int32_t t = 1; t <= 4; ++t) {
      for (int32_t i = 1; i <= 7; ++i) {
        // The imported vectors count from 0, MalaSample from 1.
        EXPECT_EQ(back.profile.traces[static_cast<size_t>(t - 1)][static_cast<size_t>(i - 1)], MalaSample(t, i));
      }
    }
  }
}

// A time increment of 0 (no sampling frequency) and a .RAD file that cannot be created stop the
// export with a message before anything is written.
TEST_F(MalaExportTest, AZeroTimeIncrementAndAnUncreatableRadFileAreRefused) {
  // Set before the profile is written, so that the file's own header holds the 0 as well.
  shell::FileHeader.TimeIncrement = 0;
  const std::string data = WriteMalaProfile();
  for (const char* format : {"MALA RD3", "RAMAC-BOREHOLE"}) {
    EXPECT_FALSE(Export(data, format, MalaExportCode, "LINE1.RD3"));
    // The message names the .RD3 file in both layouts, not the .RAD companion.
    EXPECT_EQ(prompter_.LastMessageText(), "timeincrement = 0 - export not possible for " + AsciiFile("LINE1.RD3"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(asciiDir_));

  // Restores the increment of 0.1, so that the export below gets past the first check and fails at
  // the .RAD file.
  UseMalaHeader();
  const std::string sampled = WriteMalaProfile();
  ExportRun.OutputFileName2 = projectDir_ + "/MISSING/LINE1.RAD";
  EXPECT_FALSE(Export(sampled, "MALA RD3", MalaExportCode, "LINE1.RD3"));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening outputfile " + projectDir_ + "/MISSING/LINE1.RAD");
  // The .RAD file has to be opened before the .RD3 file is created, otherwise a lone .RD3 would be
  // found here.
  EXPECT_TRUE(std::filesystem::is_empty(asciiDir_));
}

}  // namespace
}  // namespace io::exporttest
