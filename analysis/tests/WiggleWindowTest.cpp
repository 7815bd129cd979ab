// The single-trace wiggle window: the spectra of the time window, what each view draws (the
// trace, its cursor line, the columns of a second line), the scales, the read-out, its size and
// docking, and how it follows the cursor of the 2D window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <optional>

#include "analysis/WigglePlot.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kMarker = qRgb(255, 0, 255);
constexpr int32_t kTop = 20;  // the plot margin the tests set

bool Is(QRgb pixel, QRgb colour) { return (pixel & 0xFFFFFF) == (colour & 0xFFFFFF); }

// The rows in which more than half of the pixels have the colour: horizontal lines.
std::vector<int> FullRows(const QImage& image, QRgb colour) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += Is(image.pixel(x, y), colour) ? 1 : 0;
    if (2 * count > image.width()) rows.push_back(y);
  }
  return rows;
}

// The rightmost pixel of the colour below the label, and its row.
std::optional<QPoint> Rightmost(const QImage& image, QRgb colour) {
  std::optional<QPoint> found;
  for (int y = kTop; y < image.height(); ++y) {
    for (int x = image.width() - 1; x >= 0; --x) {
      if (!Is(image.pixel(x, y), colour)) continue;
      if (!found || x > found->x()) found = QPoint(x, y);
      break;
    }
  }
  return found;
}

// Checks that every control of the panel shown lies wholly inside it.
void ExpectControlsInsidePanel(const QWidget& panel) {
  for (const QWidget* control : panel.findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&panel)) continue;
    EXPECT_TRUE(panel.rect().contains(control->geometry()))
        << control->metaObject()->className() << " at " << control->y() << " + " << control->height()
        << " in a panel of " << panel.height();
  }
}

class WiggleWindowTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    plot::PlotGlobals.PlotMarginTop = kTop;
    shell::FileHeader.WiggleScale = 1;
    WiggleWindowForm = &wiggle_;
    wiggle_.show();
    SizeImage(500, 300);
  }
  void TearDown() override {
    wiggle_.hide();
    WiggleWindowForm = nullptr;
    DataAnalysisTest::TearDown();
  }

  // The wiggle image of width x height pixels.
  void SizeImage(int width, int height) {
    wiggle_.resize(width, wiggle_.Panel1->maximumHeight() + height);
    wiggle_.layout()->activate();
    ASSERT_EQ(Picture().width(), width);
  }
  const QImage& Picture() const { return wiggle_.Image1->Picture().Image(); }
  void Choose(int32_t view) { wiggle_.RadioGroup1->SetItemIndex(view); }

  // The cursor trace: n samples 1 ns apart from time 0, sample i = value(i).
  void CursorTrace(int32_t n, const std::function<float(int32_t)>& value) {
    shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(n);
    shell::FileHeader.TimeIncrement = 1;
    shell::FileHeader.StartTime = 0;
    shell::Traces.TraceBuffer.fill(0);
    for (int32_t i = 1; i <= n; ++i) shell::Traces.TraceBuffer[static_cast<size_t>(i)] = value(i);
  }
  // A second line chosen with the window's open button.
  void OpenLine(const std::string& path) {
    prompter_.QueueOpenFiles({path});
    wiggle_.OpenSecondLineClick();
  }

  TWiggleWindowForm wiggle_;
};

// --- Spectra ----------------------------------------------------------------------------------

