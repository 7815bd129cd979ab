/*
 * Draws picture files into comment boxes through a cache keyed by file name and modification time.
 * The cache owns the pictures: a pointer from Find survives later additions, but ends when a
 * changed file makes Find drop its entry.
 */
#include "plot/CommentBoxPictures.h"

#include <algorithm>

#include "platform/PictureFileReader.h"

namespace plot {

platform::Picture* CommentBoxPictures::Find(const std::string& fileName) {
  // Taken before the file is read, so a file rewritten during the read has a newer time at the
  // next call and is read again.
  const std::optional<platform::FileTime> time = platform::FileModificationTime(fileName);
  const auto kept = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.fileName == fileName; });
  if (kept != entries_.end()) {
    if (kept->time == time) return kept->picture.get();
    entries_.erase(kept);
  }
  std::unique_ptr<platform::Picture> picture = platform::CurrentPictureFileReader().Read(fileName);
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return nullptr;
  entries_.push_back({fileName, time, std::move(picture)});
  return entries_.back().picture.get();
}

platform::Rect InsetBoxRect(platform::Point a, platform::Point b, int32_t inset) {
  // A box drawn leftwards or upwards shows its picture the right way round.
  return {std::min(a.x, b.x) + inset, std::min(a.y, b.y) + inset, std::max(a.x, b.x) - inset,
          std::max(a.y, b.y) - inset};
}

bool DrawCommentBoxPicture(platform::Canvas& canvas, CommentBoxPictures& pictures, const TPrintPageComments& page,
                           int32_t box, const platform::Rect& into) {
  platform::Picture* picture = pictures.Find(std::string(page.BoxTexts[box].Lines[BoxTextLineCount].View()));
  if (picture == nullptr) return false;
  // The lookup comes first, so an unreadable file gives false even here; a box smaller than twice
  // its inset still counts as success.
  if (into.Width() <= 0 || into.Height() <= 0) return true;
  canvas.StretchCopy(into, picture->GetCanvas(), {0, 0, picture->Width(), picture->Height()}, platform::CopyMode::Copy);
  return true;
}

}  // namespace plot
