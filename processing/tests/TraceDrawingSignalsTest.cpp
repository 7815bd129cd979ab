/*
 * Checks how a trace is scaled into a preview image, how a trace header is filled and how traces
 * and maxima are read from a listed file. The drawing tests render into a QImage through a canvas
 * that also records each polyline, then compare pixel positions with the conversion factors left
 * in the global TracePreviewScales. The other tests go through the shared shell::FileHeader and
 * shell::Traces, so what they set there beforehand decides the results.
 */
#include "signal/TraceDrawingSignals.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtCanvas.h"
#include "shell/profile/FileHeaderFile.h"
#include "signal/tests/SignalProfileFixture.h"

namespace processing {
namespace {

// Keeps the points of every curve drawn.
class CurveRecordingCanvas : public platform::QtCanvas {
 public:
  explicit CurveRecordingCanvas(QImage& image) : QtCanvas(image) {}
  void Polyline(std::span<const platform::Point> points) override {
    // A span does not own its points, so they are copied for checks made after the call returns.
    curves.emplace_back(points.begin(), points.end());
    QtCanvas::Polyline(points);
  }
  std::vector<std::vector<platform::Point>> curves;
};

class TraceDrawingSignalsTest : public testing::SignalProfileTest {
 protected:
  std::unique_ptr<FilterArray> trace_ = std::make_unique<FilterArray>();
  // Bound to the heap array, so it must stay declared after trace_: members are initialised in
  // declaration order.
  FilterArray& trace = *trace_;
};

TEST_F(TraceDrawingSignalsTest, VerticalCurveAndReadOutScales) {
  QImage image(110, 210, QImage::Format_RGB32);
  CurveRecordingCanvas canvas(image);
  for (int i = 1; i <= 20; ++i) trace[i] = i % 2 == 0 ? 2.0F : -4.0F;
  float maxAbs = 0;
  // 20 samples of 0.5 over 200 pixels: 20 pixels per time unit; amplitude 100 / 8 per unit.
  PlotTraceInImage(trace, canvas, 3, 0.5F, 20, 0, 2, false, true, maxAbs);
  EXPECT_FLOAT_EQ(maxAbs, 4);
  ASSERT_EQ(canvas.curves.size(), 1u);
  const auto& curve = canvas.curves[0];
  ASSERT_EQ(curve.size(), 20u);
  // The value -4 at 12.5 pixels per unit lies 50 pixels left of the centre column 55; the time
  // axis starts 5 pixels from the top.
  EXPECT_EQ(curve[0], (platform::Point{55 - 50, 5}));
  EXPECT_EQ(curve[1], (platform::Point{55 + 25, 15}));
  // The width of 100 pixels spans -4 to 4, so 8 / 100 = 0.08; a sample step of 0.5 covers 10
  // pixels, giving 0.05 in y.
  EXPECT_FLOAT_EQ(TracePreviewScales.XUnitsPerPixel[2], 0.08F);
  EXPECT_FLOAT_EQ(TracePreviewScales.YUnitsPerPixel[2], 0.05F);
  EXPECT_FLOAT_EQ(TracePreviewScales.YOriginValue[2], 3);
  EXPECT_FLOAT_EQ(TracePreviewScales.XOriginPixel[2], 55);
  EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(0, 255, 255));
}

TEST_F(TraceDrawingSignalsTest, OneSidedHorizontalSpectrumAndLimits) {
  QImage image(210, 110, QImage::Format_RGB32);
  CurveRecordingCanvas canvas(image);
  for (int i = 1; i <= 20000; ++i) trace[i] = 10;
  float maxAbs = 0;
  PlotTraceInImage(trace, canvas, 0, 1, 20000, 1, 1, true, true, maxAbs);
  EXPECT_FLOAT_EQ(maxAbs, 5);  // halved: the full value reaches the opposite edge
  const auto& curve = canvas.curves.at(0);
  // Of the 20000 samples passed in, the curve keeps no more than 15000 points.
  EXPECT_EQ(curve.size(), 15000u);
  EXPECT_EQ(curve[0].y, 105 - 100);
  EXPECT_FLOAT_EQ(TracePreviewScales.YOriginPixel[1], 105);
  // Negative because pixel rows grow downwards while amplitudes grow upwards: 10 units over 100
  // pixels.
  EXPECT_FLOAT_EQ(TracePreviewScales.YUnitsPerPixel[1], -0.1F);

  // An all-zero trace is a straight line on the base line.
  trace.fill(0);
  PlotTraceInImage(trace, canvas, 0, 1, 100, 1, 1, false, true, maxAbs);
  // Two-sided drawing puts the base line at mid-height, 55 of 110, and a zero maximum must not
  // lead to a division.
  for (const auto& p : canvas.curves.at(1)) ASSERT_EQ(p.y, 55);
  EXPECT_FLOAT_EQ(TracePreviewScales.YUnitsPerPixel[1], 0);

  // Previews disabled: nothing drawn, the maximum still computed.
  TracePreviewScales.PreviewsDisabled = true;
  trace[3] = 8;
  PlotTraceInImage(trace, canvas, 0, 1, 100, 1, 1, false, true, maxAbs);
  EXPECT_EQ(canvas.curves.size(), 2u);
  EXPECT_FLOAT_EQ(maxAbs, 8);
}

TEST_F(TraceDrawingSignalsTest, TraceHeaderFromTheCurrentInputTrace) {
  shell::FileHeader.NumberOfSamples = 321;
  auto& current = shell::Traces.TraceHeader;
  current.EnsembleNumber = 17;
  current.Distance = 12.5;
  current.RecZ = -3;
  current.ScanDirection = 2;
  current.Reserved[0] = 9;
  shell::TTraceHeader header{};
  header.Reserved[0] = 44;
  BuildTraceHeader(header, 5, 101);
  EXPECT_EQ(header.TraceNumber, 5);
  EXPECT_EQ(header.NumberOfSamples, 321);
  EXPECT_EQ(header.Marker, 101);
  EXPECT_EQ(header.EnsembleNumber, 17);
  EXPECT_EQ(header.Distance, 12.5);
  EXPECT_EQ(header.RecZ, -3);
  EXPECT_EQ(header.ScanDirection, 2);
  // Reserved is not taken over from the input trace: the caller's 44 survives, not the 9.
  EXPECT_EQ(header.Reserved[0], 44);
}

TEST_F(TraceDrawingSignalsTest, ListedFileTraceAndFileMaximum) {
  platform::ScriptedPrompter prompter;
  platform::SetPrompter(&prompter);
  const std::string name = WriteProfile(4, 8, [](int t, int i) { return t == 3 && i == 5 ? -9.0F : float(t * 10 + i); },
                                        {}, "LINE2.DAT");
  shell::FileHeader.HeaderFileName = folder_ / "LINE2.PAR";
  ASSERT_TRUE(shell::WriteFileHeader(true));

  float maxAbs = 0;
  GetFileMaxAbsAmplitude(name, maxAbs);
  // Trace 4, sample 8 holds the largest magnitude, 4 * 10 + 8.
  EXPECT_FLOAT_EQ(maxAbs, 48);

  shell::FileHeader.DataFileNames[1] = name;
  shell::FileHeader.NumberOfSamples = 2;  // the header read sets the real count
  bool error = true;
  // Trace numbers outside the file are clamped: 0 reads trace 1, and 99 below reads the last
  // trace, 4.
  ReadTraceOfListedFile(error, 1, 0);
  EXPECT_FALSE(error);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, folder_ / "LINE2.PAR");
  EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, 1);
  EXPECT_FLOAT_EQ(shell::Traces.TraceBuffer[8], 18);
  ReadTraceOfListedFile(error, 1, 99);
  EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, 4);

  ReadTraceOfListedFile(error, 2, 1);
  EXPECT_TRUE(error);
  shell::FileHeader.DataFileNames[1] = folder_ / "GONE.00T";
  ReadTraceOfListedFile(error, 1, 1);
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter.LastMessageText(), "error during reading file " + (folder_ / "GONE.00T"));
  // The prompter is a local object, so the global pointer to it is cleared before it goes out of
  // scope.
  platform::SetPrompter(nullptr);
}

}  // namespace
}  // namespace processing
