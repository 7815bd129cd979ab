// The trace-processing window's previews: zoom, read-out, the pictures of a spike trace, the
// gain curve, the f-k polygons on a shown spectrum and a spectrum generation that fails.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cmath>
#include <gmock/gmock.h>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/FKPolygons.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/ScanState.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;

// Drives the window through its own controls and methods and compares the pictures, scales, edit
// values and grid it leaves with numbers worked out by hand. The fixture tests open a group with
// OpenInMode, choose a step and then act on it; OpenSpikeProfile swaps in a profile whose trace
// and spectrum are known in advance. The FKPolygonsTest cases need no window, only a header filled
// by SetSpectrumHeader. State passes through globals such as shell::FileHeader, shell::StepGlobals
// and shell::EditValues, so what a call depends on has to be set before it.
class TraceProcessingPreviewsTest : public TraceWindowTest {
 protected:
  // A profile of 8 traces x 64 samples, 0 but for a spike of 1000 at sample 20.
  void OpenSpikeProfile() {
    const std::string spike = WriteProfile("ROHDATA/SPIKE.00T", {.traces = 8, .samples = 64},
                                           [](int32_t, shell::TTraceRecord&, shell::SampleArray& samples) {
                                             // Samples count from 1, so this is the twentieth
                                             // sample, 19 intervals below the top of the trace;
                                             // the picture test relies on that when it computes
                                             // the row of the spike.
                                             samples[20] = 1000;
                                           });
    // The name has to be in slot 1 before the read, which fetches the header of the file listed
    // there; without the read the header in memory would still describe the profile opened before.
    shell::FileHeader.DataFileNames[1] = spike;
    shell::ReadListedFileHeader(1);
  }
};

TEST_F(TraceProcessingPreviewsTest, ZoomButtonsStretchTheirAxesInOppositeDirections) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  // Held by reference, so the checks below see the scales as the spin boxes change them. Five
  // steps are a factor of two: UpDown2 at -5 gives 2 and at 5 gives 0.5, while UpDown1 has the
  // opposite sign.
  const std::array<float, 7>& zoom = TracePreviewScales.Zoom;
  window_.UpDown2->setValue(-5);
  EXPECT_EQ(zoom[1], 2.0F);
  EXPECT_EQ(zoom[2], 2.0F);
  EXPECT_EQ(zoom[5], 2.0F);
  window_.UpDown2->setValue(5);
  EXPECT_EQ(zoom[1], 0.5F);
  EXPECT_EQ(zoom[5], 0.5F);
  EXPECT_EQ(zoom[3], 1.0F);
  window_.UpDown1->setValue(5);
  EXPECT_EQ(zoom[3], 2.0F);
  EXPECT_EQ(zoom[4], 2.0F);
  window_.UpDown1->setValue(-5);
  EXPECT_EQ(zoom[4], 0.5F);
}

// Read-out transforms as a drawing leaves them: x and y at the origin pixel.
void SetReadOutOrigins() {
  TracePreviewScaleSet& s = TracePreviewScales;
  for (size_t w = 1; w <= 5; ++w) {
    s.XOriginPixel[w] = s.YOriginPixel[w] = 0;
    // With 0 units per pixel the position of the mouse adds nothing, so the read-out is the origin
    // value whichever pixel a test passes.
    s.XUnitsPerPixel[w] = s.YUnitsPerPixel[w] = 0;
  }
  s.XOriginValue[1] = 1234.567F;
  s.YOriginValue[1] = 150.5F;
  s.XOriginValue[3] = 12.3456F;
}

TEST_F(TraceProcessingPreviewsTest, ReadOutShowsTheValuesUnderTheMouseInTheListOfTheShownArea) {
  plot::PlotGlobals.FrequencyDimension = "MHz";
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.AGCGain->click();
  ASSERT_FALSE(window_.TraceGroupBox->isHidden());
  // Comes after the click, because a drawing sets these transforms itself and would replace the
  // values.
  SetReadOutOrigins();
  window_.Image1MouseMove(window_.Images[5], 7, 9);
  EXPECT_EQ(window_.ShowCoordinates1->item(0)->text(), QStringLiteral("1234.6"));
  EXPECT_EQ(window_.ShowCoordinates1->item(1)->text(), QStringLiteral("150.500 ns"));
  // Picture 7 reads transform 3, where picture 5 read transform 1: 12.3456 becomes 12.346 with the
  // frequency unit. The other list must still hold its heading, untouched by both moves.
  window_.Image1MouseMove(window_.Images[7], 3, 3);
  EXPECT_EQ(window_.ShowCoordinates1->item(0)->text(), QStringLiteral("12.346 MHz"));
  EXPECT_EQ(window_.ShowCoordinates->item(0)->text(), QStringLiteral("x:"));

  // The edit-value area has its own list.
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  SetReadOutOrigins();
  window_.Image1MouseMove(window_.Images[1], 0, 0);
  EXPECT_EQ(window_.ShowCoordinates->item(0)->text(), QStringLiteral("1234.6"));
}

