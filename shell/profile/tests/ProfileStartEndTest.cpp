#include <gtest/gtest.h>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/ProfileCoordinates.h"

namespace shell {
namespace {

using ProfileStartEndTest = platform::testsupport::SharedStateTest;

// The new extent goes to the axis of the profile direction's first letter in any case, to z for
// any other letter, and the distance range follows the direction axis.
TEST_F(ProfileStartEndTest, NewExtentGoesToTheDirectionAxis) {
  struct Case {
    const char* direction;
    double FileHeaderGlobals::*start;
    double FileHeaderGlobals::*end;
    bool rangeFollows;  // the direction names an axis, so ProfileStart is taken from it
  };
  for (const Case& c : {Case{"x", &FileHeaderGlobals::XStart, &FileHeaderGlobals::XEnd, true},
                        Case{"X-dir", &FileHeaderGlobals::XStart, &FileHeaderGlobals::XEnd, true},
                        Case{"y", &FileHeaderGlobals::YStart, &FileHeaderGlobals::YEnd, true},
                        Case{"Z", &FileHeaderGlobals::ZStart, &FileHeaderGlobals::ZEnd, true},
                        Case{"", &FileHeaderGlobals::ZStart, &FileHeaderGlobals::ZEnd, false},
                        Case{"q", &FileHeaderGlobals::ZStart, &FileHeaderGlobals::ZEnd, false}}) {
    SCOPED_TRACE(c.direction);
    FileHeader = FileHeaderGlobals{};
    FileHeaderGlobals& h = FileHeader;
    h.ProfileDirection = c.direction;
    h.ProfileConstant = "Y";
    h.NumberOfTraces = 5;
    h.TraceIncrement = 0.5f;
    h.ProfileStart = -1;
    h.XStart = h.YStart = h.ZStart = 1;
    h.XEnd = h.YEnd = h.ZEnd = 2;  // not straight: the given end stays
    SetProfileStartEndAndDistances(3.5f, 9.25f);
    EXPECT_EQ(h.*c.start, 3.5);
    EXPECT_EQ(h.*c.end, 9.25);
    for (double FileHeaderGlobals::*other : {&FileHeaderGlobals::XStart, &FileHeaderGlobals::YStart,
                                             &FileHeaderGlobals::ZStart}) {
      if (other != c.start) {
        EXPECT_EQ(h.*other, 1);
      }
    }
    EXPECT_EQ(h.ProfileStart, c.rangeFollows ? 3.5 : -1);
    EXPECT_EQ(h.ProfileEnd, h.ProfileStart + 2);
  }
}

// A line straight along its direction axis ends where its traces end.
TEST_F(ProfileStartEndTest, StraightLineEndFollowsTheTraces) {
  FileHeaderGlobals& h = FileHeader;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.NumberOfTraces = 11;
  h.TraceIncrement = 1;
  SetProfileStartEndAndDistances(10, 99);
  EXPECT_EQ(h.XStart, 10);
  EXPECT_EQ(h.ProfileStart, 10);
  EXPECT_EQ(h.ProfileEnd, 20);
  EXPECT_EQ(h.XEnd, 20);
}

}  // namespace
}  // namespace shell
