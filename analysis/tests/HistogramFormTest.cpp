// The spectrum and histogram window opened from the 2D window's File menu: its charts (pixels of
// the sum spectra), the frequency zoom, the option coupling, the further profiles' spectra, the
// CSV files, the typed range, and a recompute or close arriving while a computation runs.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "analysis/forms/HistogramForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/LineChart.h"
#include "platform/testing/WindowFit.h"
#include "shell/text/FieldTexts.h"

namespace analysis {
namespace {

// Drives the spectrum window through its widgets and compares the outcome with values worked out
// from synthetic profiles. Each test writes a profile with a known formula, opens it through
// OpenWindow, changes options or cells, and then looks at chart pixels, exported CSV lines or the
// shared globals. Sines from BinSine put the spectral peak on a chosen bin, so PixelOf gives the
// place where a curve's colour must or must not appear, and PixelsOf counts it there. The form,
// the file header, the analysis window and the mouse state are globals, so the tests also check
// what the form leaves in them.
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);

// Sample i of a sine of amplitude `a` centred on spectrum bin `bin` of a transform of n samples.
float BinSine(double a, int32_t bin, int32_t n, int32_t i) {
  // Bins and samples both count from 1: bin 1 is frequency 0 and sample 1 has phase 0. Bin 65 with
  // n = 1024 gives 64 full periods of 16 samples each, so the peak stands at 64 times the bin
  // spacing.
  return static_cast<float>(a * std::sin(2 * std::numbers::pi * (bin - 1) * (i - 1) / n));
}

std::vector<std::string> FileLines(const std::string& path) {
  // Binary mode keeps the carriage returns, so the loop can insist on CR LF line ends. A file that
  // cannot be opened yields no lines, which the callers notice by their size checks.
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Pixels of `colour` in the square of `radius` around p, and in the whole picture.
int PixelsOf(const QImage& image, QRgb colour, QPoint p, int radius) {
  int count = 0;
  // The square is clipped to the picture, so a point near the border is no problem and one far
  // outside counts 0.
  for (int y = std::max(p.y() - radius, 0); y <= std::min(p.y() + radius, image.height() - 1); ++y) {
    for (int x = std::max(p.x() - radius, 0); x <= std::min(p.x() + radius, image.width() - 1); ++x) {
      // The mask drops the alpha byte, leaving only red, green and blue to compare.
      count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    }
  }
  return count;
}
int PixelsOf(const QImage& image, QRgb colour) {
  // A radius of the longer side around the centre reaches past every edge; clipping then leaves
  // exactly the whole picture.
  return PixelsOf(image, colour, {image.width() / 2, image.height() / 2}, std::max(image.width(), image.height()));
}

class HistogramFormTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // The folder must exist before a CSV is saved: a write into a missing folder is expected to
    // fail, not to create it.
    platform::CreateFolder(folder_ / "proj/ASCII");
  }

  // Opens `primary` in the 2D window and the spectrum window from the File menu.
  THistogramForm& OpenWindow(const std::string& primary) {
    Open(window_.procdata1, {primary});
    EXPECT_TRUE(window_.file1->actions().contains(window_.ProfileInformation));
    EXPECT_EQ(window_.ProfileInformation->text(), "profile sum spectrum/histogram");
    window_.ProfileInformation->trigger();
    EXPECT_NE(HistogramForm, nullptr);
    EXPECT_TRUE(HistogramForm->isVisible());
    return *HistogramForm;
  }

  // Writes the CSV of `button` to proj/ASCII/<name> and returns its lines.
  std::vector<std::string> Csv(QToolButton* button, const std::string& name) {
    // The answer has to be queued before the click, because the click itself asks for the file
    // name. The name goes in without the extension that the form adds, hence ".csv" only in the
    // path read back.
    prompter_.QueueSaveFile(folder_ / ("proj/ASCII/" + name));
    button->click();
    return FileLines(folder_ / ("proj/ASCII/" + name + ".csv"));
  }

  static std::string CsvLine(double x, double y) { return shell::FixedField(x, 14, 6) + "," + shell::FixedField(y, 14, 6); }
};

