/*
 * Checks the conversion between a header record in memory and the header globals, without header
 * files. The tests start from a small record, change the fields of interest, unpack it and look at
 * the repaired globals; the last one packs the globals into a record instead. The mode passed to
 * UnpackFileHeaderToGlobals decides whether display settings are taken over and whether the
 * display is refreshed. Calls to the display side are recorded as texts in services_.calls, where
 * the tests compare them in order.
 */
#include "shell/profile/FileHeaderPack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/testing/FileHeaderTestSupport.h"

namespace shell {
namespace {

class FileHeaderUnpackTest : public headertest::HeaderTestBase {
 protected:
  // A cleared record with a few plain values.
  static TFileHeaderRecord PlainRecord() {
    TFileHeaderRecord rec;
    ClearFileHeaderRecord(rec);
    rec.NumberOfSamples = 256;
    rec.HeaderTraceCount = 10;
    // With 256 samples the time range is 256 * 0.5 = 128 when a refresh derives it and 255 * 0.5 =
    // 127.5 when it does not; the tests tell the two paths apart by this.
    rec.TimeIncrement = 0.5;
    rec.DistanceDimension = "METER";
    rec.TimeDimension = "ns";
    return rec;
  }
};

TEST_F(FileHeaderUnpackTest, OldDisplayTextsAreRenamedOnlyWhenDisplaySettingsAreTaken) {
  struct Case {
    const char* plotMode;
    const char* fileNameSpec;
    const char* plotModeAfter;
    const char* fileNameSpecAfter;
  };
  // The old German texts must match exactly: "WIGGLE MODUS" without its hyphen is unknown and,
  // like an empty text, falls back to Pointmode.
  for (const Case& c : {Case{"PUNKT-MODUS", "NEIN", "Pointmode", "manual input"},
                        Case{"WIGGLE-MODUS", "JA", "Wigglemode", "automatic name"},
                        Case{"", "original name", "Pointmode", "original name"},
                        Case{"WIGGLE MODUS", "manual input", "Pointmode", "manual input"},
                        Case{"Wigglemode", "automatic name", "Wigglemode", "automatic name"}}) {
    TFileHeaderRecord rec = PlainRecord();
    rec.PlotMode = c.plotMode;
    rec.FileNameSpec = c.fileNameSpec;
    FileHeader.PlotMode = "unchanged";
    FileHeader.FileNameSpec = "unchanged";
    // The keeping mode has to come first, since HeaderModeAll overwrites the marker texts that
    // prove nothing was taken.
    UnpackFileHeaderToGlobals(rec, 1, HeaderModeKeepDisplay);
    EXPECT_EQ(FileHeader.PlotMode, "unchanged");
    EXPECT_EQ(FileHeader.FileNameSpec, "unchanged");
    UnpackFileHeaderToGlobals(rec, 1, HeaderModeAll);
    EXPECT_EQ(FileHeader.PlotMode, c.plotModeAfter) << c.plotMode;
    EXPECT_EQ(FileHeader.FileNameSpec, c.fileNameSpecAfter) << c.fileNameSpec;
  }
}

TEST_F(FileHeaderUnpackTest, PlotModeIsPassedToThePlotOptions) {
  TFileHeaderRecord rec = PlainRecord();
  rec.PlotMode = "Wigglemode";
  // The sub mode in small letters is recognised and adds showWiggle to the call; FLAECHE further
  // down does not.
  rec.PlotSubMode = "linie";
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeAll);
  rec.PlotMode = "Pointmode";
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeAll);
  rec.PlotMode = "Wigglemode";
  rec.PlotSubMode = "FLAECHE";
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeAll);
  const std::vector<std::string> expected = {"TakeOverPlotMode wiggle showWiggle", "TakeOverPlotMode point",
                                             "TakeOverPlotMode wiggle"};
  std::vector<std::string> plotModeCalls;
  // Unpacking in this mode also records display refreshes, so the plot mode calls are picked out
  // before comparing.
  for (const std::string& call : services_.calls) {
    if (call.starts_with("TakeOverPlotMode")) plotModeCalls.push_back(call);
  }
  EXPECT_EQ(plotModeCalls, expected);
}

