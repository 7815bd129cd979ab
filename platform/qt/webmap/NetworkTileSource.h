#pragma once
// Tiles from a tile server: each request's address is fetched over HTTP(S). A request without an
// address, a failed download and a server's error answer give an empty picture.
#include <QObject>
#include <memory>

#include "platform/TileSource.h"

class QNetworkAccessManager;

namespace platform {

class NetworkTileSource : public TileSource {
 public:
  NetworkTileSource();
  ~NetworkTileSource() override;

  void Fetch(const TileRequest& request, std::function<void(std::vector<uint8_t> picture)> done) override;
  void CancelAll() override;

 private:
  std::unique_ptr<QNetworkAccessManager> network_;
  // The replies still outstanding are children of this object: CancelAll deletes it with them.
  std::unique_ptr<QObject> replies_;
};

}  // namespace platform
