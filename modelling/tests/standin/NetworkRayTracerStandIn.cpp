// Stand-in of the network ray tracer for the tests: reads NET.DAT in its working folder, the
// source and receiver files and the first value of the velocity raster it names (m/us), and
// writes the travel-time table with the straight-ray time 1000 * distance / velocity of every
// receiver: a title line, then per receiver a block of its arrival line, one ray point and a
// "/" line. Its second result file is a copy of NET.DAT, so that the tests see the deck of a
// run. Exits with 2 when an input is missing or malformed.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The quoted names of a list-directed record, a doubled quote read as one.
std::vector<std::string> QuotedNames(const std::string& line) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\'') continue;
    std::string name;
    for (++i; i < line.size(); ++i) {
      if (line[i] == '\'' && i + 1 < line.size() && line[i + 1] == '\'') {
        name += '\'';
        ++i;
      } else if (line[i] == '\'') {
        break;
      } else {
        name += line[i];
      }
    }
    names.push_back(name);
  }
  return names;
}

struct Point {
  double z = 0, x = 0, y = 0;
};

bool ReadPoint(const std::string& line, Point& p) {
  std::istringstream in(line);
  return static_cast<bool>(in >> p.z >> p.x >> p.y);
}

}  // namespace

int main() {
  const std::vector<std::string> deck = Lines("NET.DAT");
  if (deck.size() < 7) return 2;
  const std::vector<std::string> exchange = QuotedNames(deck[4]);
  const std::vector<std::string> rasters = QuotedNames(deck[6]);
  if (exchange.size() != 3 || rasters.size() != 5) return 2;
  std::ifstream raster(rasters[1]);
  double velocity = 0;
  if (!(raster >> velocity) || velocity <= 0) return 2;
  const std::vector<std::string> sourceLines = Lines(exchange[0]);
  Point source;
  if (sourceLines.size() < 2 || !ReadPoint(sourceLines[1], source)) return 2;

  std::ofstream table(exchange[2], std::ios::binary);
  if (!table) return 2;
  table << "straight-ray travel times\r\n";
  for (const std::string& line : Lines(exchange[1])) {
    Point r;
    if (line == "/" || !ReadPoint(line, r)) continue;
    const double distance = std::sqrt((r.z - source.z) * (r.z - source.z) + (r.x - source.x) * (r.x - source.x) +
                                      (r.y - source.y) * (r.y - source.y));
    const double time = 1000.0 * distance / velocity;
    char text[160];
    std::snprintf(text, sizeof text, "%14.6f%14.6f%14.6f%14.6f /\r\n", r.z, r.x, r.y, time);
    table << text;
    std::snprintf(text, sizeof text, "%14.6f%14.6f%14.6f%14.6f /\r\n", source.z, source.x, source.y, 0.0);
    table << text << "/\r\n";
  }
  std::ofstream(rasters[3], std::ios::binary) << std::ifstream("NET.DAT", std::ios::binary).rdbuf();
  return table ? 0 : 2;
}
