// The free ASCII format: place bookkeeping, the line writer and the parameter file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pickfiles/FreeAsciiFormat.h"
#include "platform/FileSystem.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

using Q = FreeAsciiQuantity;

// The tests tick columns, which gives them places, and then compare the text line written for the
// single pick made in SetUp, or send the columns through the parameter file. Columns and picks are
// fixture members, so each step in a test builds on the state left by the one before.
class FreeAsciiFormatTest : public platform::testsupport::SharedStateTest {
 protected:
  // Renumbering follows every single change, so the order of the calls decides the places. A test
  // that set several flags before renumbering would no longer describe a tick order.
  void Tick(Q q, bool ticked) {
    columns_.TickedOf(q) = ticked;
    RenumberFreeAsciiPlaces(columns_);
  }
  std::string Line(const FreeAsciiLineRequest& request) {
    std::string text;
    AppendFreeAsciiLine(text, columns_, request);
    return text;
  }
  // The request holds a pointer to the fixture's picks, not a copy, so a test may change a pick
  // after building the request and the next line shows it.
  FreeAsciiLineRequest Request() {
    FreeAsciiLineRequest request;
    request.Picks = &picks_;
    return request;
  }
  // The base class is set up first. The pick's values all differ, so the number in a written line
  // tells which field it came from.
  void SetUp() override {
    SharedStateTest::SetUp();
    LineGraphValueRecord pick;
    pick.TraceNumber = 12;
    pick.SourceX = 1.5;
    pick.Time = 20;
    pick.Velocity = 0.2F;
    pick.ReceiverZ = 100;
    picks_.LineGraphValues.push_back(pick);
  }

  FreeAsciiColumns columns_;
  TotalLineGraphRecord picks_;
  platform::testsupport::TempFolder folder_;
};

TEST_F(FreeAsciiFormatTest, TickOrderGivesPlacesAndUntickingClosesTheGap) {
  Tick(Q::TraceNumber, true);
  Tick(Q::TravelTimes, true);
  // This third place closes up to 2 once the travel times are unticked. The line then holds trace
  // number 12 in six characters, a tab from the default separator, and the SourceX of 1.5 in
  // fourteen.
  Tick(Q::ShotX, true);
  EXPECT_EQ(columns_.PlaceOf(Q::TraceNumber), 1);
  EXPECT_EQ(columns_.PlaceOf(Q::TravelTimes), 2);
  EXPECT_EQ(columns_.PlaceOf(Q::ShotX), 3);
  Tick(Q::TravelTimes, false);
  EXPECT_EQ(columns_.PlaceOf(Q::TraceNumber), 1);
  EXPECT_EQ(columns_.PlaceOf(Q::ShotX), 2);
  EXPECT_EQ(columns_.PlaceOf(Q::TravelTimes), 0);
  EXPECT_EQ(columns_.FreeAsciiColumnCount, 2);
  // The written columns follow the places, with the separator only between them.
  EXPECT_EQ(Line(Request()), "    12\t      1.500000\r\n");
}

// With the last box unticked the count falls back to 0, but the line end is still written, so a
// pick without columns yields an empty line rather than no line.
TEST_F(FreeAsciiFormatTest, OnlyBoxUntickedLeavesAnEmptyLine) {
  Tick(Q::Amplitudes, true);
  Tick(Q::Amplitudes, false);
  EXPECT_EQ(columns_.FreeAsciiColumnCount, 0);
  EXPECT_EQ(columns_.PlaceOf(Q::Amplitudes), 0);
  EXPECT_EQ(Line(Request()), "\r\n");
}

