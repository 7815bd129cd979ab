// The linear regression window: the points and fitted lines at their pixels, the read-out,
// dragging the range borders with their refits, and "take over" and "close".
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "modelling/ModellingState.h"
#include "modelling/WavefrontInversion.h"
#include "modelling/forms/LinearRegressionForm.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

constexpr platform::Color kRangeOneColour = 0x0000C0;  // LayerShowColors[2]
constexpr platform::Color kRangeTwoColour = 0x00A000;  // LayerShowColors[3]

class LinearRegressionWindowTest : public testing::ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    shell::FileHeader.TimeDimension = "ms";
    shell::LayerShow.LayerShowColors[2] = kRangeOneColour;
    shell::LayerShow.LayerShowColors[3] = kRangeTwoColour;
    RayParameters.XMin = 0;
  }
  void TearDown() override {
    delete window_.data();
    ModelProjectTest::TearDown();
  }

  // A seismic layer 2 of `n` points 10 m apart, forward times at 2.5 m/ms from x 0 (0.4 ms/m)
  // and reverse times from 100 ms falling as fast, in `ranges` ranges; the window shown.
  TLinearRegressionForm& Open(int32_t n, int32_t ranges) {
    ModelData->ModelType = 10;
    ActLayer = 2;
    TLayerRecord& layer = ModelData->Layers[2];
    layer.NumberOfPoints = static_cast<int16_t>(n);
    RegressionPoints points;
    for (int32_t i = 1; i <= n; ++i) {
      const auto x = static_cast<float>(10 * (i - 1));
      layer.Points[i].X = x;
      points.Add(x, 0.4F * x, 100 - 0.4F * x);
    }
    SetRegressionRanges(n, ranges, shell::EditValues);
    FitRegressionRanges(points, 0, shell::EditValues);
    window_ = new TLinearRegressionForm(nullptr);
    window_->SetRegressionPoints(points);
    window_->show();
    QApplication::processEvents();
    window_->FormResize();
    return *window_;
  }

  QImage Picture() const { return window_->Image1->Picture().Image(); }

  // Pixels matching `match` in the square of half-size 4 around (x, y), as far as it lies in the
  // picture (the plot reaches the picture's right and bottom edges).
  template <class Match>
  int PixelsAround(int x, int y, Match match) const {
    const QImage image = Picture();
    int n = 0;
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) n += image.valid(x + dx, y + dy) && match(image.pixel(x + dx, y + dy));
    }
    return n;
  }
  int PixelsAround(int x, int y, QRgb rgb) const {
    return PixelsAround(x, y, [rgb](QRgb p) { return (p & 0xFFFFFF) == (rgb & 0xFFFFFF); });
  }

  // Point i's pixel column.
  int PointX(int32_t i) const { return window_->PixelX(window_->Points().Positions[static_cast<std::size_t>(i)]); }

  // Presses at x, moves to `to` and lets go.
  void Drag(int from, int to) {
    window_->Image1MouseDown(from, 100);
    window_->Image1MouseMove(to, 100);
    window_->Image1MouseUp();
  }

  static std::vector<int32_t> Borders() {
    const shell::EditPointTable& ranges = shell::EditValues;
    return {ranges.TraceNumbers.begin() + 1, ranges.TraceNumbers.begin() + 1 + ranges.Count};
  }

  QPointer<TLinearRegressionForm> window_;
};

