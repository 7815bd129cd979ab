// The project statistics window: the file list, the values in a time window, the marks by a
// right click and their red bars, the CSV export, the synchronized zoom and the chart layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <cmath>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "threed/forms/ProjectStatisticsForm.h"

namespace threed {
namespace {

constexpr double kPi = 3.14159265358979;

// Fixture that owns the form and feeds it two synthetic profiles. The form is a member, so it is
// constructed before SetUp sets the project folder; the tests reach the files through the scripted
// prompter and the form's own handlers.
class ProjectStatisticsFormTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    // Both folders must exist beforehand: the profiles are written to the first, and the CSV
    // export reports an error when its target folder is missing.
    platform::CreateFolder(PathOf("PROCDATA"));
    platform::CreateFolder(PathOf("ASCII"));
  }

  // PROCDATA/<name>: 2 traces of 200 samples of 1 ns; samples 1..100 a sine of period 20 samples
  // (50 MHz) and amplitude `early`, samples 101..200 one of amplitude `late`.
  std::string Profile(const std::string& name, float early, float late) {
    return WriteProfile("PROCDATA/" + name, {2, 200, 3, 1, 1, 0}, [&](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
      // The half-sample shift keeps the samples off the crest: the nearest ones sit at 81 and 99
      // degrees, where the sine is 0.9877. Amplitude 100 therefore peaks at 98.77, which is why
      // the maxima are compared with a tolerance.
      for (int32_t i = 1; i <= 200; ++i) s[i] = float((i <= 100 ? early : late) * std::sin(2 * kPi * (i - 0.5) / 20));
    });
  }

  // The form with A.00T (amplitudes 100 / 10) and B.00T (40 / 40) chosen.
  TProjectStatisticsForm& Loaded() {
    // The answer has to be queued before the click that asks for it. The order of the list gives
    // the file numbers: A is 1, B is 2.
    prompter_.QueueOpenFiles({Profile("A.00T", 100, 10), Profile("B.00T", 40, 40)});
    form_.LoadDataButtonClick();
    return form_;
  }

  static void Mouse(platform::LineChart* chart, QEvent::Type type, Qt::MouseButton button, QPointF at) {
    // A release carries no held button, as Qt reports it, while press and move carry the button as
    // held.
    QMouseEvent event(type, at, chart->mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the chart has handled the event when this returns.
    QApplication::sendEvent(chart, &event);
  }

  // The colour of the bar of file `file` halfway up: the first pixel not white around its x.
  static QColor BarColour(platform::LineChart* chart, int file, float value) {
    // Half the value lies inside the bar only if the axis starts at zero, so callers switch
    // StartAtZero on first. The neighbouring columns are searched too because rounding to whole
    // pixels can miss a narrow bar by one; white means no bar was hit.
    const QPoint p = chart->PixelOf(file, value / 2).toPoint();
    const QImage picture = chart->Picture();
    for (int x = p.x() - 1; x <= p.x() + 1; ++x) {
      const QColor c = picture.pixelColor(x, p.y());
      if (c != QColor(Qt::white)) return c;
    }
    return Qt::white;
  }

  TProjectStatisticsForm form_;
};

TEST_F(ProjectStatisticsFormTest, FileChoiceListsNumberedNamesOverTheirRange) {
  TProjectStatisticsForm& form = Loaded();
  ASSERT_EQ(form.ListBox1->count(), 2);
  EXPECT_EQ(form.ListBox1->item(0)->text(), QStringLiteral("   1 A.00T"));
  EXPECT_EQ(form.ListBox1->item(1)->text(), QStringLiteral("   2 B.00T"));
  EXPECT_EQ(prompter_.FileDialogs().back().title, "multi file choice");
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "procdata - filter |*.??t");
  EXPECT_EQ(form.FilesLoaded->text(), QStringLiteral("files: 2"));
  for (platform::LineChart* chart : {form.MaxHistogram, form.MeanHistogram, form.FrequencyHistogram}) {
    // Each file's bar is centred on its number, so two files span 1 - 0.5 to 2 + 0.5.
    EXPECT_EQ(chart->XLow(), 0.5);
    EXPECT_EQ(chart->XHigh(), 2.5);
  }
  // The whole traces: the larger sine gives the maximum, the frequency is the sines'.
  EXPECT_NEAR(form.Statistics.MaxValues[1], 100, 1.5);
  // The mean is taken over absolute values: a full sine averages 2 / pi of its amplitude, here
  // about 25.5, where a signed mean would be 0.
  EXPECT_NEAR(form.Statistics.MeanValues[2], 40 * 2 / kPi, 1);
  EXPECT_NEAR(form.Statistics.Frequencies[2], 50, 2.5);
  // The first sample lies at 0 ns, so the 200th lies at 199.
  EXPECT_EQ(form.TimeEndEdit->text(), QStringLiteral("199"));
}