TEST_F(HistogramFormTest, OpensFromTheMenuAndTheFrequencyZoomShowsPartOfTheBinsTheCsvHoldsAll) {
  const std::string primary = Profile("LINE1.00T", 3, 1000, [](int32_t t, int32_t i) { return BinSine(100 + t, 65, 1024, i); });
  THistogramForm& form = OpenWindow(primary);
  EXPECT_EQ(form.windowTitle(), "sum spectrum / trace / histogram");
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
  platform::testsupport::ExpectPlacedOnScreen(form);
  const double df = 1000.0 / 1024;
  // The 1000 samples are expected to be transformed at length 1024, giving 512 bins numbered 0 to
  // 511 on the axis, so the last lies at 511 * 0.9765625 = 499.02.
  EXPECT_DOUBLE_EQ(form.SpectrumChart->XHigh(), 511 * df);
  form.TrackBar1->setValue(4);
  // Zoom 4 leaves 512 / 4 = 128 bins, the last at index 127, or about 124.02. The CSV below must
  // still have all 512.
  EXPECT_DOUBLE_EQ(form.SpectrumChart->XHigh(), 127 * df);
  EXPECT_EQ(form.StringGrid1->item(1, 2)->text(), "3");
  EXPECT_EQ(form.StringGrid1->item(2, 2)->text(), "1000");

  const std::vector<std::string> lines = Csv(form.SpeedButton8, "spectrum");
  EXPECT_EQ(prompter_.FileDialogs().back().folder, shell::Globals.ProjectDir + "/ASCII/");
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "csv file(*.csv)|*.csv");
  ASSERT_EQ(lines.size(), 512U);
  for (const std::string& line : lines) {
    // Two fields of 14 characters with 6 decimals around the comma.
    ASSERT_EQ(line.size(), 29U) << line;
    EXPECT_EQ(line[14], ',') << line;
    // Reading a field and formatting it again must give the same text, which catches wrong padding
    // or rounding that the length check alone would miss.
    EXPECT_EQ(line.substr(0, 14), shell::FixedField(std::stod(line.substr(0, 14)), 14, 6)) << line;
    EXPECT_EQ(line.substr(15), shell::FixedField(std::stod(line.substr(15)), 14, 6)) << line;
    // In 14 characters the six decimals take indices 8 to 13, which puts the point at 7.
    EXPECT_EQ(line[7], '.') << line;
  }
  // Frequency 0 is expected to be exactly 0, although 1000 samples hold 62.5 periods of the sine
  // and their mean is therefore not zero.
  EXPECT_EQ(lines[0], CsvLine(0, 0));
  EXPECT_EQ(lines[64].substr(0, 15), shell::FixedField(64 * df, 14, 6) + ",");
  // Bin 65 is row index 64, at 62.5; as the maximum of the normalised spectrum it is written as 1.
  EXPECT_EQ(lines[64].substr(15), shell::FixedField(1, 14, 6));
  EXPECT_EQ(lines[511].substr(0, 14), shell::FixedField(511 * df, 14, 6));
  // A name with another extension gets ".csv" appended.
  EXPECT_EQ(Csv(form.SpeedButton8, "spectrum.txt").size(), 512U);
}