TEST_F(FreeAsciiFormatTest, BlankSeparatorAndDerivedValues) {
  columns_.Separator = 1;
  Tick(Q::Depths, true);
  Tick(Q::Elevations, true);
  Tick(Q::OriginalFileNames, true);
  FreeAsciiLineRequest request = Request();
  // Depth is half the travel time multiplied by the velocity: 20 * 0.1 / 2 = 1. The elevation is
  // the pick's ReceiverZ less that depth: 100 - 1 = 99.
  request.Velocity = 0.1F;
  request.FileName = "LINE1.DAT";
  // A real column is PickPlaces (14) wide and followed by one blank.
  EXPECT_EQ(Line(request), "      1.000000      99.000000 LINE1.DAT\r\n");
  request.UsePickVelocities = true;
  request.UseTraceHeaderElevations = false;
  // Now the pick's own velocity of 0.2 counts, giving a depth of 20 * 0.2 / 2 = 2, and the
  // elevation starts from the reference level: 10 - 2 = 8.
  request.ReferenceLevel = 10;
  EXPECT_EQ(Line(request), "      2.000000       8.000000 LINE1.DAT\r\n");
}

TEST_F(FreeAsciiFormatTest, FixedArrayProfilesGiveTheirOwnConstant) {
  Tick(Q::ProfileConstant, true);
  // The profile number is used directly as the index, so 129 entries serve profiles 1 to 128.
  // Entry 0 is 0, which makes it visible that profile 0 does not read it.
  std::vector<float> constants(129, 0.0F);
  constants[1] = 7;
  constants[128] = 8;
  FreeAsciiLineRequest request = Request();
  request.ProfileConstant = 3;
  request.FixedArrayProfileConstants = constants;
  // Both ends of the valid range and the first number outside each: profiles 0 and 129 fall back
  // to the request's constant 3.
  const std::pair<int32_t, double> cases[] = {{0, 3.0}, {1, 7.0}, {128, 8.0}, {129, 3.0}};
  for (const auto& [profile, expected] : cases) {
    picks_.LineGraphValues[0].ProfileNumber = profile;
    EXPECT_EQ(Line(request), shell::FixedField(expected, 14, 6) + "\r\n") << profile;
  }
}

TEST_F(FreeAsciiFormatTest, ParameterFileRoundTripsTheColumnOrder) {
  columns_.Separator = 2;
  Tick(Q::Velocities, true);
  Tick(Q::TraceNumber, true);
  Tick(Q::Elevations, true);
  ASSERT_TRUE(SaveFreeAsciiParameters(columns_, folder_.Path()));
  std::string content;
  ASSERT_EQ(platform::ReadWholeFile(folder_ / "FreeAsciiFormat.txt", content), 0);
  // The first line is the separator, 3 characters with its line end. The next 25 hold the place of
  // the trace number, so lines follow a fixed order of quantities and the tick order survives only
  // in the values.
  EXPECT_EQ(content.substr(0, 3 + 25), "2\r\n 2.00000000000000E+0000\r\n");  // trace number second
  FreeAsciiColumns loaded;
  LoadFreeAsciiParameters(loaded, folder_.Path());
  EXPECT_EQ(loaded.Places, columns_.Places);
  EXPECT_EQ(loaded.Ticked, columns_.Ticked);
  EXPECT_EQ(loaded.FreeAsciiColumnCount, 3);
  EXPECT_EQ(loaded.Separator, 2);
  EXPECT_TRUE(loaded.FreeAsciiRenumber);
  // A missing file leaves every column cleared.
  LoadFreeAsciiParameters(loaded, folder_ / "none");
  EXPECT_EQ(loaded.FreeAsciiColumnCount, 0);
  EXPECT_EQ(loaded.Places, (std::array<double, FreeAsciiQuantityCount>{}));
}

TEST_F(FreeAsciiFormatTest, ParameterFileWithGapsIsTakenUnchanged) {
  std::string content = "1\r\n";
  for (int line = 2; line <= 17; ++line) content += line == 2 ? "1\r\n" : (line == 9 ? "5\r\n" : "0\r\n");
  folder_.Write("FreeAsciiFormat.txt", content);
  LoadFreeAsciiParameters(columns_, folder_.Path());
  EXPECT_EQ(columns_.FreeAsciiColumnCount, 2);
  // Loading does not renumber: the place stays 5 although only two columns are in use.
  EXPECT_EQ(columns_.PlaceOf(Q::TravelTimes), 5);
  // Place 5 lies beyond the count of 2: column 2 stays empty behind its separator.
  EXPECT_EQ(Line(Request()), "    12 \r\n");
}

}  // namespace
}  // namespace picks
