#pragma once
// The raster image under the line map: a georeferenced picture file, a time-slice picture chosen
// by the 2D window's cursor time, or a bitmap pasted from the clipboard, placed by the four
// corner values of "load background bitmap". A picture file is read once as long as it stays the
// same, and the part of it that a drawing shows is stretched once as long as the placement stays,
// so that a redraw of the map costs little more with the image than without.
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "maps/forms/LineMapView.h"
#include "platform/Canvas.h"

namespace platform {
class QtPicture;
}

namespace maps {

// The map coordinates that the edits "xmin: ", "ymin: ", "xmax:", "ymax:" give the image: the
// image's first row lies at YMin, its last at YMax (a world file's F and F + height x E).
struct BackgroundCorners {
  double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

// Where the image lands on a canvas: the destination's edges in pixels (Top below Bottom turns the
// image upright, as a copy from a vertically inverted source does) and the area it may cover.
struct BackgroundPlacement {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  platform::Rect Area;
};

// The placement of `corners` in `area`, the canvas's rectangle that shows the map range of
// `view` (on the screen the drawing area, on paper the map's print rectangle). With `flipYAxis`
// unchecked top and bottom are exchanged, which mirrors the image vertically. None while the
// range has no extent or the area no pixels.
std::optional<BackgroundPlacement> PlaceBackground(const LineMapView& view, const BackgroundCorners& corners,
                                                   bool flipYAxis, const platform::Rect& area);

// The time-slice picture for `sliceTime` among `files`: the last whose name gives (characters 3 to
// 6 of the bare name divided by `factor`) a time below it, else the first. -1 for an empty list.
int32_t ChooseTimeSliceFile(const std::vector<std::string>& files, double factor, double sliceTime);

// The background of the map: the picture in use (a file, or the pasted bitmap) and what was read
// and stretched of it.
class LineMapBackground {
 public:
  LineMapBackground();
  ~LineMapBackground();

  // The picture of `fileName` becomes the background (read again only when it is another file or
  // has changed); false (the background unchanged) when the file holds no picture.
  bool UseFile(const std::string& fileName);
  // The pasted bitmap becomes the background; it is kept in memory only.
  void UsePasted(const QImage& bitmap);
  // The file in use; empty for a pasted bitmap or none.
  const std::string& FileName() const { return fileName_; }
  bool HasImage() const;
  // Size of the picture in use (0 without one).
  int32_t Width() const;
  int32_t Height() const;

  // Draws the picture at `placement` on `canvas`, clipped to the placement's area. The file is
  // read again only when it has changed since it was read.
  void Draw(platform::Canvas& canvas, const BackgroundPlacement& placement);

 private:
  // The picture of the file in use, read anew when its time or size have changed; null when it
  // can no longer be read.
  const QImage* CurrentImage();

  std::string fileName_;
  QImage image_;
  std::filesystem::file_time_type imageTime_{};
  std::uintmax_t imageSize_ = 0;
  // The stretched part of the last drawing and what it was made from.
  std::unique_ptr<platform::QtPicture> stretched_;
  qint64 stretchedFrom_ = 0;
  double stretchedEdges_[4] = {0, 0, 0, 0};
  platform::Rect stretchedArea_;
};

}  // namespace maps