TEST_F(HistogramFormTest, TheRedSumSpectrumPeaksAtItsBinAndNormalizeOffClearsDecibelsAndSingleSpectra) {
  constexpr int32_t n = 1024;
  const std::string primary = Profile("LINE1.00T", 4, n, [](int32_t, int32_t i) { return BinSine(300, 65, n, i); });
  THistogramForm& form = OpenWindow(primary);
  const double df = 1000.0 / n;
  QImage picture = form.SpectrumChart->Picture();
  EXPECT_GT(PixelsOf(picture, kRed, form.SpectrumChart->PixelOf(64 * df, 1.0).toPoint(), 2), 0);
  // Away from the peak the curve must run along the base line: no red at height 1, but red at
  // height 0.
  EXPECT_EQ(PixelsOf(picture, kRed, form.SpectrumChart->PixelOf(300 * df, 1.0).toPoint(), 4), 0);
  EXPECT_GT(PixelsOf(picture, kRed, form.SpectrumChart->PixelOf(300 * df, 0.0).toPoint(), 2), 0);
  // The single spectra are drawn in black and are still switched off, so none may show here.
  EXPECT_EQ(PixelsOf(picture, qRgb(0, 0, 0), form.SpectrumChart->PixelOf(300 * df, 0.5).toPoint(), 3), 0);

  // Decibels: the peak at 0 dB on a scale from its minimum up to 1; the single spectra in black.
  form.MinDBScaleFrequency->setValue(-60);
  form.DBScaleFrequency->setChecked(true);
  form.ShowSingleSpectra->setChecked(true);
  EXPECT_DOUBLE_EQ(form.SpectrumChart->YLow(), -60);
  EXPECT_DOUBLE_EQ(form.SpectrumChart->YHigh(), 1);
  picture = form.SpectrumChart->Picture();
  const QPoint peak = form.SpectrumChart->PixelOf(64 * df, 0.0).toPoint();
  // All four traces are identical, so the single spectra meet the sum at the peak and either
  // colour may lie on top.
  EXPECT_GT(PixelsOf(picture, kRed, peak, 2) + PixelsOf(picture, qRgb(0, 0, 0), peak, 2), 0);
  EXPECT_GT(PixelsOf(picture, qRgb(0, 0, 0)), 0);

  // Without normalisation the scale reaches the raw peak: 4 traces of sqrt(2) * 300 * n/2 * 0.001 * dt.
  form.NormalizeFrequency->setChecked(false);
  EXPECT_FALSE(form.DBScaleFrequency->isChecked());
  EXPECT_FALSE(form.ShowSingleSpectra->isChecked());
  // With n = 1024 this is 4 * 1.41421 * 300 * 512 * 0.001 = about 868.89, accepted within a
  // thousandth.
  EXPECT_NEAR(form.SpectrumChart->YHigh(), 4 * std::sqrt(2.0) * 300 * n / 2 * 0.001, 1e-3 * form.SpectrumChart->YHigh());
  picture = form.SpectrumChart->Picture();
  EXPECT_GT(PixelsOf(picture, kRed, form.SpectrumChart->PixelOf(64 * df, form.SpectrumChart->YHigh()).toPoint(), 2), 0);
}

TEST_F(HistogramFormTest, FurtherProfilesDrawBlueGreenYellowScaledToThePrimaryOrTheirOwnMaximum) {
  constexpr int32_t n = 512;
  const std::string primary = Profile("LINE1.00T", 3, n, [](int32_t, int32_t i) { return BinSine(400, 33, n, i); });
  const std::string second = Profile("LINE2.00T", 3, n, [](int32_t, int32_t i) { return BinSine(200, 65, n, i); });
  const std::string fourth = Profile("LINE4.00T", 3, n, [](int32_t, int32_t i) { return BinSine(320, 129, n, i); });
  THistogramForm& form = OpenWindow(primary);
  // A copy, not a reference: reading the further profiles goes through the same header globals,
  // and the copy shows whether they were put back.
  const shell::FileHeaderGlobals before = shell::FileHeader;
  shell::FileHeader.DataFileNames[2] = second;
  shell::FileHeader.DataFileNames[3] = "";  // an empty slot is passed over
  shell::FileHeader.DataFileNames[4] = fourth;
  plot::PlotGlobals.DataSlotCount = 4;
  // This option can be used only while the further profiles are shown.
  EXPECT_FALSE(form.NormalizeSecSpectra->isEnabled());
  form.ShowSecondLine->setChecked(true);
  EXPECT_TRUE(form.NormalizeSecSpectra->isEnabled());
  form.NormalizeSecSpectra->setChecked(false);
  form.Replot->click();

  const double df = 1000.0 / n;
  platform::LineChart& chart = *form.SpectrumChart;
  QImage picture = chart.Picture();
  EXPECT_GT(PixelsOf(picture, kRed, chart.PixelOf(32 * df, 1.0).toPoint(), 2), 0);
  // Scaled to the primary's maximum, amplitude 200 against 400 gives 0.5, and 320 against 400
  // gives 0.8 for the yellow curve.
  EXPECT_GT(PixelsOf(picture, kBlue, chart.PixelOf(64 * df, 0.5).toPoint(), 2), 0);
  EXPECT_EQ(PixelsOf(picture, kBlue, chart.PixelOf(64 * df, 1.0).toPoint(), 4), 0);
  EXPECT_GT(PixelsOf(picture, kYellow, chart.PixelOf(128 * df, 0.8).toPoint(), 2), 0);
  // The colour belongs to the slot, not to the order of drawing: slot 3 is empty, so green is left
  // out and slot 4 stays yellow.
  EXPECT_EQ(PixelsOf(picture, kGreen), 0);
  // The header globals describe the primary again.
  EXPECT_EQ(shell::FileHeader.HeaderFileName, before.HeaderFileName);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, before.NumberOfSamples);

  form.NormalizeSecSpectra->setChecked(true);
  form.Replot->click();
  picture = chart.Picture();
  EXPECT_GT(PixelsOf(picture, kBlue, chart.PixelOf(64 * df, 1.0).toPoint(), 2), 0);
  EXPECT_GT(PixelsOf(picture, kYellow, chart.PixelOf(128 * df, 1.0).toPoint(), 2), 0);

  // A further profile whose traces cannot be read is named in the message.
  std::filesystem::remove(second);
  form.Replot->click();
  // The list must hold this one text only, so the empty slot and the earlier replots may not have
  // reported anything.
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during reading file " + second});
}

