/*
 * Writes a pick set, or several pick files combined, as a DXF drawing in the project's ASCII
 * folder. The picks are first gathered in the shared PickSets.TempLineGraph and converted to
 * drawing positions, because their extent has to be known for the header that precedes the
 * entities. The entities then follow layer by layer as points, circles or line segments. `failed`
 * is set at the start and cleared only after the commit, so an early return reports failure.
 */
#include "picks/PickDxfExport.h"

#include <algorithm>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/GeoExportText.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/Utm.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

struct Xyz {
  double x = 0, y = 0, z = 0;
};

// Takes the horizontal position from the receiver. With UTM conversion LatitudeInX tells which
// receiver coordinate is the latitude, and ExchangeXY has no effect.
Xyz PickPosition(const LineGraphValueRecord& pick, const DxfPickExportOptions& o) {
  Xyz p;
  p.z = PickValue(pick, o.Depth);
  if (o.UtmConversion) {
    const double latitude = o.LatitudeInX ? pick.ReceiverX : pick.ReceiverY;
    const double longitude = o.LatitudeInX ? pick.ReceiverY : pick.ReceiverX;
    std::string zone;
    bool error = false;
    shell::LatLonToUtm(p.y, p.x, zone, latitude, longitude, error);
  } else {
    p.x = o.ExchangeXY ? pick.ReceiverY : pick.ReceiverX;
    p.y = o.ExchangeXY ? pick.ReceiverX : pick.ReceiverY;
  }
  return p;
}

// The three coordinates of a point under `firstCode`, `firstCode` + 10 and `firstCode` + 20.
void WriteDxfPoint(DxfText& dxf, int32_t firstCode, const Xyz& p) {
  dxf.Real(firstCode, p.x);
  dxf.Real(firstCode + 10, p.y);
  dxf.Real(firstCode + 20, p.z);
}

}  // namespace

void SavePicksAsDxf(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                    int32_t nthPick, const DxfPickExportOptions& o) {
  failed = true;
  std::string name = fileName;
  shell::RemoveFileExtension(name);
  if (name.empty()) {
    platform::ShowError("file name not specified");
    return;
  }
  // A step of 0 would keep the pick loops below from ever advancing.
  nthPick = std::max(nthPick, 1);
  const std::string fullName = shell::Globals.ProjectDir + "/ASCII/" + name + ".dxf";
  platform::AtomicFileWriter out;
  if (!out.Begin(fullName)) {
    platform::ShowError("error during opening dxf pick file " + fullName);
    return;
  }
  TotalLineGraphRecord& work = PickSets.TempLineGraph;
  int32_t n = 0;
  if (o.SeveralFiles) {
    work = {};
    for (size_t i = 0; i < o.PickFiles.size(); ++i) {
      std::string pickFile = shell::Globals.ProjectDir + "/LINEDATA/" + o.PickFiles[i];
      const int32_t before = n;
      bool fileFailed = false;
      // Only the first file resets the count; later ones append. The file number then replaces the
      // pick codes, giving each file its own layer: after 3 picks from the first file, the second
      // file's start at index 3 with code 2.
      LoadPickFile(n, work, fileFailed, pickFile, {.ResetCount = i == 0, .ShowName = true, .Format = 0});
      for (int32_t k = before; k < n; ++k) work.LineGraphValues[static_cast<size_t>(k)].Code = static_cast<int32_t>(i + 1);
    }
  } else {
    n = ValidPickCount(count, picks);
    work.LineGraphHeader = picks.LineGraphHeader;
    work.LineGraphValues.assign(picks.LineGraphValues.begin(), picks.LineGraphValues.begin() + n);
  }
  // Slot k belongs to pick k, slot 0 is unused. With 10 picks and nthPick 3, slots 3, 6 and 9 are
  // filled.
  std::vector<Xyz> positions(static_cast<size_t>(n) + 1);
  Xyz low, high;
  bool first = true;
  for (int32_t k = nthPick; k <= n; k += nthPick) {
    const Xyz p = PickPosition(work.LineGraphValues[static_cast<size_t>(k - 1)], o);
    positions[static_cast<size_t>(k)] = p;
    // The first exported pick seeds both corners; starting from zero would stretch the extent to
    // the origin.
    low = first ? p : Xyz{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = first ? p : Xyz{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    first = false;
  }
  ExportText text(out);
  DxfText dxf(text);
  const double lowXyz[] = {low.x, low.y, low.z};
  const double highXyz[] = {high.x, high.y, high.z};
  dxf.HeaderAndTables(lowXyz, highXyz, 3);
  dxf.BeginEntities();
  // The layers: the distinct codes in the order of their first pick, or one layer 0.
  const bool byCode = o.UsePickCode || o.SeveralFiles;
  std::vector<int32_t> layers;
  if (byCode) {
    layers = DistinctPickCodes(work, n);
  } else {
    layers.push_back(0);
  }
  for (int32_t layer : layers) {
    const std::string l = std::to_string(layer);
    // Starts afresh for each layer, so no line joins picks of different layers.
    bool havePrevious = false;
    Xyz previous;
    for (int32_t k = nthPick; k <= n; k += nthPick) {
      // The step counts through the whole set, not within the layer.
      if (byCode && work.LineGraphValues[static_cast<size_t>(k - 1)].Code != layer) continue;
      const Xyz& p = positions[static_cast<size_t>(k)];
      // A line needs two picks: a layer with 4 exported picks gives 3 segments.
      if (o.Entity != DxfEntityKind::Line || havePrevious) {
        dxf.Group(0, o.Entity == DxfEntityKind::Point ? "POINT" : (o.Entity == DxfEntityKind::Line ? "LINE" : "CIRCLE"));
        dxf.Group(8, l);
        // Group 62 is the colour number, so the layer number also selects the colour.
        dxf.Group(62, l);
        if (o.Entity == DxfEntityKind::Line) {
          WriteDxfPoint(dxf, 10, previous);
          WriteDxfPoint(dxf, 11, p);
        } else {
          WriteDxfPoint(dxf, 10, p);
          if (o.Entity == DxfEntityKind::Circle) dxf.Real(40, o.Radius);
        }
      }
      previous = p;
      havePrevious = true;
    }
  }
  dxf.EndEntities();
  // Empties the shared set whether or not the commit succeeds.
  work = {};
  if (!text.Commit()) {
    platform::ShowError("error during writing dxf pick file " + fullName);
    return;
  }
  failed = false;
}

}  // namespace picks
