#pragma once
// Safe replacement of a file: the new content is written to a temporary file in the target's
// folder and renamed over the target on Commit (after fsync), so that the target always holds
// either its old or its complete new content. When Commit is not reached (abandoned, destroyed,
// or any failure) the temporary file is removed and the old file stays untouched.
//
//   AtomicFileWriter out;
//   if (!out.Begin(name, recordSize)) ...            // I/O result in out.IoResult()
//   out.File().Write(&record);  ...
//   if (!out.Commit()) ...
#include <cstdint>
#include <string>

#include "platform/RecordFile.h"

namespace platform {

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();  // abandons an uncommitted file
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Starts a new content for `targetPath`, with records of `recordSize` bytes (1 for untyped
  // writing through File().Bytes()). Fails (IoAccessDenied) when the target exists and may not
  // be written, or with the error of creating the temporary file (e.g. IoPathNotFound when the
  // folder does not exist). The new file gets the permissions of the existing target.
  bool Begin(const std::string& targetPath, std::int64_t recordSize = 1);
  // The temporary file, open for reading and writing.
  RecordFile& File() { return file_; }
  const std::string& TargetPath() const { return target_; }
  const std::string& TemporaryPath() const { return temporary_; }
  bool IsActive() const { return !temporary_.empty(); }

  // Writes out the buffered bytes, makes the new content durable and puts it in place of the
  // target. Fails when an error is pending in File(), when any write since Begin failed (also
  // one whose I/O result was taken since, see BinaryFile::FirstWriteError) or when writing out,
  // fsync, closing or renaming fails; the temporary file is then removed and the target left
  // as it was. With ScratchOnly the complete content is put in place the same way but not
  // waited for on the disk: for scratch files that are read back at once and never kept. With
  // Recreatable it is put in place the same way and its writing out to the disk is only begun,
  // on a thread of its own that the commit does not wait for: for files that can be made again
  // at any time from what the program keeps (such as exports), which a crash soon after the
  // commit may leave empty or short.
  // The blocks of a large target that is replaced are freed on a thread of their own once this
  // writer is begun again or destroyed, so that the commits of the files that follow it (such as
  // a data file's header) do not wait for that.
  enum class Durability { Durable, ScratchOnly, Recreatable };
  bool Commit(Durability durability = Durability::Durable);
  // Drops the new content; the target stays as it was.
  void Abandon();

  // The I/O result of Begin or Commit (returned and cleared).
  int IoResult();

 private:
  RecordFile file_;
  std::string target_;
  std::string temporary_;
  int ioResult_ = 0;
  int oldContent_ = -1;  // the replaced target held open since the last Commit, or -1
};

// Writes `content` as the whole new content of `path` through an AtomicFileWriter.
// Returns the I/O result (0 on success).
int WriteFileAtomically(const std::string& path, const std::string& content);

// Puts the complete file `source` in place of `target` as a Durable commit puts a new content:
// made durable, renamed over the target with the target's permissions, the blocks of a large
// replaced target freed on a thread of their own. Refused as Begin refuses a target; fails where
// the two lie on different file systems. Returns the I/O result (0 on success); on failure the
// target is as it was and `source` still holds its content.
int MoveFileIntoPlace(const std::string& source, const std::string& target);

}  // namespace platform
