/*
 * Draws a plot axis: its line, title, ticks, labels and grid lines. DrawAxis picks a label scale,
 * multiplies the range by its factor, finds a whole-number step between major ticks and then walks
 * along the axis from the first tick in range. The helpers set the font, pen and brush of the
 * canvas, and later drawing builds on what they leave behind. Options and fonts come from global
 * state. The increment is both input and result, and goes back to the caller in axis units.
 */
#include "plot/Axis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plot/AxisLabelScale.h"
#include "plot/PlotState.h"
#include "plot/PlotOptionControls.h"
#include "plot/PlotOptionSetup.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace plot {

namespace {

// Bytes that have no character in the 8-bit character set of texts (Windows-1252).
bool IsUnmappedCharacter(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double x) { return static_cast<int>(std::nearbyint(x)); }

// True when x rounds to a value that an int holds.
bool FitsInt(double x) { return std::isfinite(x) && std::fabs(x) < 2.0e9; }

// Largest increment and tick index magnitude the integer tick arithmetic is kept below.
constexpr double MaxTickValue = 1e15;

// Title of an axis whose labels are in thousands: a time axis moves to the next larger time
// unit, a distance axis in metres to kilometres, any other gets the power-of-ten suffix.
std::string ThousandsTitle(const std::string& title) {
  const std::string timeUnit = shell::FileHeader.TimeDimension.Str();
  const bool german = PlotGlobals.AxisLanguage == 1;
  // The title is recognised in either language, while the new one follows the language setting. It
  // has to match to the letter, unit included.
  if (title == "TIME [" + timeUnit + "]" || title == "ZEIT [" + timeUnit + "]") {
    // Seconds serve for every unit not listed below, such as ms.
    std::string unit = " [s]";
    if (timeUnit == "ns" || timeUnit == "NSEK" || timeUnit == "NSEC") {
      // B5 is the micro sign in the 8-bit character set of these texts.
      unit = " [\xB5s]";
    } else if (timeUnit == "ps") {
      unit = " [ns]";
    } else if (timeUnit == "\xB5s") {
      unit = " [ms]";
    }
    return (german ? "ZEIT" : "TIME") + unit;
  }
  const std::string distanceUnit = shell::FileHeader.DistanceDimension.Str();
  if ((title == "DISTANCE [" + distanceUnit + "]" || title == "ENTFERNUNG [" + distanceUnit + "]") &&
      distanceUnit == "METER") {
    return std::string(german ? "ENTFERNUNG" : "DISTANCE") + " [KM]";
  }
  return TitleWithPower(title, 3);
}

}  // namespace

