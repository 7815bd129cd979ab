#pragma once
// One output file of the run, written from its start under a scratch name (the final name with
// ".part" added) and given its final name only by Commit, at the end of a complete run. Every
// failing write ends the run with a message naming the file; a file not committed is removed
// when it is destroyed, so that a failed run leaves the file of the final name as it was.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace gridpulse {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  OutputFile(OutputFile&& other) noexcept
      : file_(std::exchange(other.file_, nullptr)), path_(std::move(other.path_)),
        written_(std::exchange(other.written_, false)) {}
  OutputFile& operator=(OutputFile&& other) noexcept;
  ~OutputFile();

  // Creates or empties the scratch file of `path` for writing; failure ends the run.
  void Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }

  void WriteBytes(const void* data, std::size_t size);
  void WriteBytes(const std::string& bytes) { WriteBytes(bytes.data(), bytes.size()); }
  // `text` followed by a carriage return and a line feed.
  void WriteLine(const std::string& text);

  // Closes the scratch file, keeping it; `lineEnd` first adds a carriage return and a line feed
  // (the end of the byte-stream files of the own format).
  void Close(bool lineEnd = false);
  // Renames the closed scratch file to the final name, replacing the file there.
  void Commit();

  static std::string ScratchPath(const std::string& path) { return path + ".part"; }

 private:
  void Discard();

  std::FILE* file_ = nullptr;
  std::string path_;
  bool written_ = false;  // a scratch file exists that is not committed
};

}  // namespace gridpulse