// Rows of the picture in which the black curve lies more than `distance` pixels from the
// middle column.
std::vector<int> RowsAwayFromMiddle(const QImage& image, int distance) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the alpha byte, so only pure black counts. The distance keeps the zero line
      // in the middle column out of the result, and the break lists a row once however many black
      // pixels it has.
      if ((image.pixel(x, y) & 0xFFFFFF) == 0 && std::abs(x - image.width() / 2) > distance) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

// The topmost black row of every column of a one-sided spectrum picture that has one, past
// the first tenth of the frequencies.
std::vector<int> TopOfCurve(const QImage& image) {
  std::vector<int> tops;
  // Columns without a black pixel add nothing, so an index into the result is not a column number.
  // For a picture 200 wide the loop looks at columns 20 to 197.
  for (int x = image.width() / 10; x < image.width() - 2; ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if ((image.pixel(x, y) & 0xFFFFFF) == 0) {
        tops.push_back(y);
        break;
      }
    }
  }
  return tops;
}

TEST_F(TraceProcessingPreviewsTest, ASpikeShowsAsSpikeWithAFlatSpectrumBeforeAndAfterTheGain) {
  OpenSpikeProfile();
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.AGCGain->click();
  shell::StepGlobals.CurrentStep.FloatParams[AgcGainParams::WindowLength] = 10;
  bool error = false;
  window_.UpdateReferenceTrace(error);
  ASSERT_FALSE(error);
  for (const size_t image : {5U, 6U}) {
    SCOPED_TRACE(image);
    const QImage& trace = window_.Images[image]->Picture().Image();
    const std::vector<int> rows = RowsAwayFromMiddle(trace, 5);
    ASSERT_FALSE(rows.empty());
    // Sample 20 of 64, time down.
    const int spikeRow = trace.height() * 19 / 63;
    // In a picture 300 high the spike belongs at row 300 * 19 / 63 = 90, and rows 75 to 105 pass.
    // The margin takes in the slopes of the drawn peak and the rounding to pixels.
    for (const int row : rows) EXPECT_NEAR(row, spikeRow, trace.height() / 20);
  }
  for (const size_t image : {7U, 8U}) {
    SCOPED_TRACE(image);
    const std::vector<int> tops = TopOfCurve(window_.Images[image]->Picture().Image());
    // Guards the dereferencing below, since minmax_element returns the end iterator for an empty
    // list, and makes sure that a good part of the curve was drawn.
    ASSERT_GT(tops.size(), 20U);
    const auto [low, high] = std::minmax_element(tops.begin(), tops.end());
    // A single spike contains all frequencies with the same amplitude, and a gain that only scales
    // it leaves that so. Two pixels are left for line width and rounding.
    EXPECT_LE(*high - *low, 2);  // flat
  }
}

TEST_F(TraceProcessingPreviewsTest, GainFunctionDrawsItsRisingCurveInWindowFive) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  CheckStep("gain function");
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.FloatParams = {0, 0, 0, 20, 1000};  // from time 0: exponential growth up to 1000
  bool error = false;
  window_.UpdateReferenceTrace(error);
  const QImage& curve = window_.Images[9]->Picture().Image();
  // The black curve's column moves right as time goes down.
  const auto columnOf = [&curve](int y) {
    int rightmost = -1;
    for (int x = 0; x < curve.width(); ++x) {
      if ((curve.pixel(x, y) & 0xFFFFFF) == 0) rightmost = x;
    }
    return rightmost;
  };
  const int early = columnOf(curve.height() / 10);
  const int late = columnOf(curve.height() * 9 / 10);
  ASSERT_GE(early, 0);
  EXPECT_GT(late, early + curve.width() / 4);
}

// A spectrum header: kx from -16 to 16 over 33 traces, frequencies 0..1000 over 101 samples.
void SetSpectrumHeader(const char* unit) {
  // Trace number and kx differ by 17: kx -16 is trace 1, 0 is trace 17 and 10 is trace 27. The
  // last frequency is (101 - 1) * 10 = 1000. The unit decides how the polygon code scales a
  // velocity.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileStart = -16;
  h.ProfileEnd = 16;
  h.TraceIncrement = 1;
  h.NumberOfTraces = 33;
  h.StartTime = 0;
  h.TimeIncrement = 10;
  h.NumberOfSamples = 101;
  h.TimeDimension = unit;
}

