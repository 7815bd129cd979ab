/*
 * Checks the 8-bit dummy bitmap through the size of the file on disk, the picture Qt decodes from
 * it and the PaletteSurface that the call fills. SetUp gives the fonts, the two end layer colours
 * and the colour table known values, so that a colour found in the file tells which source it came
 * from. The tests steer the code through shared globals, so a setting made in one step still holds
 * for later calls in the same test.
 */
#include "plot/DummyBitmaps.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/PaletteSurface.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace plot {
namespace {

class DummyBitmapsTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    shell::Globals.ParameterDir = folder_.Path();
    shell::Globals.TextFont.color = platform::RgbColor(1, 2, 3);
    shell::Globals.NumberFont.color = platform::RgbColor(4, 5, 6);
    shell::Globals.SymbolFont.color = platform::RgbColor(7, 8, 9);
    shell::LayerShow.LayerShowColors[1] = platform::clGreen;
    // Only the two ends of the range 1..100 are set; they must turn up at palette indices 156 and
    // 255, which pins the offset of 155.
    shell::LayerShow.LayerShowColors[100] = platform::clNavy;
    // A recognisable point-mode scale: entry i holds (i, 255 - i, 7).
    for (int i = 0; i < ColorTableSize; ++i) Palettes.ColorTable.SetEntry(i, platform::RgbColor(i, 255 - i, 7));
  }
  // Decodes the file afresh on each call, so it shows the latest write. The check is EXPECT
  // because ASSERT cannot be used in a function that returns a value; a failed load hands back a
  // null image.
  QImage LoadDummy() const {
    QImage image;
    EXPECT_TRUE(image.load(QString::fromStdString(DummyBitmapFileName()), "BMP"));
    return image;
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_ because it holds a reference to it: it is built later and destroyed
  // earlier.
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(DummyBitmapsTest, FileIsAnEightBitBitmapWithTheDummyColourTable) {
  platform::PaletteSurface bitmap;
  ASSERT_TRUE(CreateDummyBitmap(5, 3, bitmap));
  EXPECT_EQ(DummyBitmapFileName(), folder_ / "dummy.bmp");
  // 1078 is 14 bytes of file header, 40 of info header and 256 colours of 4 bytes; the 5 pixels of
  // a row take 8 bytes.
  EXPECT_EQ(folder_.Read("dummy.bmp").size(), 1078u + 8u * 3u);

  const QImage image = LoadDummy();
  ASSERT_EQ(image.size(), QSize(5, 3));
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  EXPECT_EQ(image.pixelIndex(4, 2), 64);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(65, 190, 7));  // palette index 64 is table entry 65
  const QList<QRgb> colors = image.colorTable();
  ASSERT_EQ(colors.size(), 256);
  EXPECT_EQ(colors[0], qRgb(1, 254, 7));
  EXPECT_EQ(colors[127], qRgb(128, 127, 7));
  EXPECT_EQ(colors[128], qRgb(1, 2, 3));  // the text, number and symbol font colours
  EXPECT_EQ(colors[129], qRgb(4, 5, 6));
  EXPECT_EQ(colors[130], qRgb(7, 8, 9));
  EXPECT_EQ(colors[131], qRgb(255, 255, 255));
  EXPECT_EQ(colors[155], qRgb(255, 255, 255));
  EXPECT_EQ(colors[156], qRgb(0, 128, 0));  // layer-show colours 1..100
  EXPECT_EQ(colors[255], qRgb(0, 0, 128));

  // The shared colour table keeps the change; the bitmap is the file's picture.
  EXPECT_EQ(Palettes.ColorTable.Entry(131), platform::RgbColor(7, 8, 9));
  EXPECT_EQ(Palettes.ColorTable.Entry(140), platform::clWhite);
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.ReadPixel(2, 1), 64);
  EXPECT_EQ(bitmap.PaletteEntryAt(64), (platform::PaletteEntry{65, 190, 7, 0}));
}

TEST_F(DummyBitmapsTest, RowsArePaddedToFourBytes) {
  platform::PaletteSurface bitmap;
  // Pairs of width and stored row length, (width + 3) / 4 * 4 in whole numbers: below, on and just
  // past a multiple of four.
  for (const auto& [width, stride] : {std::pair{1, 4}, std::pair{8, 8}, std::pair{9, 12}}) {
    ASSERT_TRUE(CreateDummyBitmap(width, 2, bitmap));
    EXPECT_EQ(folder_.Read("dummy.bmp").size(), 1078u + static_cast<size_t>(stride) * 2u) << width;
    EXPECT_EQ(LoadDummy().width(), width);
  }
  // A zero width is refused and leaves the surface as the last loop pass made it, 9 wide.
  EXPECT_FALSE(CreateDummyBitmap(0, 2, bitmap));
  EXPECT_EQ(bitmap.Width(), 9);
}