TEST_F(WiggleWindowTest, TheAmplitudeSpectrumTapersItsWindowAndIsTheTransformOfIt) {
  struct Case {
    float yStart;
    int32_t first;  // samples before the window
  };
  const float dt = 0.5F;
  shell::FileHeader.NumberOfSamples = 100;
  shell::FileHeader.TimeIncrement = dt;
  shell::FileHeader.StartTime = 0;
  const float taper[] = {0.0245F, 0.0955F, 0.2061F, 0.3455F, 0.5F};
  for (const Case c : {Case{0, 0}, Case{10, 20}}) {
    SCOPED_TRACE(c.yStart);
    auto original = std::make_unique<shell::SampleArray>();
    for (int32_t i = 1; i <= 100; ++i) (*original)[static_cast<size_t>(i)] = 3 + std::sin(0.7F * i);
    auto trace = std::make_unique<shell::SampleArray>(*original);
    auto spectrum = std::make_unique<shell::SampleArray>();
    (*spectrum)[60] = 7;
    WiggleViewState state;
    // The window ends at the last sample's time: samples 94..99 fall off towards it.
    ASSERT_TRUE(TraceSpectrumInWindow(*trace, *spectrum, false, c.yStart, 49.5F, state));
    for (int32_t i = 1; i <= c.first; ++i) EXPECT_EQ((*trace)[static_cast<size_t>(i)], 0) << i;
    for (int32_t k = 1; k <= 5; ++k) {
      const auto i = static_cast<size_t>(c.first + k);
      EXPECT_NEAR((*trace)[i], (*original)[i] * taper[k - 1], 2e-4) << i;
    }
    for (int32_t i = c.first + 6; i <= 93; ++i) EXPECT_EQ((*trace)[static_cast<size_t>(i)], (*original)[static_cast<size_t>(i)]) << i;
    EXPECT_NEAR((*trace)[94], (*original)[94] * 0.5F, 2e-4);
    EXPECT_EQ((*trace)[99], 0);
    for (int32_t i = 101; i <= 128; ++i) EXPECT_EQ((*trace)[static_cast<size_t>(i)], 0) << i;

    // Against a direct transform of the 128 windowed samples.
    const double df = 1000.0 / (dt * 128);
    EXPECT_EQ(state.SampleCount, 50);
    EXPECT_FLOAT_EQ(state.Increment, static_cast<float>(df));
    EXPECT_FLOAT_EQ(state.LastValue, static_cast<float>(49 * df));
    EXPECT_EQ(state.FirstValue, 0);
    EXPECT_EQ(state.Origin, 0);
    EXPECT_EQ((*spectrum)[1], 0);
    for (int32_t k = 2; k <= 64; ++k) {
      std::complex<double> sum = 0;
      for (int32_t i = 1; i <= 128; ++i) {
        sum += static_cast<double>((*trace)[static_cast<size_t>(i)]) *
               std::polar(1.0, -2 * std::numbers::pi * (k - 1) * (i - 1) / 128);
      }
      EXPECT_NEAR((*spectrum)[static_cast<size_t>(k)], std::sqrt(2.0) * std::abs(sum) * 0.001 * dt, 1e-5) << k;
    }
  }
}

TEST_F(WiggleWindowTest, ThePhaseSpectrumMovesItsWindowToTheStartAndNoIncrementGivesNone) {
  CursorTrace(100, [](int32_t i) { return static_cast<float>(i); });
  auto trace = std::make_unique<shell::SampleArray>(shell::Traces.TraceBuffer);
  auto spectrum = std::make_unique<shell::SampleArray>();
  WiggleViewState state;
  ASSERT_TRUE(TraceSpectrumInWindow(*trace, *spectrum, true, 20, 40, state));
  for (int32_t i = 1; i <= 20; ++i) EXPECT_EQ((*trace)[static_cast<size_t>(i)], 20 + i) << i;
  for (int32_t i = 21; i <= 128; ++i) EXPECT_EQ((*trace)[static_cast<size_t>(i)], 0) << i;
  // A pure ramp of 20 samples has phases between 0 and 2 pi.
  for (int32_t k = 2; k <= 50; ++k) {
    EXPECT_GE((*spectrum)[static_cast<size_t>(k)], 0);
    EXPECT_LE((*spectrum)[static_cast<size_t>(k)], 2 * std::numbers::pi + 1e-5);
  }

  shell::FileHeader.TimeIncrement = 0;
  const WiggleViewState before = state;
  EXPECT_FALSE(TraceSpectrumInWindow(*trace, *spectrum, false, 0, 40, state));
  EXPECT_EQ(state.Increment, before.Increment);
  // The window leaves its picture undrawn then.
  Choose(WiggleAmplitudeSpectrum);
  wiggle_.Image1->Picture().GetCanvas().SetPixel(5, 50, platform::clFuchsia);
  wiggle_.ActualizeImage(0, 40, 10, 1);
  EXPECT_TRUE(Is(Picture().pixel(5, 50), kMarker));
}

