#pragma once
// A project folder with LINEDATA in the temporary folder, removed with everything in it: where
// the pick benchmarks write their files.
#include <filesystem>
#include <string>

#include <stdlib.h>

namespace picks::benchsupport {

class ScratchProject {
 public:
  ScratchProject() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sv_pick_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    std::filesystem::create_directory(folder_ + "/LINEDATA");
  }
  ~ScratchProject() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  ScratchProject(const ScratchProject&) = delete;
  ScratchProject& operator=(const ScratchProject&) = delete;
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace picks::benchsupport
