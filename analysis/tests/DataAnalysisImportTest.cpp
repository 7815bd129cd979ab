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
#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "io/forms/ViewArrayGeometry.h"
#include "io/import/ConvertImportFiles.h"
#include "io/import/FreeLayoutImport.h"
#include "io/import/tests/RadarFixtures.h"
#include "platform/AtomicFileWriter.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/TraceFile.h"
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

  window_.import1Click(nullptr);  // the window asks for the import and receives its result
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

  // The array of the run: channel 0 half a metre behind the GPS antenna.
  platform::CreateFolder(shell::Globals.ProjectDir + "/ASCII");
  ASSERT_EQ(platform::WriteFileAtomically(shell::Globals.ProjectDir + "/ASCII/CorrectOffset.txt", "0 0.5 0\r\n"), 0);

  window_.import1Click(nullptr);
  bool aborted = true;
  io::ConvertImportFiles(true, 3000000, aborted, io::FreeFormat16Bit);

  ASSERT_NE(io::ViewArrayGeometry, nullptr);
  EXPECT_TRUE(io::ViewArrayGeometry->isVisible());
  EXPECT_TRUE(io::ViewArrayGeometry->isWindow());
  EXPECT_EQ(io::ViewArrayGeometry->parent(), &window_);
  const platform::LineChart& chart = *io::ViewArrayGeometry->ViewGeometry;
  const QImage plan = chart.Picture();
  EXPECT_EQ(plan.pixelColor(chart.PixelOf(0, -0.5).toPoint()), QColor(Qt::black));
  EXPECT_EQ(plan.pixelColor(chart.PixelOf(0, 0).toPoint()), QColor(Qt::red));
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
  // All samples of a written profile, trace after trace, and into `markers` (when given) the
  // markers of its traces.
  static std::vector<float> WrittenSamples(const std::string& dataFile, std::vector<uint16_t>* markers = nullptr) {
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
        if (markers) markers->push_back(shell::Traces.TraceHeader.Marker);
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

TEST_F(DataAnalysisImportWindowTest, SubBottomAndCombinedShotRecordsConvertFromTheWindow) {
  ConvertFromTheWindow("JSF", {"sonar_little.jsf"});
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(WrittenSamples(shell::FileHeader.DataFileNames[1]), ExpectedSamples("sonar_little"));
  import_.EndButtonClick();

  // Shot records of 500 and 1000 samples: one profile, the shorter traces padded with zeros.
  window_.import1->trigger();
  import_.InputFormatBox->setCurrentText(QStringLiteral("NICOLET"));
  import_.InputFormatBoxChange();
  import_.ConvSequBox->setCurrentText(QStringLiteral("combine lines/shots"));
  import_.ConvSequBoxChange();
  ASSERT_TRUE(import_.CheckTraceLength->isEnabled());
  import_.CheckTraceLength->setChecked(true);
  import_.OutputFormatBox->setCurrentText(QStringLiteral("new 32 bit floating point"));
  for (const char* file : {"SHOT500.DAT", "SHOT1000.DAT"}) {
    std::filesystem::copy_file(Fixture(file), folder_ / (std::string("in/") + file),
                               std::filesystem::copy_options::overwrite_existing);
  }
  prompter_.Clear();
  prompter_.QueueOpenFiles({folder_ / "in/SHOT1000.DAT", folder_ / "in/SHOT500.DAT"});
  prompter_.QueueYesNo(true);  // sorted by the lengths of the names: SHOT500 first
  import_.StartConversionClick();

  EXPECT_TRUE(prompter_.MessageTexts().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(WrittenSamples(shell::FileHeader.DataFileNames[1]), ExpectedSamples("SHOTS_COMBINED"));
}

TEST_F(DataAnalysisImportWindowTest, IdsChannelFilesGeoscan32AndDecodConvertFromTheWindow) {
  // Two IDS channel files with their marker file, chosen together for "multichannel".
  window_.import1->trigger();
  ASSERT_TRUE(import_.isVisible());
  for (const std::string file : {"LID10001.dt", "LID20001.dt", "mark0001.txt"}) {
    std::filesystem::copy_file(Fixture(file), folder_ / ("in/" + file), std::filesystem::copy_options::overwrite_existing);
  }
  import_.InputFormatBox->setCurrentText(QStringLiteral("IDS"));
  import_.InputFormatBoxChange();
  import_.FileNameSpecBox->setCurrentText(QStringLiteral("original name"));
  import_.FileNameSpecBoxChange();
  import_.ConvSequBox->setCurrentText(QStringLiteral("multichannel"));
  import_.ConvSequBoxChange();
  import_.OutputFormatBox->setCurrentText(QStringLiteral("new 32 bit floating point"));
  import_.ReadMarkerEvent->setChecked(true);   // "read marker from file"
  import_.ReadTraceHeader->setChecked(false);  // "16 bit data": no
  prompter_.QueueOpenFiles({folder_ / "in/LID10001.dt", folder_ / "in/LID20001.dt"});
  import_.StartConversionClick();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::string rohdata = folder_ / "proj/ROHDATA/";
  std::vector<std::vector<uint16_t>> markers;
  for (const char* base : {"LID10001", "LID20001"}) {
    SCOPED_TRACE(base);
    const std::string output = rohdata + base + ".DAT";
    EXPECT_EQ(WrittenSamples(output), ExpectedSamples(base));
    markers.emplace_back();
    for (const shell::TTraceHeader& trace : io::importtest::ReadTraceHeaders(output, 6)) markers.back().push_back(trace.Marker);
    EXPECT_TRUE(ReportLists(output));
  }
  ASSERT_EQ(markers[0].size(), 4U);
  // Channel 1: tag marker, GPS tag, marker file; channel 2 repeats the GPS marker on trace 3.
  EXPECT_EQ(markers[0][1], 1);
  EXPECT_GE(markers[0][2], 101);
  EXPECT_EQ(markers[0][3], 1);
  EXPECT_EQ(markers[1], (std::vector<uint16_t>{0, 0, markers[0][2], 1}));
  import_.EndButtonClick();

  // A GEOSCAN32 file and a two-channel DECOD file, shown side by side.
  prompter_.Clear();
  import_.ConvSequBox->setCurrentText(QStringLiteral("no"));
  import_.ConvSequBoxChange();
  import_.ReadMarkerEvent->setChecked(false);
  ConvertFromTheWindow("GEOSCAN32", {"GS32V1.prd"});
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(WrittenSamples(shell::FileHeader.DataFileNames[1]), ExpectedSamples("GS32V1"));
  import_.EndButtonClick();
  ConvertFromTheWindow("DECOD", {"DECOD2.dat"});
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  std::vector<std::string> channels;
  for (const std::string& name : io::importtest::DataFilesIn(rohdata)) {
    if (name.rfind("DECOD2", 0) == 0) channels.push_back(rohdata + name);
  }
  ASSERT_EQ(channels.size(), 2U);
  EXPECT_EQ(WrittenSamples(channels[0]), ExpectedSamples("DECOD2_ch1"));
  EXPECT_EQ(WrittenSamples(channels[1]), ExpectedSamples("DECOD2_ch2"));
  EXPECT_TRUE(window_.isVisible());
}

}  // namespace
}  // namespace analysis

