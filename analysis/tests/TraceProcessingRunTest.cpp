// Steps of the trace-processing window chosen from the 2D window's Processing menu and run from
// Start on its profile: the output comes back as the 2D window's second line, processed at its
// pixels; a marker interpolation between comment markers makes the traces equidistant and
// carries the picks.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/CommentMarkerCodes.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/qt/RadioGroup.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

class TraceProcessingRunTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // The Processing menu opens its windows only beside the other two processing windows.
    processing::OneDProcessing = &filter_;
    processing::SequenceProcessing = &sequence_;
  }
  void TearDown() override {
    traceProcessing_.hide();
    processing::OneDProcessing = nullptr;
    processing::SequenceProcessing = nullptr;
    DataAnalysisTest::TearDown();
  }
  QRgb At(int32_t window, int32_t t, int32_t s) const { return Picture(window).pixel(PixelOf(window, t, s)); }
  // Opens the trace-processing window through the Processing menu item `item`.
  void ChooseFromMenu(QAction* item) {
    item->trigger();
    ASSERT_TRUE(traceProcessing_.isVisible());
    traceProcessing_.FormActivate(nullptr);
  }
  void TypeParameter(size_t row, const char* text) {
    traceProcessing_.FilterEdits[row]->setText(QString::fromLatin1(text));
    traceProcessing_.FilterEdits[row]->setModified(true);
    traceProcessing_.Filter1EditExit(static_cast<int>(row));
  }
  // Samples 1..20 swing +-10, the later ones +-1000; even samples are positive.
  static float QuietThenLoud(int32_t, int32_t s) { return (s % 2 == 0 ? 1.0F : -1.0F) * (s <= 20 ? 10.0F : 1000.0F); }
  // Even traces swing +-100, odd ones +-1000.
  static float WeakEvenTraces(int32_t t, int32_t s) {
    return (s % 2 == 0 ? 1.0F : -1.0F) * (t % 2 == 0 ? 100.0F : 1000.0F);
  }

  processing::TOneDProcessing filter_;
  processing::TSequenceProcessing sequence_;
};

