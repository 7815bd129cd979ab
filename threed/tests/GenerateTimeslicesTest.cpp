// The time-slice window driven through its handlers: its size and naming controls, the choice of
// the lines, the parameter files, a batch, the coordinate range of the lines, typed texts that
// are no numbers, and a run that plots the slice and writes its TIFF with the world file.
#include "threed/forms/GenerateTimeslices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <cstdio>
#include <utility>
#include <string>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/CommandOutput.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotHeaderServices.h"
#include "shell/project/ProjectTree.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/TimeSliceTestLines.h"

namespace threed {
namespace {

using testsupport::SliceTrace;

class GenerateTimeslicesTest : public testsupport::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    plot::CreateStandardPalettes(false);
    plot::InstallPlotHeaderServices();
    window_ = std::make_unique<TGenerateTimeslices>();
    window_->show();
  }
  void TearDown() override {
    window_.reset();
    TimeSliceTest::TearDown();
  }
  // Lists `names` of ROHDATA through "load 2D-files".
  void ChooseLines(const std::vector<std::string>& names) {
    window_->Filepath->setCurrentText(QStringLiteral("rawdata"));
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(PathOf("ROHDATA/" + name));
    prompter_.QueueOpenFiles(paths);
    window_->LoadDataButtonClick(window_->LoadDataButton);
  }
  std::unique_ptr<TGenerateTimeslices> window_;
};

// The two numbers after `label` in gdalinfo's output, as in "Origin = (1.5,2.5)".
std::pair<double, double> GdalPair(const std::string& gdal, const std::string& label) {
  std::pair<double, double> values{NAN, NAN};
  const size_t at = gdal.find(label + " = (");
  if (at != std::string::npos) std::sscanf(gdal.c_str() + at + label.size() + 4, "%lf,%lf", &values.first, &values.second);
  return values;
}

TEST_F(GenerateTimeslicesTest, TheWindowFitsTheSmallScreenAndTheNamingModeEnablesItsEdits) {
  platform::testsupport::ExpectFitsWithWholeCaptions(*window_);
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
  EXPECT_EQ(GenerateTimeslices, window_.get());
  struct Case {
    const char* spec;
    bool nameEnabled, numberEnabled;
  };
  for (const Case& c : {Case{"automatic name", false, true}, Case{"manual/automatic1", true, false},
                        Case{"manual/automatic2", true, true}}) {
    window_->FileNameSpecBox->setCurrentText(QString::fromLatin1(c.spec));
    window_->FileNameSpecBoxChange();
    EXPECT_EQ(shell::FileHeader.FileNameSpec.Str(), c.spec);
    EXPECT_EQ(window_->FileNameEdit->isEnabled(), c.nameEnabled) << c.spec;
    EXPECT_EQ(window_->FileNameLabel->isEnabled(), c.nameEnabled) << c.spec;
    EXPECT_EQ(window_->FileNumberEdit->isEnabled(), c.numberEnabled) << c.spec;
  }
  window_.reset();
  EXPECT_EQ(GenerateTimeslices, nullptr);
}

TEST_F(GenerateTimeslicesTest, TheLineChoiceStartsInTheFolderOfTheDataKindAndListsTheNames) {
  Line("B.DAT", {{2, 2, 1}});
  Line("A.DAT", {{2, 2, 1}});
  ChooseLines({"B.DAT", "A.DAT"});
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  const platform::FileDialogRequest& raw = prompter_.FileDialogs()[0];
  EXPECT_EQ(raw.folder, PathOf("ROHDATA") + "/");
  EXPECT_EQ(raw.filter, "rohdata(*.dat)|*.dat");
  EXPECT_TRUE(raw.multiSelect);
  ASSERT_EQ(window_->ListBox1->count(), 2);
  EXPECT_EQ(window_->ListBox1->item(0)->text().toStdString(), "A.DAT") << "sorted";
  EXPECT_EQ(TimeSliceParameters.FileCount, 2);
  EXPECT_EQ(TimeSliceRun.SliceDataFolder, PathOf("ROHDATA"));

  window_->Filepath->setCurrentText(QStringLiteral("procdata"));
  prompter_.QueueOpenFiles({});
  window_->LoadDataButtonClick(window_->LoadDataButton);
  EXPECT_EQ(prompter_.FileDialogs()[1].folder, PathOf("PROCDATA") + "/");
  EXPECT_EQ(prompter_.FileDialogs()[1].filter, "procdata - filter |*.??t");
  EXPECT_EQ(window_->ListBox1->count(), 2) << "a cancelled choice keeps the list";

  // A list file: one name a line, blanks and tabs removed, empty lines left out.
  ASSERT_EQ(platform::WriteFileAtomically(PathOf("LIST.TXT"), " L 1.DAT\r\n\r\n\tL2.DAT \r\n"), 0);
  prompter_.QueueOpenFiles({PathOf("LIST.TXT")});
  window_->LoadDataButtonClick(window_->LoadFromAsciiFile);
  ASSERT_EQ(window_->ListBox1->count(), 2);
  EXPECT_EQ(window_->ListBox1->item(0)->text().toStdString(), "L1.DAT");
  EXPECT_EQ(TimeSliceRun.SliceDataFolder, PathOf("PROCDATA"));
  prompter_.QueueOpenFiles({PathOf("NOLIST.TXT")});
  window_->LoadDataButtonClick(window_->LoadFromAsciiFile);
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning file " + PathOf("NOLIST.TXT"));
  EXPECT_EQ(window_->ListBox1->count(), 2);
}

