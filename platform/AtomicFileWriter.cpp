#include "platform/AtomicFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/LargeFileRelease.h"
#include "platform/UnwaitedWork.h"

namespace platform {
namespace {

// A name for the temporary file next to `target`: the target's name (shortened so that the
// result stays a legal name) followed by ".~" and six random letters.
std::string TemporaryNameFor(const std::string& target) {
  static std::mt19937 generator{std::random_device{}()};
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = FileNameOfPath(target).substr(0, 200);
  name += ".~";
  std::uniform_int_distribution<int> pick(0, 35);
  for (int i = 0; i < 6; ++i) name += kLetters[pick(generator)];
  const std::string folder = FolderOfPath(target);
  return folder.empty() ? name : JoinPath(folder, name);
}

void SyncFolderOf(const std::string& path) {
  std::string folder = FolderOfPath(path);
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // not every file system supports it; the rename itself has happened
  ::close(fd);
}

// The refusal of a target (IoAccessDenied when it exists and may not be written, 0 when it may),
// and whether it exists with which permissions.
int RefusalOfTarget(const std::string& target, bool& exists, mode_t& permissions) {
  struct stat existing {};
  exists = ::stat(target.c_str(), &existing) == 0;
  permissions = existing.st_mode & 07777;
  return exists && (S_ISDIR(existing.st_mode) || ::access(target.c_str(), W_OK) != 0) ? IoAccessDenied : 0;
}

// Starts writing the content of `fd` out to the disk on a thread of its own and closes `fd`
// there. Only the data are sent on their way: waiting for them, or syncing the folder, would
// hold up every other change of the file system until they are on the disk.
void StartWritingOut(int fd) {
  RunUnwaited([fd] {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
  });
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() {
  Abandon();
  ReleaseHeldContent(oldContent_);
}

bool AtomicFileWriter::Begin(const std::string& targetPath, std::int64_t recordSize) {
  Abandon();
  ReleaseHeldContent(oldContent_);
  ioResult_ = 0;
  target_ = targetPath;
  bool targetExists = false;
  mode_t permissions = 0;
  ioResult_ = RefusalOfTarget(targetPath, targetExists, permissions);
  if (ioResult_ != 0) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = TemporaryNameFor(targetPath);
    const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      ioResult_ = IoResultFromErrno(errno, candidate.c_str());
      return false;
    }
    if (targetExists) ::fchmod(fd, permissions);
    ::close(fd);
    temporary_ = candidate;
    if (!file_.Open(candidate, OpenMode::ReadWrite, recordSize)) {
      ioResult_ = file_.IoResult();
      Abandon();
      return false;
    }
    return true;
  }
  ioResult_ = IoSystemErrorBase + EEXIST;
  return false;
}

bool AtomicFileWriter::Commit(Durability durability) {
  if (!IsActive()) {
    ioResult_ = IoFileNotOpen;
    return false;
  }
  const bool durable = durability == Durability::Durable;
  // Flush writes out the buffered bytes and syncs them (Close writes them out); their errors and
  // those of every earlier write refuse the commit.
  int result = file_.PendingIoResult();
  if (result == 0 && durable && !file_.Flush()) result = file_.PendingIoResult();
  if (result == 0) result = file_.Bytes().FirstWriteError();
  if (result == 0 && !file_.Close()) result = file_.PendingIoResult();
  // The new content, held open to be written out after the rename.
  const int newContent = result == 0 && durability == Durability::Recreatable
                             ? ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC)
                             : -1;
  const int oldContent = result == 0 ? HoldLargeFileContent(target_) : -1;
  if (result == 0 && std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    result = IoResultFromErrno(errno, target_.c_str());
  }
  if (result != 0) {
    if (oldContent >= 0) ::close(oldContent);
    if (newContent >= 0) ::close(newContent);
    Abandon();
    ioResult_ = result;
    return false;
  }
  temporary_.clear();
  if (durable) SyncFolderOf(target_);
  if (newContent >= 0) StartWritingOut(newContent);
  oldContent_ = oldContent;
  return true;
}

void AtomicFileWriter::Abandon() {
  if (!IsActive()) return;
  file_.Close();
  file_.ClearIoResult();
  ::unlink(temporary_.c_str());
  temporary_.clear();
}

int AtomicFileWriter::IoResult() { return std::exchange(ioResult_, 0); }

int WriteFileAtomically(const std::string& path, const std::string& content) {
  AtomicFileWriter writer;
  if (!writer.Begin(path)) return writer.IoResult();
  writer.File().Bytes().Write(content);
  if (!writer.Commit()) return writer.IoResult();
  return 0;
}

int MoveFileIntoPlace(const std::string& source, const std::string& target) {
  bool targetExists = false;
  mode_t permissions = 0;
  if (const int refusal = RefusalOfTarget(target, targetExists, permissions); refusal != 0) return refusal;
  const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return IoResultFromErrno(errno, source.c_str());
  const bool durable = (!targetExists || ::fchmod(fd, permissions) == 0) && ::fsync(fd) == 0;
  int result = durable ? 0 : IoResultFromErrno(errno, source.c_str());
  ::close(fd);
  if (result != 0) return result;
  int oldContent = HoldLargeFileContent(target);
  if (std::rename(source.c_str(), target.c_str()) != 0) {
    result = IoResultFromErrno(errno, target.c_str());
    if (oldContent >= 0) ::close(oldContent);
    return result;
  }
  SyncFolderOf(target);
  ReleaseHeldContent(oldContent);
  return 0;
}

}  // namespace platform
