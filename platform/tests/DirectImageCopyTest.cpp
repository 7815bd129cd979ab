/*
 * Draws the same thing twice on equal start pictures, once on an unclipped QtCanvas and once under
 * a full clip, and counts the pixels that differ. The first test calls the direct functions on a
 * bare QPainter to show when they accept or refuse the work, which gives the later comparisons
 * their meaning. The two picture and surface builders are deterministic, so both passes get
 * identical input. The last two tests leave the canvas out and check the conversion of a surface
 * to an RGB picture, including when it may write into a picture handed to it.
 */
#include "platform/qt/DirectImageCopy.h"

#include <gtest/gtest.h>

#include <utility>

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/PaletteSurface.h"
#include "platform/qt/QtCanvas.h"

namespace platform {
namespace {

// The canvas's stretched copies with the direct loops against the same copies drawn by the
// painter, which a clip over the whole picture forces (it changes no pixel).
class DirectImageCopyTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 97;
  static constexpr int kHeight = 61;

  // A picture with a pattern of stripes, so that AND and copies onto itself show every pixel.
  static QImage PatternedPicture(int width = kWidth, int height = kHeight) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
      // Red repeats only after 256 columns and green after 256 rows, because 37 and 53 are odd. In
      // a 97 by 61 picture no two pixels therefore share a colour, and a pixel fetched from the
      // wrong place shows up.
      for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 53) & 0xFF, ((x + y) % 3) * 120));
    }
    return image;
  }

  // Cells of many indices and a colour table of distinct colours.
  static PaletteSurface PatternedSurface(int width, int height) {
    PaletteSurface surface(width, height);
    for (int k = 0; k < kPaletteSize; ++k) {
      const auto v = static_cast<uint8_t>(k);
      // The first component repeats the index, so no two entries are equal even where the third
      // wraps: entry 40 gives 40, 215 and 280 - 256 = 24.
      surface.SetPaletteEntry(k, {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v * 7), 0});
    }
    for (int y = 0; y < height; ++y) {
      // The x * y term keeps a row from being a shifted copy of the one above, so a wrong row
      // can't pass for a wrong column. Cell (2, 1) gets 62 + 17 + 2 = 81.
      for (int x = 0; x < width; ++x) surface.SetPixel(x, y, static_cast<uint8_t>((x * 31 + y * 17 + x * y) & 0xFF));
    }
    return surface;
  }

  // The picture after `draw` on a canvas, directly or (painted) through the painter.
  template <typename Draw>
  static QImage Drawn(QImage picture, bool painted, Draw draw) {
    {
      // The inner scope ends the canvas, and with it the drawing, before the picture is returned.
      // The picture is a by-value copy, so the caller's start picture stays unchanged for the
      // second pass.
      QtCanvas canvas(picture);
      if (painted) canvas.SetClipRect({0, 0, picture.width(), picture.height()});
      draw(canvas);
    }
    return picture;
  }

  // Runs `draw` twice, each time on a new canvas, so `draw` must set up what it needs itself and
  // carry nothing over. Differences are counted rather than asserted one by one, so a failure
  // gives a single number with the name of the case. The size check leaves only this helper when
  // it fails; the caller's loop goes on.
  template <typename Draw>
  static void ExpectSamePixels(const QImage& start, Draw draw, const char* what) {
    const QImage direct = Drawn(start, false, draw);
    const QImage painted = Drawn(start, true, draw);
    ASSERT_EQ(direct.size(), painted.size()) << what;
    int differences = 0;
    for (int y = 0; y < direct.height(); ++y) {
      for (int x = 0; x < direct.width(); ++x) differences += direct.pixel(x, y) != painted.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differences, 0) << what;
  }
};

// The comparisons below are only worth their salt when the canvas takes the direct loops.
TEST_F(DirectImageCopyTest, DirectLoopsServeUnclippedPicturesOnly) {
  const PaletteSurface surface = PatternedSurface(3, 2);
  QImage picture = PatternedPicture();
  QPainter painter(&picture);
  EXPECT_TRUE(StretchSurfaceDirect(painter, picture, {0, 0, 10, 10}, false, false, surface, CopyMode::And));
  // Source and target are the same picture and overlap between (5, 5) and (10, 10); that alone is
  // no ground for refusal.
  EXPECT_TRUE(CopyImageDirect(painter, picture, {5, 5}, picture, {0, 0, 10, 10}, true, false));
  EXPECT_TRUE(StretchSurfacePartDirect(painter, picture, {5, 5}, {0, 0, 30, 20}, false, true, surface,
                                       {2, 3, 10, 10}, true, false));
  // The part spans columns 25 to 35, but the stretched surface is only 30 wide.
  EXPECT_FALSE(StretchSurfacePartDirect(painter, picture, {5, 5}, {0, 0, 30, 20}, false, false, surface,
                                        {25, 3, 10, 10}, false, false))
      << "a part the stretched surface does not cover";
  EXPECT_TRUE(FillRectDirect(painter, picture, {3, 4, 5, 6}, qRgb(1, 2, 3)));
  // A clip is enough to refuse calls that were accepted above with the same arguments. This is
  // what lets the painted pass get round the direct loops.
  painter.setClipRect(0, 0, 5, 5);
  EXPECT_FALSE(StretchSurfaceDirect(painter, picture, {0, 0, 10, 10}, false, false, surface, CopyMode::And));
  EXPECT_FALSE(FillRectDirect(painter, picture, {3, 4, 5, 6}, qRgb(1, 2, 3)));
  EXPECT_FALSE(CopyImageDirect(painter, picture, {5, 5}, picture, {0, 0, 10, 10}, true, false));
  // Without lifting the clip, the refusals below would prove nothing about the source's format or
  // range.
  painter.setClipping(false);
  const QImage indexed = SurfaceToImage(surface);
  // The 3 by 2 part fits the source exactly, so its indexed format is what gets it refused.
  EXPECT_FALSE(CopyImageDirect(painter, picture, {5, 5}, indexed, {0, 0, 3, 2}, false, false));
  // Columns 90 to 100 are asked of a picture 97 wide.
  EXPECT_FALSE(CopyImageDirect(painter, picture, {5, 5}, picture, {90, 0, 10, 10}, false, false))
      << "beyond the source";
}

