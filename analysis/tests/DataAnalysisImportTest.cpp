// A conversion started from the 2D data analysis window ends with its result shown there.
#include <gtest/gtest.h>

#include <cstdint>
#include <QLineEdit>
#include <cstring>
#include <fstream>
#include <string>

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QCheckBox>
#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/IoState.h"
#include "io/forms/DataImport.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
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

// Conversions started from the import window that the File menu's "&Import" opens, with
// fixtures written from the published formats and the samples an independent reader got.
class DataAnalysisImportWindowTest : public DataAnalysisImportTest {
 protected:
  void SetUp() override {
    DataAnalysisImportTest::SetUp();
    platform::CreateFolder(folder_ / "in");
    shell::GlobalSettings.ImportDir = folder_ / "in";
    import_.FormCreate();
    io::DataImport = &import_;
    import_.CheckExistingFilesButton->setChecked(false);
  }
  void TearDown() override {
    io::DataImport = nullptr;
    DataAnalysisImportTest::TearDown();
  }

  static std::string Fixture(const std::string& name) {
    return (std::filesystem::path(SV_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "io/import/tests/data" / name)
        .string();
  }
  // Opens the import window from the menu, chooses `format` and the output naming by the input
  // name, lets `options` set the format's options, and starts with the fixtures `files` copied
  // into the input folder and the first of them chosen.
  void ConvertFromTheWindow(const std::string& format, std::vector<std::string> files,
                            const std::function<void(io::TDataImport&)>& options = {}) {
    window_.import1->trigger();
    ASSERT_TRUE(import_.isVisible());
    import_.InputFormatBox->setCurrentText(QString::fromStdString(format));
    import_.InputFormatBoxChange();
    import_.FileNameSpecBox->setCurrentText(QStringLiteral("original name"));
    import_.FileNameSpecBoxChange();
    import_.OutputFormatBox->setCurrentText(QStringLiteral("new 32 bit floating point"));
    if (options) options(import_);
    for (const std::string& file : files) {
      std::filesystem::copy_file(Fixture(file), folder_ / ("in/" + file),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    prompter_.QueueOpenFiles({folder_ / ("in/" + files.front())});
    import_.StartConversionClick();
  }
  // The samples the independent reader got from a fixture, trace after trace.
  static std::vector<float> ExpectedSamples(const std::string& name) {
    std::ifstream in(Fixture(name + ".expected"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
  }
  // All samples of a written profile, trace after trace.
  static std::vector<float> WrittenSamples(const std::string& dataFile) {
    shell::FileHeaderGlobals h = shell::FileHeader;  // kept: the window shows the profile
    shell::FileHeader.HeaderFileName2 = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 1);
    const int32_t traces = shell::FileHeader.NumberOfTraces;
    const int32_t samples = shell::FileHeader.NumberOfSamples;
    std::vector<float> all;
    platform::RecordFile file;
    if (shell::OpenTraceFile(file, dataFile)) {
      for (int32_t t = 1; t <= traces && shell::ReadTrace(file, shell::Traces.TraceBuffer, samples); ++t) {
        all.insert(all.end(), &shell::Traces.TraceBuffer[1], &shell::Traces.TraceBuffer[1] + samples);
      }
    }
    shell::FileHeader = h;
    return all;
  }
  bool ReportLists(const std::string& output) const {
    const QString name = QString::fromStdString(std::filesystem::path(output).stem().string());
    return !import_.ListBox1->findItems(name, Qt::MatchContains).isEmpty();
  }

  io::TDataImport import_;
};

TEST_F(DataAnalysisImportWindowTest, FourFormatsConvertedFromTheWindowLandInRohdataAndShowInWindowOne) {
  struct Case {
    const char* format;
    std::vector<std::string> files;
    const char* expected;
    std::function<void(io::TDataImport&)> options;
  };
  const Case cases[] = {
      {"FREE XXBIT", {"free_i2_little.bin"}, "free_i2_little",
       [](io::TDataImport& w) {
         w.FreeBitGroup->SetItemIndex(1);
         w.FileHeaderEdit->setText(QStringLiteral("16"));
         w.TraceHeaderEdit->setText(QStringLiteral("8"));
         w.SampleNumberEdit->setText(QStringLiteral("5"));
         w.TimeIncrementEdit->setText(QStringLiteral("1"));
       }},
      {"SEGY", {"segy_5_big.sgy"}, "segy_5_big", [](io::TDataImport& w) { w.ReadFileHeader->setChecked(true); }},
      {"PULSEEKKO", {"LINE1.DT1", "LINE1.HD"}, "LINE1",
       [](io::TDataImport& w) { w.ReadTraceHeader->setChecked(false); }},  // "16 bit data": no
      {"RADAN", {"SPIKE.DZT"}, "SPIKE", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    prompter_.Clear();
    ConvertFromTheWindow(c.format, c.files, c.options);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const std::string output = shell::FileHeader.DataFileNames[1];
    EXPECT_EQ(std::filesystem::path(output).parent_path(), std::filesystem::path(folder_ / "proj/ROHDATA"));
    EXPECT_EQ(WrittenSamples(output), ExpectedSamples(c.expected))
        << output;
    EXPECT_TRUE(ReportLists(output));
    EXPECT_TRUE(window_.isVisible());
    EXPECT_TRUE(window_.isEnabled());
    import_.EndButtonClick();
  }
}

TEST_F(DataAnalysisImportWindowTest, TheDztSpikeShowsAtItsPixelInWindowOne) {
  ConvertFromTheWindow("RADAN", {"SPIKE.DZT"});
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const QImage& picture = Picture(1);
  // Scan 12, sample 40 of 24 scans of 64 samples: the pixel of its distance and time.
  const plot::SectionWindowState& state = AnalysisWindow.Win[1];
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const double distance = h.XStart + 11 * double(h.TraceIncrement);
  const double time = 39 * double(h.TimeIncrement);
  const QPoint spike(static_cast<int>((distance - state.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1] + 0.5),
                     static_cast<int>((time - state.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[1] + 0.5));
  ASSERT_TRUE(picture.rect().contains(spike));
  const QRgb background = picture.pixel(2, 2);
  EXPECT_NE(picture.pixel(spike), background);
  // Every pixel that differs from the background lies within a scan and a sample of it.
  const int dx = static_cast<int>(h.TraceIncrement / plot::PlotGlobals.XUnitsPerPixel[1]) + 2;
  const int dy = static_cast<int>(h.TimeIncrement / plot::PlotGlobals.YUnitsPerPixel[1]) + 2;
  int away = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const bool near = std::abs(x - spike.x()) <= dx && std::abs(y - spike.y()) <= dy;
      away += !near && picture.pixel(x, y) != background ? 1 : 0;
    }
  }
  EXPECT_EQ(away, 0);
}

TEST_F(DataAnalysisImportWindowTest, TheSecondaryFileGoesToSlotTwoWithAVerticalSplit) {
  ConvertFromTheWindow("PULSEEKKO", {"LINE1.DT1", "LINE1.HD"},
                       [](io::TDataImport& w) { w.ReadTraceHeader->setChecked(false); });
  import_.EndButtonClick();
  plot::PlotGlobals.VerticalSplit = plot::PlotGlobals.HorizontalSplit = false;
  ConvertFromTheWindow("RADAN", {"SPIKE.DZT"}, [](io::TDataImport& w) { w.SecondaryFile->setChecked(true); });
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(std::filesystem::path(shell::FileHeader.DataFileNames[2]).filename(), "SPIKE___.DAT");
  EXPECT_EQ(std::filesystem::path(shell::FileHeader.DataFileNames[1]).filename(), "LINE1___.DAT");
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(plot::PlotGlobals.VerticalSplit);
  EXPECT_TRUE(window_.Images[2]->isVisible());
}

TEST_F(DataAnalysisImportWindowTest, ThreeDRadarAndBgrRecordingsConvertedFromTheWindowShowInWindowOne) {
  // Each lands in ROHDATA with the samples the independent writer put in, shown in window one.
  const auto expectShown = [this](const std::vector<float>& expected) {
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const std::string output = shell::FileHeader.DataFileNames[1];
    EXPECT_EQ(std::filesystem::path(output).parent_path(), std::filesystem::path(folder_ / "proj/ROHDATA"));
    EXPECT_EQ(WrittenSamples(output), expected) << output;
    EXPECT_TRUE(window_.isVisible());
    EXPECT_GT(AnalysisWindow.Win[1].ShownXMax, AnalysisWindow.Win[1].ShownXMin);
    import_.EndButtonClick();
  };
  platform::CreateFolder(folder_ / "proj/ASCII");  // for the channel offsets
  // The window's sequence makes one profile per channel; the last channel's is shown.
  ConvertFromTheWindow("3D-Radar", {"R3D32.vol", "R3D32.nav"});
  const std::vector<float> all = ExpectedSamples("R3D32");
  expectShown({all.end() - 20, all.end()});
  prompter_.Clear();
  // "read stackrate" off: the samples as stored.
  ConvertFromTheWindow("BGREMR", {"EMR1.EMR"}, [](io::TDataImport& w) { w.SwapBytesBoolean->setChecked(false); });
  expectShown(ExpectedSamples("EMR1"));
}

}  // namespace
}  // namespace analysis