struct Vertex {
  int32_t trace;
  float f;
};

std::vector<Vertex> Vertices() {
  std::vector<Vertex> v;
  for (int32_t i = 1; i <= shell::EditValues.Count; ++i) {
    v.push_back({shell::EditValues.TraceNumbers[static_cast<size_t>(i)], shell::EditValues.Values[static_cast<size_t>(i)]});
  }
  return v;
}

MATCHER_P2(IsVertex, trace, f, "") { return arg.trace == trace && std::fabs(arg.f - f) < 1e-3; }

TEST(FKPolygonsTest, FanLinesEndOnTheTopOrSideEdgeWithACornerBetween) {
  using ::testing::ElementsAre;
  // On "MHZ" 0.1 counts as 100 and ends on the top edge (kx 10, trace 27); 0.05 as 50 ends on
  // the side (f = 16 * 50).
  SetSpectrumHeader("MHZ");
  // Slots 1 to 4 hold the two negative and the two positive velocities. For -0.1 the line reaches
  // 1000 at kx -10, trace 7; for -0.05 it meets the side at 800, so the corner (1, 1000) has to go
  // in between. The two sides are separate loops of five points from the origin.
  FillVelocityFanPolygon({0, -0.1F, -0.05F, 0.05F, 0.1F}, false);
  EXPECT_THAT(Vertices(), ElementsAre(IsVertex(17, 0), IsVertex(7, 1000), IsVertex(1, 1000), IsVertex(1, 800),
                                      IsVertex(17, 0), IsVertex(17, 0), IsVertex(33, 800), IsVertex(33, 1000),
                                      IsVertex(27, 1000), IsVertex(17, 0)));
  EXPECT_FLOAT_EQ(shell::EditValues.Values2[2], -10);

  // In "ns" the same velocity is far too fast for the spectrum: both lines end on the side.
  SetSpectrumHeader("ns");
  // Taken as it stands, 0.1 reaches only 16 * 0.1 = 1.6 at the side. With both ends on one edge no
  // corner is needed, and a loop has four points.
  FillVelocityFanPolygon({0, -0.1F, -0.05F, 0.05F, 0.1F}, false);
  EXPECT_THAT(Vertices(), ElementsAre(IsVertex(17, 0), IsVertex(1, 1.6F), IsVertex(1, 0.8F), IsVertex(17, 0),
                                      IsVertex(17, 0), IsVertex(33, 0.8F), IsVertex(33, 1.6F), IsVertex(17, 0)));
}

TEST(FKPolygonsTest, SingleVelocityAndHalfPlanesBuildTheirRegions) {
  using ::testing::ElementsAre;
  SetSpectrumHeader("MHZ");
  // Between the line of -+|v| and the frequency axis (the 1e20 lines end at kx 0 on top).
  FillVelocityFanPolygon({0, 7, 7, 7, -0.05F}, true);
  // Only slot 4 counts in this mode, and without its sign: the 7s leave no trace in the result,
  // and -0.05 gives the same 800 on both sides.
  EXPECT_THAT(Vertices(), ElementsAre(IsVertex(17, 0), IsVertex(1, 800), IsVertex(1, 1000), IsVertex(17, 1000),
                                      IsVertex(17, 0), IsVertex(17, 0), IsVertex(17, 1000), IsVertex(33, 1000),
                                      IsVertex(33, 800), IsVertex(17, 0)));
  FillHalfPlanePolygon(true);
  EXPECT_THAT(Vertices(), ElementsAre(IsVertex(17, 0), IsVertex(17, 1000), IsVertex(1, 1000), IsVertex(1, 0)));
  FillHalfPlanePolygon(false);
  EXPECT_THAT(Vertices(), ElementsAre(IsVertex(17, 0), IsVertex(17, 1000), IsVertex(33, 1000), IsVertex(33, 0)));
}

