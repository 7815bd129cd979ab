#pragma once
// The pictures of comment boxes (a logo, a scan) as the preview and the print draw them: the
// file named by the box's sixth text line, read with the program's picture reader.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/Picture.h"
#include "plot/PageComments.h"

namespace plot {

// Pictures read once and kept while their file stays unchanged, so that a redraw on every
// mouse move does not read the file again. A file that cannot be read is not kept.
class CommentBoxPictures {
 public:
  // The picture of the file, nullptr when it cannot be read.
  platform::Picture* Find(const std::string& fileName);

 private:
  struct Entry {
    std::string fileName;
    std::optional<platform::FileTime> time;
    std::unique_ptr<platform::Picture> picture;
  };
  std::vector<Entry> entries_;
};

// The rectangle between two corners (in any order) shrunk by `inset` pixels on every side.
platform::Rect InsetBoxRect(platform::Point a, platform::Point b, int32_t inset);

// Draws the picture of box `box` (the file its sixth text line names) stretched into `into`;
// nothing is drawn into an empty rectangle. False when the picture cannot be read.
bool DrawCommentBoxPicture(platform::Canvas& canvas, CommentBoxPictures& pictures, const TPrintPageComments& page,
                           int32_t box, const platform::Rect& into);

}  // namespace plot