TEST_F(WiggleWindowTest, FrequencyScaleTwoShowsTheLowerHalfOfTheSpectrum) {
  // 16 cycles over 256 samples: the peak at pair 17 of 128.
  CursorTrace(256, [](int32_t i) { return static_cast<float>(100 * std::sin(2 * std::numbers::pi * 16 * (i - 1) / 256)); });
  const auto saved = std::make_unique<shell::SampleArray>(shell::Traces.TraceBuffer);
  Choose(WiggleAmplitudeSpectrum);
  EXPECT_TRUE(wiggle_.SpectrumScaleEdit->isVisibleTo(&wiggle_));
  EXPECT_FALSE(wiggle_.ViewSecTrace->isVisibleTo(&wiggle_));
  std::vector<int> peakRows;
  std::vector<float> lastValues;
  for (const int scale : {0, 2}) {
    shell::Traces.TraceBuffer = *saved;
    wiggle_.SpectrumScaleEdit->setValue(scale);
    wiggle_.ActualizeImage(0, 255, 100, 1);
    const std::optional<QPoint> peak = Rightmost(Picture(), kBlack);
    ASSERT_TRUE(peak);
    // The largest amplitude reaches 5 pixels from the right edge, measured from the left one.
    EXPECT_EQ(peak->x(), Picture().width() - 5);
    peakRows.push_back(peak->y() - kTop);
    lastValues.push_back(wiggle_.State.LastValue);
    // Never a cursor line over a spectrum.
    EXPECT_TRUE(FullRows(Picture(), kRed).empty());
  }
  // A scale below 1 is set to 1.
  EXPECT_EQ(wiggle_.SpectrumScaleEdit->value(), 2);
  EXPECT_FLOAT_EQ(lastValues[1], lastValues[0] / 2);
  EXPECT_NEAR(peakRows[1], 2 * peakRows[0], 3);
}

// --- The views and their pixels -------------------------------------------------------------------

TEST_F(WiggleWindowTest, TheCurrentTraceIsDrawnWithItsCursorLineAndSecondTraceInGrey) {
  // A spike at sample 30 of 100, normalised: it reaches 5 pixels from the right edge.
  CursorTrace(100, [](int32_t i) { return i == 30 ? 80.0F : 0.0F; });
  wiggle_.TraceNormalize->setChecked(true);
  wiggle_.TraceNormalizeClick();
  EXPECT_FALSE(wiggle_.SpinButton1->isVisibleTo(&wiggle_));
  Choose(WiggleCurrentTrace);
  wiggle_.ActualizeImage(0, 99, 60, 1);
  const QImage& image = Picture();
  const int width = image.width();
  const std::optional<QPoint> spike = Rightmost(image, kBlack);
  ASSERT_TRUE(spike);
  EXPECT_EQ(spike->x(), width - 5);
  const double sampleScale = (image.height() - kTop) / 100.0;
  EXPECT_NEAR(spike->y(), kTop + 30 * sampleScale, 1.5);
  // The zero line of the other samples: the middle of the columns, 5 pixels in.
  EXPECT_TRUE(Is(image.pixel((width - 10) / 2 + 5, kTop + static_cast<int>(70 * sampleScale)), kBlack));
  // The red cursor line across the picture at time 60 (sample 61).
  const std::vector<int> red = FullRows(image, kRed);
  ASSERT_EQ(red.size(), 1U);
  EXPECT_NEAR(red[0], kTop + 61 * sampleScale, 1);
  EXPECT_TRUE(Is(image.pixel(2, red[0]), kRed));

  // "sec.trace": the trace of window 2's file at the cursor trace, grey, over it; the current
  // header and trace header stay those of the cursor trace.
  const std::string second = Profile("SECOND.00T", 5, 100, [](int32_t t, int32_t s) {
    return t == 3 && s == 70 ? 50.0F : 0.0F;
  });
  shell::FileHeader.DataFileNames[2] = second;
  plot::PlotGlobals.ShowSecondLine = true;
  CursorReadOut.ReadOutTraceNo = 3;
  wiggle_.ViewSecTrace->setChecked(true);
  CursorTrace(100, [](int32_t i) { return i == 30 ? 80.0F : 0.0F; });
  shell::FileHeader.NumberOfTraces = 17;
  shell::Traces.TraceHeader.TraceNumber = 9;
  wiggle_.ActualizeImage(0, 99, 60, 1);
  const std::optional<QPoint> grey = Rightmost(Picture(), qRgb(0x80, 0x80, 0x80));
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->x(), width - 5);
  EXPECT_NEAR(grey->y(), kTop + 70 * sampleScale, 1.5);
  EXPECT_EQ(Rightmost(Picture(), kBlack)->x(), width - 5);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 17);
  EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, 9);
}

