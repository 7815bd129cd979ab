/*
 * Fills the shared Axes3D state from the shared file header and the 3D trace and line counts.
 * Traces run along one axis and lines along the other; the header's direction letters decide which
 * is x, and time is the third axis. All of these must be set beforehand.
 */
#include "threed/ThreeDAxisRanges.h"

#include <cctype>
#include <string_view>

#include "shell/profile/ProfileState.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

char FirstLetter(const shell::ShortString& text) {
  const std::string_view value = text.View();
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  return value.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(value.front())));
}

}  // namespace

void Set3DAxisRanges() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  Axes3DState& a = Axes3D;
  // The ends are the positions of the last trace and line: 101 traces of 0.5 from 1 end at 51.
  const double traceEnd = h.ProfileStart + static_cast<double>(TracesPerLine3D - 1) * h.TraceIncrement;
  const double lineEnd = h.ConstantStart + static_cast<double>(LineCount3D - 1) * h.LineIncrement;
  // Any other pair of letters, empty texts included, takes the else branch, with the traces along
  // y.
  if (FirstLetter(h.ProfileDirection) == 'X' && FirstLetter(h.ProfileConstant) == 'Y') {
    a.XStart3D = h.ProfileStart;
    a.XEnd3D = traceEnd;
    a.YStart3D = h.ConstantStart;
    a.YEnd3D = lineEnd;
    a.XCount3D = TracesPerLine3D;
    a.YCount3D = LineCount3D;
    a.XIncrement3D = h.TraceIncrement;
    a.YIncrement3D = h.LineIncrement;
  } else {
    a.XStart3D = h.ConstantStart;
    a.XEnd3D = lineEnd;
    a.YStart3D = h.ProfileStart;
    a.YEnd3D = traceEnd;
    a.XCount3D = LineCount3D;
    a.YCount3D = TracesPerLine3D;
    a.XIncrement3D = h.LineIncrement;
    a.YIncrement3D = h.TraceIncrement;
  }
  a.TimeStart3D = h.StartTime;
  a.TimeEnd3D = h.StartTime + static_cast<double>(h.NumberOfSamples - 1) * h.TimeIncrement;
  a.ZCount3D = h.NumberOfSamples;
  a.ZIncrement3D = h.TimeIncrement;
}

}  // namespace threed