TEST_F(GenerateTimeslicesTest, ParameterFilesLoadIntoTheControlsAndAFailedSaveIsReported) {
  std::string lines;
  for (const char* line : {"0", "100", "0", "50", "1", "1", "5", "9", "2", "2", "4", "11", "2", "1", "1", "name"}) {
    lines += std::string(line) + "\r\n";
  }
  ASSERT_EQ(platform::WriteFileAtomically(PathOf("A.tsl"), lines), 0);
  window_->UseEnvelope->setChecked(true);
  prompter_.QueueOpenFiles({PathOf("A.tsl")});
  window_->LoadTimeSliceParametersClick();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "timeslice parameters(*.tsl)|*.tsl");
  EXPECT_EQ(window_->SortingBox->currentText().toStdString(), "midpoint coordinates");
  EXPECT_EQ(window_->SummingBox->currentText().toStdString(), "max. abs. amplitude");
  EXPECT_EQ(window_->XEndEdit->text().toStdString(), "100");
  EXPECT_EQ(window_->FileNameEdit->text().toStdString(), "name");
  EXPECT_FALSE(window_->UseEnvelope->isChecked()) << "the file has no line 29";

  prompter_.QueueSaveFile(PathOf("MISSING/B"));
  window_->SaveTimeSliceParametersClick();
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing file " + PathOf("MISSING/B.tsl"));
  prompter_.QueueSaveFile(PathOf("B"));
  window_->SaveTimeSliceParametersClick();
  EXPECT_TRUE(platform::FileExists(PathOf("B.tsl")));
}

TEST_F(GenerateTimeslicesTest, ABatchWithoutLinesSaysSoOnceAndStops) {
  ASSERT_TRUE(WriteTimeSliceParameterFile(PathOf("A.tsl"), false));
  ASSERT_TRUE(WriteTimeSliceParameterFile(PathOf("B.tsl"), false));
  prompter_.QueueOpenFiles({PathOf("A.tsl"), PathOf("B.tsl")});
  window_->BatchCreateTimeSlicesClick();
  EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"no files loaded"});
  EXPECT_TRUE(window_->CreateTimeSlices->isEnabled());
}

TEST_F(GenerateTimeslicesTest, TheCoordinateRangeOfTheLinesTakesTheReceiverOfEveryTrace) {
  Line("A.DAT", {{2, 7, 1}, {-3, 1, 1}});
  Line("B.DAT", {{9.5, 4, 1}, {4, 12.25, 1}});
  ChooseLines({"A.DAT", "B.DAT"});
  window_->SortingBox->setCurrentIndex(ReceiverCoordinates);
  window_->CreateXYCoordinatesClick();
  EXPECT_EQ(window_->XStartEdit->text().toStdString(), "-3");
  EXPECT_EQ(window_->XEndEdit->text().toStdString(), "9.5");
  EXPECT_EQ(window_->YStartEdit->text().toStdString(), "1");
  EXPECT_EQ(window_->YEndEdit->text().toStdString(), "12.25");
}

TEST_F(GenerateTimeslicesTest, ATextThatIsNoNumberIsRefusedAndNothingRuns) {
  ChooseLines({Line("A.DAT", {{2, 2, 1}})});
  window_->YRasterEdit->setText(QStringLiteral("2,5x"));
  window_->CreateTimeSlicesClick(window_->CreateTimeSlices);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'2,5x' is not a valid floating point value"});
  EXPECT_FALSE(platform::FileExists(PathOf("TIMESLIC.REP")));
}