TEST_F(DummyBitmapsTest, BackgroundForZeroValuesTakesIndexZeroAndTheBackgroundColour) {
  PlotGlobals.TotalBackgroundColor = platform::RgbColor(250, 240, 230);
  platform::PaletteSurface bitmap;
  PlotHost.WhiteBackgroundForFreeDatarange = true;  // without the plot options window: fill only
  ASSERT_TRUE(CreateDummyBitmap(2, 2, bitmap));
  EXPECT_EQ(LoadDummy().pixelIndex(0, 0), 0);
  EXPECT_EQ(LoadDummy().pixelColor(0, 0), QColor(1, 254, 7));

  PlotOptionControls.Exists = true;
  ASSERT_TRUE(CreateDummyBitmap(2, 2, bitmap));
  EXPECT_EQ(LoadDummy().pixelColor(0, 0), QColor(250, 240, 230));

  PlotHost.WhiteBackgroundForFreeDatarange = false;
  // Palette index 0 is table entry 1. Red replaces what the calls before left there, so red in the
  // next file shows that this call did not put the background colour in.
  Palettes.ColorTable.SetEntry(1, platform::clRed);
  ASSERT_TRUE(CreateDummyBitmap(2, 2, bitmap));
  EXPECT_EQ(LoadDummy().pixelIndex(0, 0), 64);
  EXPECT_EQ(LoadDummy().colorTable()[0], qRgb(255, 0, 0));
  // The check box alone, with the free data range flag off, switches both the fill index and the
  // colour.
  PlotOptionControls.UseBackgroundColorFor0Value.Checked = true;
  ASSERT_TRUE(CreateDummyBitmap(2, 2, bitmap));
  EXPECT_EQ(LoadDummy().pixelIndex(0, 0), 0);
  EXPECT_EQ(LoadDummy().colorTable()[0], qRgb(250, 240, 230));
}

TEST_F(DummyBitmapsTest, HeaderWriterAndReaderMeetAtTheFirstPixel) {
  const std::string name = folder_ / "dummy2.bmp";
  // Three rows of 3 pixels, each padded to 4 bytes, make 12.
  int32_t imageSize = 12;
  int32_t width = 3;
  int32_t height = 3;
  {
    platform::AtomicFileWriter file;
    // Starts as true so that the check below proves the header writer clears it.
    bool failed = true;
    WriteDummyBitmapHeader(imageSize, width, height, file, name, failed);
    ASSERT_FALSE(failed);
    const uint8_t pixels[12] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0};
    file.File().Bytes().Write(pixels, sizeof pixels);
    ASSERT_TRUE(file.Commit());
  }
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(name), "BMP"));
  EXPECT_EQ(image.pixelIndex(0, 2), 1);  // the first row written is the bottom row
  EXPECT_EQ(image.pixelIndex(2, 0), 9);

  int32_t readSize = 0;
  // Zeroed to show that the reader fills in the image size but leaves the width alone.
  width = 0;
  platform::BinaryFile in;
  ReadDummyBitmapHeader(readSize, width, height, in, name);
  EXPECT_EQ(readSize, 12);
  EXPECT_EQ(width, 0);
  // The reader stops right behind the colour table, so the next byte read is the first pixel of
  // the bottom row.
  EXPECT_EQ(in.Position(), 1078);
  uint8_t first = 0;
  ASSERT_TRUE(in.Read(&first, 1));
  EXPECT_EQ(first, 1);
}

TEST_F(DummyBitmapsTest, FileThatCannotBeStartedSetsTheFailureFlag) {
  shell::Globals.ParameterDir = folder_ / "no such folder";
  // Sized 3 x 3, unlike the 4 x 4 asked for, so an unchanged width proves that the failed call did
  // not touch the surface.
  platform::PaletteSurface bitmap(3, 3);
  EXPECT_FALSE(CreateDummyBitmap(4, 4, bitmap));
  EXPECT_TRUE(processing::TraceProcessingDialog.ProcessingFailedFlag);
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening dummy bitmap file " + DummyBitmapFileName());
  EXPECT_EQ(bitmap.Width(), 3);

  // With "check disk space" on and room enough, nothing is said and the flag is cleared.
  shell::Globals.ParameterDir = folder_.Path();
  shell::FileHeader.CheckDiskSpace = true;
  // Drops the message of the failed call; otherwise the check for silence below would find it.
  prompter_.Clear();
  EXPECT_TRUE(CreateDummyBitmap(4, 4, bitmap));
  EXPECT_FALSE(processing::TraceProcessingDialog.ProcessingFailedFlag);
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace plot
