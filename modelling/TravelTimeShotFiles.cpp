#include "modelling/TravelTimeShotFiles.h"

#include <cmath>
#include <set>

#include "pickfiles/PickFile.h"

namespace modelling {
namespace {

// The name itself, or with "_2", "_3", ... the first not yet in `used`.
std::string UnusedShotFileName(const std::string& name, std::set<std::string>& used) {
  std::string unused = name;
  for (int n = 2; used.count(unused) != 0; ++n) unused = name + "_" + std::to_string(n);
  used.insert(unused);
  return unused;
}

}  // namespace

std::string AutomaticShotFileName(const std::string& prefix, double position, float scaling) {
  std::string number = std::to_string(std::llround(position * static_cast<double>(scaling)));
  if (number.size() > 4) number.resize(4);
  if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
  return (prefix.size() >= 5 ? prefix.substr(0, 4) : prefix) + number;
}

ShotFilesWritten WriteSingleShotPickFiles(const picks::TotalLineGraphRecord& set, int32_t count,
                                          const ShotFileRequest& request) {
  ShotFilesWritten written;
  std::set<std::string> used;
  picks::TotalLineGraphRecord group;
  group.LineGraphHeader = set.LineGraphHeader;
  std::string groupName;
  const auto writeGroup = [&] {
    if (group.LineGraphValues.empty()) return;
    const std::string name = UnusedShotFileName(groupName, used);
    if (name != groupName) written.Renamed.push_back(name);
    int32_t groupCount = static_cast<int32_t>(group.LineGraphValues.size());
    bool failed = false;
    picks::SavePickFile(groupCount, group, failed, name);
    if (!failed) written.Names.push_back(name);
    group.LineGraphValues.clear();
  };
  double x0 = 1e20;
  double y0 = 1e20;
  const int32_t n = picks::ValidPickCount(count, set);
  for (int32_t i = 0; i < n; ++i) {
    const picks::LineGraphValueRecord& e = set.LineGraphValues[static_cast<std::size_t>(i)];
    if (request.IgnoreZero && e.ReceiverX == e.SourceX && e.ReceiverY == e.SourceY) continue;
    if (std::abs(e.SourceX - x0) > 1e-5 || std::abs(e.SourceY - y0) > 1e-5) {
      writeGroup();
      groupName = AutomaticShotFileName(request.Prefix, request.AlongY ? e.SourceY : e.SourceX, request.Scaling);
      x0 = e.SourceX;
      y0 = e.SourceY;
    }
    group.LineGraphValues.push_back(e);
  }
  writeGroup();
  return written;
}

}  // namespace modelling