TEST_F(TraceProcessingPreviewsTest, TheFanOfAShownSpectrumGoesIntoTheGrid) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupFK);
  window_.StepButton("fk filter")->setChecked(true);
  window_.FKSpectrumInput->SetItemIndex(FkFilterParams::VelocityRange);
  SetSpectrumHeader("MHZ");
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.FloatParams[FkFilterParams::FirstNegativeVelocity] = -0.1F;
  step.FloatParams[FkFilterParams::SecondNegativeVelocity] = -0.05F;
  step.FloatParams[FkFilterParams::FirstPositiveVelocity] = 0.05F;
  step.FloatParams[FkFilterParams::SecondPositiveVelocity] = 0.1F;
  window_.BuildVelocityFanPolygon();
  EXPECT_EQ(shell::EditValues.Count, 0);  // no spectrum shown yet
  TraceProcessingDialog.FKSpectrumShown = true;
  window_.BuildVelocityFanPolygon();
  ASSERT_EQ(shell::EditValues.Count, 10);
  EXPECT_EQ(shell::EditValues.TraceNumbers[2], 7);  // read back from the grid in click order
  EXPECT_EQ(window_.StringGrid1->item(2, 1)->text(), QStringLiteral("-10"));
  EXPECT_EQ(window_.StringGrid1->item(2, 2)->text(), QStringLiteral("1000"));
  EXPECT_EQ(TraceProcessingDialog.FKPolygonParams[4], 0.1F);
}

// A replayed polygon filter shows its stored options in phase 2 without computing a spectrum.
TEST_F(TraceProcessingPreviewsTest, AReplayedSpectrumButtonShowsTheStoredPolygonOptions) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupFK);
  CheckStep("fk filter");
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.IntParams[FkFilterParams::FilterRange] = 1;
  step.IntParams[FkFilterParams::Taper] = 2;
  step.IntParams[FkFilterParams::TaperWidthF] = 5;
  step.IntParams[FkFilterParams::TaperWidthK] = 6;
  TSequenceProcessing sequence;
  // The replay takes the sequence window as sender. The global pointer refers to a local object
  // and is cleared at the end; the checks in between are EXPECT ones, which do not return early,
  // so that line is reached.
  SequenceProcessing = &sequence;
  for (const int input : {int{FkFilterParams::VelocityRange}, int{FkFilterParams::NegativeKx}}) {
    SCOPED_TRACE(input);
    step.IntParams[FkFilterParams::Input] = input;
    // Set again on each pass because the replay with a half-plane input clears the velocities: the
    // last check in the loop finds 2 for the velocity range and 0 for negative kx.
    step.FloatParams[FkFilterParams::FirstNegativeVelocity] = -2;
    step.FloatParams[FkFilterParams::SecondNegativeVelocity] = -1;
    step.FloatParams[FkFilterParams::FirstPositiveVelocity] = 1;
    step.FloatParams[FkFilterParams::SecondPositiveVelocity] = 2;
    window_.GenerateSpectrumClick(&sequence);
    EXPECT_EQ(window_.FKSpectrumFilterRange->ItemIndex(), 1);
    EXPECT_EQ(window_.FKSpectrumTaper->ItemIndex(), 2);
    EXPECT_EQ(window_.FKTaperWidthK->value(), 6);
    EXPECT_TRUE(window_.IsPolygonPhase2(window_.StepButton("fk filter")));
    EXPECT_TRUE(window_.ControlPanel->isHidden());
    EXPECT_TRUE(window_.FKFilterSettings->isHidden());
    EXPECT_EQ(window_.FilterLabels[1]->text(), QStringLiteral("1.neg. vel.[") +
                                                   QString::fromLatin1(shell::FileHeader.VelocityDimension.Str()) +
                                                   QStringLiteral("]"));
    EXPECT_EQ(step.FloatParams[FkFilterParams::SecondPositiveVelocity],
              input == FkFilterParams::VelocityRange ? 2.0F : 0.0F);
  }
  SequenceProcessing = nullptr;
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input_);
}

// Without the step routines the runner refuses the spectrum step: the profile stays.
TEST_F(TraceProcessingPreviewsTest, AFailedSpectrumGenerationKeepsTheProfileAndTheStep) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupFK);
  CheckStep("fk filter");
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.FloatParams[FkSpectrumParams::FirstTrace] = 1;
  step.FloatParams[FkSpectrumParams::LastTrace] = 120;
  step.FloatParams[FkSpectrumParams::FirstSample] = 1;
  step.FloatParams[FkSpectrumParams::LastSample] = 120;
  window_.GenerateSpectrum->click();
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], input_);
  // The step is still the filter the user had chosen, not the spectrum step that was tried.
  EXPECT_EQ(Step().StepName, "fk filter");
  EXPECT_FALSE(TraceProcessingDialog.FKSpectrumShown);
  EXPECT_FALSE(window_.IsPolygonPhase2(window_.StepButton("fk filter")));
  EXPECT_TRUE(window_.isEnabled());
}

}  // namespace
}  // namespace processing
