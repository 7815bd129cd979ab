// The modelling window's read-out under the cursor (coordinates, altitude, the model's parameter
// and the background raster's sample) and the statistics block of the travel-time differences.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <string>
#include <vector>

#include "modelling/forms/ModelRaster.h"
#include "modelling/forms/TravelTimeStatistics.h"
#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/NullCanvas.h"
#include "shell/testing/SyntheticProfile.h"

namespace modelling::testing {
namespace {

// Drives the read-out directly with a picture number and a pixel, then compares the rows of the
// coordinate list. The expected numbers follow from the scales in ModelPlot, which the tests
// either set themselves or take from the drawn model.
class ModellingReadoutTest : public ModellingWindowTest {
 protected:
  TModellingForm& OpenOnFlatModel() {
    MakeFlatLayerModel();
    TModellingForm& w = Open();
    ShowModelWindow();
    w.RedrawModel(false, true, false, true);
    return w;
  }
  // Row 0 holds the distance, row 1 the depth or time, row 2 the model parameter, and row 3 the
  // altitude or the raster sample.
  std::string Line(int i) const { return window_->ShowCoordinates->item(i)->text().toStdString(); }
  // The read-out of pixel (column, row) of `picture`; the model coordinates.
  std::pair<float, float> ReadOut(int32_t picture, int32_t column, int32_t row) {
    // Picture 1 is the model and picture 2 the travel times, which decides whether row 1 reads
    // "z:" or "t:". The window must be open, since window_ is used unchecked.
    float x = 0;
    float z = 0;
    window_->ShowCursorPosition(picture, column, row, x, z);
    return {x, z};
  }
  int32_t RowOf(float z) const {
    // Inverse of the depth read-out, without any axis margin. It uses the current plot scale, so
    // call it after the model has been drawn.
    return static_cast<int32_t>(std::lround((z - ModelPlot.PlotZMin) / ModelPlot.PlotZScale));
  }
};

TEST_F(ModellingReadoutTest, CoordinatesAndTimesWithDecimalsByMagnitude) {
  OpenOnFlatModel();
  ModelPlotState& v = ModelPlot;
  v.PlotXMin = 1500;
  v.PlotXScale = 1;
  v.PlotZMin = 20;
  v.PlotZScale = 0.5F;
  v.TimeMin = 1;
  v.TimeScale = 0.25F;
  // Pixel (3, 4) gives x = 1500 + 3 * 1 and z = 20 + 4 * 0.5. The decimals shrink as the value
  // grows: one for 1503, three for 22, five for 1.5.
  EXPECT_EQ(ReadOut(1, 3, 4), std::make_pair(1503.0F, 22.0F));
  EXPECT_EQ(Line(0), "x: 1503.0");
  EXPECT_EQ(Line(1), "z: 22.000");
  ReadOut(2, 0, 2);
  EXPECT_EQ(Line(1), "t: 1.50000");

  // The altitude below the reference level.
  ModelData->Altitude = 1;
  // The depth is still 22, so the altitude is 100 - 22 = 78.
  ModelData->AltitudeReference = 100;
  ReadOut(1, 0, 4);
  EXPECT_EQ(Line(3), "z1: 78.000");

  // Over the axis margin the distance lies left of the shown window.
  plot::PlotGlobals.ShowAxis = true;
  ASSERT_GT(plot::PlotGlobals.DefaultMarginLeft, 0);
  EXPECT_LT(ReadOut(1, 0, 50).first, v.PlotXMin);
  // The margin is taken off the column first, so the column just past it falls exactly on
  // PlotXMin.
  EXPECT_EQ(ReadOut(1, plot::PlotGlobals.DefaultMarginLeft, 50).first, v.PlotXMin);
}

TEST_F(ModellingReadoutTest, TheInterpolatedParameterOfTheLayerAtTheCursor) {
  MakeFlatLayerModel();
  TLayerRecord& lower = ModelData->Layers[2];
  // Layer 2 is cut down to two points spanning x 0 to 10 at depth 2, both with permittivity 4, so
  // interpolation between them gives 4 everywhere below that depth. Layer 1 keeps its 9.
  lower.Points[1].X = 0;
  lower.Points[2].X = 10;
  lower.Points[1].Z = lower.Points[2].Z = 2;
  lower.Points[1].Par[1] = lower.Points[2].Par[1] = 4;
  lower.Points[1].Par[2] = lower.Points[2].Par[2] = 1;
  lower.NumberOfPoints = 2;
  TModellingForm& w = Open();
  ShowModelWindow();
  w.RedrawModel(false, true, false, true);
  w.ShowVelocities->setChecked(true);
  ReadOut(1, 10, RowOf(1));
  EXPECT_EQ(Line(2), "par:9.00000");
  ReadOut(1, 10, RowOf(3));
  EXPECT_EQ(Line(2), "par:4.00000");
  w.ShowVelocities->setChecked(false);
  ReadOut(1, 10, RowOf(1));
  // The cursor is back in layer 1, where a fresh value would be 9; the 4 shows that the row is
  // neither updated nor cleared while the box is off.
  EXPECT_EQ(Line(2), "par:4.00000");  // left as it was
}

TEST_F(ModellingReadoutTest, TheBackgroundRasterSampleUnderTheCursor) {
  const std::string raster = project_ / "RASTER.DAT";
  shell::testprofile::ProfileShape shape;
  shape.traces = 11;
  shape.samples = 6;
  ASSERT_TRUE(shell::testprofile::WriteSyntheticProfile(raster, shape, [](int32_t t, shell::TTraceRecord&,
                                                                           shell::SampleArray& samples) {
    // Samples count from 1 and each value encodes its own position, trace 4 sample 3 being 43, so
    // a wrong trace or sample shows up in the number itself.
    for (int i = 1; i <= 6; ++i) samples[static_cast<std::size_t>(i)] = static_cast<float>(10 * t + i);
  }));
  OpenOnFlatModel();
  shell::FileHeader.DataFileNames[RasterSlot] = raster;
  ModelView.ShowAdditionalRasterFile = true;
  ModelPlotState& v = ModelPlot;
  v.PlotXMin = v.PlotZMin = 0;
  v.PlotXScale = v.PlotZScale = 0.5F;
  ReadOut(1, 6, 4);  // x 3, z 2: trace 4, sample 3
  EXPECT_EQ(Line(3), "par: 43.000");
  ReadOut(1, 0, 0);
  EXPECT_EQ(Line(3), "par: 11.000");
  EXPECT_EQ(shell::FileHeader.TimeDimension, "ns");
}

// --- Statistics of the travel-time differences --------------------------------------------------

class TextRecorder : public platform::testsupport::NullCanvas {
 public:
  void TextOut(int x, int y, const std::string& text) override { lines.push_back({x, y, text}); }
  // A fixed height makes the expected line positions independent of the installed fonts.
  int TextHeight(const std::string&) override { return 12; }
  struct Text {
    int x;
    int y;
    std::string text;
  };
  std::vector<Text> lines;
};

// Picks made here differ only in receiver position and time, so whether two sets match depends on
// the receivers alone.
picks::TotalLineGraphRecord PicksAt(std::vector<double> receivers, double time) {
  picks::TotalLineGraphRecord set;
  for (double r : receivers) {
    picks::LineGraphValueRecord p{};
    p.ReceiverX = r;
    p.Time = time;
    p.ProfileNumber = 1;
    set.LineGraphValues.push_back(p);
  }
  return set;
}

class TravelTimeStatisticsBlockTest : public ModelProjectTest {};

TEST_F(TravelTimeStatisticsBlockTest, LinesAtTheLeftEdgeOneTextHeightApart) {
  const auto data = PicksAt({1, 2, 3}, 5);
  // No receiver is common to both sets, so the sums stay at zero, yet the four lines are still
  // written.
  const auto calc = PicksAt({7, 8}, 4);
  TextRecorder canvas;
  const TravelTimeDifferenceRange none = ShowTravelTimeDifferences(data, 3, calc, 2, canvas, 0, true, false);
  EXPECT_EQ(none.Count, 0);
  ASSERT_EQ(canvas.lines.size(), 4U);
  EXPECT_EQ(canvas.lines[0].text, "total absolute timedifference: 0 ");
  EXPECT_EQ(canvas.lines[1].text, "total timedifference: 0 ");
  EXPECT_EQ(canvas.lines[2].text, "RMS deviation: 0 ");
  EXPECT_EQ(canvas.lines[3].text, "nr. of identical positions: 0 of max. 3 ");
  for (std::size_t i = 0; i < canvas.lines.size(); ++i) {
    EXPECT_EQ(canvas.lines[i].x, 0);
    // The first line starts one text height down, not at zero: 12, 24, 36, 48.
    EXPECT_EQ(canvas.lines[i].y, 12 * static_cast<int>(i + 1));
  }

  // With the rays coloured on the differences their counts follow.
  ModelView.ColorRaysOnDt = ModelView.ColorRaysPanelVisible = true;
  // The green count is taken from this buffer, not worked out from the picks.
  RayPlotBuffers.GreenRays = 2;
  // Receivers 1 and 2 match with a difference of 0.5 each. The "total" is therefore a mean, 1.0 /
  // 2 = 0.5, and the RMS deviation is 0.5 as well.
  const auto matching = PicksAt({1, 2}, 4.5);
  canvas.lines.clear();
  ShowTravelTimeDifferences(data, 3, matching, 2, canvas, 0, true, false);
  ASSERT_EQ(canvas.lines.size(), 7U);
  EXPECT_EQ(canvas.lines[0].text, "total absolute timedifference: 0.5 ");
  EXPECT_EQ(canvas.lines[3].text, "nr. of identical positions: 2 of max. 3 ");
  EXPECT_EQ(canvas.lines[4].text, "2 green smaller equal 100 % of total RMS-deviation: 0.5");

  // Only the highlighted shot, which has no match: nothing is written.
  ModelView.HighlightedShot = 2;
  canvas.lines.clear();
  ShowTravelTimeDifferences(data, 3, matching, 2, canvas, 0, true, true);
  EXPECT_TRUE(canvas.lines.empty());
}

TEST_F(TravelTimeStatisticsBlockTest, TheFirstLineIsDrawnFromTheLeftEdge) {
  // A real picture shows where the glyphs land, which the recorder cannot. The checks reach down
  // to five line heights, so a text line may be at most 24 pixels high to stay inside the 120
  // rows.
  platform::QtPicture picture(400, 120);
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  // The white ground makes text the only source of dark pixels.
  canvas.FillRect({0, 0, 400, 120});
  const auto data = PicksAt({1}, 5);
  // Comparing the set with itself gives one match with no difference.
  ShowTravelTimeDifferences(data, 1, data, 1, canvas, 0, true, false);
  const int lineHeight = canvas.TextHeight("H");
  const QImage& image = picture.Image();
  // Right and bottom are exclusive, so neighbouring bands share no pixel row.
  const auto darkIn = [&image](int left, int right, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_FALSE(darkIn(0, 400, 0, lineHeight));               // nothing above the first line
  // Only four pixels wide, so text indented by even a small margin would fail here.
  EXPECT_TRUE(darkIn(0, 4, lineHeight, 2 * lineHeight));     // "t" of "total" at the edge
  EXPECT_TRUE(darkIn(0, 400, 4 * lineHeight, 5 * lineHeight));  // the fourth line
}

}  // namespace
}  // namespace modelling::testing
