/*
 * Writes a movie to a temporary file beside its target and gives it the target's name at the end,
 * so an existing file of that name stays until Finish succeeds. Begin, then Write and SlideEnded
 * in turn, then Finish is the order of calls; Abandon drops the temporary file. The slide ends
 * noted on the way let Finish save the complete slides when writing fails.
 */
#include "analysis/MovieFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "analysis/Mpeg.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/UniqueFile.h"

namespace analysis {
namespace {

constexpr std::array<int32_t, 8> kQuantizationTable = {1, 2, 3, 4, 6, 8, 12, 16};
constexpr std::array<int32_t, 6> kKeepCounts = {0, 1, 2, 5, 11, 23};
constexpr std::array<uint8_t, 4> kSequenceEnd = {0x00, 0x00, 0x01, 0xB7};

std::string ReasonOf(int ioResult) {
  switch (ioResult) {
    case platform::IoPathNotFound:
      return "the folder does not exist";
    case platform::IoAccessDenied:
      return "access denied";
    case platform::IoDiskFull:
      return "the disk is full";
    default:
      // Codes above the base carry a system error number shifted by it, which strerror needs
      // unshifted.
      if (ioResult > platform::IoSystemErrorBase) return std::strerror(ioResult - platform::IoSystemErrorBase);
      return "I/O error " + std::to_string(ioResult);
  }
}

}  // namespace

int32_t MovieQuantization(int32_t sliderPosition) {
  // Positions outside the table take its nearest end: 5 gives 8, and 9 gives 16 like 7.
  return kQuantizationTable[static_cast<std::size_t>(std::clamp(sliderPosition, 0, 7))];
}

int32_t MovieKeepCount(int32_t frequencyItem) {
  return kKeepCounts[static_cast<std::size_t>(std::clamp(frequencyItem, 0, 5))];
}

// Rounds up to a multiple of 16: 320 stays, 330 becomes 336.
int32_t MovieSideOf(int32_t side) { return side % 16 == 0 ? side : (side / 16 + 1) * 16; }

MovieFile::~MovieFile() { Abandon(); }

std::string MovieFile::Begin(const std::string& targetPath) {
  Abandon();
  const std::string folder = platform::FolderOfPath(targetPath);
  int ioResult = 0;
  temporary_ = platform::CreateUniqueFile(folder.empty() ? "." : folder,
                                          "." + platform::FileNameOfPath(targetPath) + ".", ".part", ioResult);
  if (temporary_.empty() || !file_.Open(temporary_, platform::OpenMode::Create)) {
    // A result still 0 means that opening failed, not creating; it is read before Abandon closes
    // the file.
    if (ioResult == 0) ioResult = file_.IoResult();
    Abandon();
    return "the file " + targetPath + " cannot be created: " + ReasonOf(ioResult);
  }
  target_ = targetPath;
  handedOn_ = 0;
  slideEnds_.clear();
  failed_ = false;
  return {};
}

bool MovieFile::Write(const uint8_t* data, std::size_t count) {
  // A failure lasts until the next Begin, so no later data can follow a gap.
  if (failed_ || !file_.Write(data, count)) {
    failed_ = true;
    return false;
  }
  handedOn_ += static_cast<int64_t>(count);
  return true;
}

void MovieFile::SlideEnded(TMpeg& movie) {
  // Flushing comes first, so that the position noted includes what the flush writes.
  movie.Flush();
  if (!Failed()) slideEnds_.push_back(handedOn_);
}

bool MovieFile::EndAfterLastWholeSlide() {
  file_.ClearIoResult();
  const int64_t reached = file_.Size();
  int64_t cut = 0;
  // Accepted bytes may not have reached the file, hence the comparison with its real size. Slide
  // ends 1000, 2500 and 4100 with a size of 3000 cut at 2500, and the end code makes 2504 bytes.
  // Without a whole slide the result is false.
  for (const int64_t end : slideEnds_) {
    if (end <= reached) cut = std::max(cut, end);
  }
  return cut > 0 && file_.Seek(cut) && file_.Truncate() && file_.Write(kSequenceEnd.data(), kSequenceEnd.size()) &&
         file_.Flush();
}

std::string MovieFile::Finish() {
  if (!IsActive()) return {};
  const bool whole = !Failed() && file_.Flush();
  const bool ended = whole || EndAfterLastWholeSlide();
  const bool closed = file_.Close();
  std::error_code renamed;
  if (ended && closed) std::filesystem::rename(temporary_, target_, renamed);
  if (!ended || !closed || renamed) {
    Abandon();
    return "the movie " + target_ + " could not be written";
  }
  temporary_.clear();
  // The shortened movie is in place under its target name although a message is returned.
  if (!whole) return "writing the movie " + target_ + " failed: it ends after its last complete slide";
  return {};
}

void MovieFile::Abandon() {
  file_.Close();
  if (!temporary_.empty()) platform::DeleteFile(temporary_);
  temporary_.clear();
}

}  // namespace analysis
