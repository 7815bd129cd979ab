#pragma once
// One output file of the run, written from its start. Every failing write ends the run with a
// message naming the file; what was written before stays on disk.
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
  OutputFile(OutputFile&& other) noexcept : file_(other.file_), path_(std::move(other.path_)) { other.file_ = nullptr; }
  OutputFile& operator=(OutputFile&& other) noexcept;
  ~OutputFile();

  // Creates or empties `path` for writing; failure ends the run.
  void Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }

  void WriteBytes(const void* data, std::size_t size);
  void WriteBytes(const std::string& bytes) { WriteBytes(bytes.data(), bytes.size()); }
  // `text` followed by a carriage return and a line feed.
  void WriteLine(const std::string& text);

  // Closes the file, keeping it; `lineEnd` first adds a carriage return and a line feed (the
  // end of the byte-stream files of the own format).
  void Close(bool lineEnd = false);

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

}  // namespace gridpulse