// Records whether the run buttons were enabled while the run let messages through.
class ButtonWatchingProgress : public platform::Progress {
 public:
  explicit ButtonWatchingProgress(const TGenerateTimeslices& window) : window_(window) {}
  void Start(const std::string&, int) override {}
  void SetText(const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
  void ProcessPendingEvents() override {
    enabledWhileRunning = enabledWhileRunning || window_.CreateTimeSlices->isEnabled() ||
                          window_.ShowLines->isEnabled() || window_.BatchCreateTimeSlices->isEnabled();
    ++calls;
  }
  bool enabledWhileRunning = false;
  int calls = 0;

 private:
  const TGenerateTimeslices& window_;
};

TEST_F(GenerateTimeslicesTest, CreatePlotsTheSliceAndWritesItsTiffWhereTheWorldFilePlacesIt) {
  // A hot cell at column 3, row 2 (x 4, y 2) among traces of 0.
  std::vector<SliceTrace> traces;
  for (double x = 0; x <= 8; x += 2) {
    for (double y = 0; y <= 6; y += 2) traces.push_back({x, y, x == 4 && y == 2 ? 30000.0F : 1.0F});
  }
  ChooseLines({Line("A.DAT", traces)});
  window_->SortingBox->setCurrentIndex(ReceiverCoordinates);
  window_->CreateGeoTiffFiles->setChecked(true);
  ButtonWatchingProgress progress(*window_);
  platform::SetProgress(&progress);
  window_->CreateTimeSlicesClick(window_->CreateTimeSlices);
  platform::SetProgress(nullptr);
  ASSERT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_GT(progress.calls, 0);
  EXPECT_FALSE(progress.enabledWhileRunning);
  EXPECT_TRUE(window_->CreateTimeSlices->isEnabled());
  EXPECT_TRUE(window_->ListBox2->isVisible()) << "the report is shown";
  EXPECT_TRUE(window_->ListBox2->item(0)->text().startsWith(QStringLiteral("report output on ")));

  // The picture: y grows upward, so the hot cell (row 2 of 4) lies in the third quarter from the
  // top.
  const QImage shown = window_->Image2->Picture().Image();
  const int w = shown.width();
  const int h = shown.height();
  ASSERT_GT(w, 4);
  ASSERT_GT(h, 4);
  const QRgb cold = shown.pixel(w / 10, h / 8);
  EXPECT_NE(shown.pixel(w / 2, h * 5 / 8), cold) << "hot cell";
  EXPECT_EQ(shown.pixel(w / 2, h * 3 / 8), cold);

  // The TIFF is the plot as shown: the slice mirrored top to bottom.
  const std::string name = platform::FileNameOfPath(shell::FileNaming.ProcessedDataFileName);
  const std::string base = PathOf("ASCII/" + name.substr(0, name.rfind('.')));
  ASSERT_TRUE(platform::FileExists(base + ".tif")) << base;
  const QImage tiff(QString::fromStdString(base + ".tif"));
  ASSERT_EQ(tiff.size(), shown.size());
  EXPECT_EQ(tiff.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));

  // GDAL reads the world file: the plot shows x from -1 to 9 (half a cell beyond the first and
  // last trace) and rows of 2 from time 0 to 8 (one beyond the slice's last, 6), so the
  // upper-left corner lies at (-1, 9) and a pixel is 10 / w wide and 10 / h high.
  const std::string gdal = platform::testsupport::CommandOutput("gdalinfo " + base + ".tif");
  const auto [originX, originY] = GdalPair(gdal, "Origin");
  EXPECT_NEAR(originX, -1, 1e-9) << gdal;
  EXPECT_NEAR(originY, 9, 1e-9);
  const auto [pixelX, pixelY] = GdalPair(gdal, "Pixel Size");
  EXPECT_NEAR(pixelX, 10.0 / w, 1e-9);
  EXPECT_NEAR(pixelY, -10.0 / h, 1e-9);
  // Every hot pixel lies in the hot cell (x 3..5, y 1..3, to a pixel of the stretch) and their
  // centres average to its centre: the world file places the picture where the plot drew it.
  double sumX = 0, sumY = 0;
  int hot = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (tiff.pixel(x, y) == tiff.pixel(w / 10, h / 8)) continue;
      const double wx = originX + (x + 0.5) * pixelX;
      const double wy = originY + (y + 0.5) * pixelY;
      EXPECT_TRUE(std::fabs(wx - 4) < 1 + pixelX && std::fabs(wy - 2) < 1 - pixelY) << x << "," << y;
      sumX += wx;
      sumY += wy;
      ++hot;
    }
  }
  ASSERT_GT(hot, 0);
  EXPECT_NEAR(sumX / hot, 4, pixelX);
  EXPECT_NEAR(sumY / hot, 2, -pixelY);
}

TEST_F(GenerateTimeslicesTest, ClosingKeepsTheParametersForTheNextOpening) {
  window_->XStartEdit->setText(QStringLiteral("12.5"));
  window_->PureX_Y_Interpolation->setChecked(true);
  window_->CloseButtonClick();
  ASSERT_TRUE(platform::FileExists(PathOf("PARM.TSL")));
  window_ = std::make_unique<TGenerateTimeslices>();
  TimeSliceParameters.RasterXStart = 0;
  window_->show();
  EXPECT_EQ(window_->XStartEdit->text().toStdString(), "12.5");
  EXPECT_TRUE(window_->PureX_Y_Interpolation->isChecked());
}

}  // namespace
}  // namespace threed
