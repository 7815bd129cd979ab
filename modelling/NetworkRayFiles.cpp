/*
 * Builds the text a network ray tracer reads for one shot and writes it to disk: the input deck,
 * the source and the receivers. Each writer assembles its whole text in memory from CR LF records
 * and hands it to one shared routine, which reports a failed write. Source and line receivers
 * share the same 1-based raster indices and interface rows, so both follow an interface in the
 * same way. The deck carries the paths of the source and receiver files, so the writers must be
 * given matching names.
 */
#include "modelling/NetworkRayFiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

constexpr const char* kNetworkLineEnd = "\r\n";
constexpr const char* kReceiverLimitMessage = "max. number of receiver reached - increase outputscale";
// Grid indices beyond this are not rounded (they lie far outside any grid).
constexpr double kLargestNetworkIndex = 1e9;

// Callers append fields back to back without a separator, so the blank padding within the 12
// characters is what keeps neighbouring values apart.
void AppendNetworkField(std::string& text, double value) { shell::AppendFixedField(text, value, 12, 2); }

void AppendNetworkRecord(std::string& text, const std::string& record) {
  text += record;
  text += kNetworkLineEnd;
}

// 1-based raster index of `value` on the grid from `origin` with spacing h.
int32_t NetworkGridIndex(double value, double origin, double h) {
  // With origin 0 and spacing 0.25, the value 1.0 is 4 steps away and gets index 5. Clamping
  // before rounding keeps the result, and the difference of two such indices (at most 2e9), within
  // int32_t. The spacing must not be zero; the callers return early for DeltaX <= 0.
  const double steps = std::clamp((value - origin) / h, -kLargestNetworkIndex, kLargestNetworkIndex);
  return shell::RoundHalfEven(steps) + 1;
}

// Entry 0 is unused because columns count from 1. A column outside the vector gives 0, which
// callers treat like a column without an interface, so an empty vector is allowed.
int32_t InterfaceRowOf(const std::vector<int32_t>& rows, int32_t column) {
  if (column < 1 || static_cast<std::size_t>(column) >= rows.size()) return 0;
  return rows[static_cast<std::size_t>(column)];
}

bool WriteNetworkText(const std::string& path, const std::string& text) {
  if (platform::WriteFileAtomically(path, text) == 0) return true;
  platform::ShowError("error during writing " + path);
  return false;
}

std::string NetworkReceiverRecord(double z, double x, double y) {
  std::string line;
  AppendNetworkField(line, z);
  AppendNetworkField(line, x);
  AppendNetworkField(line, y);
  return line + " /";
}

}  // namespace

// The name a'b becomes 'a''b', so the reader does not take the inner quote for the end of the
// name.
std::string NetworkQuotedName(const std::string& name) {
  std::string quoted = "'";
  for (char c : name) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'";
}

double NetworkSourceDepth(const TRayTracingRecord& record, const std::vector<int32_t>& interfaceRows) {
  if (!record.Interfaces || record.DeltaX <= 0) return record.SourceZ;
  const int32_t row = InterfaceRowOf(interfaceRows, NetworkGridIndex(record.SourceX, record.XMin, record.DeltaX));
  // A 1-based row k lies at ZMin + (k - 1) * DeltaX, so k * DeltaX puts the source one spacing
  // below the interface node. Row 4 with DeltaX 0.5 and ZMin 0 gives 2.0, while the node itself is
  // at 1.5. Receivers get the same offset through the row + 1 in NetworkLineReceivers.
  return row > 0 ? row * record.DeltaX + record.ZMin : record.SourceZ;
}

