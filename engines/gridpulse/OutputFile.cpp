#include "engines/gridpulse/OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "engines/gridpulse/RunError.h"
#include "engines/gridpulse/StoppedRunCleanup.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"

namespace gridpulse {
namespace {

// Bytes kept in memory before the scratch file is created: more than every set-up header.
constexpr std::size_t PendingLimit = std::size_t{64} << 10;

// Whether a new content of `path` can be put in place: its folder may be written, and a file
// of that name is no folder and may be written too.
bool CanReplace(const std::string& path) {
  std::string folder = platform::FolderOfPath(path);
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
  struct stat existing {};
  if (::stat(path.c_str(), &existing) != 0) return true;
  return !S_ISDIR(existing.st_mode) && ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

OutputFile::OutputFile() = default;

OutputFile::OutputFile(OutputFile&& other) noexcept
    : writer_(std::move(other.writer_)), path_(std::move(other.path_)), pending_(std::move(other.pending_)),
      open_(std::exchange(other.open_, false)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    Discard();
    writer_ = std::move(other.writer_);
    path_ = std::move(other.path_);
    pending_ = std::move(other.pending_);
    open_ = std::exchange(other.open_, false);
  }
  return *this;
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() {
  if (writer_ != nullptr) {
    const std::string scratch = writer_->TemporaryPath();
    writer_.reset();  // removes the scratch file
    ForgetWhenStopped(scratch);
  }
  pending_.clear();
  open_ = false;
}

void OutputFile::Open(const std::string& path) {
  Discard();
  if (!CanReplace(path)) throw RunError("cannot create output file " + path);
  path_ = path;
  open_ = true;
}

void OutputFile::CreateScratchFile() {
  auto writer = std::make_unique<platform::AtomicFileWriter>();
  if (!writer->Begin(path_)) throw RunError("cannot create output file " + path_);
  RemoveWhenStopped(writer->TemporaryPath());
  writer_ = std::move(writer);
  const std::string pending = std::exchange(pending_, {});
  WriteBytes(pending);
}

void OutputFile::WriteBytes(const void* data, std::size_t size) {
  if (!open_) throw RunError("output file not open: " + path_);
  if (writer_ == nullptr) {
    pending_.append(static_cast<const char*>(data), size);
    if (pending_.size() >= PendingLimit) CreateScratchFile();
    return;
  }
  if (size > 0 && !writer_->File().Bytes().Write(data, size)) throw RunError("error writing output file " + path_);
}

void OutputFile::Close(bool lineEnd) {
  if (!open_) return;
  if (lineEnd) WriteBytes("\r\n", 2);
  if (writer_ == nullptr) CreateScratchFile();
  open_ = false;
  if (!writer_->File().Flush()) throw RunError("error writing output file " + path_);
}

void OutputFile::Commit() {
  Close();
  if (writer_ == nullptr) return;
  const std::string scratch = writer_->TemporaryPath();
  const bool committed = writer_->Commit();
  writer_.reset();
  ForgetWhenStopped(scratch);
  if (!committed) throw RunError("cannot replace output file " + path_);
}

}  // namespace gridpulse