TEST_F(WiggleWindowTest, TheCursorLineIsDrawnInTheTraceAndChannelViewsOnly) {
  const std::string line = Profile("LINE.00T", 3, 100, [](int32_t, int32_t s) { return std::sin(0.3F * s); });
  WriteProfile("proj/dummy.dat", {.traces = 3, .samples = 100},
               [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                 for (int32_t i = 1; i <= 100; ++i) s[static_cast<size_t>(i)] = std::cos(0.3F * i);
               });
  shell::Globals.CrossholeMode = true;
  wiggle_.FormShow(&window_);
  ASSERT_EQ(wiggle_.RadioGroup1->Count(), 5);
  EXPECT_EQ(wiggle_.RadioGroup1->ItemText(WiggleOtherChannels), "other channels");
  wiggle_.OpenFileDialog1FileName = line;
  for (int32_t view = WiggleCurrentTrace; view <= WiggleOtherChannels; ++view) {
    SCOPED_TRACE(view);
    CursorTrace(100, [](int32_t i) { return std::sin(0.2F * i); });
    Choose(view);
    if (view == WiggleSecondLine) wiggle_.OpenFileDialog1FileName = line;
    wiggle_.ActualizeImage(0, 99, 50, 1);
    const bool traceView = view == WiggleCurrentTrace || view == WiggleOtherChannels;
    EXPECT_EQ(FullRows(Picture(), kRed).size(), traceView ? 1U : 0U);
    EXPECT_TRUE(Rightmost(Picture(), kBlack));
  }
  shell::Globals.CrossholeMode = false;
}

TEST_F(WiggleWindowTest, ASecondLineFillsColumnsAndIsDrawnAgainOnlyWhenItChanges) {
  SizeImage(810, 200);
  // Every sample of trace t is +100 (t odd) or -100 (t even), normalised per trace.
  const auto alternating = [](int32_t t, int32_t) { return t % 2 == 1 ? 100.0F : -100.0F; };
  const std::string line = Profile("LINE200.00T", 200, 50, alternating);
  wiggle_.TraceNormalize->setChecked(true);
  Choose(WiggleSecondLine);
  EXPECT_TRUE(wiggle_.OpenSecondLine->isVisibleTo(&wiggle_));
  shell::FileHeader.NumberOfTraces = 7;
  OpenLine(line);
  wiggle_.ActualizeImage(0, 49, 10, 1);
  EXPECT_EQ(wiggle_.State.ColumnWidth, 4);
  EXPECT_EQ(wiggle_.State.ColumnCount, 200);
  // The header of the profile worked on is current again.
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 7);
  const QImage& image = Picture();
  const int row = kTop + 100;
  // Column j is 4 pixels wide; its trace lies half a column right or left of its centre.
  for (const int32_t j : {1, 2, 99, 100, 200}) {
    const int centre = (j - 1) * 4 + 2 + 5;
    EXPECT_TRUE(Is(image.pixel(centre + (j % 2 == 1 ? 2 : -2), row), kBlack)) << j;
    EXPECT_FALSE(Is(image.pixel(centre, row), kBlack)) << j;
  }
  EXPECT_TRUE(FullRows(image, kRed).empty());

  // The next beat over the same range draws nothing: a mark put on the picture stays.
  const auto mark = [&] { wiggle_.Image1->Picture().GetCanvas().SetPixel(0, Picture().height() - 1, platform::clFuchsia); };
  const auto marked = [&] { return Is(Picture().pixel(0, Picture().height() - 1), kMarker); };
  mark();
  wiggle_.ActualizeImage(0, 49, 30, 2);
  EXPECT_FALSE(marked()) << "another window's energy decay may differ";
  mark();
  for (int beat = 0; beat < 3; ++beat) wiggle_.ActualizeImage(0, 49, 20.0F + beat, 2);
  EXPECT_TRUE(marked());
  // Another time range, the file written again, another size: drawn again.
  wiggle_.ActualizeImage(0, 40, 20, 2);
  EXPECT_FALSE(marked());
  mark();
  Profile("LINE200.00T", 200, 50, [](int32_t, int32_t) { return 5.0F; });
  wiggle_.ActualizeImage(0, 40, 20, 2);
  EXPECT_FALSE(marked());
  mark();
  SizeImage(700, 200);
  wiggle_.ActualizeImage(0, 40, 20, 2);
  EXPECT_FALSE(marked());
  EXPECT_EQ(wiggle_.State.ColumnWidth, 3);

  // 2,000 traces do not fit 810 pixels: the message, and the current trace is shown instead.
  SizeImage(810, 200);
  OpenLine(Profile("LINE2000.00T", 2000, 10, Flat));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"window too small for secondary file"});
  EXPECT_EQ(wiggle_.RadioGroup1->ItemIndex(), WiggleCurrentTrace);
  EXPECT_FALSE(wiggle_.OpenSecondLine->isVisibleTo(&wiggle_));
}

