#include "picks/PickDxfExport.h"

#include <algorithm>
#include <unordered_set>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/Utm.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

// Room of the distinct-code list.
constexpr size_t kMaxLayers = 3000000;

struct Xyz {
  double x = 0, y = 0, z = 0;
};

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

class DxfText {
 public:
  explicit DxfText(std::string& text) : text_(text) {}
  void Group(int code, const std::string& value) { text_ += shell::IntegerField(code, 3) + "\r\n" + value + "\r\n"; }
  void Real(int code, double value) {
    Group(code, shell::FixedField(value, shell::GlobalSettings.PickPlaces, shell::GlobalSettings.PickDecimalPlaces));
  }
  void Point(int firstCode, const Xyz& p) {
    Real(firstCode, p.x);
    Real(firstCode + 10, p.y);
    Real(firstCode + 20, p.z);
  }

 private:
  std::string& text_;
};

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
      LoadPickFile(n, work, fileFailed, pickFile, {.ResetCount = i == 0, .ShowName = true, .Format = 0});
      for (int32_t k = before; k < n; ++k) work.LineGraphValues[static_cast<size_t>(k)].Code = static_cast<int32_t>(i + 1);
    }
  } else {
    n = ValidPickCount(count, picks);
    work.LineGraphHeader = picks.LineGraphHeader;
    work.LineGraphValues.assign(picks.LineGraphValues.begin(), picks.LineGraphValues.begin() + n);
  }
  std::vector<Xyz> positions(static_cast<size_t>(n) + 1);
  Xyz low, high;
  bool first = true;
  for (int32_t k = nthPick; k <= n; k += nthPick) {
    const Xyz p = PickPosition(work.LineGraphValues[static_cast<size_t>(k - 1)], o);
    positions[static_cast<size_t>(k)] = p;
    low = first ? p : Xyz{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = first ? p : Xyz{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    first = false;
  }
  std::string text;
  DxfText dxf(text);
  dxf.Group(0, "SECTION");
  dxf.Group(2, "HEADER");
  dxf.Group(9, "$ACADVER");
  dxf.Group(1, "AC1009");
  dxf.Group(9, "$TEXTSIZE");
  dxf.Group(40, "1.000");
  dxf.Group(9, "$EXTMIN");
  dxf.Point(10, low);
  dxf.Group(9, "$EXTMAX");
  dxf.Point(10, high);
  dxf.Group(0, "ENDSEC");
  dxf.Group(0, "SECTION");
  dxf.Group(2, "TABLES");
  dxf.Group(0, "ENDSEC");
  dxf.Group(0, "SECTION");
  dxf.Group(2, "ENTITIES");
  // The layers: the distinct codes in the order of their first pick, or one layer 0.
  const bool byCode = o.UsePickCode || o.SeveralFiles;
  std::vector<int32_t> layers;
  if (byCode) {
    std::unordered_set<int32_t> seen;
    for (int32_t k = 1; k <= n && layers.size() < kMaxLayers; ++k) {
      const int32_t code = work.LineGraphValues[static_cast<size_t>(k - 1)].Code;
      if (seen.insert(code).second) layers.push_back(code);
    }
  } else {
    layers.push_back(0);
  }
  bool written = true;
  for (int32_t layer : layers) {
    const std::string l = std::to_string(layer);
    bool havePrevious = false;
    Xyz previous;
    for (int32_t k = nthPick; k <= n; k += nthPick) {
      if (byCode && work.LineGraphValues[static_cast<size_t>(k - 1)].Code != layer) continue;
      const Xyz& p = positions[static_cast<size_t>(k)];
      if (o.Entity != DxfEntityKind::Line || havePrevious) {
        dxf.Group(0, o.Entity == DxfEntityKind::Point ? "POINT" : (o.Entity == DxfEntityKind::Line ? "LINE" : "CIRCLE"));
        dxf.Group(8, l);
        dxf.Group(62, l);
        if (o.Entity == DxfEntityKind::Line) {
          dxf.Point(10, previous);
          dxf.Point(11, p);
        } else {
          dxf.Point(10, p);
          if (o.Entity == DxfEntityKind::Circle) dxf.Real(40, o.Radius);
        }
      }
      previous = p;
      havePrevious = true;
    }
    if (text.size() >= (1 << 20)) {
      written = written && out.File().Bytes().Write(text);
      text.clear();
    }
  }
  dxf.Group(0, "ENDSEC");
  dxf.Group(0, "EOF");
  work = {};
  if (!(written && out.File().Bytes().Write(text)) || !out.Commit()) {
    platform::ShowError("error during writing dxf pick file " + fullName);
    return;
  }
  failed = false;
}

}  // namespace picks