// The number is the tick's value already multiplied by the factor: 15 with factor 10 reads 1.5,
// and 25 with factor 100 reads 0.25. With any other factor the whole number is shown and the title
// carries the power of ten.
std::string AxisTickLabel(int64_t n, float factor) {
  if (factor != 10 && factor != 100) return std::to_string(n);
  const int decimals = factor == 10 ? 1 : 2;
  std::string text = shell::FormatFixed(static_cast<double>(n) / factor, 18, decimals);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

void DrawAxisTitle(platform::Canvas& canvas, const std::string& title, int x0, int y0, int width, int height,
                   int side, bool horizontal, int marginX, int marginY) {
  const platform::Font previous = canvas.font;
  // A title longer than the canvas is written smaller, and one that would reach beyond an edge
  // is moved inside: all of it shows.
  const int room = horizontal ? canvas.Width() : canvas.Height();
  int tw = canvas.TextWidth(title);
  if (tw > room && room > 0) {
    // A title 400 pixels wide in a room of 300 goes from size 12 to 9. The size stays at least 1,
    // however small the room.
    canvas.font.size = std::max(1, canvas.font.size * room / tw);
    tw = canvas.TextWidth(title);
  }
  const int th = canvas.TextHeight(title);
  // In a room of 500 a title 200 wide that would start at 400 starts at 300. The inner max matters
  // when the title is still wider than the room, since std::clamp must not get an upper bound
  // below the lower one.
  const auto inside = [room, tw](int start) { return std::clamp(start, 0, std::max(room - tw, 0)); };
  if (horizontal) {
    int y = y0 + (side * marginY) / 2;
    // Above the axis the text has to end where it would otherwise begin, so it moves up by nearly
    // its height.
    if (side < 0) y -= RoundToInt(th * 0.95);
    canvas.TextOut(inside(x0 + width / 2 - tw / 2), y, title);
    canvas.font = previous;
    return;
  }
  std::optional<platform::Font> rotated;
  // A quarter turn, in tenths of a degree. A side of 1 puts the title left of the axis, -1 right
  // of it.
  CreateRotatedFont(canvas.font, side * 900, rotated);
  if (rotated) {
    canvas.font = *rotated;
    canvas.brush.style = platform::BrushStyle::Clear;
  }
  // Left of the axis the title runs up from the point it is written at, right of it down.
  if (side < 0) {
    canvas.TextOut(x0 + marginX - marginX / 6, inside(y0 + height / 2 - tw / 2), title);
  } else {
    // A title that runs up starts at its lower end, so its top is kept inside and the length added
    // again. With a height of 400 and a length of 100 the top is at 150 and the start at 250.
    canvas.TextOut(x0 - marginX + marginX / 6, inside(y0 + height / 2 + tw / 2 - tw) + tw, title);
  }
  canvas.font = previous;
}

void StartAxis(platform::Canvas& canvas, platform::Color penColor, int x0, int y0, int width, int height,
               bool horizontal, bool gridOnly) {
  canvas.font = shell::Globals.TextFont;
  canvas.brush.color = platform::clWhite;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.pen.color = penColor;
  canvas.pen.width = 1;
  // Font, pen and brush are set even without the axis line, because the grid is drawn with the
  // same canvas.
  if (gridOnly) return;
  canvas.MoveTo(x0, y0);
  if (horizontal) {
    canvas.LineTo(x0 + width, y0);
  } else {
    canvas.LineTo(x0, y0 + height);
  }
}

void DrawAxisGridLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
  // Only the brush style is put back. The pen is left solid and black, whatever it was before.
  const platform::BrushStyle brushStyle = canvas.brush.style;
  canvas.pen.style = platform::PenStyle::Dot;
  canvas.pen.color = PlotOptionControls.GridColorPanel.FontColor;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
  canvas.pen.style = platform::PenStyle::Solid;
  canvas.pen.color = platform::clBlack;
  canvas.brush.style = brushStyle;
}

void CreateRotatedFont(const platform::Font& font, int angle, std::optional<platform::Font>& handle) {
  for (const char c : font.name) {
    // The handle is left as the caller passed it, so an empty one tells the caller that there is
    // no rotated font.
    if (IsUnmappedCharacter(static_cast<unsigned char>(c))) return;
  }
  platform::Font rotated = font;
  rotated.orientation = angle;
  handle = rotated;
}