// --- Scales and read-out ----------------------------------------------------------------------

TEST_F(WiggleWindowTest, WithoutNormalizeTheSpinButtonsChangeTheScaleByATenth) {
  CursorTrace(100, [](int32_t i) { return i == 30 ? 50.0F : 0.0F; });
  wiggle_.FormShow(&window_);
  wiggle_.TraceNormalize->setChecked(false);
  wiggle_.TraceNormalizeClick();
  EXPECT_TRUE(wiggle_.SpinButton1->isVisibleTo(&wiggle_));
  Choose(WiggleCurrentTrace);
  wiggle_.ActualizeImage(0, 99, 60, 1);
  const int centre = (Picture().width() - 10) / 2 + 5;
  struct Step {
    void (TWiggleWindowForm::*click)();
    float scale;
  };
  EXPECT_EQ(Rightmost(Picture(), kBlack)->x(), centre + 50);
  for (const Step step : {Step{&TWiggleWindowForm::SpinButton1UpClick, 1.2F},
                          Step{&TWiggleWindowForm::SpinButton1UpClick, 1.44F},
                          Step{&TWiggleWindowForm::SpinButton1DownClick, 1.152F}}) {
    (wiggle_.*step.click)();
    EXPECT_FLOAT_EQ(wiggle_.State.ManualScale, step.scale);
    EXPECT_FLOAT_EQ(wiggle_.State.AmplitudeScale, step.scale);
    EXPECT_EQ(Rightmost(Picture(), kBlack)->x(), centre + static_cast<int>(std::nearbyint(50 * step.scale)));
  }
}

TEST_F(WiggleWindowTest, TheReadOutGivesAmplitudeAndTimeOrFrequency) {
  CursorTrace(100, [](int32_t i) { return std::sin(0.2F * i) * 40; });
  Choose(WiggleCurrentTrace);
  wiggle_.ActualizeImage(10, 89, 50, 1);
  const WiggleViewState trace = wiggle_.State;
  const int width = Picture().width();
  wiggle_.Image1MouseMove(width / 2 + 45, 120);
  const float amplitude = (width / 2 + 45 - 5 - (width - 10) / 2) / trace.AmplitudeScale;
  EXPECT_EQ(wiggle_.ListBox1->item(0)->text().toStdString(), "A: " + shell::FloatToTextShort(amplitude));
  EXPECT_EQ(wiggle_.ListBox1->item(1)->text().toStdString(),
            "t: " + shell::FloatToTextShort(10 + (120 - kTop) / trace.SampleScale));

  Choose(WiggleAmplitudeSpectrum);
  wiggle_.ActualizeImage(0, 99, 50, 1);
  const WiggleViewState spectrum = wiggle_.State;
  wiggle_.Image1MouseMove(45, 120);
  EXPECT_EQ(wiggle_.ListBox1->item(0)->text().toStdString(), "A: " + shell::FloatToTextShort(40 / spectrum.AmplitudeScale));
  EXPECT_EQ(wiggle_.ListBox1->item(1)->text().toStdString(),
            "f: " + shell::FloatToTextShort((120 - kTop) / spectrum.SampleScale * spectrum.Increment));
  // Before any drawing there is nothing to read.
  TWiggleWindowForm fresh;
  fresh.Image1MouseMove(45, 120);
  EXPECT_EQ(fresh.ListBox1->item(0)->text(), "x");
}

// --- Size and docking -------------------------------------------------------------------------