namespace analysis {
namespace {

// Text, picture and seismogram files converted from the import window that the File menu opens.
TEST_F(DataAnalysisImportWindowTest, TextPictureAndSeismogramFilesConvertAndShowInWindowOne) {
  const auto sampling = [](io::TDataImport& w) {
    w.FileHeaderEdit->setText(QStringLiteral("0"));
    w.TraceHeaderEdit->setText(QStringLiteral("0"));
    w.TimeIncrementEdit->setText(QStringLiteral("1"));
    w.InputScalingEdit->setText(QStringLiteral("1"));
  };
  struct Case {
    const char* format;
    const char* file;
    const char* expected;  // "" for the picture, whose column is looked for in the window
  };
  for (const Case& c : {Case{"ASCII-MATRIX", "matrix_space_crlf.txt", "matrix_space_crlf"},
                        Case{"STRATAWAVE", "twolayer.SH", "twolayer"}, Case{"BITMAP", "picture.png", ""}}) {
    SCOPED_TRACE(c.format);
    prompter_.Clear();
    ConvertFromTheWindow(c.format, {c.file}, sampling);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    const std::string output = shell::FileHeader.DataFileNames[1];
    EXPECT_EQ(std::filesystem::path(output).parent_path(), std::filesystem::path(folder_ / "proj/ROHDATA"));
    EXPECT_TRUE(window_.isVisible());
    if (*c.expected != '\0') {
      const std::vector<float> written = WrittenSamples(output);
      const std::vector<float> expected = ExpectedSamples(c.expected);
      ASSERT_EQ(written.size(), expected.size());
      for (size_t i = 0; i < written.size(); ++i) EXPECT_FLOAT_EQ(written[i], expected[i]) << i;
      import_.EndButtonClick();
      continue;
    }
    // The picture's one black column (x = 100 of 640) at its pixel, white beside it.
    const QImage& picture = Picture(1);
    const plot::SectionWindowState& state = AnalysisWindow.Win[1];
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.NumberOfTraces, 640);
    const double distance = h.XStart + 100 * double(h.TraceIncrement);
    const int x = static_cast<int>((distance - state.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1] + 0.5);
    const int y = static_cast<int>((240 * double(h.TimeIncrement) - state.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[1]);
    ASSERT_TRUE(picture.rect().contains(x, y));
    const int beside = static_cast<int>(8 * h.TraceIncrement / plot::PlotGlobals.XUnitsPerPixel[1]) + 2;
    // The trace's pixel column starts within a pixel of its distance.
    int column = -1;
    for (int i = x - 1; i <= x + 1; ++i) {
      if (picture.pixel(i, y) != picture.pixel(x + beside, y)) column = i;
    }
    ASSERT_NE(column, -1);
    EXPECT_EQ(picture.pixel(x - beside, y), picture.pixel(x + beside, y));
    EXPECT_EQ(picture.pixel(column, y), picture.pixel(column, y / 2));  // all of the column
    import_.EndButtonClick();
  }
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

namespace analysis {
namespace {

// Two-channel GEOSCANNERS_GSF records and an HCD line with its marker list, converted from the
// import window that the File menu opens.
TEST_F(DataAnalysisImportWindowTest, GsfChannelsAndAnHcdLineWithMarkersConvertFromTheWindow) {
  const auto unscaled = [](io::TDataImport& w) {
    w.InputScalingEdit->setText(QStringLiteral("1"));
    w.ReadMarkerEvent->setChecked(false);  // GEOSCANNERS_GSF "flip channels"
  };
  ConvertFromTheWindow("GEOSCANNERS_GSF", {"GSF2CH.gsf"}, unscaled);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::string rohdata = folder_ / "proj/ROHDATA/";
  const std::vector<std::string> channels = io::importtest::DataFilesIn(rohdata);
  ASSERT_EQ(channels.size(), 2U);
  // Records 1 .. 8 in turn, record 3 (the second trace of channel 1) with marker 5.
  const std::vector<uint16_t> channelMarkers[] = {{0, 5, 0, 0}, {0, 0, 0, 0}};
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(channels[k]);
    std::vector<uint16_t> markers;
    EXPECT_EQ(WrittenSamples(rohdata + channels[k], &markers), ExpectedSamples("GSF2CH_ch" + std::to_string(k + 1)));
    EXPECT_EQ(markers, channelMarkers[k]);
    EXPECT_TRUE(ReportLists(rohdata + channels[k]));
  }
  EXPECT_TRUE(window_.isVisible());
  import_.EndButtonClick();

  prompter_.Clear();
  ConvertFromTheWindow("HCD", {"LINE5.HCD", "LINE5.HAD", "LINE5.HCM"}, unscaled);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  const std::string output = shell::FileHeader.DataFileNames[1];
  EXPECT_EQ(std::filesystem::path(output).filename(), "LINE5___.DAT");
  EXPECT_EQ(WrittenSamples(output), ExpectedSamples("LINE5"));  // 32-bit samples times 0.01
  std::vector<int32_t> marked;
  const std::vector<shell::TTraceHeader> traces = io::importtest::ReadTraceHeaders(output, 6);
  for (size_t t = 0; t < traces.size(); ++t) {
    if (traces[t].Marker != 0) marked.push_back(static_cast<int32_t>(t) + 1);
  }
  EXPECT_EQ(traces.size(), 10U);
  EXPECT_EQ(marked, (std::vector<int32_t>{5, 9}));
  EXPECT_TRUE(window_.isVisible());
}

}  // namespace
}  // namespace analysis
