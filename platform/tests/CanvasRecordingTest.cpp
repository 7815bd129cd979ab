/*
 * Checks that a drawing made on a CanvasRecording and replayed later, also on another thread,
 * gives the picture that drawing straight on the target gives. DrawScene supplies the drawing, and
 * SceneOn runs it either way and returns an image to compare. While it is made, a recording
 * answers measures and pixels from its target but changes nothing there until Replay. The later
 * tests reuse page pictures through RecordingPictures and run print jobs on BackgroundPrintWork,
 * where Wait is the point at which the queued work is done and its first failure is thrown.
 */
#include "platform/qt/CanvasRecording.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/BackgroundPrintWork.h"
#include "platform/PaletteSurface.h"
#include "platform/qt/DirectImageCopy.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/A4PdfPrinter.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

// DrawScene has its coordinates laid out for this side; its pixel at 119, for example, is in the
// last column.
constexpr int kSide = 120;

PaletteSurface StripedSurface(int width, int height) {
  PaletteSurface surface(width, height);
  for (int k = 0; k < kPaletteSize; ++k) {
    // The index runs into all three colours, so no two entries are alike. Blue wraps: entry 52
    // gives 260, stored as 4.
    const auto v = static_cast<uint8_t>(k);
    surface.SetPaletteEntry(k, {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v * 5), 0});
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) surface.SetPixel(x, y, static_cast<uint8_t>((x * 29 + y * 13) & 0xFF));
  }
  return surface;
}

// Every kind of drawing, with pen, brush and font changed between them, texts placed by their
// measures, and sources that change or vanish right after they were drawn.
void DrawScene(Canvas& canvas) {
  canvas.pen = {clRed, 1, PenStyle::Dash, PenMode::Copy};
  canvas.MoveTo(2, 3);
  canvas.LineTo(110, 40);
  canvas.LineTo(20, 100);
  const std::vector<LineSegment> segments{{{5, 60}, {60, 62}}, {{70, 5}, {72, 90}}};
  canvas.Segments(segments);
  // This line starts where Segments left the pen, at (72, 90), so the pen position has to be
  // carried over in a recording too.
  canvas.LineTo(100, 110);
  canvas.pen = {clBlue, 3, PenStyle::Solid, PenMode::Copy};
  const std::vector<Point> points{{10, 10}, {50, 20}, {30, 70}};
  canvas.Polyline(points);
  canvas.brush = {RgbColor(0, 160, 60), BrushStyle::Solid};
  canvas.Polygon(points);
  // Xor depends on what lies beneath, so operations replayed out of order would change the
  // picture.
  canvas.pen = {clBlack, 1, PenStyle::Solid, PenMode::Xor};
  canvas.Rectangle(40, 40, 90, 80);
  canvas.brush = {RgbColor(200, 200, 0), BrushStyle::DiagonalCross};
  canvas.Ellipse(60, 60, 115, 115);
  canvas.brush = {RgbColor(250, 120, 0), BrushStyle::Solid};
  canvas.FillRect({0, 110, 30, 120});
  canvas.SetPixel(119, 0, clRed);

  PaletteSurface surface = StripedSurface(17, 11);
  canvas.StretchSurface({80, 2, 118, 30}, surface, CopyMode::And);
  canvas.StretchSurfacePart({2, 80, 40, 100}, surface, {0, 0, 50, 40}, {5, 5, 43, 25});
  // Cleared after it was drawn: a recording that only referred to the surface would replay the
  // cleared pixels.
  surface.Clear();
  {
    QImage picture(9, 7, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 230));
    QtCanvas source(picture);
    // Left 8 and right -1 take the nine columns from 8 down to 0, which mirrors the picture. Both
    // the picture and its canvas are gone at the end of this block, long before a replay.
    canvas.StretchCopy({30, 30, 60, 45}, source, {8, 0, -1, 7}, CopyMode::Copy);
    picture.fill(Qt::black);
  }

  canvas.SetClipRect({0, 0, 60, 60});
  canvas.font.size = 14;
  canvas.font.color = RgbColor(90, 0, 90);
  canvas.brush.style = BrushStyle::Clear;
  const std::string text = "Wg 1.5";
  // The text ends at (58, 58), just inside the clip rectangle. A measure taken in another font
  // than the one drawn with would move it.
  canvas.TextOut(58 - canvas.TextWidth(text), 58 - canvas.TextHeight(text), text);
  canvas.ResetClip();
  canvas.font.size = 9;
  canvas.brush = {clWhite, BrushStyle::Solid};
  canvas.TextOut(kSide - canvas.TextWidth("AMPLITUDE"), 90, "AMPLITUDE");
}

