#include "engines/gridpulse/OutputFile.h"

#include <cstdio>

#include "engines/gridpulse/RunError.h"

namespace gridpulse {

OutputFile::~OutputFile() { Discard(); }

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    Discard();
    file_ = std::exchange(other.file_, nullptr);
    path_ = std::move(other.path_);
    written_ = std::exchange(other.written_, false);
  }
  return *this;
}

void OutputFile::Discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (written_) std::remove(ScratchPath(path_).c_str());
  written_ = false;
}

void OutputFile::Open(const std::string& path) {
  Discard();
  path_ = path;
  file_ = std::fopen(ScratchPath(path).c_str(), "wb");
  if (file_ == nullptr) throw RunError("cannot create output file " + path);
  written_ = true;
}

void OutputFile::WriteBytes(const void* data, std::size_t size) {
  if (file_ == nullptr) throw RunError("output file not open: " + path_);
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) throw RunError("error writing output file " + path_);
}

void OutputFile::WriteLine(const std::string& text) {
  WriteBytes(text);
  WriteBytes("\r\n", 2);
}

void OutputFile::Close(bool lineEnd) {
  if (file_ == nullptr) return;
  if (lineEnd) WriteBytes("\r\n", 2);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!closed) throw RunError("error writing output file " + path_);
}

void OutputFile::Commit() {
  if (!written_) return;
  Close();
  if (std::rename(ScratchPath(path_).c_str(), path_.c_str()) != 0) throw RunError("cannot replace output file " + path_);
  written_ = false;
}

}  // namespace gridpulse