TEST_F(DirectImageCopyTest, StretchedSurfacesMatchThePainterPixelForPixel) {
  struct Case {
    const char* what;
    int width, height;  // surface
    // Left, top, right, bottom. Left greater than right mirrors the surface, and top greater than
    // bottom turns it upside down.
    Rect destination;
  };
  const Case cases[] = {
      {"enlarged by odd factors", 7, 5, {3, 2, 3 + 7 * 13, 2 + 5 * 11}},
      {"enlarged by fractions", 13, 9, {1, 4, 90, 57}},
      {"shrunk", 151, 113, {5, 3, 92, 58}},
      {"shrunk in x, enlarged in y", 203, 11, {0, 0, kWidth, kHeight}},
      {"mirrored left to right", 13, 9, {90, 4, 1, 57}},
      {"upside down", 151, 113, {5, 58, 92, 3}},
      {"partly outside the picture", 23, 19, {-17, -9, kWidth + 13, kHeight + 21}},
      {"mirrored and partly outside", 23, 19, {kWidth + 13, kHeight + 21, -17, -9}},
      {"wholly outside", 5, 5, {kWidth + 1, 0, kWidth + 20, 10}},
      {"one cell", 1, 1, {10, 10, 33, 47}},
  };
  for (const Case& c : cases) {
    const PaletteSurface surface = PatternedSurface(c.width, c.height);
    for (const CopyMode mode : {CopyMode::Copy, CopyMode::And, CopyMode::NotSource}) {
      // Each mode starts from a fresh pattern, since And combines the surface with what the
      // picture already holds.
      ExpectSamePixels(PatternedPicture(), [&](Canvas& canvas) { canvas.StretchSurface(c.destination, surface, mode); },
                       c.what);
    }
  }
}

TEST_F(DirectImageCopyTest, FilledRectanglesMatchThePainterPixelForPixel) {
  const Rect rects[] = {{3, 2, 40, 30}, {0, 0, 1, 1}, {-5, -7, 20, 9}, {kWidth - 4, kHeight - 3, kWidth + 9, kHeight + 9},
                        {kWidth + 1, 0, kWidth + 5, 10}};
  for (const Rect& r : rects) {
    ExpectSamePixels(PatternedPicture(), [&](Canvas& canvas) {
      // The brush is set inside the lambda because each pass has a canvas of its own.
      canvas.brush.color = RgbColor(200, 30, 90);
      canvas.FillRect(r);
    }, "fill");
  }
}

// A section-sized point picture, whose long rows show any drift of the scaling rule.
TEST_F(DirectImageCopyTest, LargeStretchedSurfaceMatchesThePainter) {
  // Columns grow by 1541 / 1428, about 1.08, while rows shrink by 937 / 1024, about 0.92, so both
  // directions of scaling are tried at ratios close to one.
  const PaletteSurface surface = PatternedSurface(1428, 1024);
  ExpectSamePixels(PatternedPicture(1541, 937),
                   [&](Canvas& canvas) { canvas.StretchSurface({0, 0, 1541, 937}, surface, CopyMode::And); }, "large");
}

TEST_F(DirectImageCopyTest, UnscaledCopiesMatchThePainterPixelForPixel) {
  struct Case {
    const char* what;
    Rect destination;
    Rect source;
  };
  const Case cases[] = {
      {"moved", {10, 5, 50, 35}, {40, 20, 80, 50}},
      {"mirrored left to right", {50, 5, 10, 35}, {40, 20, 80, 50}},
      {"upside down by the source", {10, 5, 50, 35}, {40, 50, 80, 20}},
      {"mirrored twice", {50, 35, 10, 5}, {80, 50, 40, 20}},
      {"partly outside the picture", {-20, -10, 60, 50}, {0, 0, 80, 60}},
  };
  // At 81 by 61 it holds the source rectangles below, which reach 80 and 60 at most. Mirroring
  // sets its pattern apart from that of the target.
  const QImage other = PatternedPicture(81, 61).mirrored(true, true);
  for (const Case& c : cases) {
    ExpectSamePixels(PatternedPicture(), [&](Canvas& canvas) {
      QImage source = other;
      QtCanvas sourceCanvas(source);
      canvas.StretchCopy(c.destination, sourceCanvas, c.source, CopyMode::Copy);
    }, c.what);
    // Onto itself, as a scrolled picture moves.
    ExpectSamePixels(PatternedPicture(),
                     [&](Canvas& canvas) { canvas.StretchCopy(c.destination, canvas, c.source, CopyMode::Copy); },
                     c.what);
  }
}

