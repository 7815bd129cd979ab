/*
 * Downloads map tiles and hands each picture's bytes to the request's callback, empty on failure.
 * The replies_ object is both parent of the replies and context of the callbacks, so replacing it
 * drops whatever is still pending.
 */
#include "platform/qt/webmap/NetworkTileSource.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace platform {

NetworkTileSource::NetworkTileSource()
    : network_(std::make_unique<QNetworkAccessManager>()), replies_(std::make_unique<QObject>()) {}

NetworkTileSource::~NetworkTileSource() { CancelAll(); }

void NetworkTileSource::Fetch(const TileRequest& request, std::function<void(std::vector<uint8_t>)> done) {
  const QUrl url(QString::fromStdString(request.Address));
  if (request.Address.empty() || !url.isValid()) {
    // Answered from the event loop, so done does not run inside Fetch and CancelAll can still drop
    // it.
    QTimer::singleShot(0, replies_.get(), [done] { done({}); });
    return;
  }
  QNetworkRequest get(url);
  // Tile servers ask every program to name itself.
  get.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Sonvexw/10.0"));
  get.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
  QNetworkReply* reply = network_->get(get);
  reply->setParent(replies_.get());
  QObject::connect(reply, &QNetworkReply::finished, replies_.get(), [reply, done] {
    std::vector<uint8_t> picture;
    if (reply->error() == QNetworkReply::NoError) {
      const QByteArray bytes = reply->readAll();
      picture.assign(bytes.begin(), bytes.end());
    }
    // The reply is still emitting finished, so its deletion is deferred; it is not used after done
    // runs.
    reply->deleteLater();
    done(std::move(picture));
  });
}

void NetworkTileSource::CancelAll() {
  // Deleting a reply aborts it without its finished signal reaching the answer.
  replies_ = std::make_unique<QObject>();
}

}  // namespace platform