bool WriteNetworkRayInputFile(const std::string& path, const NetworkShotFiles& files, const TRayTracingRecord& record,
                              bool threeD) {
  // Half a spacing on either side makes each node the centre of a cell: ZMin 0, ZMax 10 and DeltaX
  // 0.5 have NZ 20, thus 21 nodes, and bounds -0.25 to 10.25 span 21 cells of 0.5.
  const double h = record.DeltaX / 2;
  std::string counts = std::to_string(record.NZ + 1) + " " + std::to_string(record.NX + 1);
  if (threeD) counts += " " + std::to_string(record.NY + 1);
  std::string bounds;
  AppendNetworkField(bounds, record.ZMin - h);
  AppendNetworkField(bounds, record.ZMax + h);
  AppendNetworkField(bounds, record.XMin - h);
  AppendNetworkField(bounds, record.XMax + h);
  if (threeD) {
    AppendNetworkField(bounds, record.YMin - h);
    AppendNetworkField(bounds, record.YMax + h);
  }
  std::string text;
  AppendNetworkRecord(text, counts + " /");
  AppendNetworkRecord(text, bounds + " /");
  AppendNetworkRecord(text, std::to_string(record.StarSize));
  AppendNetworkRecord(text, "/");
  // The order of the names tells the tracer which file is which, so it must not change; the same
  // holds for the raster names two records further on.
  AppendNetworkRecord(text, NetworkQuotedName(files.Source) + " " + NetworkQuotedName(files.Receivers) + " " +
                                NetworkQuotedName(files.TravelTimes) + " /");
  AppendNetworkRecord(text, "/");
  AppendNetworkRecord(text, "' ' " + NetworkQuotedName(files.VelocityRaster) + " " +
                                NetworkQuotedName(files.IndexRaster) + " " + NetworkQuotedName(files.SecondResult) +
                                " " + NetworkQuotedName("") + " /");
  return WriteNetworkText(path, text);
}

bool WriteNetworkSourceFile(const std::string& path, const TRayTracingRecord& record,
                            const std::vector<int32_t>& interfaceRows, bool threeD) {
  std::string source;
  AppendNetworkField(source, NetworkSourceDepth(record, interfaceRows));
  AppendNetworkField(source, record.SourceX);
  AppendNetworkField(source, threeD ? record.SourceY : 0.0);
  AppendNetworkField(source, 0.0);
  std::string text;
  AppendNetworkRecord(text, "/");
  AppendNetworkRecord(text, source + " /");
  AppendNetworkRecord(text, "/");
  return WriteNetworkText(path, text);
}

