#pragma once
// Where a tile map takes its tiles from: a tile server over the network in the program, a folder
// of tiles in the tests. A fetch is answered once, later or at once, on the user-interface
// thread; an answer may never come.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct TileRequest {
  int32_t Zoom = 0;
  int32_t X = 0;  // column of the tile, 0 at the 180th meridian
  int32_t Y = 0;  // row of the tile, 0 at the northern edge
  std::string Address;  // the service's tile address with the key and the tile filled in
};

class TileSource {
 public:
  virtual ~TileSource() = default;
  // Asks for one tile; `done` gets its encoded picture (PNG or JPEG), empty when it could not be
  // had.
  virtual void Fetch(const TileRequest& request, std::function<void(std::vector<uint8_t> picture)> done) = 0;
  // Drops every answer not given yet: their `done` is never called.
  virtual void CancelAll() = 0;
};

}  // namespace platform
