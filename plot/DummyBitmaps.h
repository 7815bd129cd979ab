#pragma once
// Dummy bitmap files: 8-bit bitmap files in the parameter folder through which the plot engine
// makes large palette pictures quickly and hands pixel-by-pixel point-mode images on. Their
// colour table is the display colour table (palette index k shows ColorTable entry k + 1),
// extended by the three font colours and the 100 layer-show colours. The files stay on disk and
// are overwritten by the next plot.
#include <cstdint>
#include <string>

#include "platform/PaletteSurface.h"

namespace platform {
class AtomicFileWriter;
class BinaryFile;
}  // namespace platform

namespace plot {

// ParameterDir + "/dummy.bmp", shared by all windows.
std::string DummyBitmapFileName();

// Starts the dummy bitmap `fileName` of `width` x `height` pixels whose pixel data are
// `imageSize` bytes (row stride, the width raised to a multiple of 4, times height): checks the
// free space when "check disk space" is on ("not enough space on disk " + the file's folder +
// " required space: " + (imageSize + 8192) div 1024 + " kbyte"), begins the new file
// ("error during opening dummy bitmap file " + fileName) and writes the header and the colour
// table. Before the table is written the shared colour table is changed for good: entries
// 129..256 white, 157..256 the layer-show colours, 129..131 the colours of the text, number and
// symbol fonts, and entry 1 the total background colour when the plot options keep index 0 for
// the background ("background for 0 values" or "White background for free datarange"). The
// caller then writes imageSize pixel bytes to file.File() and commits. `failed` tells whether
// the file could not be started (nothing is written then).
void WriteDummyBitmapHeader(int32_t& imageSize, int32_t& width, int32_t& height, platform::AtomicFileWriter& file,
                            const std::string& fileName, bool& failed);

// Opens a dummy bitmap file for reading, positioned at its first pixel byte, and returns the
// image size stored in its header (width and height are left as they are). Errors stay pending
// in `file` without a message; the image size is then left unchanged. Called by the 3D window,
// which reads its scratch bitmaps back (not built yet); the tests reach it directly.
void ReadDummyBitmapHeader(int32_t& imageSize, int32_t& width, int32_t& height, platform::BinaryFile& file,
                           const std::string& fileName);

// Changes the shared colour table as WriteDummyBitmapHeader does and returns the colour table
// of a dummy bitmap: palette index k is ColorTable entry k + 1.
platform::PaletteTable DummyBitmapColors();

// Palette index that fills a new dummy bitmap and a point-mode pixel buffer: ColorIndexOffset
// when the plot options keep index 0 for the background ("background for 0 values" or "White
// background for free datarange"), else the zero level 64.
uint8_t DummyBitmapFillIndex();

// Makes `bitmap` an 8-bit picture of `width` x `height` pixels with the dummy colour table,
// filled with the zero-level colour (64) or, when index 0 is kept for the background, with
// index ColorIndexOffset, by way of the file DummyBitmapFileName(). A failure to start the
// file sets the trace-processing dialog's ProcessingFailedFlag. False, with `bitmap`
// unchanged, when no picture was made (also for sizes below 1 pixel).
bool CreateDummyBitmap(int32_t width, int32_t height, platform::PaletteSurface& bitmap);

}  // namespace plot
