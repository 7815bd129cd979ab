/*
 * Builds an 8-bit picture by writing a bitmap file to disk and reading it back. CreateDummyBitmap
 * checks the size, has WriteDummyBitmapHeader start the file, appends the pixel rows, commits and
 * loads the result. The colours come from DummyBitmapColors, which edits the shared
 * Palettes.ColorTable on the way, so starting a file also changes what other users of that table
 * see. BackgroundKeptForZero steers both colour entry 1 and the fill index.
 */
#include "plot/DummyBitmaps.h"

#include <climits>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/BinaryFile.h"
#include "platform/BmpFile.h"
#include "platform/FileSystem.h"
#include "platform/PaletteSurface.h"
#include "platform/Prompter.h"
#include "plot/ColorMapping.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace plot {
namespace {

// Free space asked for beyond the pixel data.
constexpr int64_t kDummySpareBytes = 8192;
// ColorTable entries of the three font colours and of layer-show layer 1.
constexpr int32_t kFontColorEntry = 129;
constexpr int32_t kFirstLayerShowEntry = 157;
// Zero-level palette index of the point-mode colour scale.
constexpr uint8_t kZeroLevelFill = 64;
// Offset of the image size in the file header.
constexpr int64_t kImageSizeOffset = 34;

bool BackgroundKeptForZero() {
  return IsChecked(PlotOptionControls.UseBackgroundColorFor0Value) || PlotHost.WhiteBackgroundForFreeDatarange;
}

}  // namespace

platform::PaletteTable DummyBitmapColors() {
  TColorTable& table = Palettes.ColorTable;
  // The white fill has to come first, because the layer and font colours overwrite parts of it;
  // entries 132..156 get no other colour and stay white.
  for (int32_t i = kFontColorEntry; i < ColorTableSize; ++i) table.SetEntry(i, platform::clWhite);
  for (int32_t layer = 1; layer <= shell::LayerShowLayerCount; ++layer) {
    table.SetEntry(kFirstLayerShowEntry + layer - 1, shell::LayerShow.LayerShowColors[static_cast<size_t>(layer)]);
  }
  table.SetEntry(kFontColorEntry, shell::Globals.TextFont.color);
  table.SetEntry(kFontColorEntry + 1, shell::Globals.NumberFont.color);
  table.SetEntry(kFontColorEntry + 2, shell::Globals.SymbolFont.color);
  if (PlotOptionControls.Exists && BackgroundKeptForZero()) table.SetEntry(1, PlotGlobals.TotalBackgroundColor);

  platform::PaletteTable colors{};
  for (int32_t k = 0; k < platform::kPaletteSize; ++k) {
    colors[static_cast<size_t>(k)] = {table.Red[k + 1], table.Green[k + 1], table.Blue[k + 1], 0};
  }
  return colors;
}

uint8_t DummyBitmapFillIndex() { return BackgroundKeptForZero() ? ColorIndexOffset : kZeroLevelFill; }

std::string DummyBitmapFileName() { return platform::JoinPath(shell::Globals.ParameterDir, "dummy.bmp"); }

void WriteDummyBitmapHeader(int32_t& imageSize, int32_t& width, int32_t& height, platform::AtomicFileWriter& file,
                            const std::string& fileName, bool& failed) {
  failed = false;
  // Widened to 64 bits before the addition, so a size near the int32_t limit cannot overflow. An
  // image of 10000 bytes asks for 18192, which the message shows as 17 kbyte.
  const int64_t required = int64_t{imageSize} + kDummySpareBytes;
  if (shell::FileHeader.CheckDiskSpace && platform::FreeSpace(fileName) < required) {
    platform::ShowError("not enough space on disk " + platform::FolderOfPath(fileName) +
                        " required space: " + std::to_string(required / 1024) + " kbyte");
    failed = true;
    return;
  }
  if (!file.Begin(fileName)) {
    platform::ShowError("error during opening dummy bitmap file " + fileName);
    failed = true;
    return;
  }
  const auto header = platform::Bmp8Header(width, height, imageSize, DummyBitmapColors());
  file.File().Bytes().Write(header.data(), header.size());
}

void ReadDummyBitmapHeader(int32_t& imageSize, int32_t& /*width*/, int32_t& /*height*/, platform::BinaryFile& file,
                           const std::string& fileName) {
  std::vector<uint8_t> header(platform::Bmp8PixelOffset);
  if (!file.Open(fileName, platform::OpenMode::ReadOnly) || !file.Read(header.data(), header.size())) return;
  // The size is stored low byte first: 16, 39, 0, 0 gives 16 + 39 * 256 = 10000. The top byte is
  // made unsigned before its shift, since 128 or more shifted by 24 does not fit a signed int.
  imageSize = static_cast<int32_t>(header[kImageSizeOffset] | header[kImageSizeOffset + 1] << 8 |
                                   header[kImageSizeOffset + 2] << 16 | uint32_t{header[kImageSizeOffset + 3]} << 24);
}

bool CreateDummyBitmap(int32_t width, int32_t height, platform::PaletteSurface& bitmap) {
  const int64_t stride = platform::BmpRowStride(width, 8);
  // The 64-bit product must leave room for the header and the spare bytes, so the cast below loses
  // nothing. A width of 5 has a stride of 8, so 5 x 10 pixels take 80 bytes.
  if (width < 1 || height < 1 || stride * height > INT32_MAX - platform::Bmp8PixelOffset - kDummySpareBytes) {
    return false;
  }
  int32_t imageSize = static_cast<int32_t>(stride * height);
  const std::string fileName = DummyBitmapFileName();
  platform::AtomicFileWriter file;
  // A reference to the dialog's flag, so the header step also clears a failure left from before. A
  // size rejected above leaves the flag alone, and a failed commit or read is reported by the
  // return value only.
  bool& failed = processing::TraceProcessingDialog.ProcessingFailedFlag;
  WriteDummyBitmapHeader(imageSize, width, height, file, fileName, failed);
  if (failed) return false;
  // Every row the same: the fill index, padding included.
  const uint8_t fill = DummyBitmapFillIndex();
  const std::vector<uint8_t> row(static_cast<size_t>(stride), fill);
  for (int32_t y = 0; y < height; ++y) {
    if (!file.File().Bytes().Write(row.data(), row.size())) break;
  }
  if (!file.Commit(platform::AtomicFileWriter::Durability::ScratchOnly)) return false;
  return platform::ReadBmp8(fileName, bitmap);
}

}  // namespace plot
