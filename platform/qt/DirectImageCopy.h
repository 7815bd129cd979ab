#pragma once
// Direct pixel loops for what the plots repeat most: a palette surface stretched onto a 32-bit
// image, an unscaled part of a 32-bit image copied onto one, the two in one pass (a picture shown
// again in new colours), the pixels of thin lines set in one colour and rectangles filled with one.
// They write exactly the pixels that the painter's drawing writes, far faster. Which source
// pixel a stretched destination pixel takes is asked of the painter itself: it draws one line of
// numbered source positions along each axis with the same target extent, format and combination
// mode, so the nearest-neighbour rule and its fixed-point rounding are the painter's own.
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Canvas.h"
#include "platform/PaletteSurface.h"

namespace platform {

// Draws `surface` (in its shown, top-down order, mirrored as asked) stretched into `target` of
// `image`, on which `painter` paints, combined by `mode` as QtCanvas draws it. Returns false,
// having drawn nothing, where the direct loop does not apply: another image format or paint
// engine, a clip, transform or opacity on the painter, an image shared with a copy, a surface
// longer than 65,536 pixels.
bool StretchSurfaceDirect(QPainter& painter, QImage& image, const QRect& target, bool mirrorX, bool mirrorY,
                          const PaletteSurface& surface, CopyMode mode);

// Copies `area` of `source` (mirrored as asked) unscaled to `topLeft` of `image` (the part that
// lies on the image), as QtCanvas's Copy mode draws it. Returns false, having drawn nothing,
// where the direct loop does not apply (as above, or an area not wholly inside the source).
bool CopyImageDirect(QPainter& painter, QImage& image, QPoint topLeft, const QImage& source, const QRect& area,
                     bool mirrorX, bool mirrorY);

// Copies each of `parts` and each pixel at the byte offsets `pixels` of `source`, an image of the
// same size and layout as `image`, into the same place of `image`, on which `painter` paints, on
// the calling thread (the parts are small, and the pixels stay in this thread's cache for what is
// drawn over them next). Returns false, having copied nothing, where the direct loop does not
// apply (as above, or images of different sizes, formats or row lengths).
bool CopyImagePartsDirect(QPainter& painter, QImage& image, const QImage& source, std::span<const QRect> parts,
                          std::span<const uint32_t> pixels);

// Sets pixels of a picture to one opaque colour, as a painter draws points with a one-pixel pen
// over the picture.
struct DirectPixelWriter {
  uchar* bits;
  qsizetype stride;
  QRgb opaque;
  // (x, y) must lie inside the image.
  void Set(int x, int y) const { reinterpret_cast<QRgb*>(bits + y * stride)[x] = opaque; }
};

// The writer for `image`, on which `painter` paints, in the colour `rgb`; none where the direct
// loop does not apply (as above, or a painter that does not draw over the picture).
std::optional<DirectPixelWriter> DirectPixelWriterFor(QPainter& painter, QImage& image, QRgb rgb);

// Fills the part of `area` that lies on `image`, on which `painter` paints, with the opaque
// colour `rgb`, as the painter fills a rectangle with a solid brush over the picture. Returns
// false, having drawn nothing, where the direct loop does not apply (as for DirectPixelWriterFor).
bool FillRectDirect(QPainter& painter, QImage& image, const QRect& area, QRgb rgb);

// What StretchSurfaceDirect of `surface` into `stretched` of a picture between (mirrored as
// `surfaceMirrorX`/`surfaceMirrorY` ask) followed by CopyImageDirect of `area` of that picture
// to `topLeft` of `image` would draw, in one pass without the picture between. Returns false,
// having drawn nothing, where either loop would not apply or the stretched surface does not
// cover all of `area`.
bool StretchSurfacePartDirect(QPainter& painter, QImage& image, QPoint topLeft, const QRect& stretched,
                              bool surfaceMirrorX, bool surfaceMirrorY, const PaletteSurface& surface,
                              const QRect& area, bool mirrorX, bool mirrorY);

// The surface in its colours as an opaque 32-bit picture in its shown, top-down row order, made
// on the parallel threads: the form in which paint devices without a picture of their own
// (printers, PDF writers) take it without converting it again or looking for transparent pixels.
// The picture is made in the pixels of `reused` where that is a picture of the surface's size in
// that form which nothing else shares (a repeated print then neither allocates nor first touches
// its large pictures anew); else in a new picture.
QImage SurfaceToRgbImage(const PaletteSurface& surface, QImage reused = QImage());

}  // namespace platform