std::vector<NetworkReceiver> NetworkLineReceivers(const TRayTracingRecord& record,
                                                  const std::vector<int32_t>& interfaceRows, bool threeD) {
  std::vector<NetworkReceiver> receivers;
  const double h = record.DeltaX;
  if (h <= 0) return receivers;
  const int32_t step = std::max(1, record.OutputScale);
  int32_t cs = NetworkGridIndex(record.RecXStart, record.XMin, h);
  int32_t ce = NetworkGridIndex(record.RecXEnd, record.XMin, h);
  int32_t rs = NetworkGridIndex(record.RecZStart, record.ZMin, h);
  int32_t re = NetworkGridIndex(record.RecZEnd, record.ZMin, h);
  // Equal extents count as horizontal, so a line whose ends fall on one node yields a single
  // column and one receiver.
  const bool horizontal = std::abs(ce - cs) >= std::abs(re - rs);
  if ((horizontal && ce < cs) || (!horizontal && re < rs)) {
    // Both ends are swapped together so that the loops below can count upwards while the line
    // keeps its slope. Afterwards the longer extent is never negative, which keeps the divisor of
    // the slope at 1 or more.
    std::swap(cs, ce);
    std::swap(rs, re);
  }
  const int32_t dc = ce - cs;
  const int32_t dr = re - rs;
  const double y = threeD ? record.RecYStart : 0.0;
  // The row of a receiver in `column`, `row` when the column has no interface to follow.
  auto targetRow = [&](int32_t column, int32_t row) {
    const int32_t interfaceRow = record.Interfaces ? InterfaceRowOf(interfaceRows, column) : 0;
    // The interface replaces the row of the line altogether. With NZ 20, interface row 20 gives
    // 21, which the clamp brings back to 20.
    if (interfaceRow > 0) row = interfaceRow + 1;
    return std::clamp(row, 0, record.NZ);
  };
  int32_t hits = 0;
  auto add = [&](int32_t column, int32_t row, double receiverY) {
    // The counter runs over candidates, not over receivers kept: with a step of 3, candidates 0, 3
    // and 6 pass. Callers must therefore call this once per candidate, in order along the line.
    if (hits++ % step != 0) return;
    receivers.push_back({(row - 1) * h + record.ZMin, (column - 1) * h + record.XMin, receiverY});
  };
  if (horizontal) {
    // Only rows of the grid's nodes take a receiver.
    const double slope = dc + 1 > 0 ? static_cast<double>(dr) / (dc + 1) : 0.0;
    // Columns off the grid are dropped before they are counted, so thinning starts at the first
    // column that takes a receiver. With cs 1, ce 10, rs 1 and re 3 the slope is 2 / 10, so column
    // 4 gets row 1 + round(0.6) = 2 and column 10 gets row 1 + round(1.8) = 3.
    for (int32_t c = std::max(cs, 1); c <= std::min(ce, record.NX + 1); ++c) {
      const int32_t t = targetRow(c, rs + shell::RoundHalfEven(slope * (c - cs)));
      if (t >= 1) add(c, t, y);
    }
    return receivers;
  }
  const double slope = dr + 1 > 0 ? static_cast<double>(dc) / (dr + 1) : 0.0;
  // One receiver beyond the file's limit is enough to show that the line holds too many.
  for (int32_t r = rs; r <= re && receivers.size() <= static_cast<std::size_t>(MaxNetworkReceivers); ++r) {
    // The column follows the row here, held between the two ends of the line so that rounding
    // cannot carry it past either.
    const int32_t c = std::clamp(cs + shell::RoundHalfEven(slope * (r - rs)), std::min(cs, ce), std::max(cs, ce));
    add(c, targetRow(c, r), 0.0);
  }
  return receivers;
}

bool WriteNetworkReceiverFile(const std::string& path, TRayTracingRecord& record,
                              const std::vector<int32_t>& interfaceRows, bool threeD,
                              const picks::TotalLineGraphRecord* dataPicks, int32_t dataPickCount) {
  // Normalised in the caller's record before either branch, so code that uses the record
  // afterwards sees the same step as the receivers were thinned with.
  record.OutputScale = std::max(1, record.OutputScale);
  std::string text;
  AppendNetworkRecord(text, "/");
  if (dataPicks) {
    // The count passes through ValidPickCount together with the pick set before it bounds the loop
    // that indexes LineGraphValues.
    const int32_t count = picks::ValidPickCount(dataPickCount, *dataPicks);
    for (int32_t i = 1; i <= count; ++i) {
      if (i == MaxNetworkReceivers) {
        platform::ShowWarning(kReceiverLimitMessage);
        break;
      }
      const picks::LineGraphValueRecord& pick = dataPicks->LineGraphValues[static_cast<std::size_t>(i - 1)];
      AppendNetworkRecord(text, NetworkReceiverRecord(pick.ReceiverZ, pick.ReceiverX, pick.ReceiverY));
    }
  } else {
    if (record.DeltaX <= 0) return true;
    const std::vector<NetworkReceiver> receivers = NetworkLineReceivers(record, interfaceRows, threeD);
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      // Index 10000 exists only if there is a receiver beyond the limit, so a line with exactly
      // 10,000 receivers is written in full without a warning.
      if (i == static_cast<std::size_t>(MaxNetworkReceivers)) {
        platform::ShowWarning(kReceiverLimitMessage);
        break;
      }
      AppendNetworkRecord(text, NetworkReceiverRecord(receivers[i].Z, receivers[i].X, receivers[i].Y));
    }
  }
  AppendNetworkRecord(text, "/");
  return WriteNetworkText(path, text);
}

}  // namespace modelling