void DrawAxis(platform::Canvas& canvas, const AxisRequest& axis, float valuePerPixel, float& increment) {
  if (!(!axis.GridOnly || axis.Grid) || !(axis.Horizontal || axis.MarginX >= 1) || axis.MarginY < 1) return;
  const bool isHorizontal = axis.Horizontal;
  float minValue = axis.MinValue;
  float maxValue = axis.MaxValue;
  const platform::Font& numberFont = shell::Globals.NumberFont;

  StartAxis(canvas, numberFont.color, axis.X0, axis.Y0, axis.Width, axis.Height, isHorizontal, axis.GridOnly);
  // An increment this large counts as not given, so a step is chosen automatically.
  if (std::fabs(increment) > 1e10F) increment = 0;
  const int length = isHorizontal ? axis.Width : axis.Height;

  const AxisLabelScale scale =
      ChooseAxisLabelScale(LinearAxisScaleRules, minValue, maxValue, increment, static_cast<float>(axis.Height));
  const float factor = scale.factor;
  const std::string shownTitle =
      scale.titlePower == 3 ? ThousandsTitle(axis.Title) : TitleWithPower(axis.Title, scale.titlePower);
  // From here on values are in label units. With factor 10 a range of 0.2 to 0.9 becomes 2 to 9,
  // which whole-number steps can divide. The value per pixel is scaled too, so pixel positions do
  // not change.
  minValue *= factor;
  maxValue *= factor;
  valuePerPixel *= factor;
  increment *= factor;

  // Every way out from here hands the increment back in axis units.
  auto finish = [&](bool afterTicks) {
    increment /= factor;
    canvas.pen.color = platform::clBlack;
    if (afterTicks) canvas.brush.style = platform::BrushStyle::Solid;
  };

  if (axis.ShowLabels && !axis.GridOnly)
    DrawAxisTitle(canvas, shownTitle, axis.X0, axis.Y0, axis.Width, axis.Height, axis.Side, isHorizontal, axis.MarginX,
                  axis.MarginY);

  const float range = maxValue - minValue;
  int64_t v = 0;
  if (!IsChecked(PlotOptionControls.ManualAxisIncrements) || increment <= 0) {
    // Written as a negation so that a range that is not a number is turned away as well. The limit
    // keeps the powers of ten below within 64 bits.
    if (!(std::fabs(range) < MaxTickValue)) return finish(false);
    // Finds the largest power of ten that fits into the range at least twice: a range of 350 gives
    // 100, one of 150 gives 10. Below 2, or for a reversed range, the loop does not run and the
    // division leaves 0, which ends the drawing below.
    v = 1;
    while (std::trunc(range / static_cast<float>(v)) >= 2) v *= 10;
    v /= 10;
    increment = static_cast<float>(v);
  } else if (std::fabs(increment) <= 32000) {
    // A manual increment is rounded to a whole number of label units, so 0.4 becomes 0 and draws
    // no ticks.
    v = static_cast<int64_t>(std::nearbyint(increment));
  } else {
    return finish(false);
  }
  if (v <= 0) return finish(false);

  const float firstIndex = std::trunc(minValue / static_cast<float>(v));
  if (!(std::fabs(firstIndex) < MaxTickValue)) return finish(false);
  int64_t k = static_cast<int64_t>(firstIndex);
  // The index was cut towards zero, which for a positive minimum can lie before the axis. With a
  // minimum of 130 and a step of 100 it goes from 1 to 2, and the first tick is at 200. For -130
  // the cut already gives -100, inside the range.
  if (minValue > 0 && static_cast<float>(v * k) < minValue) ++k;
  const float off = static_cast<float>(v * k) - minValue;
  // Distance of the first tick from the start of the axis: 70 units at 0.5 per pixel are 140
  // pixels. A value per pixel of 0 gives no finite result and is caught by FitsInt.
  const double offsetPixels = std::nearbyint(std::fabs(off) / valuePerPixel);
  if (range == 0 || !FitsInt(offsetPixels)) return finish(false);
  const int offset = static_cast<int>(offsetPixels);
  // Pixels between two major ticks: 700 pixels, a step of 100 and a range of 350 give 200.
  auto spacing = [&] { return static_cast<double>(length) * static_cast<double>(v) / range; };
  double f = spacing();
  // A reversed range or an axis without length gives no ticks.
  if (!(f > 0)) return finish(false);
  // Ticks closer than 10 pixels would run together, so the step doubles until they are far enough
  // apart: 3 pixels become 6, then 12, and a step of 100 becomes 400.
  while (f < 10) {
    if (v > MaxTickValue) return finish(false);
    v *= 2;
    f = spacing();
  }

  canvas.font = numberFont;
  // Half the length of a major tick, a fifth of the text height. On a horizontal axis it is also
  // held to a tenth of the margin.
  int g = canvas.TextHeight("T") / 5;
  if (g < 2) {
    g = 2;
  } else if (isHorizontal) {
    g = std::min(g, axis.MarginY / 10);
  }
  const bool pageJoin = isHorizontal && canvas.IsPrinter() && AxisPrintFlags.PrinterWithoutOffsets &&
                        AxisPrintFlags.MultiPagePrint;
  const bool depthAxis = IsChecked(PlotOptionControls.Depthaxis);
  const bool rotated = PlotGlobals.Rotate90Degree;
  const int tickNumber = PlotGlobals.TickNumber;
  const int64_t firstValue = static_cast<int64_t>(std::nearbyint(minValue + off));
  // With direction -1 the axis counts from its far end: on 500 pixels, position 100 becomes 400.
  auto mirrored = [&](int p) { return axis.Direction == -1 ? length - p : p; };
  auto minorTick = [&](int q) {
    const int p = mirrored(q);
    if (isHorizontal) {
      canvas.MoveTo(axis.X0 + p, axis.Y0 - g / 2);
      canvas.LineTo(axis.X0 + p, axis.Y0 + g / 2);
    } else {
      canvas.MoveTo(axis.X0 - axis.Side * (g / 2), axis.Y0 + p);
      canvas.LineTo(axis.X0 + axis.Side * (g / 2), axis.Y0 + p);
    }
  };

  // Pixel position of the point `ticks` major increments after the first tick.
  // Kept within the range of int; far outside the axis either way.
  auto position = [&](double ticks) { return std::clamp(offset + std::nearbyint(f * ticks), -1e9, 1e9); };
  // A page that joins the one before it starts one tick early, to cover the stretch before its
  // first tick. Each position is worked out from the index, so rounding errors do not add up, and
  // the count is capped.
  for (int i = pageJoin ? -1 : 0; position(i) <= length && i <= 10000; ++i) {
    const int p = mirrored(static_cast<int>(position(i)));
    if (!axis.GridOnly) {
      const std::string label = AxisTickLabel(firstValue + v * i, factor);
      if (isHorizontal) {
        canvas.MoveTo(axis.X0 + p, axis.Y0 - g);
        canvas.LineTo(axis.X0 + p, axis.Y0 + g);
        if (axis.ShowLabels) {
          const int tw = canvas.TextWidth(label);
          const int th = canvas.TextHeight(label);
          const int left = axis.X0 + p - tw / 2;
          const int top = axis.Y0 + (axis.MarginY / 4) * axis.Side - th / 2;
          // A label that would pass the right end is moved back to end there, and a slanted line
          // ties it to its tick. On an axis of 500 pixels, a label 40 wide at 490 would end at
          // 510, so it starts at 460.
          if (left + tw - axis.X0 > length && !canvas.IsPrinter() && (!depthAxis || rotated)) {
            canvas.TextOut(axis.X0 + length - tw, top, label);
            canvas.MoveTo(axis.X0 + p, axis.Y0);
            canvas.LineTo(axis.X0 + length - tw + tw / 2, axis.Y0 + g * axis.Side);
          } else {
            canvas.TextOut(left, top, label);
          }
        }
      } else {
        canvas.MoveTo(axis.X0 - axis.Side * g, axis.Y0 + p);
        canvas.LineTo(axis.X0 + axis.Side * g, axis.Y0 + p);
        if (axis.ShowLabels) {
          const int tw = canvas.TextWidth(label);
          const int th = canvas.TextHeight(label);
          int top = axis.Y0 + p - th / 2;
          // Up to about a quarter of the label may hang below the end. Beyond that it is moved up
          // and tied to its tick by a line: at 398 of 400 pixels a label 16 high moves from 390 to
          // 385.
          if (RoundToInt(th * 0.75) + top - axis.Y0 > length && !canvas.IsPrinter() && axis.Direction != -1 &&
              (!depthAxis || !rotated)) {
            canvas.MoveTo(axis.X0, axis.Y0 + p);
            canvas.LineTo(axis.X0 - 2 * axis.Side * g, axis.Y0 + length - th + 1 + th / 2);
            top = axis.Y0 + length - th + 1;
          } else if (top < -RoundToInt(th * 0.25) && !canvas.IsPrinter() && axis.Direction == -1) {
            canvas.MoveTo(axis.X0, axis.Y0 + p);
            canvas.LineTo(axis.X0 - 2 * axis.Side * g, th / 2);
            // A mirrored axis has its high values at the top, where the label is held at the edge
            // of the canvas.
            top = 0;
          }
          canvas.TextOut(axis.Side < 0 ? axis.X0 + axis.MarginX / 8 : axis.X0 - tw - axis.MarginX / 8, top, label);
        }
      }
      // The tick number is the count of parts in a major interval, so 5 gives four minor ticks.
      // With 1 or less the loop does not run, which also keeps the division from meeting 0.
      for (int m = 1; m <= tickNumber - 1; ++m) {
        const double fraction = static_cast<double>(m) / tickNumber;
        const double q = position(i + fraction);
        // The position goes in unmirrored, since minorTick mirrors it itself.
        if (q < length) minorTick(static_cast<int>(q));
        // The stretch before the first major tick is filled once, with the minor ticks that still
        // lie on the axis.
        if (i == 0) {
          const double before = position(0 - fraction);
          if (before >= 0) minorTick(static_cast<int>(before));
        }
      }
    }
    if (axis.Grid) {
      if (isHorizontal) {
        // Grid lines run away from the label side, from 5 pixels off the axis to 5 pixels beyond
        // the far edge of the plot.
        DrawAxisGridLine(canvas, axis.X0 + p, axis.Y0 - 5 * axis.Side, axis.X0 + p,
                         axis.Y0 - (axis.Height + 5) * axis.Side);
      } else {
        DrawAxisGridLine(canvas, axis.X0 + 5 * axis.Side, axis.Y0 + p, axis.X0 + (axis.Width + 5) * axis.Side,
                         axis.Y0 + p);
      }
    }
  }
  finish(true);
}

}  // namespace plot
