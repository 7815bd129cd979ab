#pragma once
// One output file of the run. Open only names it and checks that it can be written: the bytes
// written first (the set-up headers) are kept in memory, and the file is created under a
// scratch name in its folder only when they reach a block or the file is closed, so that
// nothing is written to the disk before the run has read all its inputs and its time loop
// writes. Commit, at the end of a complete run, gives it its final name in place of the file of
// the run before; a file not committed is removed when it is destroyed or the run is stopped
// (StoppedRunCleanup.h), which leaves the file of the final name as it was. Every failing write
// ends the run with a message naming the file.
#include <cstddef>
#include <memory>
#include <string>

namespace platform {
class AtomicFileWriter;
}

namespace gridpulse {

class OutputFile {
 public:
  OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  ~OutputFile();

  // Starts the new content of `path`; a folder or file that may not be written ends the run.
  void Open(const std::string& path);
  bool IsOpen() const { return open_; }
  const std::string& Path() const { return path_; }

  void WriteBytes(const void* data, std::size_t size);
  void WriteBytes(const std::string& bytes) { WriteBytes(bytes.data(), bytes.size()); }

  // Ends the writing: the whole content is in the scratch file on the disk. `lineEnd` first
  // adds a carriage return and a line feed (the end of the byte-stream files of the own format).
  void Close(bool lineEnd = false);
  // Puts the closed content in place of the file of the final name.
  void Commit();

 private:
  void CreateScratchFile();
  void Discard();

  std::unique_ptr<platform::AtomicFileWriter> writer_;  // the scratch file once created
  std::string path_;
  std::string pending_;  // bytes written before the scratch file exists
  bool open_ = false;
};

}  // namespace gridpulse