// A surface shown through the part of a picture it was stretched onto: one pass against the
// stretch onto a picture between and the copy of its part, which the painter draws.
TEST_F(DirectImageCopyTest, StretchedSurfacePartsMatchTheTwoCopiesPixelForPixel) {
  // `stretched` is where the surface lands on the picture between, and `source` is the part of
  // that picture copied to `destination`. The two have equal sizes in each case, so only the
  // stretch scales: in "a moved part", pixel (3, 7) shows pixel (20, 30) of the picture between.
  struct Case {
    const char* what;
    Rect destination;
    Rect stretched;
    Rect source;
  };
  const Case cases[] = {
      {"the whole picture between", {10, 5, 70, 45}, {0, 0, 60, 40}, {0, 0, 60, 40}},
      {"a moved part", {3, 7, 53, 37}, {0, 0, 83, 71}, {20, 30, 70, 60}},
      {"mirrored left to right", {53, 7, 3, 37}, {0, 0, 83, 71}, {20, 30, 70, 60}},
      {"upside down by the source", {3, 7, 53, 37}, {0, 0, 83, 71}, {20, 60, 70, 30}},
      {"a mirrored surface, copied upside down", {3, 7, 53, 37}, {83, 0, 0, 71}, {20, 60, 70, 30}},
      {"partly outside the picture", {-20, -10, 80, 70}, {0, 0, 100, 80}, {0, 0, 100, 80}},
      {"a part the surface does not cover", {0, 0, 60, 40}, {10, 5, 50, 30}, {0, 0, 60, 40}},
  };
  const PaletteSurface surface = PatternedSurface(29, 17);
  for (const Case& c : cases) {
    ExpectSamePixels(PatternedPicture(),
                     [&](Canvas& canvas) { canvas.StretchSurfacePart(c.destination, surface, c.stretched, c.source); },
                     c.what);
  }
}

TEST_F(DirectImageCopyTest, SurfacesInTheirColoursMatchTheIndexedPictureConverted) {
  struct Case {
    const char* what;
    int width, height;
  };
  const Case cases[] = {
      {"one row with a padded stride", 5, 1},
      {"rows for several threads", 97, 1000},
  };
  for (const Case& c : cases) {
    const PaletteSurface surface = PatternedSurface(c.width, c.height);
    const QImage rgb = SurfaceToRgbImage(surface);
    EXPECT_EQ(rgb.format(), QImage::Format_RGB32) << c.what;
    EXPECT_EQ(rgb, SurfaceToImage(surface).convertToFormat(QImage::Format_RGB32)) << c.what;
  }
  // A surface without columns gives a null picture, even though it has 5 rows.
  EXPECT_TRUE(SurfaceToRgbImage(PaletteSurface(0, 5)).isNull());
}

TEST_F(DirectImageCopyTest, APictureIsMadeInTheReusedOnesPixelsOnlyWhereThoseFitAndAreNotShared) {
  const PaletteSurface before = PatternedSurface(40, 30);
  PaletteSurface after = PatternedSurface(40, 30);
  // Nearly all cells change from `before`, so pixels left over in the reused picture would break
  // the comparison with `expected`.
  after.Clear();
  after.SetPixel(3, 4, 200);
  const QImage expected = SurfaceToRgbImage(after);

  QImage reused = SurfaceToRgbImage(before);
  // constBits() doesn't detach, so the address stays that of the picture's own pixels and can be
  // compared after the move.
  const uchar* pixels = reused.constBits();
  const QImage made = SurfaceToRgbImage(after, std::move(reused));
  EXPECT_EQ(made.constBits(), pixels);
  EXPECT_EQ(made, expected);

  // `copy` holds the same pixels as `shared`, so writing in place would change it too; the
  // conversion has to use other memory.
  QImage shared = SurfaceToRgbImage(before);
  const QImage copy = shared;
  EXPECT_EQ(SurfaceToRgbImage(after, shared), expected);
  EXPECT_EQ(copy, SurfaceToRgbImage(before)) << "a picture shared with a copy is left as it is";

  EXPECT_EQ(SurfaceToRgbImage(after, SurfaceToRgbImage(PatternedSurface(41, 30))), expected) << "another size";
  // Size and bytes per pixel match here, so only the format tells this picture from one that can
  // be reused.
  EXPECT_EQ(SurfaceToRgbImage(after, QImage(40, 30, QImage::Format_ARGB32)), expected) << "another form";
}

}  // namespace
}  // namespace platform
