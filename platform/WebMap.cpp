/*
 * Keeps the objects drawn over a map and tells the derived map when to show them. Each add or
 * clear here ends in Changed, which calls ObjectsChanged unless a BeginUpdate is still open.
 */
#include "platform/WebMap.h"

#include <utility>

namespace platform {

const char* MapServiceName(MapService service) {
  // Indexed by the enumerator, so the order must match MapService.
  static constexpr std::array<const char*, MapServiceCount> names{"Azure",  "Bing",   "Google",    "Here",
                                                                   "MapBox", "TomTom", "OpenLayers"};
  return names[static_cast<size_t>(service)];
}

MapPolyline& WebMap::AddPolyline(std::vector<MapCoordinate> path) {
  // Appending to a deque leaves references to its other elements valid, so lines handed out
  // earlier survive.
  MapPolyline& line = polylines_.emplace_back();
  line.Path = std::move(path);
  Changed();
  return line;
}

MapMarker& WebMap::AddMarker(double latitude, double longitude, const std::string& title) {
  MapMarker& marker = markers_.emplace_back(MapMarker{{latitude, longitude}, title});
  Changed();
  return marker;
}

MapCircle& WebMap::AddCircle(MapCoordinate center, double radius) {
  MapCircle& circle = circles_.emplace_back();
  circle.Center = center;
  circle.Radius = radius;
  Changed();
  return circle;
}

void WebMap::ClearPolylines() {
  polylines_.clear();
  Changed();
}

void WebMap::ClearCircles() {
  circles_.clear();
  Changed();
}

void WebMap::ClearMarkers() {
  markers_.clear();
  Changed();
}

void WebMap::EndUpdate() {
  // Updates nest: after two BeginUpdate calls the first EndUpdate leaves 1 and shows nothing, the
  // second reaches 0 and shows all. A surplus call stays at 0.
  if (updating_ > 0) --updating_;
  Changed();
}

void WebMap::Changed() {
  if (updating_ == 0) ObjectsChanged();
}

std::string TileAddress(const std::string& address, const std::string& key, int32_t zoom, int32_t x, int32_t y) {
  const std::pair<const char*, std::string> fields[] = {
      {"{key}", key}, {"{z}", std::to_string(zoom)}, {"{x}", std::to_string(x)}, {"{y}", std::to_string(y)}};
  std::string result = address;
  for (const auto& [field, value] : fields) {
    const std::string name = field;
    // The search resumes behind the inserted value, so a value that contains its own field name
    // cannot loop forever.
    for (size_t at = result.find(name); at != std::string::npos; at = result.find(name, at + value.size())) {
      result.replace(at, name.size(), value);
    }
  }
  return result;
}

}  // namespace platform
