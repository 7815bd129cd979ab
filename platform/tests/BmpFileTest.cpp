/*
 * Checks the BMP writers and the 8-bit reader at three levels: the bytes in the file, the picture
 * an independent reader (Qt) makes of them, and the surface read back. The independent reader
 * matters because a mistake shared by the writer and its own reader would cancel out. Row 0 of a
 * PaletteSurface is the bottom row while QImage counts from the top, so the y of a pixel turns
 * over between the two. WriteBmp24 takes its pixels top row first.
 */
#include "platform/BmpFile.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstring>
#include <vector>

#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

// Copies the four bytes as they stand, which suits any alignment but gives the right number only
// on a little-endian machine, the byte order of BMP. The caller must make sure that offset + 4
// lies within the bytes.
uint32_t FieldAt(const std::string& bytes, size_t offset) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

TEST(BmpFileTest, EightBitFileHasItsLayoutAndOpensInAnIndependentReader) {
  testsupport::TempFolder folder;
  // The widths cover the row padding: 1 needs three bytes to fill up to 4, 5 needs three to reach
  // 8, and 8 needs none.
  for (const int width : {1, 5, 8}) {
    PaletteSurface surface(width, 3);
    surface.SetPaletteEntry(0, {250, 240, 230, 1});
    surface.SetPaletteEntry(7, {10, 20, 30, 0});
    surface.SetPaletteEntry(255, {0, 0, 255, 0});
    surface.SetPixel(0, 0, 7);          // bottom left
    surface.SetPixel(width - 1, 2, 255);  // top right
    const std::string path = folder / "eight.bmp";
    ASSERT_EQ(WriteBmp8(path, surface), 0);

    const std::string bytes = folder.Read("eight.bmp");
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    // 1078 is 14 + 40 bytes of headers and 256 palette entries of 4 bytes. This is asserted first
    // because the field reads below rely on the length.
    ASSERT_EQ(bytes.size(), 1078 + stride * 3) << width;
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(FieldAt(bytes, 2), bytes.size());
    EXPECT_EQ(FieldAt(bytes, 10), 1078u);
    EXPECT_EQ(FieldAt(bytes, 34), stride * 3);
    EXPECT_EQ(FieldAt(bytes, 46), 256u);
    // The length is given explicitly because the expected bytes end in a zero, which would
    // otherwise end the string early.
    EXPECT_EQ(bytes.substr(54 + 4 * 7, 4), std::string("\x1e\x14\x0a\x00", 4));  // blue, green, red, 0
    EXPECT_EQ(static_cast<uint8_t>(bytes[1078]), 7);  // the first stored row is the bottom row

    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(path), "BMP"));
    ASSERT_EQ(image.size(), QSize(width, 3));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    // Surface pixel (0, 0) is at the bottom, so it appears in image row 2 of 0 to 2.
    EXPECT_EQ(image.pixelColor(0, 2), QColor(10, 20, 30));
    EXPECT_EQ(image.pixelColor(width - 1, 0), QColor(0, 0, 255));
    // A picture one pixel wide has no column 1. The pixel checked was never set, so it shows the
    // colour of entry 0.
    if (width > 1) {
      EXPECT_EQ(image.pixelColor(1, 1), QColor(250, 240, 230));
    }
  }
}

TEST(BmpFileTest, EightBitFilesReadBackWithTheirColoursAndRowOrder) {
  testsupport::TempFolder folder;
  PaletteSurface surface(5, 2);
  surface.SetPaletteEntry(3, {1, 2, 3, 0});
  surface.SetPixel(4, 1, 3);
  ASSERT_EQ(WriteBmp8(folder / "a.bmp", surface), 0);
  PaletteSurface loaded;
  ASSERT_TRUE(ReadBmp8(folder / "a.bmp", loaded));
  EXPECT_EQ(loaded.Width(), 5);
  EXPECT_EQ(loaded.Height(), 2);
  EXPECT_EQ(loaded.ReadPixel(4, 1), 3);
  EXPECT_EQ(loaded.PaletteEntryAt(3), (PaletteEntry{1, 2, 3, 0}));

  // The same picture stored top-down (negative height, top row first).
  std::string topDown = folder.Read("a.bmp");
  const int32_t negativeHeight = -2;
  std::memcpy(topDown.data() + 22, &negativeHeight, 4);
  // Width 5 is padded to rows of 8 bytes: the bottom row is at 1078 and the top row at 1086.
  // Exchanging them matches the negative height, so the picture must read back unchanged.
  topDown = topDown.substr(0, 1078) + topDown.substr(1086, 8) + topDown.substr(1078, 8);
  PaletteSurface fromTopDown;
  ASSERT_TRUE(ReadBmp8(folder.Write("top.bmp", topDown), fromTopDown));
  EXPECT_EQ(fromTopDown.ReadPixel(4, 1), 3);
  EXPECT_EQ(fromTopDown.ReadPixel(4, 0), 0);
}

TEST(BmpFileTest, DamagedOrForeignFilesLeaveTheSurfaceAlone) {
  testsupport::TempFolder folder;
  PaletteSurface surface(3, 3);
  ASSERT_EQ(WriteBmp8(folder / "good.bmp", surface), 0);
  const std::string good = folder.Read("good.bmp");
  std::string wrongSignature = good;
  wrongSignature[0] = 'X';
  std::string hugeHeight = good;
  // With rows of 4 bytes this height gives 2^32 bytes of pixels, which wraps to 0 in 32-bit
  // arithmetic and could pass for a size that fits.
  const int32_t height = 1 << 30;
  std::memcpy(hugeHeight.data() + 22, &height, 4);
  // In order: the last pixel byte missing, a cut inside the palette, a wrong signature, a height
  // the data cannot fill, and an empty file.
  const std::string cases[] = {good.substr(0, good.size() - 1), good.substr(0, 60), wrongSignature, hugeHeight, ""};
  // A size and a pixel unlike those in the files reveal a surface that was changed before the
  // failure was noticed.
  PaletteSurface target(7, 1);
  target.SetPixel(6, 0, 4);
  for (const std::string& content : cases) {
    EXPECT_FALSE(ReadBmp8(folder.Write("bad.bmp", content), target)) << content.size();
    EXPECT_EQ(target.Width(), 7);
    EXPECT_EQ(target.ReadPixel(6, 0), 4);
  }
  EXPECT_FALSE(ReadBmp8(folder / "missing.bmp", target));
}

TEST(BmpFileTest, TwentyFourBitFileOpensWithItsColours) {
  testsupport::TempFolder folder;
  const std::vector<Color> pixels{clRed, clLime, clBlue,  // top row
                                  RgbColor(1, 2, 3), clWhite, clBlack};
  ASSERT_EQ(WriteBmp24(folder / "rgb.bmp", 3, 2, pixels), 0);
  EXPECT_EQ(folder.Read("rgb.bmp").size(), 54u + 12u * 2u);  // rows of 9 bytes padded to 12
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(folder / "rgb.bmp"), "BMP"));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(2, 0), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(0, 1), QColor(1, 2, 3));
  // Nine pixels are needed and six are given. The refused call must not leave a file behind, so
  // only rgb.bmp is counted.
  EXPECT_NE(WriteBmp24(folder / "short.bmp", 3, 3, pixels), 0);
  EXPECT_EQ(folder.EntryCount(), 1);
}

}  // namespace
}  // namespace platform
