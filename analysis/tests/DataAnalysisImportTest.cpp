// A conversion started from the 2D data analysis window ends with its result shown there.
#include <gtest/gtest.h>

#include <cstdint>
#include <QLineEdit>
#include <cstring>
#include <fstream>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/IoState.h"
#include "io/forms/DataImport.h"
#include "io/forms/ViewArrayGeometry.h"
#include "io/import/ConvertImportFiles.h"
#include "io/import/FreeLayoutImport.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/project/ProjectState.h"

namespace analysis {
namespace {

class DataAnalysisImportTest : public testsupport::DataAnalysisTest {
 protected:
  // A FREE conversion of four traces of eight samples into ROHDATA/FREELINE.DAT.
  void ChooseFreeLine() {
    shell::GlobalSettings.ImportDir = FreeFile("freeline.bin", 4, 8);
    shell::FileNaming.RawDataDir = shell::Globals.ProjectDir + "/ROHDATA/";
    io::ImportConversion.ImportFileList[1] = "freeline.bin";
    io::ImportConversion.ImportFileCount = 1;
    io::ImportConversion.ConversionSequence = "no";
    io::ImportSettings.FreeFileHeaderSize = 16;
    io::ImportSettings.FreeTraceHeaderSize = 8;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.DataFormat = 2;
    h.FileNameSpec = "original name";
    h.NumberOfSamples = 8;
    h.TimeIncrement = 1;
    h.TimeDimension = "ns";
    h.DistanceDimension = "METER";
    h.PlotScale = 1;
    h.XStart = 0;
    h.XEnd = 3;
  }
  // A free-layout file of 16-bit samples in folder in/: a 16-byte file header, then `traces`
  // traces of an 8-byte trace header and `samples` samples.
  std::string FreeFile(const std::string& name, int32_t traces, int32_t samples) {
    const std::string folder = folder_ / "in";
    platform::CreateFolder(folder);
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << std::string(16, 'F');
    for (int32_t t = 1; t <= traces; ++t) {
      out << std::string(8, 'T');
      for (int32_t i = 1; i <= samples; ++i) {
        const int16_t value = static_cast<int16_t>(100 * t + i);
        out.write(reinterpret_cast<const char*>(&value), sizeof value);
      }
    }
    return folder;
  }
};

TEST_F(DataAnalysisImportTest, AFreeConversionEndsInTheFirstSlotWithTheWindowShown) {
  ChooseFreeLine();
  window_.hide();

  window_.import1Click();  // the window asks for the import and receives its result
  bool aborted = true;
  io::ConvertImportFiles(true, 3000000, aborted, io::FreeFormat16Bit);

  EXPECT_FALSE(aborted);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], shell::Globals.ProjectDir + "/ROHDATA/FREELINE.DAT");
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(AnalysisWindow.Win[1].ShownXMax, 3.5);  // the 4 converted traces
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(DataAnalysisImportTest, AnOffsetCorrectedConversionShowsTheArrayGeometryInAWindowOfItsOwn) {
  ChooseFreeLine();
  io::ImportConversion.CorrectForOffset = true;
  io::TViewArrayGeometry* const atStartUp = io::ViewArrayGeometry;
  io::ViewArrayGeometry = nullptr;  // not created yet: the 2D window creates it

  window_.import1Click();
  bool aborted = true;
  io::ConvertImportFiles(true, 3000000, aborted, io::FreeFormat16Bit);

  ASSERT_NE(io::ViewArrayGeometry, nullptr);
  EXPECT_TRUE(io::ViewArrayGeometry->isVisible());
  EXPECT_TRUE(io::ViewArrayGeometry->isWindow());
  EXPECT_EQ(io::ViewArrayGeometry->parent(), &window_);
  delete io::ViewArrayGeometry;
  io::ViewArrayGeometry = atStartUp;
}

TEST_F(DataAnalysisImportTest, TheImportMenuOpensTheImportWindowWhichHandsTheShownProfileBack) {
  const std::string line = Profile("LINE1.00T", 6, 8, [](int32_t t, int32_t s) { return float(t + s); });
  shell::FileHeader.DataFileNames[1] = line;
  shell::ReadListedFileHeader(1);
  const float shownIncrement = shell::FileHeader.TimeIncrement;
  ASSERT_NE(shownIncrement, 0.125F);
  io::TDataImport import;
  import.FormCreate();
  io::DataImport = &import;

  window_.import1->trigger();  // File, "&Import"
  EXPECT_TRUE(import.isVisible());
  EXPECT_EQ(import.windowTitle().toStdString(), "Sonvexw dataimport");

  import.TimeIncrementEdit->setText(QStringLiteral("0.125"));
  import.EndButtonClick();
  EXPECT_FALSE(import.isVisible());
  EXPECT_EQ(shell::FileHeader.TimeIncrement, shownIncrement);  // the shown profile's header again
  io::DataImport = nullptr;
}

}  // namespace
}  // namespace analysis
