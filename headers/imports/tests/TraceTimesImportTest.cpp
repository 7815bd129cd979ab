#include "headers/imports/TraceTimesImport.h"

#include <string>

#include "headers/imports/tests/GeometryImportTestProfile.h"

namespace headerimport::geometrytest {
namespace {

using TraceTimesImportTest = GeometryImportTest;

TEST_F(TraceTimesImportTest, ListedTimesAndTheTimesBetween) {
  const std::string data = WriteLine(5);
  // Channel in field 1, trace number (counted from 0) in field 2, hhmmss.ss in field 8.
  const std::string list = WriteText("INFO0001.txt",
                                     "channel trace a b c d e time\r\n"
                                     "1 0 a b c d e 101530.5\r\n"
                                     "2 1 a b c d e 999999\r\n"
                                     "1 3 a b c d e 101532.5\r\n"
                                     "1 9 a b c d e 101540\r\n");
  bool failed = true;
  UpdateTraceTimesFromFile(failed, data, list, 1, 2, 8, TimeFormatHhMmSs, 1, 1, true);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Messages().empty());
  const auto h = Headers(data);
  ASSERT_EQ(h.size(), 5U);
  const double start = 36930.5;  // 10:15:30.5
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(h[k].TimeCollect, start + 2.0 * k / 3) << k;  // trace 5 extrapolated
    EXPECT_EQ(h[k].ShotX, k + 1.0);
    EXPECT_EQ(h[k].Marker, 7);
  }
}

TEST_F(TraceTimesImportTest, SecondsKeptValuesAndTheOpenError) {
  const std::string data = WriteLine(3);
  // Times as seconds; the line whose time is no number keeps the previous time, the one without
  // a channel the previous channel (2, so it is not used). A one-character last field is read.
  const std::string list = WriteText("t.txt", "1;100;1\n2;x;1\n3;300;2\n3;400\n");
  bool failed = true;
  UpdateTraceTimesFromFile(failed, data, list, 0, 1, 2, 0, 1, 3, false);
  EXPECT_FALSE(failed);
  const auto h = Headers(data);
  EXPECT_EQ(h[0].TimeCollect, 100);
  EXPECT_EQ(h[1].TimeCollect, 100);
  EXPECT_EQ(h[2].TimeCollect, 100);

  const std::string before = Contents(data);
  UpdateTraceTimesFromFile(failed, data, PathOf("none.txt"), 0, 1, 2, 0, 1, 3, false);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening coordinate file " + PathOf("none.txt")});
  EXPECT_EQ(Contents(data), before);
}

}  // namespace
}  // namespace headerimport::geometrytest
