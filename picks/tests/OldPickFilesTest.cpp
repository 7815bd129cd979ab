// The two older pick file layouts: blocks with their amplitude file, and travel-time records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/tests/PickFileFixture.h"

namespace picks {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

// Builds the files byte by byte at fixed positions, so a changed record layout in the loader shows
// up here.
class OldPickFilesTest : public testsupport::PickFileFixture {
 protected:
  // One 64137-byte block: NoOfPoints, 16-bit layer, code and colour, velocity, and the entries
  // (distance, time, velocity, trace as Word, code as SmallInt) at 137 + 16k.
  static std::string Block(int32_t points, const std::vector<std::pair<float, uint16_t>>& entries) {
    // 137 bytes of head and 4000 entries of 16 bytes make 64137. Whatever is not set below stays
    // zero, such as the velocity of the entries.
    std::string block(64137, '\0');
    // The text is stored as a length byte followed by its characters, 3 and then TOP.
    block[0] = 3;
    block.replace(1, 3, "TOP");
    PutAt(block, 105, points);
    PutAt(block, 109, int16_t{2});
    PutAt(block, 113, int16_t{-1});
    PutAt(block, 117, 0.1F);
    for (size_t k = 0; k < entries.size(); ++k) {
      const size_t at = 137 + 16 * k;
      PutAt(block, at, entries[k].first);
      // The time is twice the distance, so a test needs to give only the distance: an entry of 10
      // in the amplitude file reads as amplitude 20.
      PutAt(block, at + 4, entries[k].first * 2);
      PutAt(block, at + 12, entries[k].second);
      PutAt(block, at + 14, int16_t{-7});
    }
    return block;
  }

  // Works on its own copy of the file name and loads both layouts with the same Format.
  void Load(std::string file, bool resetCount = true) {
    LoadPickFile(count_, picks_, failed_, file, {.ResetCount = resetCount, .Format = 0});
  }
};

TEST_F(OldPickFilesTest, BlocksTakeNoOfPointsEntriesWithAmplitudesFromTheCompanion) {
  // Two blocks; the first one's head says 3 points, so the second block adds nothing.
  const std::string file =
      folder_.Write("OLD.PCK", Block(3, {{1.5F, 40000}, {2.5F, 2}, {3.5F, 3}, {4.5F, 4}}) + Block(0, {{9, 9}}));
  folder_.Write("OLD.AMP", Block(0, {{10, 0}, {20, 0}, {30, 0}}));  // amplitude = the "time" single
  Load(file);
  EXPECT_FALSE(failed_);
  ASSERT_EQ(count_, 3);
  const LineGraphValueRecord& first = picks_.LineGraphValues[0];
  EXPECT_EQ(first.Distance, 1.5);
  EXPECT_EQ(first.Time, 3.0);
  // Read as a signed 16-bit number this would be -25536.
  EXPECT_EQ(first.TraceNumber, 40000);  // unsigned 16-bit
  EXPECT_EQ(first.Code, -7);
  EXPECT_EQ(first.Amplitude, 20.0F);
  EXPECT_EQ(picks_.LineGraphValues[2].Amplitude, 60.0F);
  EXPECT_EQ(picks_.LineGraphHeader.NoOfPoints, 3);
  EXPECT_EQ(picks_.LineGraphHeader.LayerNumber, 2);
  EXPECT_EQ(picks_.LineGraphHeader.PickColor, -1);
  EXPECT_EQ(picks_.LineGraphHeader.LayerVelocity, 0.1F);
  EXPECT_EQ(static_cast<std::string>(picks_.LineGraphHeader.DistanceDimension), "");
  EXPECT_EQ(picks_.LineGraphHeader.Code1[0], 3);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(OldPickFilesTest, TheAmplitudeCompanionIsFoundInAnyCase) {
  // The base names of the two pairs differ, so the companion written for the first cannot be taken
  // for the second.
  const std::pair<std::string, std::string> names[] = {{"LINE1.PCK", "LINE1.amp"}, {"line2.pck", "Line2.AMP"}};
  for (const auto& [pickName, amplitudeName] : names) {
    const std::string file = folder_.Write(pickName, Block(1, {{1, 1}}));
    folder_.Write(amplitudeName, Block(0, {{5, 0}}));
    Load(file);
    EXPECT_FALSE(failed_) << pickName;
    ASSERT_EQ(count_, 1);
    EXPECT_EQ(picks_.LineGraphValues[0].Amplitude, 10.0F) << pickName;
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(OldPickFilesTest, BlockFileWithoutAmplitudeFileFails) {
  const std::string file = folder_.Write("LONE.PCK", Block(1, {{1, 1}}));
  // A count from before must survive the failed load, although the call asks for it to be reset.
  count_ = 4;
  Load(file);
  EXPECT_TRUE(failed_);
  EXPECT_EQ(count_, 4);
  // The message names the amplitude file that could not be opened, not the pick file itself.
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Error, "error during opening pick file " + folder_ / "LONE.AMP"}}));
}

TEST_F(OldPickFilesTest, TravelTimeRecordsGetSignedDistances) {
  // Two records of 28 bytes: six singles followed by two 16-bit numbers, the code and the profile
  // number.
  std::string records(56, '\0');
  // The expected distance comes from the receiver alone: (3, 4) gives 5 and (-3, -4) gives -5. The
  // separation from the source at (1, 2) would be 2.83.
  const float values[][6] = {{1, 2, 3, 4, 99, 7.5F}, {0, 0, -3, -4, 99, 8.5F}};
  for (int r = 0; r < 2; ++r) {
    for (int f = 0; f < 6; ++f) PutAt(records, 28 * r + 4 * f, values[r][f]);
    PutAt(records, 28 * r + 24, int16_t{-2});
    PutAt(records, 28 * r + 26, int16_t{5});
  }
  picks_.LineGraphHeader.PickColor = 77;
  // One pick is already present and the count is not reset, so the two records are appended from
  // index 1 and the count becomes 3.
  count_ = 1;
  picks_.LineGraphValues.resize(1);
  Load(folder_.Write("TT.TRV", records), false);
  EXPECT_FALSE(failed_);
  ASSERT_EQ(count_, 3);
  EXPECT_EQ(picks_.LineGraphHeader.PickColor, 77);  // no header in this layout
  const LineGraphValueRecord& a = picks_.LineGraphValues[1];
  EXPECT_EQ(a.SourceY, 2);
  EXPECT_EQ(a.ReceiverY, 4);
  EXPECT_EQ(a.Distance, 5);
  EXPECT_EQ(a.Time, 7.5);
  EXPECT_EQ(a.Code, -2);
  EXPECT_EQ(a.ProfileNumber, 5);
  EXPECT_EQ(picks_.LineGraphValues[2].Distance, -5);
}

}  // namespace
}  // namespace picks
