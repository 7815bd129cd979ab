/*
 * Tests the projection of shot and receiver positions onto a plane, first on bare coordinate pairs
 * and then on a profile on disk. The pair tests pin the geometry: the height difference is not
 * dropped but turned into extra distance in the plane, shared equally by both points. The file
 * tests write LINE.DAT with known headers, keep its bytes, run the projection over it and compare
 * the result with the kept bytes. A run that fails has to report it through the flag and a
 * message, and leave the data file byte for byte as it was.
 */
#include "io/headertables/CoordinateProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/FileSizeLimit.h"
#include "shell/testing/ScanTestProfile.h"

namespace headers {
namespace {

// One pair before and after the projection. The initialisers in the table follow the member order,
// so shot comes before receiver in both halves.
struct PairCase {
  const char* name;
  int32_t mode;
  Position3D shot, receiver;
  Position3D expectedShot, expectedReceiver;
};

// Excess of the 3D distance over the horizontal distance between (0,0,0) and (0,4,3): 5 - 4.
constexpr double HalfExcess = 0.5;

// Both points move by half the excess along the line that joins them, away from each other. In the
// last case the shot lies at the smaller x, so it goes from 0 to -0.5 and the receiver from 4 to
// 4.5. A coinciding pair has no such line and keeps its place.
TEST(ProjectCoordinatePairTest, MovesShotAndReceiverApartInThePlane) {
  const PairCase cases[] = {
      {"equal x: only y moves apart", ProjectZOntoXY, {7, 4, 3}, {7, 0, 0}, {7, 4 + HalfExcess, 0}, {7, -HalfExcess, 0}},
      {"coinciding: nothing moves, z becomes 0", ProjectZOntoXY, {2, 3, 4}, {2, 3, 4}, {2, 3, 0}, {2, 3, 0}},
      {"equal z keeps x and y", ProjectZOntoXY, {1, 2, 9}, {4, 6, 9}, {1, 2, 0}, {4, 6, 0}},
      {"y onto xz: equal x, z moves", ProjectYOntoXZ, {5, 3, 4}, {5, 0, 0}, {5, 0, 4 + HalfExcess}, {5, 0, -HalfExcess}},
      {"y onto xz: shot left of receiver", ProjectYOntoXZ, {0, 3, 0}, {4, 0, 0}, {-HalfExcess, 0, 0}, {4 + HalfExcess, 0, 0}},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Working copies, because the projection changes its arguments in place.
    Position3D shot = c.shot, receiver = c.receiver;
    ProjectCoordinatePair(shot, receiver, c.mode);
    EXPECT_NEAR(shot.X, c.expectedShot.X, 1e-5);
    EXPECT_NEAR(shot.Y, c.expectedShot.Y, 1e-5);
    EXPECT_NEAR(shot.Z, c.expectedShot.Z, 1e-5);
    EXPECT_NEAR(receiver.X, c.expectedReceiver.X, 1e-5);
    EXPECT_NEAR(receiver.Y, c.expectedReceiver.Y, 1e-5);
    EXPECT_NEAR(receiver.Z, c.expectedReceiver.Z, 1e-5);
  }
}

// The offsets 3, -4 and -12 give a 3D distance of 13 against 5 in the plane. The excess of 8 moves
// each point by 4, so the shot ends near (7.6, 23.2) and the receiver near (15.4, 12.8).
TEST(ProjectCoordinatePairTest, TheDistanceInThePlaneIsTheFormer3DDistance) {
  Position3D shot{10, 20, 5}, receiver{13, 16, -7};
  const double before = std::sqrt(3.0 * 3 + 4 * 4 + 12 * 12);
  ProjectCoordinatePair(shot, receiver, ProjectZOntoXY);
  EXPECT_NEAR(std::hypot(shot.X - receiver.X, shot.Y - receiver.Y), before, 1e-4);
  // The midpoint stays.
  EXPECT_NEAR((shot.X + receiver.X) / 2, 11.5, 1e-5);
  EXPECT_NEAR((shot.Y + receiver.Y) / 2, 18, 1e-5);
}

class ProjectionFileTest : public shell::scantest::ScanTest {};

TEST_F(ProjectionFileTest, RewritesOnlyThePositions) {
  // The samples are filled from index 1, so s[1] and s[2] are the two of this profile.
  const std::string path = WriteProfile("LINE.DAT", {.traces = 3, .samples = 2}, [](int32_t t, shell::TTraceRecord& h, auto& s) {
    h.ShotX = 7, h.ShotY = 4, h.ShotZ = 3;
    h.RecX = 7, h.RecY = 0, h.RecZ = 0;
    h.Distance = t, h.CMPX = 50, h.CMPY = 60, h.Marker = 3;
    s[1] = static_cast<float>(t), s[2] = -1;
  });
  const std::string before = Contents(path);
  // Starts as true, so that the check below proves a good run clears it.
  bool failed = true;
  ProjectShotReceiverPositions(path, ProjectZOntoXY, failed);
  ASSERT_FALSE(failed);
  const std::string after = Contents(path);
  ASSERT_EQ(after.size(), before.size());
  const size_t length = static_cast<size_t>(shell::TraceRecordLength());
  for (size_t at = 0; at < after.size(); at += length) {
    shell::TTraceHeader h{};
    // Copied out rather than cast, since a record inside the string need not be aligned for the
    // header type.
    std::memcpy(&h, after.data() + at, sizeof h);
    EXPECT_NEAR(h.ShotY, 4.5, 1e-5);
    EXPECT_NEAR(h.RecY, -0.5, 1e-5);
    EXPECT_EQ(h.ShotZ, 0);
    EXPECT_EQ(h.CMPX, 50);
    EXPECT_EQ(h.Marker, 3);
    // The rest of the record, from byte 158 to its end, must match the old bytes exactly.
    EXPECT_EQ(after.compare(at + 158, length - 158, before, at + 158, length - 158), 0) << "samples";
  }
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());
}

TEST_F(ProjectionFileTest, AFailedWriteOrTooLittleRoomLeavesTheFile) {
  const std::string path = WriteProfile("LINE.DAT", {.traces = 40, .samples = 50}, [](int32_t t, shell::TTraceRecord& h, auto& s) {
    h.ShotX = t, h.ShotZ = 2;
    s[1] = static_cast<float>(t);
  });
  const std::string before = Contents(path);
  bool failed = false;
  {
    // Half the old size is too little for a complete new file of the same length, so the write
    // breaks off midway. The block ends the limit before the larger header is set up.
    const platform::testsupport::FileSizeLimit limit(before.size() / 2);
    ProjectShotReceiverPositions(path, ProjectZOntoXY, failed);
  }
  EXPECT_TRUE(failed);
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(path), before);
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());

  // A header of more traces of more samples than any disk holds.
  shell::FileHeader.NumberOfSamples = 65500;
  shell::FileHeader.NumberOfTraces = shell::FileHeader.HeaderTraceCount = 9999998;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(path);
  // The inflated counts have to be in the header file on disk, while LINE.DAT itself stays small.
  ASSERT_TRUE(shell::WriteFileHeader(false));
  shell::FileHeader.CheckDiskSpace = true;
  // Drops the messages of the first failure, as the next check compares the complete list.
  prompter_.Clear();
  ProjectShotReceiverPositions(path, ProjectZOntoXY, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"not enough space on disk"});
  EXPECT_EQ(Contents(path), before);
}

TEST_F(ProjectionFileTest, AFileThatCannotBeReadIsReported) {
  bool failed = false;
  ProjectShotReceiverPositions(PathOf("MISSING.DAT"), ProjectZOntoXY, failed);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace headers
