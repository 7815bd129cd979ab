#pragma once
// The tile source of the tests' scripted map: tiles from a folder (<folder>/<zoom>/<x>/<y>.png,
// a missing file answers with no picture), answered at once, later (when the test releases
// them) or never. It counts the requests and keeps the addresses it was asked for.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/TileSource.h"

namespace platform::testsupport {

enum class TileAnswer { AtOnce, Later, Never };

class ScriptedTileSource : public TileSource {
 public:
  ScriptedTileSource(std::filesystem::path folder, TileAnswer answer) : folder_(std::move(folder)), answer_(answer) {}

  void Fetch(const TileRequest& request, std::function<void(std::vector<uint8_t>)> done) override {
    addresses_.push_back(request.Address);
    if (answer_ == TileAnswer::Never) return;
    std::vector<uint8_t> picture = TileFile(request);
    if (answer_ == TileAnswer::AtOnce) {
      done(std::move(picture));
    } else {
      held_.emplace_back(std::move(done), std::move(picture));
    }
  }
  void CancelAll() override { held_.clear(); }

  // Answers every request held so far (TileAnswer::Later).
  void Release() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& [done, picture] : held) done(std::move(picture));
  }
  size_t HeldCount() const { return held_.size(); }
  const std::vector<std::string>& Addresses() const { return addresses_; }

 private:
  std::vector<uint8_t> TileFile(const TileRequest& r) const {
    const std::filesystem::path file =
        folder_ / std::to_string(r.Zoom) / std::to_string(r.X) / (std::to_string(r.Y) + ".png");
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
  TileAnswer answer_;
  std::vector<std::pair<std::function<void(std::vector<uint8_t>)>, std::vector<uint8_t>>> held_;
  std::vector<std::string> addresses_;
};

}  // namespace platform::testsupport