TEST_F(WiggleWindowTest, TheWindowFitsTheScreenWithWholeCaptionsInEveryLayout) {
  struct Layout {
    const char* name;
    bool quick;
    bool crosshole;
    int32_t view;
  };
  for (const Layout l : {Layout{"trace", false, false, WiggleCurrentTrace},
                         Layout{"spectrum", false, false, WiggleAmplitudeSpectrum},
                         Layout{"second line", false, false, WiggleSecondLine},
                         Layout{"crosshole", false, true, WiggleOtherChannels},
                         Layout{"quick 2D", true, false, WiggleCurrentTrace}}) {
    SCOPED_TRACE(l.name);
    shell::Globals.Quick2DMode = l.quick;
    shell::Globals.CrossholeMode = l.crosshole;
    TWiggleWindowForm form;
    form.show();
    form.RadioGroup1->SetItemIndex(l.view);
    form.layout()->activate();
    platform::testsupport::ExpectFitsWithWholeCaptions(form);
    platform::testsupport::ExpectPlacedOnScreen(form);
    ExpectControlsInsidePanel(*form.Panel1);
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), l.view);
  }
  shell::Globals.Quick2DMode = false;
  shell::Globals.CrossholeMode = false;
}

TEST_F(WiggleWindowTest, AutoSizeLinesTheImagesUpAndDockingPutsTheWindowBesideOrOverThe2DWindow) {
  Open(window_.procdata14, {Profile("A.00T", 20, 40, Flat)});
  window_.WiggleWindow1->setChecked(true);
  const QRect area = window_.screen()->availableGeometry();
  // Room beside a narrow 2D window.
  window_.resize(area.width() / 2, area.height() - 100);
  window_.move(area.topLeft());
  QApplication::processEvents();
  wiggle_.AutoDock->setChecked(true);
  wiggle_.AutoDockClick();
  EXPECT_TRUE(wiggle_.AutoSize->isChecked());
  EXPECT_EQ(wiggle_.AutoDockColor(), platform::clBtnFace);
  EXPECT_EQ(wiggle_.x(), window_.frameGeometry().right() + 1);
  EXPECT_EQ(wiggle_.frameGeometry().top(), window_.frameGeometry().top());
  wiggle_.layout()->activate();
  EXPECT_EQ(wiggle_.Image1->mapToGlobal(QPoint()).y(), window_.Images[1]->mapToGlobal(QPoint()).y());
  EXPECT_EQ(wiggle_.Image1->height(), window_.Images[1]->height());

  // No room beside a 2D window as wide as the screen: over it, right of its image, and the
  // image makes room for the window.
  window_.resize(area.width(), area.height() - 100);
  QApplication::processEvents();
  wiggle_.AutoDock->setChecked(false);
  wiggle_.AutoDockClick();
  window_.Reset1Click(window_.Reset1);
  const int fullWidth = window_.Images[1]->width();
  wiggle_.AutoDock->setChecked(true);
  wiggle_.AutoDockClick();
  EXPECT_EQ(wiggle_.AutoDockColor(), platform::clAqua);
  EXPECT_TRUE(wiggle_.DockedOverDataAnalysis());
  EXPECT_EQ(fullWidth - window_.Images[1]->width(), wiggle_.frameGeometry().width());
  const QWidget* image = window_.Images[1];
  EXPECT_EQ(wiggle_.x(), image->mapToGlobal(QPoint(image->width(), 0)).x() + window_.VerScrollBars[1]->width() + 10);

  // Closing gives the room back and unchecks the View item.
  wiggle_.close();
  EXPECT_FALSE(window_.WiggleWindow1->isChecked());
  EXPECT_EQ(window_.Images[1]->width(), fullWidth);
  EXPECT_EQ(AnalysisSettings.WiggleWindowWidth, wiggle_.width());
  EXPECT_EQ(AnalysisSettings.WiggleWindowHeight, wiggle_.height());
}

// --- From the 2D window -----------------------------------------------------------------------

TEST_F(WiggleWindowTest, TheViewItemShowsTheWindowAndAZeroWiggleScaleIsSetTo001) {
  wiggle_.hide();
  plot::PlotGlobals.TraceNormalize = false;
  shell::FileHeader.WiggleScale = 0;
  window_.WiggleWindow1->trigger();
  EXPECT_TRUE(window_.WiggleWindow1->isChecked());
  EXPECT_TRUE(wiggle_.isVisible());
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"wigglescale < 0 - set to 0.01"});
  EXPECT_FLOAT_EQ(shell::FileHeader.WiggleScale, 0.01F);
  EXPECT_FLOAT_EQ(wiggle_.State.ManualScale, 0.01F);
  window_.WiggleWindow1->trigger();
  EXPECT_FALSE(window_.WiggleWindow1->isChecked());
  EXPECT_FALSE(wiggle_.isVisible());
  // With a positive scale, or normalised traces, nothing is said.
  plot::PlotGlobals.TraceNormalize = true;
  shell::FileHeader.WiggleScale = 0;
  window_.WiggleWindow1->trigger();
  EXPECT_EQ(prompter_.MessageTexts().size(), 1U);
  EXPECT_EQ(shell::FileHeader.WiggleScale, 0);
}

