// Writing pictures: 24-bit PCX files as an independent reader (python's imaging library) opens
// them (every colour, also bytes that must be coded as runs, runs longer than one code allows,
// odd widths with their padding byte, refused sizes), and the program's JPEG and TIFF encoding.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/IoResult.h"
#include "platform/PcxFile.h"
#include "platform/PictureFileWriter.h"
#include "platform/testing/CommandOutput.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

// Size and the red, green, blue of the pixels at `points` as python's imaging library reads them.
std::string ReadPcxWithPil(const std::string& path, const std::vector<std::pair<int, int>>& points) {
  std::string script = "from PIL import Image\nim = Image.open('" + path +
                       "').convert('RGB')\nprint(im.size[0], im.size[1], end='')\n";
  for (const auto& [x, y] : points) {
    script += "print(' %d/%d/%d' % im.getpixel((" + std::to_string(x) + "," + std::to_string(y) + ")), end='')\n";
  }
  std::ofstream(path + ".py") << script;
  return testsupport::CommandOutput("/usr/bin/python3 " + path + ".py");
}

TEST(PictureFileWritingTest, EveryPixelReadsBackInAnIndependentReader) {
  testsupport::TempFolder folder;
  // 71 pixels wide (odd, a run longer than 63): a top row of one colour with bytes of 0xC0 and
  // above, a bottom row with a different colour in every pixel.
  constexpr int kWidth = 71;
  std::vector<Color> pixels(2 * kWidth, RgbColor(0xC0, 0xFF, 0xC1));
  for (int x = 0; x < kWidth; ++x) pixels[kWidth + x] = RgbColor(x, 255 - x, 3 * x);
  ASSERT_EQ(WritePcx24(folder / "two.pcx", kWidth, 2, pixels), 0);
  EXPECT_EQ(folder.Read("two.pcx")[66], 72);  // bytes per plane line: even

  EXPECT_EQ(ReadPcxWithPil(folder / "two.pcx", {{0, 0}, {70, 0}, {0, 1}, {64, 1}, {70, 1}}),
            "71 2 192/255/193 192/255/193 0/255/0 64/191/192 70/185/210");
}

TEST(PictureFileWritingTest, SizesThatDoNotFitTheFileAreRefused) {
  testsupport::TempFolder folder;
  const std::vector<Color> pixels(6, clWhite);
  EXPECT_EQ(WritePcx24(folder / "short.pcx", 3, 3, pixels), IoSystemErrorBase + EINVAL);
  EXPECT_EQ(WritePcx24(folder / "none.pcx", 0, 6, pixels), IoSystemErrorBase + EINVAL);
  EXPECT_EQ(folder.EntryCount(), 0);
}

TEST(PictureFileWritingTest, TheProgramsWriterEncodesJpegTiffAndPngOnly) {
  const PictureFileWriter& writer = CurrentPictureFileWriter();
  const std::vector<Color> pixels(4, clRed);
  std::string bytes;
  ASSERT_TRUE(writer.Encode("JPG", 2, 2, pixels, bytes));
  EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
  ASSERT_TRUE(writer.Encode("TIF", 2, 2, pixels, bytes));
  EXPECT_EQ(bytes.substr(0, 4), std::string("II*\0", 4));
  ASSERT_TRUE(writer.Encode("PNG", 2, 2, pixels, bytes));
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1A\n");
  bytes = "kept";
  EXPECT_FALSE(writer.Encode("GIF", 2, 2, pixels, bytes));
  EXPECT_FALSE(writer.Encode("JPG", 2, 3, pixels, bytes));
  EXPECT_EQ(bytes, "kept");
  EXPECT_NE(writer.CreatePicture(3, 2), nullptr);
}

}  // namespace
}  // namespace platform