TEST_F(ProjectStatisticsFormTest, TimeWindowRestrictsEveryValue) {
  TProjectStatisticsForm& form = Loaded();
  form.restrictTimeRange->setChecked(true);
  form.restrictTimeRangeClick();
  EXPECT_TRUE(form.TimeStartEdit->isEnabled());
  // 100 to 199 ns are samples 101 to 200, exactly the second half of each trace, where A has
  // amplitude 10 and B still 40.
  form.TimeStartEdit->setText(QStringLiteral("100"));
  form.TimeEndEdit->setText(QStringLiteral("199"));
  form.ReplotClick(form.Replot);  // the edited range is computed first
  const ProjectStatisticsValues& v = form.Statistics;
  EXPECT_NEAR(v.MaxValues[1], 10, 0.2);
  EXPECT_NEAR(v.MeanValues[1], 10 * 2 / kPi, 0.3);
  // Within one period of the window's 5 periods.
  EXPECT_NEAR(v.Frequencies[1], 50, 10);
  // The largest maximum over the files now comes from B, about 39.5, and no longer from the early
  // part of A.
  EXPECT_NEAR(v.MaxMax, 40, 1);
  // Replot clears the flag once the new range has been computed.
  EXPECT_FALSE(form.StatTimeRangeChanged);
}

