#include "engines/gridpulse/OutputFile.h"

#include "engines/gridpulse/RunError.h"

namespace gridpulse {

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
    path_ = std::move(other.path_);
  }
  return *this;
}

void OutputFile::Open(const std::string& path) {
  if (file_ != nullptr) std::fclose(file_);
  path_ = path;
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) throw RunError("cannot create output file " + path);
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

}  // namespace gridpulse
