#include "maps/forms/LineMapExports.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "maps/forms/LineTable.h"
#include "maps/forms/LineTraceCache.h"
#include "picks/GeoExportText.h"
#include "platform/AtomicFileWriter.h"
#include "platform/ParallelParts.h"
#include "platform/Prompter.h"
#include "shell/numeric/Utm.h"
#include "shell/profile/TraceRecord.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace maps {
namespace {

struct MapPoint {
  double X = 0, Y = 0;
};

// A map position (a, b) = (x, y) as the drawing writes it.
MapPoint DxfPointOf(double a, double b, const DxfLineExportOptions& o) {
  if (!o.UtmConversion) return o.ExchangeXY ? MapPoint{b, a} : MapPoint{a, b};
  MapPoint p{a, b};
  const double latitude = o.LatitudeInX ? a : b;
  const double longitude = o.LatitudeInX ? b : a;
  std::string zone;
  bool error = false;
  shell::LatLonToUtm(p.Y, p.X, zone, latitude, longitude, error);
  return p;
}

bool BeginExport(platform::AtomicFileWriter& out, const std::string& outputFile) {
  if (out.Begin(outputFile)) return true;
  platform::ShowError("error during opening outputfile " + outputFile);
  return false;
}

void SayLineUnreadable(const LineTableRow& line) {
  platform::ShowError("error during assigning datafile " + line.DataFile);
}

// About the text of a trace's LINE entity.
constexpr size_t kDxfBytesPerTrace = 128;

// Traces whose texts are made at once, at most: their text stays in memory until it is written.
constexpr int64_t kTracesPerBatch = 250000;

// Lines whose texts are made together, each into a text of its own.
struct LineBatch {
  size_t First = 0, End = 0;
  bool Long = false;  // one line of more than kTracesPerBatch traces, written straight to the file's text
  std::vector<picks::ExportText> Parts;
  std::vector<char> Read;
};

// The lines from `first` that make the next batch: as many as there are worker threads (the
// calling thread writes the batch before meanwhile), up to kTracesPerBatch traces; a longer line
// makes a batch alone. The texts of a batch already written, `spare`, are emptied and taken
// again, so that their memory is neither given back nor fetched anew for every batch.
LineBatch NextLineBatch(std::span<const LineTableRow> lines, size_t first, size_t bytesPerTrace,
                        std::vector<picks::ExportText> spare) {
  const auto width = static_cast<size_t>(std::max(1, platform::ParallelWidth() - 1));
  LineBatch batch;
  batch.First = batch.End = first;
  std::vector<int64_t> counts;
  int64_t traces = 0;
  while (batch.End < lines.size() && batch.End - first < width) {
    const int64_t count = ReadableLineTraceCount(lines[batch.End].DataFile, lines[batch.End].Header);
    if (batch.End > first && traces + count > kTracesPerBatch) break;
    traces += count;
    counts.push_back(count);
    ++batch.End;
  }
  batch.Long = traces > kTracesPerBatch;
  batch.Parts = std::move(spare);
  for (picks::ExportText& part : batch.Parts) part.Text().clear();
  batch.Parts.resize(batch.End - first);
  batch.Read.assign(batch.End - first, 0);
  if (!batch.Long) {
    for (size_t k = 0; k < counts.size(); ++k) batch.Parts[k].Text().reserve(static_cast<size_t>(counts[k]) * bytesPerTrace);
  }
  return batch;
}

// Hands the batch's texts on to `text` in line order; false, with the message of the first line
// that could not be read.
bool WriteLineBatch(picks::ExportText& text, std::span<const LineTableRow> lines, LineBatch& batch) {
  for (size_t k = 0; k < batch.Parts.size(); ++k) {
    if (batch.Read[k] == 0) {
      SayLineUnreadable(lines[batch.First + k]);
      return false;
    }
    text.Lines(batch.Parts[k].Text());
  }
  return true;
}

// Writes the text of every line, in line order, into `text`. `makeLine(index, lineText)` reads
// line `index` and writes its text (false when its file cannot be opened); a trace takes about
// `bytesPerTrace` of text. The lines are made a batch at a time on the worker threads while the
// batch before is written, so that the export takes about the time the lines take to be read; a
// line longer than a batch is written straight into the file's text. The first line that cannot
// be read ends the export with its message, as when the lines are written one by one.
bool WriteLineTextsInOrder(picks::ExportText& text, std::span<const LineTableRow> lines, size_t bytesPerTrace,
                           const std::function<bool(size_t, picks::ExportText&)>& makeLine) {
  std::optional<LineBatch> made;
  std::vector<picks::ExportText> spare;
  size_t next = 0;
  while (next < lines.size()) {
    LineBatch batch = NextLineBatch(lines, next, bytesPerTrace, std::move(spare));
    next = batch.End;
    if (batch.Long) {
      if (made && !WriteLineBatch(text, lines, *made)) return false;
      made.reset();
      if (!makeLine(batch.First, text)) {
        SayLineUnreadable(lines[batch.First]);
        return false;
      }
      continue;
    }
    platform::ParallelPartsRun making(static_cast<int>(batch.Parts.size()), [&batch, &makeLine](int part) {
      const auto k = static_cast<size_t>(part);
      batch.Read[k] = makeLine(batch.First + k, batch.Parts[k]) ? 1 : 0;
    });
    const bool written = !made || WriteLineBatch(text, lines, *made);
    making.Finish();
    if (!written) return false;
    if (made) spare = std::move(made->Parts);
    made = std::move(batch);
  }
  return !made || WriteLineBatch(text, lines, *made);
}

}  // namespace