TEST_F(WiggleWindowTest, MovingOverWindowOneShowsTheTraceUnderTheCursor) {
  shell::GlobalSettings.PlotDelay = 1;
  // Trace t has its spike at sample t + 20.
  Open(window_.procdata14, {Profile("A.00T", 40, 100, [](int32_t t, int32_t s) { return s == t + 20 ? 1000.0F : 0.0F; })});
  window_.WiggleWindow1->setChecked(true);
  wiggle_.TraceNormalize->setChecked(true);
  Choose(WiggleCurrentTrace);
  for (const int32_t t : {5, 30}) {
    SCOPED_TRACE(t);
    const QPoint p = PixelOf(1, t, 60);
    window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
    EXPECT_EQ(CursorReadOut.ReadOutTraceNo, t);
    const WiggleViewState& s = wiggle_.State;
    const std::optional<QPoint> spike = Rightmost(Picture(), kBlack);
    ASSERT_TRUE(spike);
    EXPECT_EQ(spike->x(), Picture().width() - 5);
    // Back from the spike's row to its time: sample t + 20 at time t + 19 (the top margin is the
    // 2D window's, without axes 0).
    const int32_t top = plot::PlotGlobals.PlotMarginTop;
    EXPECT_NEAR(s.FirstValue + ((spike->y() - top) / s.SampleScale - 1) * s.Increment, t + 19, 1.5);
    const std::vector<int> red = FullRows(Picture(), kRed);
    ASSERT_EQ(red.size(), 1U);
    EXPECT_NEAR(s.FirstValue + ((red[0] - top) / s.SampleScale - 1) * s.Increment, 59, 1.5);
    // The read-out takes the 2D window's time.
    EXPECT_TRUE(wiggle_.ListBox1->item(1)->text().startsWith("t: "));
    EXPECT_EQ(wiggle_.ListBox1->item(1)->text().mid(3), window_.ShowCoordinates->item(1)->text().mid(3));
  }
  // A display reaching beyond the profile's distance range (twice as many units per pixel):
  // the window does not follow past the profile's end.
  const int y = PixelOf(1, 1, 60).y();
  plot::SectionWindowState& w = AnalysisWindow.Win[1];
  plot::PlotGlobals.XUnitsPerPixel[1] *= 2;
  w.ShownXMax = w.ShownXMin + 2 * (w.ShownXMax - w.ShownXMin);
  const QImage before = Picture();
  window_.Image1MouseMove(window_.Images[1], Qt::NoButton, window_.Images[1]->width() * 3 / 4, y);
  EXPECT_EQ(Picture(), before);
  window_.Image1MouseMove(window_.Images[1], Qt::NoButton, window_.Images[1]->width() / 8, y);
  EXPECT_NE(Picture(), before);
}

// A view chosen in the window shows the trace the window followed last at once, with the layout
// the view's controls give the panel; the next moves of the cursor draw no other picture.
TEST_F(WiggleWindowTest, AViewChosenIsDrawnAtOnceForTheTraceFollowedLast) {
  shell::GlobalSettings.PlotDelay = 1;
  Open(window_.procdata14, {Profile("A.00T", 40, 100, [](int32_t t, int32_t s) { return s == t + 20 ? 1000.0F : 0.0F; })});
  window_.WiggleWindow1->setChecked(true);
  Choose(WiggleCurrentTrace);
  QApplication::processEvents();
  const QPoint p = PixelOf(1, 10, 60);
  const auto follow = [&] {
    window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
    QApplication::processEvents();
  };
  follow();
  for (const int32_t view : {WiggleAmplitudeSpectrum, WiggleCurrentTrace}) {
    SCOPED_TRACE(view);
    const QImage before = Picture();
    Choose(view);
    QApplication::processEvents();  // the panel laid out for the view's controls
    const QImage shown = Picture();
    EXPECT_NE(shown, before);
    follow();
    follow();
    EXPECT_EQ(shown, Picture()) << "the view was drawn when it was chosen";
  }
}

}  // namespace
}  // namespace analysis