TEST_F(FileHeaderUnpackTest, TextsLoseBlanksAndOldUnitSpellings) {
  struct Case {
    const char* stored;
    const char* time;
  };
  for (const Case& c : {Case{"NSEC", "ns"}, Case{"MSEK", "ms"}, Case{"\xB5s", "\xB5s"}, Case{"N S", "ns"},
                        Case{"METER", "METER"}}) {
    TFileHeaderRecord rec = PlainRecord();
    rec.TimeDimension = c.stored;
    rec.ProfileName = " LINE 1 ";
    rec.AcquisitionDate = "09.03.2024 07:05";
    rec.DistanceDimension = "INCH";
    UnpackFileHeaderToGlobals(rec, 1, HeaderModeKeepDisplay);
    EXPECT_EQ(FileHeader.TimeDimension, c.time) << c.stored;
    EXPECT_EQ(FileHeader.VerticalAxisIsTime, std::string(c.time) != "METER");
    // Blanks inside the name go as well as those around it, while the date keeps the blank between
    // day and time.
    EXPECT_EQ(FileHeader.ProfileName, "LINE1");
    EXPECT_EQ(FileHeader.AcquisitionDate, "09.03.2024 07:05");
    EXPECT_EQ(FileHeader.DistanceUnitShort, "INCH");
  }
}

TEST_F(FileHeaderUnpackTest, AxisTitlesOfTwentyBlanksAreRebuiltUnlessEnteredByHand) {
  TFileHeaderRecord rec = PlainRecord();
  // Twenty blanks ask for a title built from the unit, here "DISTANCE [m]" from METER. An empty
  // text does not: it is taken as it is and replaces "old".
  rec.XAxisText = std::string(20, ' ');
  rec.YAxisText = "";
  FileHeader.YAxisText = "old";
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeKeepDisplay);
  EXPECT_EQ(FileHeader.XAxisText, "DISTANCE [m]");
  EXPECT_EQ(FileHeader.YAxisText, "");

  // With the manual flags set, the blanks in the record no longer cause a rebuild and the typed
  // titles stay.
  services_.xAxisManual = true;
  services_.yAxisManual = true;
  FileHeader.XAxisText = "typed x";
  FileHeader.YAxisText = "typed y";
  rec.YAxisText = std::string(20, ' ');
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeKeepDisplay);
  EXPECT_EQ(FileHeader.XAxisText, "typed x");
  EXPECT_EQ(FileHeader.YAxisText, "typed y");
}

TEST_F(FileHeaderUnpackTest, TraceCountFallsBackToTheSixteenBitCount) {
  struct Case {
    int32_t headerCount;
    int32_t count16;
    int32_t traces;
  };
  // Counts of 0, -5 and 10000000 are refused, while 1 and 9999998 are accepted. The fallback uses
  // the low 16 bits as unsigned: 0xFFFF gives 65535 and 0x10005 gives 5.
  for (const Case& c : {Case{0, 300, 300}, Case{10000000, 300, 300}, Case{0, 0xFFFF, 65535},
                        Case{-5, 0x10005, 5}, Case{9999998, 300, 9999998}, Case{1, 300, 1}}) {
    TFileHeaderRecord rec = PlainRecord();
    rec.HeaderTraceCount = c.headerCount;
    rec.TraceCount16 = c.count16;
    UnpackFileHeaderToGlobals(rec, 1, HeaderModeKeepDisplay);
    EXPECT_EQ(FileHeader.NumberOfTraces, c.traces) << c.headerCount;
    EXPECT_EQ(FileHeader.HeaderTraceCount, c.traces);
  }
}

TEST_F(FileHeaderUnpackTest, OutOfRangeValuesAreRepaired) {
  TFileHeaderRecord rec = PlainRecord();
  rec.WiggleClip = 0;
  rec.InputScaling = -2.0;
  // Too small to count as a scale, so it is treated like zero and becomes 1.
  rec.PlotScale = 1e-21;
  rec.WiggleScale = 0.0;
  rec.AmplitudeZeroLevel = 1e20;
  rec.ShotOffset = -1e21;
  rec.ScansPerSecond = 64.0;
  rec.ChannelNumber = 0.0;
  rec.OffsetBinSize = 0.0;
  rec.TimeRange = 0.0;
  rec.GainCount = 12;
  // These two repairs fall back on the value already in the globals instead of a constant, so the
  // test sets values it can recognise afterwards.
  FileHeader.WiggleScale = 0.01F;
  FileHeader.AmplitudeZeroLevel = 7.0F;
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeNoRefresh);

  EXPECT_EQ(FileHeader.WiggleClip, 100);
  EXPECT_EQ(FileHeader.InputScaling, 1.0F);
  EXPECT_EQ(FileHeader.PlotScale, 1.0F);
  EXPECT_EQ(FileHeader.WiggleScale, 0.01F);
  EXPECT_EQ(FileHeader.AmplitudeZeroLevel, 7.0F);
  EXPECT_EQ(FileHeader.ShotOffset, 0.0F);
  EXPECT_EQ(FileHeader.ScansPerSecond, 64.0F);
  EXPECT_EQ(FileHeader.ChannelNumber, 1e-10F);
  EXPECT_EQ(FileHeader.OffsetBinSize, 0.0001F);
  EXPECT_EQ(FileHeader.TimeRange, 255 * 0.5F);  // (samples - 1) * increment without a refresh
  EXPECT_EQ(FileHeader.GainCount, 8);
}

