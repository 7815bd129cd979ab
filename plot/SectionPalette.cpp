// The display palette handed to an image through a small bitmap file.
#include <array>
#include <cstdint>
#include <numeric>

#include "platform/AtomicFileWriter.h"
#include "platform/BmpFile.h"
#include "plot/PlotState.h"
#include "plot/SectionWindow.h"
#include "shell/state/ShellState.h"

namespace plot {

// Writes the colour table as a bitmap, reads that back and passes on only its palette. The image
// is changed in the last step, so it keeps its old palette whenever false is returned.
bool SetImagePaletteFromColorTable(platform::PaletteSurface& image) {
  // A 4 x 4 picture whose header announces 256 pixel bytes, followed by the bytes 0..255.
  constexpr int32_t kSide = 4;
  constexpr int32_t kPixelBytes = 256;
  const std::string fileName = shell::Globals.ParameterDir + "/palette.bmp";
  platform::PaletteTable colors{};
  const TColorTable& table = Palettes.ColorTable;
  for (int32_t i = 0; i < platform::kPaletteSize; ++i) {
    // The colour table counts from 1 and the palette from 0: palette entry 0 comes from table
    // element 1.
    colors[static_cast<size_t>(i)] = {table.Red[static_cast<size_t>(i) + 1], table.Green[static_cast<size_t>(i) + 1],
                                      table.Blue[static_cast<size_t>(i) + 1], 0};
  }
  const auto header = platform::Bmp8Header(kSide, kSide, kPixelBytes, colors);
  std::array<uint8_t, kPixelBytes> pixels{};
  std::iota(pixels.begin(), pixels.end(), uint8_t{0});
  platform::AtomicFileWriter out;
  if (!out.Begin(fileName)) return false;
  out.File().Write(header.data(), static_cast<int64_t>(header.size()));
  out.File().Write(pixels.data(), kPixelBytes);
  // The read below opens the file by its final name, so the write has to be committed first.
  if (!out.Commit()) return false;

  platform::PaletteSurface loaded;
  if (!platform::ReadBmp8(fileName, loaded)) return false;
  image.SetPalette(loaded.Palette());
  return true;
}

}  // namespace plot
