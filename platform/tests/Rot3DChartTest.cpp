// The rotatable 3D chart drawn on a Qt canvas: where a mark lands for the view angles, the size of
// the mark kinds, and what MakeVisible and Clear show.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/Rot3DChart.h"
#include "platform/qt/QtCanvas.h"

namespace platform {
namespace {

constexpr int kSide = 300;
constexpr QRgb kMarkColour = qRgb(255, 0, 0);

Rot3DChart Chart(double ax, double ay, double az) {
  Rot3DChart chart;
  chart.Width = chart.Height = kSide;
  chart.CentX = chart.CentY = kSide / 2;
  chart.BoundBoxSize = chart.AxSize = 1000;
  chart.OriginX = chart.OriginY = chart.OriginZ = 500;  // box 0..1000 on every axis
  chart.ViewAngleX = ax;
  chart.ViewAngleY = ay;
  chart.ViewAngleZ = az;
  chart.Magnification = 1;
  chart.ColorData = clRed;
  return chart;
}

QImage Drawn(const Rot3DChart& chart) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  QtCanvas canvas(image);
  chart.Draw(canvas, {0, 0, kSide, kSide});
  return image;
}

int MarkPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (kMarkColour & 0xFFFFFF);
  }
  return count;
}

TEST(Rot3DChart, AMarkAtACornerLandsWhereTheAnglesPutItAndAQuarterTurnAboutZMovesItToTheNeighbour) {
  const Rect area{0, 0, kSide, kSide};
  // Unturned, x runs to the right and y up: corner (1000, 1000, 1000) lies right of and above
  // the centre, by half the box side (200 pixels at magnification 1: 2/3 of the chart).
  Rot3DChart flat = Chart(0, 0, 0);
  flat.MarkAt(1000, 1000, 1000, MarkKindPixel);
  flat.MakeVisible();
  const Point corner = flat.ProjectModelPoint(1000, 1000, 1000, area);
  EXPECT_EQ(corner, (Point{250, 50}));
  EXPECT_EQ(Drawn(flat).pixel(corner.x, corner.y) & 0xFFFFFF, kMarkColour & 0xFFFFFF);

  // Turned by 90 degrees about z it shows where the neighbouring corner (0, 1000, 1000) shows
  // unturned.
  Rot3DChart turned = Chart(0, 0, 90);
  turned.MarkAt(1000, 1000, 1000, MarkKindPixel);
  turned.MakeVisible();
  const Point neighbour = flat.ProjectModelPoint(0, 1000, 1000, area);
  EXPECT_EQ(turned.ProjectModelPoint(1000, 1000, 1000, area), neighbour);
  const QImage picture = Drawn(turned);
  EXPECT_EQ(picture.pixel(neighbour.x, neighbour.y) & 0xFFFFFF, kMarkColour & 0xFFFFFF);
  EXPECT_EQ(MarkPixels(picture), 1);

  // The default angles put the corner elsewhere, and the centre stays at the centre.
  Rot3DChart standard = Chart(120, 350, 90);
  EXPECT_NE(standard.ProjectModelPoint(1000, 1000, 1000, area), corner);
  EXPECT_EQ(standard.ProjectModelPoint(500, 500, 500, area), (Point{150, 150}));
}

TEST(Rot3DChart, MarkKindsGrowFromAPixelToBigSquares) {
  int previous = 0;
  for (const int kind : {MarkKindPixel, MarkKindSmall, MarkKindMedium, MarkKindBig}) {
    Rot3DChart chart = Chart(30, 20, 10);
    chart.MarkAt(500, 500, 500, kind);
    chart.MakeVisible();
    const int pixels = MarkPixels(Drawn(chart));
    EXPECT_EQ(pixels, MarkSideOf(kind) * MarkSideOf(kind)) << "kind " << kind;
    EXPECT_GT(pixels, previous) << "kind " << kind;
    previous = pixels;
  }
}

TEST(Rot3DChart, MarksShowOnlyOnceMadeVisibleAndGoWithClear) {
  Rot3DChart chart = Chart(0, 0, 0);
  chart.MarkAt(500, 500, 500, MarkKindBig);
  chart.Line(0, 0, 0, 1000, 1000, 1000);
  EXPECT_EQ(MarkPixels(Drawn(chart)), 0);
  chart.MakeVisible();
  EXPECT_GT(MarkPixels(Drawn(chart)), 49) << "the mark and the line";
  chart.Clear();
  chart.MakeVisible();
  EXPECT_EQ(MarkPixels(Drawn(chart)), 0);
  EXPECT_EQ(chart.MarkCount(), 0u);
  // Drawn twice as large (a print at scale 2), a mark doubles its side.
  chart.MarkAt(500, 500, 500, MarkKindMedium);
  QImage large(2 * kSide, 2 * kSide, QImage::Format_RGB32);
  QtCanvas canvas(large);
  chart.Draw(canvas, {0, 0, 2 * kSide, 2 * kSide});
  EXPECT_EQ(MarkPixels(large), 100);
}

}  // namespace
}  // namespace platform