TEST_F(FileHeaderUnpackTest, GainCountCoversTheLastUsedGainPoint) {
  TFileHeaderRecord rec = PlainRecord();
  rec.GainCount = 2;
  // The stored count of 2 is raised to 5 because point 5 has a value. Values follow the eight
  // positions in GainCurve, hence index 8 + 5 = 13 below.
  rec.GainValues[5] = 6.0F;
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeKeepDisplay);
  EXPECT_EQ(FileHeader.GainCount, 5);
  EXPECT_EQ(FileHeader.GainCurve[13], 6.0F);

  // A stored count above the last used point is kept, not lowered to 5.
  rec.GainCount = 7;
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeKeepDisplay);
  EXPECT_EQ(FileHeader.GainCount, 7);
}

TEST_F(FileHeaderUnpackTest, DisplayRefreshFollowsTheMode) {
  TFileHeaderRecord rec = PlainRecord();
  FileHeader.DataFileNames[2] = "/p/LINE2.DAT";
  UnpackFileHeaderToGlobals(rec, 2, HeaderModeAll);
  UnpackFileHeaderToGlobals(rec, 2, HeaderModeKeepDisplayAndRange);
  UnpackFileHeaderToGlobals(rec, 2, HeaderModeNoRefresh);
  // Slot 13 brings no display call, yet the refresh still derives the time range, 256 * 0.5 = 128,
  // checked at the end.
  UnpackFileHeaderToGlobals(rec, 13, HeaderModeKeepDisplay);
  std::vector<std::string> refreshCalls;
  for (const std::string& call : services_.calls) {
    if (call.starts_with("RefreshDisplaySlot")) refreshCalls.push_back(call);
  }
  const std::vector<std::string> expected = {"RefreshDisplaySlot 2 /p/LINE2.DAT",
                                             "RefreshDisplaySlot 2 /p/LINE2.DAT keep"};
  EXPECT_EQ(refreshCalls, expected);
  // The refresh derives the distance range and the time range n * dt.
  EXPECT_EQ(FileHeader.TimeRange, 128.0F);
}

TEST_F(FileHeaderUnpackTest, CommentLinesJoinIntoTwoCommentTexts) {
  TFileHeaderRecord rec = PlainRecord();
  rec.CommentLines[1] = "first ";
  rec.CommentLines[6] = "line";
  rec.CommentLines[7] = "second";
  UnpackFileHeaderToGlobals(rec, 1, HeaderModeKeepDisplay);
  EXPECT_EQ(FileHeader.CommentText[1], "first line");
  EXPECT_EQ(FileHeader.CommentText[2], "second");
}

TEST_F(FileHeaderUnpackTest, PackingCapsCountsAndRepairsTheGlobals) {
  FileHeader.NumberOfSamples = 65535;
  // Too large for the 16-bit field, which is capped at 64000; the full count goes into
  // HeaderTraceCount.
  FileHeader.NumberOfTraces = 100000;
  // The record gets the magnitude 0.5 while the global keeps its sign. The sample count and the
  // plot scale, in contrast, are corrected in both places.
  FileHeader.TraceIncrement = -0.5F;
  FileHeader.PlotScale = 0.0F;
  FileHeader.XAxisText = "a title longer than twenty characters";
  FileHeader.CommentLines[12] = "tail";
  TFileHeaderRecord rec;
  PackFileHeader(rec);

  EXPECT_EQ(int32_t{rec.NumberOfSamples}, 65500);
  EXPECT_EQ(FileHeader.NumberOfSamples, 65500);
  EXPECT_EQ(int32_t{rec.TraceCount16}, 64000);
  EXPECT_EQ(int32_t{rec.HeaderTraceCount}, 100000);
  EXPECT_EQ(FileHeader.HeaderTraceCount, 100000);
  EXPECT_EQ(double{rec.TraceIncrement}, 0.5);
  EXPECT_EQ(FileHeader.TraceIncrement, -0.5F);
  EXPECT_EQ(double{rec.PlotScale}, 1.0);
  EXPECT_EQ(FileHeader.PlotScale, 1.0F);
  EXPECT_EQ(rec.XAxisText, "a title longer than ");
  EXPECT_EQ(FileHeader.CommentText[2], "tail");

  // Above the signed 16-bit maximum of 32767 but below the cap, so the count must be stored
  // unchanged.
  FileHeader.NumberOfTraces = 50000;
  PackFileHeader(rec);
  EXPECT_EQ(int32_t{rec.TraceCount16}, 50000);  // the low 16 bits, upper bits zero
}

}  // namespace
}  // namespace shell