// A step of the "&Gain" item run by Start: the output is shown in window 2, where two places
// that differ in the input show one colour, that of the stronger place in window 1.
TEST_F(TraceProcessingRunTest, GainStepsFromTheMenuShowTheirOutputInWindowTwo) {
  struct Case {
    const char* step;
    float (*value)(int32_t, int32_t);
    std::function<void()> setUp;  // the step's controls
    std::array<int32_t, 2> weak;    // trace, sample
    std::array<int32_t, 2> strong;
  };
  const Case cases[] = {
      {"AGC-Gain", QuietThenLoud, [this] { TypeParameter(1, "10"); }, {5, 4}, {5, 30}},
      // "y-direction" with "12121212...": every even trace times the factor of channel 2.
      {"compensate stripes", WeakEvenTraces,
       [this] {
         traceProcessing_.RemoveStripesDirection->Button(1)->click();
         traceProcessing_.RemoveStripesPattern->Button(0)->click();
         TypeParameter(1, "10");
       },
       {4, 9}, {5, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Open(window_.procdata1, {Profile("LINE.00T", 20, 40, c.value)});
    const auto [wt, ws] = c.weak;
    const auto [st, ss] = c.strong;
    EXPECT_NE(At(1, wt, ws), At(1, st, ss)) << "the input differs";

    ChooseFromMenu(window_.Gain1);
    EXPECT_TRUE(processing::ProcessingWindowGroups.TraceGroupGain);
    traceProcessing_.StepButton(c.step)->click();
    c.setUp();
    traceProcessing_.ProcessingLabelSpinEdit->setValue(4);
    traceProcessing_.StartClick();

    const std::string output = folder_ / "proj/PROCDATA/LINE.04T";
    EXPECT_EQ(shell::FileHeader.DataFileNames[2], output);
    EXPECT_TRUE(plot::PlotGlobals.VerticalSplit);
    ASSERT_FALSE(window_.Images[2]->isHidden());
    EXPECT_TRUE(window_.isEnabled());
    EXPECT_EQ(At(2, wt, ws), At(2, st, ss));
    EXPECT_EQ(At(2, wt, ws), At(1, st, ss));
    EXPECT_NE(At(1, wt, ws), At(1, st, ss)) << "window 1 still shows the input";
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    traceProcessing_.hide();
  }
}

// Comment markers on traces 1, 6 and 31 of a profile whose samples hold the trace number, 10 m
// apart: at 1 m the five traces of the first interval are repeated and the 25 of the second
// thinned to ten each, the last marker's trace ends the profile; the picks move with their
// traces (a repeated trace's pick onto each copy) and the secondary picks keep them.
TEST_F(TraceProcessingRunTest, MarkerInterpolationBetweenCommentMarkersMakesTracesEquidistantAndCarriesThePicks) {
  const std::string input = folder_ / "proj/PROCDATA/LINE.00T";
  std::string text = "gps";
  uint16_t gps = 0;
  io::GetCommentMarkerCode(text, gps, "", input);
  ASSERT_GT(gps, 100);
  // A format that keeps its markers in the trace headers.
  shell::SetFileHeaderDefaults();
  shell::FileHeader.PlotMode = "Pointmode";
  shell::FileHeader.DistanceDimension = "METER";
  shell::FileHeader.FormatMarkerMode = 1;
  WriteProfile("proj/PROCDATA/LINE.00T", {.traces = 31, .samples = 20},
               [gps](int32_t t, shell::TTraceRecord& r, shell::SampleArray& samples) {
                 r.TraceNumber = t;
                 r.Distance = static_cast<float>(t - 1);
                 r.Marker = t == 1 || t == 6 || t == 31 ? gps : 0;
                 for (int32_t i = 1; i <= 20; ++i) samples[static_cast<size_t>(i)] = static_cast<float>(t);
               });
  shell::SetFileHeaderDefaults();
  Open(window_.procdata1, {input});
  ASSERT_EQ(shell::FileHeader.FormatMarkerMode, 1);
  // The actual picks on input traces 3, 17 and 31.
  picks::PickSetGlobals& sets = picks::PickSets;
  sets.ActLineGraph.LineGraphValues.clear();
  for (const auto& [trace, time] : {std::pair{3, 4.0}, std::pair{17, 7.0}, std::pair{31, 9.0}}) {
    picks::LineGraphValueRecord v{};
    v.TraceNumber = trace;
    v.Distance = trace - 1;
    v.Time = time;
    sets.ActLineGraph.LineGraphValues.push_back(v);
  }
  sets.ActLineGraphPointCount = 3;
  ASSERT_FALSE(window_.LoadSecPicks->isChecked());

  processing::ProcessingWindowGroups = {};
  processing::ProcessingWindowGroups.TraceGroupInterpolation = true;
  processing::MarkerInterpolation = {};
  processing::MarkerInterpolation.MarkerInterpolMarkerIncrement = 10;
  shell::StepGlobals.CurrentStep.StepName = "";
  traceProcessing_.show();
  traceProcessing_.FormActivate(nullptr);
  traceProcessing_.CommentMarker->setChecked(true);
  traceProcessing_.StepButton("markerinterpol")->click();
  traceProcessing_.ReadMarker->click();
  ASSERT_EQ(shell::EditValues.Count, 3);
  EXPECT_EQ(traceProcessing_.StringGrid1->item(2, 1)->text(), QStringLiteral("6"));
  EXPECT_EQ(traceProcessing_.StringGrid1->item(2, 2)->text(), QStringLiteral("10"));
  ASSERT_TRUE(traceProcessing_.MarkerInterpolUpdatePicks->isEnabled());
  traceProcessing_.MarkerInterpolUpdatePicks->setChecked(true);
  traceProcessing_.ProcessingLabelSpinEdit->setValue(4);
  traceProcessing_.StartClick();

  const std::string output = folder_ / "proj/PROCDATA/LINE.04T";
  ASSERT_EQ(shell::FileHeader.DataFileNames[2], output) << prompter_.LastMessageText();
  EXPECT_FALSE(window_.Images[2]->isHidden());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();

  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(output);
  shell::ReadFileHeader(1, 1, 0);
  ASSERT_EQ(shell::FileHeader.NumberOfTraces, 21);
  // Equidistant at the wanted increment from the profile start; each trace is a copy of one input
  // trace, the first of each interval marked.
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1.0F);
  double start = -1;
  double end = -1;
  shell::GetProfileStartEnd(start, end);
  EXPECT_DOUBLE_EQ(start, 0.0);
  EXPECT_DOUBLE_EQ(end, 20.0);
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, output));
  std::vector<int32_t> source;
  std::vector<int32_t> marked;
  shell::TraceGlobals& t = shell::Traces;
  for (int32_t k = 1; k <= 21; ++k) {
    ASSERT_TRUE(shell::ReadTrace(file, t.TraceBuffer, shell::FileHeader.NumberOfSamples));
    source.push_back(static_cast<int32_t>(t.TraceBuffer[5]));
    if (t.TraceHeader.Marker != 0) marked.push_back(k);
  }
  file.Close();
  EXPECT_EQ(source, (std::vector<int32_t>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 10, 13, 15, 17, 20, 23, 25, 27, 30, 31}));
  EXPECT_EQ(marked, (std::vector<int32_t>{1, 11, 21}));

  // "update actual picks": the picks sit on the output traces of their input traces at the
  // output distances, the secondary picks hold them too, their button is down and the pick-save
  // form is offered.
  const auto traces = [](const picks::TotalLineGraphRecord& set, int32_t count) {
    std::vector<std::pair<int32_t, double>> v;
    for (int32_t i = 0; i < count; ++i) {
      const picks::LineGraphValueRecord& p = set.LineGraphValues[static_cast<size_t>(i)];
      EXPECT_DOUBLE_EQ(p.Distance, p.TraceNumber - 1) << "pick " << i;
      v.emplace_back(p.TraceNumber, p.Time);
    }
    return v;
  };
  const std::vector<std::pair<int32_t, double>> carried{{5, 4.0}, {6, 4.0}, {15, 7.0}, {21, 9.0}};
  EXPECT_EQ(traces(sets.ActLineGraph, sets.ActLineGraphPointCount), carried);
  EXPECT_EQ(traces(sets.SecLineGraph, sets.SecLineGraphPointCount), carried);
  EXPECT_TRUE(window_.LoadSecPicks->isChecked());
  ASSERT_NE(picks::PickForms.PickSave, nullptr);
  EXPECT_TRUE(picks::PickForms.PickSave->isVisible());
}

}  // namespace
}  // namespace analysis
