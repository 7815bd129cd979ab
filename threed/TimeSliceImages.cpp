/*
 * Writes the plotted slice picture as a TIFF with its world file, and flips the picture in place.
 * WriteSliceGeoTiff takes its file name from shell::FileNaming and the row spacing from
 * shell::FileHeader, so it has to run while these describe the plotted slice, and before
 * FlipSliceImage turns the rows.
 */
#include "threed/TimeSliceImages.h"

#include <array>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Picture.h"
#include "platform/PictureFileWriter.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace threed {
namespace {

// The pixels of `picture` row by row, from the bottom row up.
std::vector<platform::Color> MirroredSlicePixels(platform::Picture& picture) {
  const platform::Canvas& canvas = picture.GetCanvas();
  const int width = picture.Width();
  const int height = picture.Height();
  std::vector<platform::Color> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const platform::Color c = canvas.Pixel(x, y);
      // An invalid colour is stored as white instead of being skipped, so the list holds exactly
      // width * height entries.
      pixels.push_back(c == platform::clInvalid ? platform::clWhite : c);
    }
  }
  return pixels;
}

// The picture's name of the slice file: its upper-cased name without extension, separators
// as '_'.
std::string SlicePictureName() {
  std::string name = shell::UpperCaseText(platform::FileNameOfPath(shell::FileNaming.ProcessedDataFileName));
  // The last dot counts: "a.b.dat" becomes "A.B" before the separators are replaced. A name
  // without a dot stays whole.
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  shell::ReplaceSeparatorsWithUnderscore(name);
  return name;
}

}  // namespace

std::string SliceWorldFileText(int32_t width, int32_t height, const SlicePlotExtent& extent) {
  const double timeIncrement = shell::FileHeader.TimeIncrement;
  const double pixelWidth = (extent.XMax - extent.XMin) / width;
  // Half a TimeIncrement is added at both ends so that the outer rows get their full height. For
  // TimeMin 0, TimeMax 50, an increment of 1 and a height of 102 pixels, the span is 51 and each
  // pixel 0.5 high, with the top one centred at 50.25.
  const double top = extent.TimeMax + timeIncrement / 2;
  const double pixelHeight = (top - (extent.TimeMin - timeIncrement / 2)) / height;
  // The zeros mean no rotation, the negative height says that rows run downwards from the top, and
  // the last two values are the centre of the top left pixel.
  const std::array<double, 6> values{pixelWidth, 0, 0, -pixelHeight, extent.XMin + pixelWidth / 2,
                                     top - pixelHeight / 2};
  std::string text;
  for (const double value : values) text += shell::FixedField(value, 20, 10) + "\r\n";
  return text;
}

bool WriteSliceGeoTiff(platform::Picture& plotted, const SlicePlotExtent& extent) {
  const int32_t width = plotted.Width();
  const int32_t height = plotted.Height();
  const std::string base =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"), SlicePictureName());
  const std::string pictureName = base + ".tif";
  const std::string worldName = base + ".tfw";
  shell::Globals.OutputFileName = pictureName;
  if (width < 1 || height < 1) return false;  // the plot has told the user why
  std::string bytes;
  // A failed encoding ends the condition early, so no picture file is written then.
  if (!platform::CurrentPictureFileWriter().Encode("TIF", width, height, MirroredSlicePixels(plotted), bytes) ||
      platform::WriteFileAtomically(pictureName, bytes) != 0) {
    platform::ShowError("error during writing outputfile " + pictureName);
    return false;
  }
  if (platform::WriteFileAtomically(worldName, SliceWorldFileText(width, height, extent)) != 0) {
    platform::ShowError("error during writing outputfile " + worldName);
    return false;
  }
  return true;
}

void FlipSliceImage(platform::Picture& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  platform::Canvas& canvas = picture.GetCanvas();
  // Stops at half the height, as going on would swap the rows back. With 5 rows, rows 0 and 1
  // change places with 4 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    for (int x = 0; x < width; ++x) {
      const platform::Color top = canvas.Pixel(x, y);
      canvas.SetPixel(x, y, canvas.Pixel(x, height - 1 - y));
      canvas.SetPixel(x, height - 1 - y, top);
    }
  }
  picture.Repaint();
}

}  // namespace threed
