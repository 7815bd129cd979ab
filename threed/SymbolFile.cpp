/*
 * Draws a symbol file block by block. DrawSymbolFile reads a block's kind, then turns each data
 * line into numbers and hands them to SymbolPainter with their index in the block. The painter
 * maps them to pixels and keeps what later lines need: the canvas pen position for a polyline, the
 * half extents for circles and rectangles. Whatever was drawn before a bad line stays on the
 * canvas.
 */
#include "threed/SymbolFile.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "shell/text/NumberFormat.h"

namespace threed {
namespace {

// The numbers of a data line, separated by blanks; false when one cannot be read.
bool ReadSymbolNumbers(const std::string& line, std::vector<double>& numbers) {
  numbers.clear();
  std::istringstream fields(line);
  std::string field;
  while (fields >> field) {
    double value = 0;
    if (!shell::TextToDouble(field, value)) return false;
    numbers.push_back(value);
  }
  return true;
}

class SymbolPainter {
 public:
  SymbolPainter(platform::Canvas& canvas, const SymbolPlacement& placement) : canvas_(canvas), p_(placement) {}

  platform::Point PixelOf(double x, double y) const {
    // Rounds before adding the offset: x 3, Xs 1, Ux 0.5 and Left 10 give pixel 14. Ux and Uy must
    // not be 0.
    return {static_cast<int>(std::nearbyint((x - p_.Xs) / p_.Ux)) + p_.Left,
            static_cast<int>(std::nearbyint((y - p_.Ys) / p_.Uy)) + p_.Top};
  }

  // Data line `index` (0 the first) of a block of `kind`; false stops the drawing.
  bool DataLine(int32_t kind, int32_t index, const std::vector<double>& n) {
    if (kind == 1) {
      if (n.size() < 2) return false;
      const platform::Point point = PixelOf(n[0], n[1]);
      if (index == 0) {
        canvas_.MoveTo(point.x, point.y);
      } else {
        canvas_.LineTo(point.x, point.y);
      }
      return true;
    }
    // Lines of an unknown kind are passed over, so the blocks after them are still drawn.
    if (kind != 2 && kind != 3) return true;
    if (index == 0) {
      if (n.empty() || (kind == 3 && n.size() < 2)) return false;
      // The first line sets the size for the rest of the block: a radius is used as it is, a width
      // and height of 4 and 2 become 2 and 1.
      sizeX_ = kind == 2 ? n[0] : n[0] / 2;
      sizeY_ = kind == 2 ? n[0] : n[1] / 2;
      return true;
    }
    if (n.size() < 2) return false;
    const platform::Point from = PixelOf(n[0] - sizeX_, n[1] - sizeY_);
    const platform::Point to = PixelOf(n[0] + sizeX_, n[1] + sizeY_);
    if (kind == 2) {
      canvas_.Ellipse(from.x, from.y, to.x, to.y);
    } else {
      canvas_.Rectangle(from.x, from.y, to.x, to.y);
    }
    return true;
  }

 private:
  platform::Canvas& canvas_;
  const SymbolPlacement& p_;
  double sizeX_ = 0;  // half the extent of a circle or rectangle
  double sizeY_ = 0;
};

}  // namespace

void DrawSymbolFile(platform::Canvas& canvas, const std::string& fileName, const SymbolPlacement& placement) {
  std::ifstream file(fileName);
  if (!file) return;
  canvas.brush.style = platform::BrushStyle::Clear;
  SymbolPainter painter(canvas, placement);
  std::string line;
  std::vector<double> numbers;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int32_t kind = 0;
    std::istringstream head(line);
    std::string field;
    if (!(head >> field)) continue;  // blank lines between blocks
    if (!shell::TextToInteger(field, kind)) return;
    int32_t index = 0;
    while (std::getline(file, line)) {
      if (line.rfind("**", 0) == 0) break;
      // Must come before the numbers are read, as title text would fail there and end the drawing.
      if (kind == 0) continue;  // the title and what follows it are not drawn
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!ReadSymbolNumbers(line, numbers)) return;
      // Skipped without raising the index, so a blank line cannot stand in for the first point or
      // the size line.
      if (numbers.empty()) continue;
      if (!painter.DataLine(kind, index, numbers)) return;
      ++index;
    }
  }
}

}  // namespace threed
