/*
 * Places a raster image under the line map and draws the part of it that shows. PlaceBackground
 * turns map corners into pixel edges, and Draw stretches the image between them. The picture comes
 * from UseFile or UsePasted; an empty file name stands for a pasted picture or none, while for a
 * named file CurrentImage compares time and size on disk first. Both setters drop the stretched
 * copy that Draw keeps between calls.
 */
#include "maps/forms/LineMapBackground.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPictureFileReader.h"
#include "shell/project/FileNaming.h"

namespace maps {

std::optional<BackgroundPlacement> PlaceBackground(const LineMapView& view, const BackgroundCorners& corners,
                                                   bool flipYAxis, const platform::Rect& area) {
  const double xRange = view.MapXMax - view.MapXMin;
  const double yRange = view.MapYMax - view.MapYMin;
  if (view.RangeUnset() || xRange <= 0 || yRange <= 0 || area.Width() <= 0 || area.Height() <= 0) return std::nullopt;
  const double xPerPixel = xRange / area.Width();
  const double yPerPixel = yRange / area.Height();
  BackgroundPlacement p;
  p.Area = area;
  // With 1000 map units over 500 pixels a pixel is 2 units, so an XMin 100 above MapXMin lands 50
  // pixels right of the area's left edge. The edges may lie far outside the area; Draw clips them.
  p.Left = area.left + std::nearbyint((corners.XMin - view.MapXMin) / xPerPixel);
  p.Right = area.left + std::nearbyint((corners.XMax - view.MapXMin) / xPerPixel);
  p.Top = area.top + std::nearbyint((view.MapYMax - corners.YMax) / yPerPixel);
  p.Bottom = area.top + std::nearbyint((view.MapYMax - corners.YMin) / yPerPixel);
  if (!flipYAxis) std::swap(p.Top, p.Bottom);
  return p;
}

int32_t ChooseTimeSliceFile(const std::vector<std::string>& files, double factor, double sliceTime) {
  if (files.empty()) return -1;
  int32_t chosen = 0;
  for (std::size_t k = 0; k < files.size(); ++k) {
    std::string name = files[k];
    double time = 0;
    // A later match replaces an earlier one, so the order of the list counts. For times 100, 200,
    // 300 a slice at 250 gives index 1, and one at 200 gives index 0, as an equal time is not
    // below it.
    if (shell::CoordinateFromFileName(name, factor, time) && time < sliceTime) chosen = static_cast<int32_t>(k);
  }
  return chosen;
}

LineMapBackground::LineMapBackground() = default;
LineMapBackground::~LineMapBackground() = default;

bool LineMapBackground::UseFile(const std::string& fileName) {
  if (fileName == fileName_ && CurrentImage() != nullptr) return true;
  const std::unique_ptr<platform::Picture> read = platform::ProgramPictureFileReader().Read(fileName);
  const auto* picture = dynamic_cast<const platform::QtPicture*>(read.get());
  if (picture == nullptr || picture->Image().isNull()) return false;
  std::error_code error;
  imageTime_ = std::filesystem::last_write_time(fileName, error);
  imageSize_ = std::filesystem::file_size(fileName, error);
  image_ = picture->Image();
  fileName_ = fileName;
  stretched_.reset();
  return true;
}

void LineMapBackground::UsePasted(const QImage& bitmap) {
  image_ = bitmap.convertToFormat(QImage::Format_RGB32);
  fileName_.clear();
  stretched_.reset();
}

bool LineMapBackground::HasImage() const { return !image_.isNull(); }
int32_t LineMapBackground::Width() const { return image_.width(); }
int32_t LineMapBackground::Height() const { return image_.height(); }

const QImage* LineMapBackground::CurrentImage() {
  if (fileName_.empty()) return image_.isNull() ? nullptr : &image_;
  std::error_code timeError, sizeError;
  const auto time = std::filesystem::last_write_time(fileName_, timeError);
  const auto size = std::filesystem::file_size(fileName_, sizeError);
  if (timeError || sizeError) return nullptr;
  if (time != imageTime_ || size != imageSize_) {
    const std::string changed = fileName_;
    // With the name still set, UseFile would take its same-name branch and call CurrentImage again
    // without end. After a failed read the name comes back but the old time and size stay, so the
    // next call tries again.
    fileName_.clear();
    if (!UseFile(changed)) {
      fileName_ = changed;
      return nullptr;
    }
  }
  return &image_;
}

void LineMapBackground::Draw(platform::Canvas& canvas, const BackgroundPlacement& placement) {
  const QImage* image = CurrentImage();
  if (image == nullptr || placement.Left == placement.Right || placement.Top == placement.Bottom) return;
  // The part of the destination inside the area, in whole pixels.
  const platform::Rect& area = placement.Area;
  // The clipping is done in doubles because an edge of a strongly enlarged map may not fit an int;
  // after it the casts below are in range.
  const double left = std::max<double>(std::min(placement.Left, placement.Right), area.left);
  const double right = std::min<double>(std::max(placement.Left, placement.Right), area.right);
  const double top = std::max<double>(std::min(placement.Top, placement.Bottom), area.top);
  const double bottom = std::min<double>(std::max(placement.Top, placement.Bottom), area.bottom);
  if (right <= left || bottom <= top) return;
  const platform::Rect visible{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                               static_cast<int>(bottom)};
  const double edges[4] = {placement.Left, placement.Top, placement.Right, placement.Bottom};
  // QImage's cacheKey changes with the pixel data, so a reread picture is stretched anew even at
  // the same placement.
  if (stretched_ == nullptr || stretchedFrom_ != image->cacheKey() || !std::equal(edges, edges + 4, stretchedEdges_) ||
      stretchedArea_ != visible) {
    // Image pixel (u, v) lands at x = Left + u (Right - Left) / width and, the source being
    // inverted, y = Bottom + v (Top - Bottom) / height.
    QImage part(visible.Width(), visible.Height(), QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; white also shows through transparent parts of the
    // picture.
    part.fill(Qt::white);
    QPainter painter(&part);
    QTransform place;
    // Qt scales a point first and shifts it afterwards, so the shift is in pixels. With Top 100,
    // Bottom 400 and 150 image rows the vertical scale is -2: row 0 starts at 400 and the rows run
    // up to 100.
    place.translate(placement.Left - visible.left, placement.Bottom - visible.top);
    place.scale((placement.Right - placement.Left) / image->width(), (placement.Top - placement.Bottom) / image->height());
    painter.setTransform(place);
    painter.drawImage(0, 0, *image);
    painter.end();
    stretched_ = std::make_unique<platform::QtPicture>(part);
    stretchedFrom_ = image->cacheKey();
    std::copy(edges, edges + 4, stretchedEdges_);
    stretchedArea_ = visible;
  }
  const platform::Rect whole{0, 0, visible.Width(), visible.Height()};
  canvas.StretchCopy(visible, stretched_->GetCanvas(), whole, platform::CopyMode::Copy);
}

}  // namespace maps