TEST_F(HistogramFormTest, HistogramAndSumTraceExcludeEachOtherAndWriteTheirValues) {
  // The remainder runs from 0 to 39, so the values span -20 to 19, a range of 39 that the expected
  // classes rely on.
  const auto value = [](int32_t t, int32_t i) { return static_cast<float>((t * 7 + i * 3) % 40 - 20); };
  const std::string primary = Profile("LINE1.00T", 5, 30, value);
  THistogramForm& form = OpenWindow(primary);
  EXPECT_FALSE(form.HistogramChart->isVisible());
  form.HistogramNumber->setValue(8);
  form.ShowHistogram->setChecked(true);
  EXPECT_TRUE(form.HistogramChart->isVisible());
  EXPECT_EQ(form.HistogramChart->Caption(), "amplitude histogram");
  platform::testsupport::ExpectFitsWithWholeCaptions(form);
  platform::testsupport::ExpectPlacedOnScreen(form);
  EXPECT_GT(PixelsOf(form.HistogramChart->Picture(), qRgb(0, 0, 128)), 0);
  std::vector<int32_t> counts(9, 0);
  for (int32_t t = 1; t <= 5; ++t) {
    // Eight classes of width 39 / 8 = 4.875, counted from 1 with index 0 unused. The value -10
    // gives 10 / 4.875 = 2.05, so class 3. The maximum 19 would give class 9, and the min puts it
    // into the last one.
    for (int32_t i = 1; i <= 30; ++i) ++counts[static_cast<size_t>(std::min(8, static_cast<int>((value(t, i) + 20) / (39.0 / 8)) + 1))];
  }
  const std::vector<std::string> classes = Csv(form.SpeedButton2, "histogram");
  ASSERT_EQ(classes.size(), 8U);
  // The first column is the lower bound of the class, for example -10.25 for class 3.
  for (size_t k = 1; k <= 8; ++k) EXPECT_EQ(classes[k - 1], CsvLine(-20 + (k - 1) * 39.0 / 8, counts[k])) << k;

  form.ShowSumTrace->setChecked(true);
  EXPECT_FALSE(form.ShowHistogram->isChecked());
  EXPECT_EQ(form.HistogramChart->Caption(), "sum trace");
  // The same button now writes the sum trace, since it exports whichever of the two is shown. The
  // values are means over the 5 traces, not sums.
  const std::vector<std::string> means = Csv(form.SpeedButton2, "sumtrace");
  ASSERT_EQ(means.size(), 30U);
  for (int32_t i = 1; i <= 30; ++i) {
    float sum = 0;
    for (int32_t t = 1; t <= 5; ++t) sum += value(t, i);
    EXPECT_EQ(means[static_cast<size_t>(i - 1)], CsvLine(i - 1, sum / 5)) << i;  // sample 1 at time 0
  }
}

