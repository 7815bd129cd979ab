#pragma once
// The travel-time tables of the prestack migration along curved rays: the one-way times from
// every source of the finite-difference ray tracer's grid (a surface column, or a depth row of
// the shot or receiver borehole) to every node of every grid column, computed once per run and
// looked up column by column by the migration loop. The tables are held in memory or, when they
// do not fit, in a scratch file of the project folder with a name of its own per run, one record
// of the column's rows a source and column, the shot block before the receiver block; the
// scratch file is deleted when the tables are released, also after a failed or cancelled run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/RecordFile.h"

namespace modelling {
struct TravelTimeGrid;
}

namespace processing {

// The tracer's grid and what it traces: columns 1..Columns at X0 + (c - 1) Dx, nodes Dx apart
// in depth; table rows 1..Rows start at the surface of each column.
struct CurvedRayGrid {
  int32_t Columns = 0;
  int32_t Rows = 0;       // Round(max. depth / Dx) + 1
  int32_t ExtraRows = 0;  // of the topography: the raster reaches from the highest surface down
  double X0 = 0;
  double Dx = 1;
  int32_t ModelType = 10;  // 5: the raster holds relative permittivities
  // The grid row of each column's surface (1..Columns, index 0 unused); all 1 without topography.
  std::vector<int32_t> SurfaceRows;
  bool Slow = false;  // "curved ray slow": the grid cut at every depth row
  // Shots (receivers) along a borehole of grid column ShotColumn (ReceiverColumn): their sources
  // are its depth rows; otherwise shots stand on the surface columns.
  bool ShotLine = false;
  bool ReceiverLine = false;
  int32_t ShotColumn = 1;
  int32_t ReceiverColumn = 1;

  int32_t ShotSources() const { return ShotLine ? Rows : Columns; }
  int32_t ReceiverSources() const { return ReceiverLine ? Rows : 0; }
  // The bytes the tables take as the memory check counts them: 8 bytes an entry.
  uint64_t TableBytes() const;
};

// Called every second source of the shot and receiver loops with the memo text, the source and
// the loop's count; false stops the loops (Cancel).
using TracingProgress = std::function<bool(const char* text, int32_t source, int32_t sources)>;

class PrestackTravelTimes {
 public:
  PrestackTravelTimes() = default;
  ~PrestackTravelTimes() { Release(); }
  PrestackTravelTimes(const PrestackTravelTimes&) = delete;
  PrestackTravelTimes& operator=(const PrestackTravelTimes&) = delete;

  // Traces the tables of `grid` through the slowness of `slowness` (nodes Columns x (Rows +
  // ExtraRows)), the sources of one pass side by side on the kept worker threads (the tables do
  // not depend on their number). With `scratchFolder` not empty they go to a new scratch file
  // there. False when the tracer, the scratch file or `progress` stops it, the tables released.
  bool Build(const CurvedRayGrid& grid, const modelling::TravelTimeGrid& slowness, const std::string& scratchFolder,
             const TracingProgress& progress);

  bool InFile() const { return file_.IsOpen(); }
  const std::string& ScratchPath() const { return path_; }
  const CurvedRayGrid& Grid() const { return grid_; }

  // rows[1..Rows] := the times from shot source s (receiver source s of the receiver table) to
  // column w; false when the scratch file cannot be read. Not for use on several threads.
  bool ShotTimes(int32_t w, int32_t s, std::vector<float>& rows);
  bool ReceiverTimes(int32_t w, int32_t s, std::vector<float>& rows);

  // Frees the tables; the scratch file is closed and deleted.
  void Release();

 private:
  bool Times(bool receivers, int32_t w, int32_t s, std::vector<float>& rows);
  bool Store(bool receivers, int32_t s, const std::vector<float>& columns);
  bool TraceShots(const modelling::TravelTimeGrid& slowness, const TracingProgress& progress);
  bool TraceReceivers(const modelling::TravelTimeGrid& slowness, const TracingProgress& progress);

  CurvedRayGrid grid_;
  // Record (s - 1) x Columns + (w - 1) of Rows values: source s, column w.
  std::vector<float> shots_;
  std::vector<float> receivers_;
  platform::RecordFile file_;
  std::string path_;
};

}  // namespace processing
