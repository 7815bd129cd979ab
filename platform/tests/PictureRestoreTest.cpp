// A picture restored from its clean copy after drawings over it: whatever was drawn and however
// the two pictures changed in between, the result equals the clean copy.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtPicture.h"

namespace platform {
namespace {

// The drawings keep to the top left 200 x 120 pixels, well under half the picture, so that the
// restore copies back only what they changed.
constexpr int kWidth = 500;
constexpr int kHeight = 300;

// A clean picture of coloured stripes, so that every misplaced pixel shows.
void PaintStripes(QtPicture& picture, int shift) {
  Canvas& canvas = picture.GetCanvas();
  canvas.brush.style = BrushStyle::Solid;
  for (int x = 0; x < kWidth; x += 5) {
    canvas.brush.color = RgbColor((x * 7 + shift) % 256, (x * 3) % 256, 255 - x % 256);
    canvas.FillRect({x, 0, x + 5, kHeight});
  }
}

bool SameImage(const QtPicture& a, const QtPicture& b) { return a.Image() == b.Image(); }

struct Drawing {
  std::string name;
  std::function<void(Canvas&)> draw;
};

std::vector<Drawing> Drawings() {
  return {
      {"thin line", [](Canvas& c) { c.MoveTo(3, 4), c.LineTo(150, 90); }},
      {"xor line", [](Canvas& c) { c.pen = {clWhite, 1, PenStyle::Solid, PenMode::Xor}, c.MoveTo(199, 0), c.LineTo(0, 119); }},
      {"wide line", [](Canvas& c) { c.pen.width = 7, c.MoveTo(190, 5), c.LineTo(10, 115); }},
      {"dashed polyline", [](Canvas& c) {
         c.pen.style = PenStyle::Dash;
         const Point points[] = {{0, 0}, {60, 100}, {120, 10}, {199, 119}};
         c.Polyline(points);
       }},
      {"segments", [](Canvas& c) {
         const LineSegment segments[] = {{{5, 60}, {195, 62}}, {{100, 0}, {101, 119}}};
         c.Segments(segments);
       }},
      {"xor polygon", [](Canvas& c) {
         c.pen.mode = PenMode::Xor;
         c.brush.style = BrushStyle::Solid;
         const Point points[] = {{20, 20}, {180, 30}, {90, 110}};
         c.Polygon(points);
       }},
      {"rectangle and ellipse", [](Canvas& c) {
         c.pen.width = 3;
         c.Rectangle(10, 10, 80, 50);
         c.Ellipse(120, 40, 190, 118);
       }},
      {"fill", [](Canvas& c) {
         c.brush.style = BrushStyle::Solid;
         c.brush.color = clRed;
         c.FillRect({-10, 30, 40, 200});
       }},
      {"text", [](Canvas& c) {
         c.font.orientation = 900;
         c.TextOut(100, 100, "velocity 1500");
       }},
      {"pixels", [](Canvas& c) {
         for (int i = 0; i < 300; ++i) c.SetPixel((i * 37) % 200, (i * 11) % 120, clBlue);
       }},
      {"surface", [](Canvas& c) {
         PaletteSurface surface(4, 3);
         c.StretchSurface({30, 20, 90, 80}, surface, CopyMode::Copy);
       }},
  };
}

TEST(PictureRestoreTest, EveryKindOfDrawingIsUndoneByTheRestore) {
  QtPicture clean(kWidth, kHeight);
  PaintStripes(clean, 0);
  QtPicture picture(kWidth, kHeight);
  picture.RestoreFrom(clean);
  ASSERT_TRUE(SameImage(picture, clean));
  // One drawing at a time, then all of them between two restores.
  for (const Drawing& drawing : Drawings()) {
    picture.GetCanvas().pen = {};
    picture.GetCanvas().brush = {};
    drawing.draw(picture.GetCanvas());
    EXPECT_FALSE(SameImage(picture, clean)) << drawing.name;
    picture.RestoreFrom(clean);
    EXPECT_TRUE(SameImage(picture, clean)) << drawing.name;
  }
  for (const Drawing& drawing : Drawings()) drawing.draw(picture.GetCanvas());
  picture.RestoreFrom(clean);
  EXPECT_TRUE(SameImage(picture, clean));
}

TEST(PictureRestoreTest, ChangesOfTheCleanPictureOrOfTheSizeAreTakenOverWhole) {
  QtPicture clean(kWidth, kHeight);
  PaintStripes(clean, 0);
  QtPicture other(kWidth, kHeight);
  PaintStripes(other, 100);
  QtPicture picture(kWidth, kHeight);
  picture.RestoreFrom(clean);
  const auto drawLine = [&picture] { picture.GetCanvas().MoveTo(0, 60), picture.GetCanvas().LineTo(199, 61); };
  // The clean picture drawn on elsewhere: the restore shows that too.
  drawLine();
  clean.GetCanvas().brush = {clGreen, BrushStyle::Solid};
  clean.GetCanvas().FillRect({150, 0, 200, 20});
  picture.RestoreFrom(clean);
  EXPECT_TRUE(SameImage(picture, clean));
  // Another clean picture.
  drawLine();
  picture.RestoreFrom(other);
  EXPECT_TRUE(SameImage(picture, other));
  // The picture made anew.
  picture.SetSize(kWidth, kHeight);
  picture.RestoreFrom(other);
  EXPECT_TRUE(SameImage(picture, other));
  // A new clean picture made where an old one was.
  QtPicture* replaced = new QtPicture(kWidth, kHeight);
  PaintStripes(*replaced, 50);
  picture.RestoreFrom(*replaced);
  drawLine();
  delete replaced;
  replaced = new QtPicture(kWidth, kHeight);
  PaintStripes(*replaced, 10);
  picture.RestoreFrom(*replaced);
  EXPECT_TRUE(SameImage(picture, *replaced));
  delete replaced;
}

TEST(PictureRestoreTest, MoreDrawingsThanAreWorthCopyingOneByOneStillRestore) {
  QtPicture clean(kWidth, kHeight);
  PaintStripes(clean, 0);
  QtPicture picture(kWidth, kHeight);
  picture.RestoreFrom(clean);
  Canvas& canvas = picture.GetCanvas();
  for (int i = 0; i < 40000; ++i) canvas.SetPixel(i % 200, (i / 200) % 120, clBlack);
  picture.RestoreFrom(clean);
  EXPECT_TRUE(SameImage(picture, clean));
}

}  // namespace
}  // namespace platform
