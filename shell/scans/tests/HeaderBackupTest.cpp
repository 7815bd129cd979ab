/*
 * Checks that the file header globals come back unchanged after another profile's header has been
 * read over them. SaveFileHeaderGlobals copies them into InputHeader, reading the second file
 * overwrites FileHeader, and RestoreFileHeaderGlobals copies them back, so the save must come
 * before the read and the restore after it.
 */
#include "shell/profile/HeaderBackup.h"

#include <gtest/gtest.h>

#include "shell/scans/SampleReads.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

using HeaderBackupTest = scantest::ScanTest;

TEST_F(HeaderBackupTest, GlobalsSurviveWorkOnASecondFile) {
  const std::string second = WriteProfile("SECOND.DAT", {.traces = 9, .samples = 40, .format = 2,
                                                         .traceIncrement = 0.25f, .timeIncrement = 0.5f},
                                          [](int32_t, TTraceRecord&, SampleArray&) {});
  FileHeader.TraceIncrement = 2;
  FileHeader.TimeIncrement = 0.1f;
  FileHeader.NumberOfSamples = 512;
  FileHeader.NumberOfTraces = 300;
  FileHeader.StartTime = -4.5;
  FileHeader.DataFormat = 3;
  FileHeader.ProfileDirection = "Y";
  FileHeader.ProfileConstant = "X";
  SaveFileHeaderGlobals();
  EXPECT_EQ(InputHeader.InputNumberOfSamples, 512);
  EXPECT_EQ(InputHeader.InputDataFormat, 3U);

  ReadTraceAtDistance(second, 1.0);  // reads the second file's header
  // Shows that the globals really were overwritten; without it the checks below would also pass if
  // nothing had touched them.
  EXPECT_EQ(FileHeader.NumberOfTraces, 9);
  RestoreFileHeaderGlobals();
  EXPECT_EQ(FileHeader.TraceIncrement, 2);
  EXPECT_EQ(FileHeader.TimeIncrement, 0.1f);
  EXPECT_EQ(FileHeader.NumberOfSamples, 512);
  EXPECT_EQ(FileHeader.NumberOfTraces, 300);
  EXPECT_EQ(FileHeader.StartTime, -4.5);
  EXPECT_EQ(FileHeader.DataFormat, 3);
  EXPECT_EQ(FileHeader.ProfileDirection, "Y");
  EXPECT_EQ(FileHeader.ProfileConstant, "X");
}

TEST_F(HeaderBackupTest, RestoreKeepsTheLow16BitsOfTheSampleCount) {
  // 65543 is 0x10007, of which the low 16 bits are 7.
  InputHeader.InputNumberOfSamples = 65536 + 7;
  RestoreFileHeaderGlobals();
  EXPECT_EQ(FileHeader.NumberOfSamples, 7);
}

}  // namespace
}  // namespace shell