TEST_F(HistogramFormTest, TypedRangesAreLimitedToTheProfileAndFailedCsvWritesAreReported) {
  const std::string primary = Profile("LINE1.00T", 6, 200, [](int32_t t, int32_t i) { return static_cast<float>(t * i % 17); });
  THistogramForm& form = OpenWindow(primary);
  // Row 1 holds the first and last trace, row 2 the samples. Setting the text is enough to apply
  // it; no button follows.
  form.StringGrid1->item(1, 1)->setText("2");
  form.StringGrid1->item(1, 2)->setText("99999");
  form.StringGrid1->item(2, 2)->setText("70000");
  const plot::SectionWindowState& window1 = AnalysisWindow.Win[1];
  EXPECT_EQ(window1.FirstTrace, 2);
  EXPECT_EQ(window1.LastTrace, 6);
  EXPECT_EQ(window1.LastSample, 200);
  EXPECT_TRUE(form.UseActualZoom->isChecked());
  EXPECT_TRUE(form.SelectRange->isChecked());
  EXPECT_TRUE(Mouse.HistogramRangeSelect);
  // The cell itself is rewritten with the limited value, 6 for the typed 99999.
  EXPECT_EQ(form.StringGrid1->item(1, 2)->text(), "6");

  // The shift buttons stay inside the profile too.
  form.UpDownTracesRight->click();
  // Only the first trace can move, from 2 to 3; the last already stands at the profile's end, so
  // the range becomes shorter.
  EXPECT_EQ(form.StringGrid1->item(1, 1)->text(), "3");
  EXPECT_EQ(form.StringGrid1->item(1, 2)->text(), "6");

  form.StringGrid1->item(2, 1)->setText("x1");
  prompter_.QueueSaveFile(folder_ / "proj/NOFOLDER/spectrum");
  form.SpeedButton8->click();
  EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{"'x1' is not a valid integer value",
                                                                "error during writing file " + folder_ / "proj/NOFOLDER/spectrum.csv"}));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "proj/NOFOLDER"));

  form.UseActualZoom->setChecked(false);
  EXPECT_FALSE(form.SelectRange->isChecked());
  EXPECT_FALSE(Mouse.HistogramRangeSelect);
  // Leaving the zoom brings back the range from trace 1.
  EXPECT_EQ(form.StringGrid1->item(1, 1)->text(), "1");
}

TEST_F(HistogramFormTest, ARecomputeOrCloseWhileTheTracesAreReadStopsTheRunningComputationFirst) {
  const std::string primary = Profile("LINE1.00T", 1200, 32, [](int32_t t, int32_t i) { return static_cast<float>((t + i) % 9); });
  THistogramForm& form = OpenWindow(primary);
  std::vector<std::string> texts;
  QObject::connect(form.MouseCoordinates, &QLineEdit::textChanged, [&](const QString& text) { texts.push_back(text.toStdString()); });

  // The request arrives at the first progress report: the run stops there and the requested one
  // reads the file (twice, with the histogram) from its start.
  QMetaObject::invokeMethod(
      &form,
      [&] {
        // Queued, so this does not run here but once the computation started by the click below
        // processes events. It must therefore be posted before that click.
        form.MouseCoordinates->setText("request");
        form.ShowHistogram->setChecked(true);
      },
      Qt::QueuedConnection);
  form.Replot->click();
  // The stopped run adds nothing after "request". The new one reports 500 and 1000 in each of its
  // two passes, and the empty text marks its end.
  EXPECT_EQ(texts, (std::vector<std::string>{"read data 500 of 1200", "request", "read data 500 of 1200",
                                             "read data 1000 of 1200", "read data 500 of 1200", "read data 1000 of 1200",
                                             ""}));
  EXPECT_TRUE(form.HistogramChart->isVisible());
  EXPECT_GT(PixelsOf(form.HistogramChart->Picture(), qRgb(0, 0, 128)), 0);

  // Sets the mouse flag first, so that closing the window has something to clear.
  form.SelectRange->click();
  EXPECT_TRUE(Mouse.HistogramRangeSelect);
  texts.clear();
  QMetaObject::invokeMethod(&form, [&] { form.close(); }, Qt::QueuedConnection);
  form.Replot->click();
  // After the close there is no second report and no final clearing, which shows that the run was
  // given up and not finished.
  EXPECT_EQ(texts, std::vector<std::string>{"read data 500 of 1200"});
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(Mouse.HistogramRangeSelect);

  // Opened again from the menu, the same window computes anew.
  THistogramForm* same = HistogramForm;
  window_.ProfileInformation->trigger();
  EXPECT_EQ(HistogramForm, same);
  EXPECT_TRUE(form.isVisible());
  // The stopped run left its progress text behind; an empty field means the new computation ran to
  // its end.
  EXPECT_EQ(form.MouseCoordinates->text(), "");
}

}  // namespace
}  // namespace analysis