bool WriteLinesAsKml(const std::string& outputFile, std::span<const LineTableRow> lines,
                     const KmlLineExportOptions& o) {
  platform::AtomicFileWriter out;
  if (!BeginExport(out, outputFile)) return false;
  picks::ExportText text(out);
  picks::KmlDocument kml(text);
  kml.Begin(shell::UpperCaseText(FileNameOf(outputFile)));
  // Every placemark has the same style: its lines are made once.
  const std::string placemarkStart =
      "<Placemark>\r\n" +
      picks::KmlDocument::IconStyleLines(KmlLineIconAddress, picks::KmlColour(o.Red, o.Green, o.Blue), "0.2", "FFFFFFFF");
  const int32_t n = std::max(o.NthTrace, 1);
  const bool written = WriteLineTextsInOrder(text, lines, placemarkStart.size() + 96, [&](size_t index, picks::ExportText& lineText) {
    picks::KmlDocument placemarks(lineText);
    return ReadLineTraces(lines[index].DataFile, lines[index].Header, [&](int32_t trace, const shell::TTraceHeader& t) {
      if (trace % n != 0) return;
      double latitude = o.LatitudeInX ? t.RecX : t.RecY;
      double longitude = o.LatitudeInX ? t.RecY : t.RecX;
      if (o.UtmToDegree) shell::UtmToLatLon(latitude, longitude, o.UtmZone, latitude, longitude);
      lineText.Lines(placemarkStart);
      placemarks.Point(longitude, latitude);
      placemarks.Line("</Placemark>");
    });
  });
  if (!written) return false;
  kml.End();
  if (text.Commit()) return true;
  platform::ShowError("error during writing " + outputFile);
  return false;
}

double DxfRadiusOf(const std::string& text) {
  // An empty or half-typed text leaves the 1, a text that is no number gives it.
  double radius = 1;
  return shell::TextToDouble(text, radius) ? radius : 1;
}

bool WriteLinesAsDxf(const std::string& outputFile, std::span<const LineTableRow> lines, const LineMapView& view,
                     const picks::TotalLineGraphRecord& mapPicks, int32_t pickCount, const DxfLineExportOptions& o) {
  platform::AtomicFileWriter out;
  if (!BeginExport(out, outputFile)) return false;
  picks::ExportText text(out);
  picks::DxfText dxf(text);
  const MapPoint low = DxfPointOf(view.MapXMin, view.MapYMin, o);
  const MapPoint high = DxfPointOf(view.MapXMax, view.MapYMax, o);
  const double lowXY[] = {low.X, low.Y};
  const double highXY[] = {high.X, high.Y};
  dxf.HeaderAndTables(lowXY, highXY, 2);
  dxf.BeginEntities();
  const bool written = WriteLineTextsInOrder(text, lines, kDxfBytesPerTrace, [&](size_t index, picks::ExportText& lineText) {
    picks::DxfText entities(lineText);
    // Every entity of the line starts alike (kind, layer g and colour): its groups are made once.
    picks::ExportText startText;
    picks::DxfText start(startText);
    const auto g = static_cast<int32_t>(index + 1);
    start.Group(0, o.AsLines ? "LINE" : "POINT");
    start.Group(8, g);
    start.Group(62, o.DifferentColors ? g : 1);
    const std::string& entityStart = startText.Text();
    MapPoint previous;
    return ReadLineTraces(lines[index].DataFile, lines[index].Header, [&](int32_t trace, const shell::TTraceHeader& t) {
      const MapPoint p = DxfPointOf(t.RecX, t.RecY, o);
      if (!o.AsLines || trace > 1) {
        lineText.Lines(entityStart);
        entities.Real(10, o.AsLines ? previous.X : p.X);
        entities.Real(20, o.AsLines ? previous.Y : p.Y);
        if (o.AsLines) {
          entities.Real(11, p.X);
          entities.Real(21, p.Y);
        }
      }
      previous = p;
    });
  });
  if (!written) return false;
  const int32_t n = picks::ValidPickCount(pickCount, mapPicks);
  for (const int32_t code : picks::DistinctPickCodes(mapPicks, n)) {
    for (int32_t k = 0; k < n; ++k) {
      const picks::LineGraphValueRecord& pick = mapPicks.LineGraphValues[static_cast<std::size_t>(k)];
      if (pick.Code != code) continue;
      const MapPoint p = DxfPointOf(pick.ReceiverX, pick.ReceiverY, o);
      dxf.Group(0, "CIRCLE");
      dxf.Group(8, code);
      dxf.Group(62, code);
      dxf.Real(10, p.X);
      dxf.Real(20, p.Y);
      // The circle lies at the pick's receiver height.
      dxf.Real(30, pick.ReceiverZ);
      dxf.Real(40, o.Radius);
    }
  }
  dxf.EndEntities();
  if (text.Commit()) return true;
  platform::ShowError("error during writing " + outputFile);
  return false;
}

}  // namespace maps