QImage WhitePicture() {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The scene drawn on a canvas of the target kind, directly or through a recording replayed on
// another thread, as a picture: an image the canvas draws on, or a device without an image of
// its own (a recorded Qt picture, played onto an image), which takes surfaces as pictures
// through the painter as a printer page does.
QImage SceneOn(bool ownImage, bool recorded) {
  QImage image = WhitePicture();
  QPicture device;
  {
    // The canvas lives only in this block, because the recorded Qt picture must be finished before
    // it is played below. The cast selects the constructor for a general paint device.
    const auto canvas = ownImage ? std::make_unique<QtCanvas>(image)
                                 : std::make_unique<QtCanvas>(static_cast<QPaintDevice&>(device));
    if (recorded) {
      CanvasRecording recording(*canvas);
      DrawScene(recording);
      // Joined at once, so the recording and the canvas outlive the thread and are never used by
      // two threads at the same time.
      std::thread([&recording] { recording.Replay(); }).join();
    } else {
      DrawScene(*canvas);
    }
  }
  if (!ownImage) {
    QPainter painter(&image);
    painter.drawPicture(0, 0, device);
  }
  return image;
}

// The parameter says whether the target canvas has an image of its own.
class CanvasRecordingReplayTest : public ::testing::TestWithParam<bool> {};

TEST_P(CanvasRecordingReplayTest, ReplayedOnAnotherThreadItDrawsWhatTheTargetDrawsDirectly) {
  const QImage direct = SceneOn(GetParam(), false);
  // Guards the comparison below, which two blank pictures would also pass.
  ASSERT_NE(direct, WhitePicture());
  EXPECT_EQ(SceneOn(GetParam(), true), direct);
}

INSTANTIATE_TEST_SUITE_P(ImageAndDeviceWithoutOne, CanvasRecordingReplayTest, ::testing::Bool());

TEST(CanvasRecordingTest, NothingReachesTheTargetBeforeTheReplay) {
  QImage image = WhitePicture();
  QtCanvas canvas(image);
  CanvasRecording recording(canvas);
  DrawScene(recording);
  EXPECT_EQ(image, WhitePicture());
  recording.Replay();
  EXPECT_NE(image, WhitePicture());
}

TEST(CanvasRecordingTest, MeasuresAreTheTargetsInTheFontOfTheRecording) {
  QImage image = WhitePicture();
  image.setPixel(4, 5, qRgb(1, 2, 3));
  QtCanvas target(image, 192);
  CanvasRecording recording(target);
  // The two fonts differ on purpose: a measure taken in the target's own size 8 would fail the
  // comparison, for which the target is then set to 20.
  recording.font.size = 20;
  target.font.size = 8;
  const int width = recording.TextWidth("measure");
  const int height = recording.TextHeight("measure");
  target.font.size = 20;
  EXPECT_EQ(width, target.TextWidth("measure"));
  EXPECT_EQ(height, target.TextHeight("measure"));
  EXPECT_EQ(recording.Width(), kSide);
  EXPECT_EQ(recording.Height(), kSide);
  EXPECT_FALSE(recording.IsPrinter());
  // Pixels are read through to the target, whose picture had this one set beforehand.
  EXPECT_EQ(recording.Pixel(4, 5), RgbColor(1, 2, 3));
}

// A page's pictures go back to the kept ones once replayed, and the next recording makes its
// pictures in them, with its own pixels.
TEST(CanvasRecordingTest, APagesPicturesAreKeptAfterTheReplayAndTheNextPageMakesItsOwnInThem) {
  testsupport::TempFolder folder;
  QPrinter pdf;
  testsupport::SetUpA4PdfPrinter(pdf, folder / "page.pdf", 100);
  QtPrinter printer(pdf);
  ASSERT_TRUE(printer.BeginDoc());
  RecordingPictures pictures;
  // Records one surface, replays it on another thread and takes the picture that came back. Take
  // is called while the recording still exists, so the picture must be returned by Replay and not
  // by the destructor.
  const auto replayedPicture = [&](const PaletteSurface& surface) {
    CanvasRecording page(*printer.PageCanvas(), &pictures);
    page.StretchSurface({10, 10, 10 + 2 * surface.Width(), 10 + surface.Height()}, surface, CopyMode::And);
    std::thread([&page] { page.Replay(); }).join();
    return pictures.Take();
  };
  const PaletteSurface first = StripedSurface(30, 20);
  QImage kept = replayedPicture(first);
  EXPECT_EQ(kept, SurfaceToRgbImage(first));
  // The address of the pixels tells later whether the same memory was used again.
  const uchar* pixels = kept.constBits();
  // The exchange leaves no second reference here. A QImage that is shared gets new memory when it
  // is drawn on, and the address check below would fail.
  pictures.Keep(std::exchange(kept, QImage()));

  PaletteSurface second = StripedSurface(30, 20);
  // Same size, so the kept picture fits, but other pixels, so remains of the first page would be
  // seen.
  second.Clear();
  kept = replayedPicture(second);
  EXPECT_EQ(kept.constBits(), pixels);
  EXPECT_EQ(kept, SurfaceToRgbImage(second));
  EXPECT_TRUE(pictures.Take().isNull()) << "one picture kept for one drawn";
  printer.EndDoc();
}

// A print job begun, drawn from its recording and ended by background work, as the picture
// print does it, gives a whole PDF file.
TEST(BackgroundPrintWorkTest, AJobBegunAndEndedInTheBackgroundWritesTheWholeFile) {
  testsupport::TempFolder folder;
  QPrinter pdf;
  testsupport::SetUpA4PdfPrinter(pdf, folder / "page.pdf", 100);
  QtPrinter printer(pdf);
  BackgroundPrintWork work;
  bool begun = false;
  work.Start([&] { begun = printer.BeginDoc(); });
  // The flag is written by the background work; only after Wait may it be read here.
  work.Wait();
  ASSERT_TRUE(begun);
  // Shared ownership: the copy held by the queued work keeps the recording alive until it has run.
  auto page = std::make_shared<CanvasRecording>(*printer.PageCanvas());
  DrawScene(*page);
  work.Start([&printer, page] {
    page->Replay();
    printer.EndDoc();
  });
  work.Wait();
  EXPECT_FALSE(printer.Printing());
  const std::string bytes = folder.Read("page.pdf");
  EXPECT_TRUE(bytes.starts_with("%PDF"));
  // The end mark has to lie within the last 8 bytes, which leaves room for a line end after its
  // five characters. A file cut short has none there.
  EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos);
}

TEST(BackgroundPrintWorkTest, PiecesRunInTheirOrderWithoutTheCallerAndTheFirstFailureReachesWait) {
  BackgroundPrintWork work;
  std::promise<void> callerWentOn;
  std::vector<int> order;
  work.Start([&] {
    // The first piece waits until the caller has queued all three. If Start ran the work itself,
    // set_value would never be reached and the test would hang.
    callerWentOn.get_future().wait();
    order.push_back(1);
    throw std::runtime_error("device gone");
  });
  work.Start([&] { order.push_back(2); });
  work.Start([&] { throw std::logic_error("later failure"); });
  callerWentOn.set_value();
  EXPECT_THROW(work.Wait(), std::runtime_error);
  // The failure of the first piece did not keep the second from running.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // The first Wait took the failure with it, and the later logic_error is not delivered
  // afterwards.
  EXPECT_NO_THROW(work.Wait());
}

}  // namespace
}  // namespace platform
