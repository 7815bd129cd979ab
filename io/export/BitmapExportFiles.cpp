/*
 * Saves a drawn picture in the chosen format, with a world file beside it when one is wanted.
 * SaveBitmapPicture leads: it writes the world file, collects the pixels and hands them to the
 * encoder for the format. ExportControls.TFWFile decides both the world file and the row order,
 * and the two must agree for the picture to be placed correctly.
 */
#include "io/export/BitmapExportFiles.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/BitmapExport.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BmpFile.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/PcxFile.h"
#include "platform/PictureFileWriter.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"

namespace io {
namespace {

// The values are those of ExportControls.BitmapFormat; they must stay contiguous from 0 to 3
// because SaveBitmapPicture clamps to that range.
enum BitmapFormat : int32_t { Bmp = 0, Jpeg = 1, Tiff = 2, Pcx = 3 };

// The picture's pixels row by row from the top, bottom-up when `flipped`.
std::vector<platform::Color> BitmapPixels(platform::Picture& picture, bool flipped) {
  const platform::Canvas& canvas = picture.GetCanvas();
  const int width = picture.Width();
  const int height = picture.Height();
  std::vector<platform::Color> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int row = 0; row < height; ++row) {
    // With height 100 and `flipped`, row 0 reads y 99 and row 99 reads y 0.
    const int y = flipped ? height - 1 - row : row;
    for (int x = 0; x < width; ++x) {
      const platform::Color c = canvas.Pixel(x, y);
      // A pixel without a valid colour becomes white, so the marker value never reaches an
      // encoder.
      pixels.push_back(c == platform::clInvalid ? platform::clWhite : c);
    }
  }
  return pixels;
}

// Writes the pixels in `format`; the I/O result (0 on success).
int WriteBitmapFile(const std::string& path, int32_t format, int32_t width, int32_t height,
                    const std::vector<platform::Color>& pixels) {
  if (format == Bmp) return platform::WriteBmp24(path, width, height, pixels);
  if (format == Pcx) return platform::WritePcx24(path, width, height, pixels);
  std::string bytes;
  // JPEG and TIFF are encoded in memory first, so a failed encoding touches no file. Encode gives
  // only true or false, hence the general I/O code for its failure.
  if (!platform::CurrentPictureFileWriter().Encode(format == Jpeg ? "JPG" : "TIF", width, height, pixels, bytes)) {
    return platform::IoSystemErrorBase;
  }
  return platform::WriteFileAtomically(path, bytes);
}

}  // namespace

std::string WorldFileName(const std::string& pictureFile, int32_t bitmapFormat) {
  // The minimum keeps the subtraction from wrapping below zero for names shorter than four
  // characters: "ab" leaves an empty base.
  const std::string base = pictureFile.substr(0, pictureFile.size() - std::min<size_t>(pictureFile.size(), 4));
  return base + (bitmapFormat == Jpeg ? ".jgw" : ".tfw");
}

std::string WorldFileText(int32_t width, int32_t height) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const double samples = h.NumberOfSamples;
  // Width and height must not be 0; SaveBitmapPicture rejects such pictures beforehand. For 200
  // traces at increment 0.5 on 400 pixels the first line is 0.25. For 500 samples at 0.2 from
  // start time 0 on 250 pixels, the fourth is -0.4 and the last 99.8.
  const std::array<std::string, 6> lines{
      shell::FixedField(double{h.TraceIncrement} * h.NumberOfTraces / width, 20, 10),
      "0.0000000000",
      "0.0000000000",
      shell::FixedField(-double{h.TimeIncrement} * samples / height, 20, 10),
      shell::FixedField(h.ProfileStart, 20, 10),
      shell::FixedField(h.StartTime + (samples - 1) * h.TimeIncrement, 20, 10)};
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool SaveBitmapPicture(platform::Picture& picture) {
  const ExportControlsState& c = ExportControls;
  const std::string& path = ExportRun.OutputFileName;
  const int32_t width = picture.Width();
  const int32_t height = picture.Height();
  if (width < 1 || height < 1) return false;  // the plot has told the user why
  // Values out of range fall to the nearest format, -1 to BMP and 7 to PCX. The world file's
  // ending and the encoder both use this clamped value.
  const int32_t format = std::clamp(c.BitmapFormat, 0, 3);
  // The world file first: a failure then leaves no new picture that looks placed. When the
  // picture then fails, the world file that stood there is put back (or the new one removed).
  const std::string worldFile = c.TFWFile ? WorldFileName(path, format) : "";
  std::string earlierWorldFile;
  // True only if the old content was really read, so the restore below never writes back an empty
  // text in its place.
  const bool hadWorldFile =
      c.TFWFile && platform::FileExists(worldFile) && platform::ReadWholeFile(worldFile, earlierWorldFile) == 0;
  if (c.TFWFile && platform::WriteFileAtomically(worldFile, WorldFileText(width, height)) != 0) {
    platform::ShowError("error during writing outputfile " + worldFile);
    return false;
  }
  if (WriteBitmapFile(path, format, width, height, BitmapPixels(picture, c.TFWFile)) != 0) {
    if (hadWorldFile) {
      platform::WriteFileAtomically(worldFile, earlierWorldFile);
    } else if (c.TFWFile) {
      platform::DeleteFile(worldFile);
    }
    platform::ShowError("error during writing outputfile " + path);
    return false;
  }
  return true;
}

}  // namespace io