TEST_F(LinearRegressionWindowTest, PointsAndOneLinePerRangeAtTheirPixels) {
  TLinearRegressionForm& w = Open(7, 2);
  platform::testsupport::ExpectFitsSmallestScreen(w);
  platform::testsupport::ExpectPlacedOnScreen(w);
  // The symbols are written in black, smoothed at their edges.
  const auto dark = [](QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; };
  const RegressionPoints& p = w.Points();

  for (int32_t i = 1; i <= p.Count(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_GT(PixelsAround(w.PixelX(p.Positions[k]), w.PixelY(p.ForwardTimes[k]), dark), 0) << "* of " << i;
    EXPECT_GT(PixelsAround(w.PixelX(p.Positions[k]), w.PixelY(p.ReverseTimes[k]), dark), 0) << "o of " << i;
  }
  // Midway in the plot, between the two series: white.
  EXPECT_EQ(PixelsAround(w.PixelX(30), w.PixelY(30), qRgb(255, 255, 255)), 81);
  // Ranges 1..4 and 4..7: the forward line of each in its colour a quarter along it.
  const auto colour = [](platform::Color c) { return qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)); };
  EXPECT_GT(PixelsAround(w.PixelX(7.5F), w.PixelY(3), colour(kRangeOneColour)), 0);
  EXPECT_GT(PixelsAround(w.PixelX(37.5F), w.PixelY(15), colour(kRangeTwoColour)), 0);
  EXPECT_GT(PixelsAround(w.PixelX(37.5F), w.PixelY(85), colour(kRangeTwoColour)), 0) << "the reverse line";
  EXPECT_EQ(PixelsAround(w.PixelX(37.5F), w.PixelY(15), colour(kRangeOneColour)), 0);
}

TEST_F(LinearRegressionWindowTest, ReadOutListsDistanceTimeAndTheRangeVelocity) {
  TLinearRegressionForm& w = Open(7, 2);
  w.Image1MouseMove(w.RegressionLeft, w.RegressionTop);
  EXPECT_EQ(w.ShowCoordinates1->item(0)->text().toStdString(), "0.00000[m]");
  EXPECT_EQ(w.ShowCoordinates1->item(1)->text().toStdString(), "0.00000[ms]");
  // A seismic fit of 2.5 m/ms is shown as 2500.
  EXPECT_EQ(w.ShowCoordinates1->item(2)->text().toStdString(), shell::FloatToTextByMagnitude(2500));
}

TEST_F(LinearRegressionWindowTest, WithOneRangeNoBorderMovesAndOnlyCloseCloses) {
  TLinearRegressionForm& w = Open(5, 1);
  Drag(PointX(5), PointX(3));
  EXPECT_EQ(Borders(), (std::vector<int32_t>{1, 5}));
  EXPECT_FALSE(w.BoundaryDragging);
  w.TakeOverButtonClick();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(ModelData->Layers[2].Points[1].Par[1], 0) << "nothing taken over";
  w.CloseButtonClick();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(LinearRegressionWindowTest, DraggingABorderMovesTheSharedOneAndRefits) {
  TLinearRegressionForm& w = Open(10, 3);  // 1..4, 4..7, 7..10
  ASSERT_EQ(Borders(), (std::vector<int32_t>{1, 4, 4, 7, 7, 10}));
  // Left of point 4 the end of range 1 is taken, on it the start of range 2.
  EXPECT_EQ(w.FindNearestRangeBoundary(PointX(4) - 1, false), 2);
  EXPECT_EQ(w.FindNearestRangeBoundary(PointX(4), false), 3);
  Drag(PointX(4) - 1, PointX(6));
  EXPECT_EQ(Borders(), (std::vector<int32_t>{1, 6, 6, 7, 7, 10}));
  Drag(PointX(6) + 2, PointX(5));  // the start of range 2 takes the end of range 1 along
  EXPECT_EQ(Borders(), (std::vector<int32_t>{1, 5, 5, 7, 7, 10}));
  // The first start and the last end never move.
  Drag(PointX(1), PointX(3));
  Drag(PointX(10), PointX(8));
  EXPECT_EQ(Borders(), (std::vector<int32_t>{1, 5, 5, 7, 7, 10}));
  EXPECT_NEAR(RangeVelocity(shell::EditValues, 1, 1000), 2500, 0.5);

  // The end of range 2 dragged past its start: range 2 has no fit and no line, and "take over"
  // skips it; the others give 2500 m/s.
  Drag(PointX(7) - 1, PointX(3));
  EXPECT_EQ(Borders(), (std::vector<int32_t>{1, 5, 5, 3, 3, 10}));
  EXPECT_EQ(shell::EditValues.Values[4], 0);
  EXPECT_EQ(shell::EditValues.Values2[4], 0);
  w.TakeOverButtonClick();
  EXPECT_FALSE(w.isVisible());
  for (int i = 1; i <= 10; ++i) EXPECT_NEAR(ModelData->Layers[2].Points[i].Par[1], 2500, 0.5) << "point " << i;
}

}  // namespace
}  // namespace modelling
