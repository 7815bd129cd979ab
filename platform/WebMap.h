#pragma once
// A map of a web map service, as the web map window uses it: the service and the user's key,
// loading the map, its centre and zoom level, the map objects drawn over it (polylines, markers,
// circles) and three requests that the map answers later through its events (its bounds, its
// zoom level, a picture of the visible map). platform::TileMapWidget is the map of the program;
// tests run it over a scripted tile source.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

class Picture;

// A latitude and longitude in degrees.
struct MapCoordinate {
  double Latitude = 0;
  double Longitude = 0;
};

// The services of the service list, in its order.
enum class MapService { Azure, Bing, Google, Here, MapBox, TomTom, OpenLayers };
inline constexpr int32_t MapServiceCount = 7;
// "Azure", "Bing", "Google", "Here", "MapBox", "TomTom", "OpenLayers".
const char* MapServiceName(MapService service);

// The corners of the visible map.
struct MapBounds {
  MapCoordinate NorthEast;
  MapCoordinate SouthWest;
};

struct MapPolyline {
  std::vector<MapCoordinate> Path;
  Color StrokeColor = clBlue;
  int32_t StrokeWidth = 2;  // pixels
  bool Visible = true;
};

// A pin with its title beside it.
struct MapMarker {
  MapCoordinate Position;
  std::string Title;
};

struct MapCircle {
  MapCoordinate Center;
  double Radius = 1;  // metres on the ground; drawn at least MapCircleMinimumPixels across
  Color FillColor = clWhite;
  int32_t FillOpacity = 0;  // percent; 0 leaves the circle unfilled
  Color StrokeColor = clBlack;
  int32_t StrokeWidth = 1;  // pixels
  bool Visible = true;
};

inline constexpr int32_t MapCircleMinimumPixels = 4;

class WebMap {
 public:
  virtual ~WebMap() = default;

  // The service and key that the next Initialize loads the map with.
  void SetService(MapService service) { service_ = service; }
  MapService Service() const { return service_; }
  void SetAPIKey(const std::string& key) { apiKey_ = key; }
  // Loads the map of the service at the default centre when none was set, else at its centre.
  virtual void Initialize() = 0;
  // Shows the map again at its current centre and zoom.
  virtual void Reload() = 0;

  // Where Initialize puts the map when no centre was set yet.
  void SetDefaultCoordinate(MapCoordinate point) { defaultCenter_ = point; }
  virtual void SetCenterCoordinate(MapCoordinate point) = 0;
  virtual MapCoordinate CenterCoordinate() const = 0;
  virtual void SetZoomLevel(double level) = 0;

  // Requests answered later through OnGetZoomLevel, OnGetBounds and OnCaptureScreenShot.
  virtual void GetZoomLevel() = 0;
  virtual void GetBounds() = 0;
  virtual void CaptureScreenShot() = 0;

  // The map objects. A reference returned stays valid until its kind is cleared.
  MapPolyline& AddPolyline(std::vector<MapCoordinate> path);
  MapMarker& AddMarker(double latitude, double longitude, const std::string& title);
  MapCircle& AddCircle(MapCoordinate center, double radius);
  void ClearPolylines();
  void ClearPolygons() {}  // the window draws no polygons yet; kept for the callers that clear all
  void ClearCircles();
  void ClearMarkers();
  const std::deque<MapPolyline>& Polylines() const { return polylines_; }
  const std::deque<MapMarker>& Markers() const { return markers_; }
  const std::deque<MapCircle>& Circles() const { return circles_; }

  // Changes between the two are shown together at EndUpdate. A change of an object through its
  // reference is shown at the next EndUpdate or Reload.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  // The events, run on the user-interface thread.
  std::function<void(double level)> OnGetZoomLevel;
  std::function<void(const MapBounds& bounds)> OnGetBounds;
  std::function<void(const Picture& picture)> OnCaptureScreenShot;
  std::function<void()> OnZoomChanged;  // the user zoomed the map
  std::function<void(MapCoordinate point)> OnMapMouseMove;

 protected:
  // The objects or the view changed: show them.
  virtual void ObjectsChanged() = 0;
  const std::string& APIKey() const { return apiKey_; }
  MapCoordinate DefaultCoordinate() const { return defaultCenter_; }

 private:
  void Changed();

  MapService service_ = MapService::OpenLayers;
  std::string apiKey_;
  MapCoordinate defaultCenter_{1.0, 1.0};
  std::deque<MapPolyline> polylines_;
  std::deque<MapMarker> markers_;
  std::deque<MapCircle> circles_;
  int32_t updating_ = 0;
};

// The tile address of a service: `address` with "{key}", "{z}", "{x}" and "{y}" replaced by the
// key, the zoom level and the tile's column and row.
std::string TileAddress(const std::string& address, const std::string& key, int32_t zoom, int32_t x, int32_t y);

}  // namespace platform