TEST_F(ProjectStatisticsFormTest, RightClickTogglesTheMarkAndItsRedBars) {
  TProjectStatisticsForm& form = Loaded();
  // With the axis at zero, the pixel halfway up a bar is sure to lie in it.
  form.StartAtZero->setChecked(true);
  form.show();
  // The charts need their final size before positions are converted to pixels and colours are
  // read.
  QApplication::processEvents();
  form.ReplotClick(form.StartAtZero);
  const float value = form.Statistics.MaxValues[2];
  ASSERT_EQ(BarColour(form.MaxHistogram, 2, value), QColor(Qt::black));
  // 2.2 is nearest to file 2. The click goes to the mean chart, yet the mark belongs to the file,
  // so its bars turn red in all three charts.
  Mouse(form.MeanHistogram, QEvent::MouseButtonPress, Qt::RightButton, form.MeanHistogram->PixelOf(2.2, 1));
  EXPECT_EQ(form.ListBox1->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(form.ListBox1->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(BarColour(form.MaxHistogram, 2, value), QColor(Qt::red));
  EXPECT_EQ(BarColour(form.MeanHistogram, 2, form.Statistics.MeanValues[2]), QColor(Qt::red));
  EXPECT_EQ(BarColour(form.FrequencyHistogram, 2, form.Statistics.Frequencies[2]), QColor(Qt::red));
  EXPECT_EQ(BarColour(form.MaxHistogram, 1, form.Statistics.MaxValues[1]), QColor(Qt::black));
  // 1.8 is again nearest to file 2, and a second click, this time in another chart, takes the mark
  // away.
  Mouse(form.MaxHistogram, QEvent::MouseButtonPress, Qt::RightButton, form.MaxHistogram->PixelOf(1.8, 1));
  EXPECT_EQ(BarColour(form.MaxHistogram, 2, value), QColor(Qt::black));

  form.HistogramMouseMoveInChart(form.MaxHistogram, 1.1);
  // 98.76 is the start of 100 x sin(81 degrees) = 98.768, the highest sample of A rather than its
  // amplitude.
  EXPECT_TRUE(form.MouseCoordinates->text().startsWith(QStringLiteral("file: 1   value: 98.76")));
}

TEST_F(ProjectStatisticsFormTest, CsvExport) {
  TProjectStatisticsForm& form = Loaded();
  // Nothing is marked yet, so the first export holds the header line and no data.
  form.AsciiOutOnlyMarked->setChecked(true);
  prompter_.QueueSaveFile(PathOf("ASCII/STAT"));
  form.AsciiOutputClick();
  const std::string header = "number  filename  max. value  mean value  dom.frequency \r\n";
  EXPECT_EQ(Contents(PathOf("ASCII/STAT.CSV")), header);

  form.ListBox1->item(1)->setCheckState(Qt::Checked);
  // Another extension is not replaced: ".csv" is added behind it.
  prompter_.QueueSaveFile(PathOf("ASCII/marked.txt"));
  form.AsciiOutputClick();
  const std::string text = Contents(PathOf("ASCII/marked.txt.csv"));
  const std::string line = text.substr(header.size());
  EXPECT_EQ(line.substr(0, 12), "    2,B.00T,");
  // 5 characters for the number, a comma, 5 for the name, three columns of 15 that include the
  // comma after the name, and the line end of 2.
  EXPECT_EQ(line.size(), 5 + 1 + 5 + 3 * 15 + 2U);

  // A file that cannot be created is reported.
  prompter_.QueueSaveFile(PathOf("NOFOLDER/STAT.csv"));
  form.AsciiOutputClick();
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing " + PathOf("NOFOLDER/STAT.csv"));
}

TEST_F(ProjectStatisticsFormTest, AutoSynchronizedZoomMovesEveryChart) {
  TProjectStatisticsForm& form = Loaded();
  form.show();
  QApplication::processEvents();
  form.ZoomRadioGroup->SetItemIndex(1);
  form.ZoomRadioGroupClick();
  // Synchronizing has to be on before the drag, since the other charts follow while the zoom is
  // made.
  form.SynchronizeScroll->setChecked(true);
  platform::LineChart* mean = form.MeanHistogram;
  // Press, move and release follow each other as in a real drag; the two corners set the new x
  // range, 0.8 to 1.6.
  Mouse(mean, QEvent::MouseButtonPress, Qt::LeftButton, mean->PixelOf(0.8, form.Statistics.MeanMax));
  Mouse(mean, QEvent::MouseMove, Qt::LeftButton, mean->PixelOf(1.6, 0));
  Mouse(mean, QEvent::MouseButtonRelease, Qt::LeftButton, mean->PixelOf(1.6, 0));
  QApplication::processEvents();
  // The corners pass through whole pixels, so the dragged chart meets the limits only roughly,
  // whereas the other charts must have exactly its range.
  EXPECT_NEAR(mean->XLow(), 0.8, 0.05);
  EXPECT_NEAR(mean->XHigh(), 1.6, 0.05);
  for (platform::LineChart* chart : {form.MaxHistogram, form.FrequencyHistogram}) {
    EXPECT_EQ(chart->XLow(), mean->XLow());
    EXPECT_EQ(chart->XHigh(), mean->XHigh());
  }
}

TEST_F(ProjectStatisticsFormTest, ChartsShareThePanelAboveTheViewPanel) {
  form_.HistogramPanel->resize(620, 400);
  // The form has not been shown, so the resize handler is called directly. Of the 400 rows the
  // view panel keeps 40, and the remaining 360 give each of the three charts 120.
  form_.FormResize();
  EXPECT_EQ(form_.ViewPanel->height(), 40);
  for (platform::LineChart* chart : {form_.MaxHistogram, form_.MeanHistogram, form_.FrequencyHistogram}) {
    EXPECT_EQ(chart->height(), 120);
  }
  platform::testsupport::ExpectFrameFitsFreeArea(form_);
  platform::testsupport::ExpectPlacedOnScreen(form_);
}

}  // namespace
}  // namespace threed
